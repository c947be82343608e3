"""A lesson through a screen reader: keys pressed on the X server one at a time, as a student
waits for the reader before the next, and what reached the synthesiser after each
(tests/desktop/speech.py) kept in order."""

import time

from desktop import active_window, check, xdotool
from reader import pump, states

SETTLE = 0.8  # seconds without speech after which Orca has said what it had to say
KEY_GAP = 0.25  # seconds between keys pressed one after the other


class Lesson:
    """Keys pressed one at a time, as a student waits for the reader; what was heard after each
    key is kept, in order."""

    def __init__(self, desktop, program, language):
        self.desktop = desktop
        self.program = program
        self.language = language
        self.transcript = []
        self.failures = []
        self.seen = len(desktop.heard())

    def new_speech(self):
        heard = self.desktop.heard()
        fresh, self.seen = heard[self.seen:], len(heard)
        return fresh

    def listen(self, until=None, timeout=4.0):
        """What is heard from now until the reader is quiet again (or until something heard
        satisfies the condition given, then quiet)."""
        heard = []
        start = time.monotonic()
        last = start
        while True:
            fresh = self.new_speech()
            if fresh:
                heard += fresh
                last = time.monotonic()
            now = time.monotonic()
            done = until is None or any(until(u.text) for u in heard)
            if done and heard and now - last > SETTLE:
                return heard
            if done and not heard and now - start > SETTLE * 2:
                return heard
            if now - start > timeout:
                return heard
            time.sleep(0.05)

    def press(self, key, what=None, until=None, timeout=4.0, ends=False):
        check(self.program.running(), f"the program ended before {key} ({what})")
        xdotool("key", "--clearmodifiers", key)
        heard = self.listen(until, timeout)
        self.transcript.append((key, what or "", heard))
        if not ends:
            time.sleep(0.1)
            self.expect(self.program.running(), f"the program ended on {key} ({what})")
        return heard

    def keys(self, keys, what):
        """Keys pressed one after the other at a quick student's pace, without waiting to hear
        each, for moves whose words the lesson does not check; what is heard after the last is
        kept."""
        for key in keys:
            check(self.program.running(), f"the program ended before {key} ({what})")
            xdotool("key", "--clearmodifiers", key)
            time.sleep(KEY_GAP)
        heard = self.listen()
        self.transcript.append((f"{keys[0]} x{len(keys)}" if len(set(keys)) == 1 else
                                " ".join(keys), what, heard))
        self.expect(self.program.running(), f"the program ended on {what}")
        return heard

    def switched(self):
        """Waits for the window manager to give the keyboard to the window just shown, as a
        student waits to hear it; on a loaded machine the reader may speak before that."""
        try:
            active_window(self.program, None, "a switch of windows")
        except AssertionError as failure:
            self.failures.append(str(failure))

    def expect(self, condition, message):
        if not condition:
            self.failures.append(message)

    def wait(self, what, until, timeout):
        heard = self.listen(until, timeout)
        self.transcript.append(("(none)", what, heard))
        return heard

    def wait_for_the_run_to_end(self, start_button, what, timeout=40.0, sample=None):
        """Waits for the run to end by itself (start_button, the bus's "Iniciar Movimiento",
        enabled again), then for the reader to be quiet; what was heard from then on, and when
        the run ended. sample, where given, is called all the while, and what it answers kept
        with the time: the third thing returned."""
        heard = []
        samples = []
        ended = None
        deadline = time.monotonic() + timeout
        last = time.monotonic()
        while time.monotonic() < deadline:
            fresh = self.new_speech()
            if fresh:
                heard += fresh
                last = time.monotonic()
            if ended is None:
                pump()
                if sample:
                    samples.append((time.time(), sample()))
                if "sensitive" in states(start_button):
                    ended = time.time()
                    ended_at = time.monotonic()
            elif time.monotonic() - max(last, ended_at) > (SETTLE if heard else 2 * SETTLE):
                break
            time.sleep(0.02)
        self.transcript.append(("(none)", what, heard))
        return (heard, ended, samples) if sample else (heard, ended)

    def print_transcript(self):
        for key, what, heard in self.transcript:
            said = " | ".join(u.text for u in heard) or "(nothing)"
            print(f"{key:<12} {what:<38} {said}")


def joined(heard):
    return " ".join(u.text for u in heard)


def said(heard):
    """What was heard, as one text with single spaces: speech-dispatcher's rules leave two
    after a full stop."""
    return " ".join(joined(heard).split())


# What speech-dispatcher's rules make of the symbols a text for the eye carries (":", ";", "=",
# "/", "(", "²", "..."), which a text for the ear never has; and what holds one of those words as
# a word (Orca's role word for a slider, a sentence of the graphs), left out of the search.
PUNCTUATION_WORDS = ("dos puntos", "punto y coma", "igual", "barra", "paréntesis", "superíndice",
                     "punto punto punto", "puntos suspensivos")
NOT_PUNCTUATION = ("barra de desplazamiento", "terminan igual")


def punctuation_read(lesson):
    """Every utterance of the lesson read with a word for a symbol, or with a doubled full stop,
    with the key it followed."""
    read = []
    for key, _, heard in lesson.transcript:
        for utterance in heard:
            text = utterance.text
            for words in NOT_PUNCTUATION:
                text = text.replace(words, "")
            if any(word in text for word in PUNCTUATION_WORDS) or ".." in text:
                read.append((key, utterance.text))
    return read


def heard_times(heard):
    """When each utterance is heard, from its start to its end, as a synthesiser that says one at
    a time says them: from when it was given or when the one before ends, whichever is later,
    for as long as espeak-ng takes to say it. True while no key interrupts the reader."""
    times = []
    free = 0.0
    for utterance in heard:
        start = max(utterance.when, free)
        free = start + utterance.duration
        times.append((start, free))
    return times

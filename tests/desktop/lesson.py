"""A lesson through a screen reader: keys pressed on the X server one at a time, as a student
waits for the reader before the next, and what reached the synthesiser after each
(tests/desktop/speech.py) kept in order."""

import time

from desktop import active_window, check, xdotool

SETTLE = 0.8  # seconds without speech after which Orca has said what it had to say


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

    def print_transcript(self):
        for key, what, heard in self.transcript:
            said = " | ".join(u.text for u in heard) or "(nothing)"
            print(f"{key:<12} {what:<38} {said}")


def joined(heard):
    return " ".join(u.text for u in heard)

"""A screen reader that speaks, as on a student's desktop: Debian's Orca, talking through
speech-dispatcher with Debian's own settings (its symbol and punctuation rules included) to a
synthesiser that writes down what it is given, with what espeak-ng makes of it. Both run in a
folder of their own, so the test needs nothing of the machine's configuration; run inside
tools/with_accessibility_bus.sh on an X server with a window manager."""

import json
import os
import shutil
import subprocess
import tempfile
import time


def stop_process(process):
    """Ends a helper process: asked first, killed where it does not end within 10 s."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()

HERE = os.path.dirname(os.path.abspath(__file__))
DEBIAN_SPEECHD = "/etc/speech-dispatcher"
# The languages the synthesiser is asked for, by speech-dispatcher's name and espeak-ng's.
LANGUAGES = {"es": "es", "en": "en", "en-us": "en-us", "en-gb": "en-gb"}


class Utterance:
    def __init__(self, line):
        when, self.language, self.text, self.phonemes, seconds = \
            (line.rstrip("\n").split("\t") + ["", ""])[:5]
        self.when = float(when)
        # How long espeak-ng takes to say it.
        self.duration = float(seconds or 0)

    def __repr__(self):
        return repr(self.text)


class SpeechDispatcher:
    """speech-dispatcher with Debian's configuration, whose only output module is one that
    writes down each message (tests/desktop/synthesiser.sh). No sound device is opened: the
    audio goes to ALSA's null device."""

    def __init__(self, folder):
        self.folder = folder
        self.log = os.path.join(folder, "spoken.tsv")
        self.runtime = os.path.join(folder, "run")
        conf = os.path.join(folder, "speech-dispatcher")
        os.makedirs(os.path.join(conf, "modules"))
        os.makedirs(self.runtime, mode=0o700)
        shutil.copytree(os.path.join(DEBIAN_SPEECHD, "clients"), os.path.join(conf, "clients"))
        with open(os.path.join(DEBIAN_SPEECHD, "speechd.conf"), encoding="utf-8") as debian:
            settings = debian.read()
        with open(os.path.join(conf, "speechd.conf"), "w", encoding="utf-8") as ours:
            ours.write(settings)
            ours.write('\nAddModule "heard" "sd_generic" "heard.conf"\nDefaultModule heard\n'
                       'AudioOutputMethod "alsa"\nAudioALSADevice "null"\n')
        synthesiser = os.path.join(HERE, "synthesiser.sh")
        with open(os.path.join(conf, "modules", "heard.conf"), "w", encoding="utf-8") as module:
            module.write(f'GenericExecuteSynth "printf %s \\\'$DATA\\\' | {synthesiser} '
                         f'{self.log} $LANGUAGE"\n')
            for spd, espeak in LANGUAGES.items():
                module.write(f'GenericLanguage "{spd}" "{espeak}" "utf-8"\n')
                module.write(f'AddVoice "{spd}" "MALE1" "{espeak}"\n')
        open(self.log, "w").close()
        self.env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime)
        self.process = subprocess.Popen(
            ["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", conf,
             "--log-dir", folder, "--pid-file", os.path.join(folder, "speechd.pid")],
            env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        socket = os.path.join(self.runtime, "speech-dispatcher", "speechd.sock")
        deadline = time.monotonic() + 20
        while not os.path.exists(socket):
            if self.process.poll() is not None or time.monotonic() > deadline:
                raise RuntimeError("speech-dispatcher did not start; see "
                                   + os.path.join(folder, "speech-dispatcher.log"))
            time.sleep(0.05)

    def heard(self):
        with open(self.log, encoding="utf-8") as log:
            return [Utterance(line) for line in log if line.strip()]

    def as_heard(self, texts, language):
        """What the synthesiser is given for each text when a client sends it as Orca does (in
        the language given, with Orca's punctuation setting): speech-dispatcher's rules applied,
        by speech-dispatcher itself."""
        import speechd
        client = speechd.SSIPClient("rotelia-test", socket_path=os.path.join(
            self.runtime, "speech-dispatcher", "speechd.sock"), autospawn=False)
        try:
            client.set_language(language)
            client.set_punctuation(getattr(speechd.PunctuationMode, "MOST", speechd.PunctuationMode.SOME))
            given = {}
            for text in texts:
                before = len(self.heard())
                client.speak(text)
                deadline = time.monotonic() + 10
                while len(self.heard()) == before:
                    if time.monotonic() > deadline:
                        raise RuntimeError(f"speech-dispatcher did not pass on {text!r}")
                    time.sleep(0.02)
                given[text] = self.heard()[before].text
            return given
        finally:
            client.close()

    def stop(self):
        stop_process(self.process)


# Orca's settings as a student would have them after its first start: speech on, the desktop
# keyboard layout, no braille display and no sounds, nothing that waits for a person.
ORCA_SETTINGS = {
    "enableSpeech": True,
    "speechServerFactory": "orca.speechdispatcherfactory",
    "keyboardLayout": 1,  # desktop: the numeric keypad reviews the screen
    "orcaModifierKeys": ["Insert", "KP_Insert"],
    "enableBraille": False,
    "enableSound": False,
    "enableMouseReview": False,
    "enableTutorialMessages": False,
}


class Orca:
    """Debian's Orca, with settings of its own, speaking through the given speech-dispatcher.
    Started with the program's locale, so that it speaks as it would on that desktop."""

    def __init__(self, folder, speech, env, debug=False):
        prefs = os.path.join(folder, "orca")
        os.makedirs(prefs)
        with open(os.path.join(prefs, "user-settings.conf"), "w", encoding="utf-8") as f:
            json.dump({"general": dict(ORCA_SETTINGS),
                       "profiles": {"default": {"profile": ["Default", "default"],
                                                "pronunciations": {}, "keybindings": {}}},
                       "pronunciations": {}, "keybindings": {}}, f, indent=4)
        self.speech = speech
        command = ["orca", "--replace", "--user-prefs", prefs]
        if debug:
            command += ["--debug-file", os.path.join(folder, "orca-debug.txt")]
        self.process = subprocess.Popen(
            command, env=dict(speech.env, **env), stdout=subprocess.DEVNULL,
            stderr=open(os.path.join(folder, "orca-stderr.txt"), "w"))
        # Orca says it is on once it listens.
        deadline = time.monotonic() + 60
        already = len(speech.heard())
        while len(speech.heard()) == already:
            if self.process.poll() is not None or time.monotonic() > deadline:
                raise RuntimeError("Orca did not start speaking; see "
                                   + os.path.join(folder, "orca-stderr.txt"))
            time.sleep(0.1)

    def stop(self):
        stop_process(self.process)


class SpeakingDesktop:
    """speech-dispatcher and Orca in a folder of their own; a context manager that stops both."""

    def __init__(self, env, debug=False, references=(), language="es"):
        """references: texts whose form as given to the synthesiser is asked of
        speech-dispatcher before Orca starts (as_heard), kept in self.references"""
        self.folder = tempfile.mkdtemp(prefix="rotelia-orca-")
        self.speech = SpeechDispatcher(self.folder)
        try:
            self.references = self.speech.as_heard(references, language)
            self.orca = Orca(self.folder, self.speech, env, debug)
        except Exception:
            self.speech.stop()
            raise

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.orca.stop()
        self.speech.stop()
        if exc[0] is None and not os.environ.get("ROTELIA_KEEP_SPEECH"):
            shutil.rmtree(self.folder, ignore_errors=True)
        else:
            print("speech and Orca's files are kept in", self.folder)

    def heard(self):
        return self.speech.heard()

# SPDX-FileCopyrightText: 2026 The Ambrel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a real screen reader says: Orca, speaking through speech-dispatcher with Debian's own
configuration into a sound server that plays to nothing, runs against the real program on the
desktop of run_e2e.sh. Orca writes what it speaks to its debug file ("SPEECH OUTPUT: '...'");
the check reads those lines after real key events: Right from the open File menu, which must
say Edit's first item (not the = button, as if the menus had closed), Functions > Square root,
Modulus and Square root again, chosen on 3+4i, 3 + 4 =, 15 : 4 =, a result taken from the tape,
the newest line once as Ctrl+T brings the tape forward again, View > Format > Engineering
chosen by its access letters and 1 : 8 = said with its prefix as a word, = refused on 5∠ with
its reason, the help window's first line as the first F1 opens it, its first heading and the
next one after H, and the keyboard list's row of +/- in words. A point between digits must be
said as a word, no colon be spoken, and the Functions items be heard in words without their
signs.

Orca and speech-dispatcher are outside programs: each attempt ends them by their PID, and a
failed attempt is tried once more. Without them the check is skipped (77), except under
CI=true, where it fails."""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from ambrel_e2e import DEADLINE, Ambrel, wait_until, xdotool

TOOLS = ["orca", "speech-dispatcher", "pulseaudio", "/usr/lib/speech-dispatcher-modules/sd_espeak-ng"]

# Orca writes its debug file through a buffer and flushes it when it ends; the check reads it
# while Orca runs, so the file is opened line-buffered. Everything else is Orca's own start.
LINE_BUFFERED_ORCA = """
import builtins, runpy, sys
_open = builtins.open
def _line_buffered(file, mode="r", buffering=-1, *args, **kwargs):
    if "w" in mode and "b" not in mode and buffering == -1:
        buffering = 1
    return _open(file, mode, buffering, *args, **kwargs)
builtins.open = _line_buffered
sys.argv = sys.argv[1:]
runpy.run_path(sys.argv[0], run_name="__main__")
"""

# SPEECH OUTPUT: 'Ambrel frame.'{'established': False}      (Orca 43)
# SPEECH OUTPUT: 'Ambrel frame' {'established': False, ...}  (Orca 48)
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)' ?(?:\{.*\})?\s*$")
# What Orca echoes of a key it says while it processes the key's event, which its debug file
# encloses in these two lines: that is the keyboard's echo, not what the program says.
#   vvvvv PROCESS ATSPI_KEY_PRESSED_EVENT: 'colon' (47) vvvvv
#   ^^^^^ PROCESS ATSPI_KEY_PRESSED_EVENT: 'colon' (47) ^^^^^
KEY_EVENT_START = re.compile(r"^vvvvv PROCESS ATSPI_KEY_")
KEY_EVENT_END = re.compile(r"^\^\^\^\^\^ PROCESS ATSPI_KEY_")


def missing_tools():
    return [tool for tool in TOOLS if shutil.which(tool) is None and not os.path.exists(tool)]


def end(process, what):
    """Ends a process by its PID: asked first, then killed at the deadline. What Orca said is
    in its debug file already."""
    if process is None or process.poll() is not None:
        return
    process.send_signal(signal.SIGTERM)
    deadline = DEADLINE / 2
    try:
        process.wait(timeout=deadline)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


class ScreenReader:
    """A sound server that plays to nothing, speech-dispatcher and Orca, in a home of their own
    so that no one's settings count."""

    def __init__(self):
        self.home = tempfile.mkdtemp(prefix="ambrel-orca-")
        runtime = os.path.join(self.home, "run")
        os.mkdir(runtime, 0o700)
        self.env = dict(os.environ, HOME=self.home, XDG_RUNTIME_DIR=runtime,
                        XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
                        XDG_DATA_HOME=os.path.join(self.home, ".local", "share"),
                        XDG_CACHE_HOME=os.path.join(self.home, ".cache"))
        self.log = os.path.join(self.home, "orca-debug.txt")
        self.processes = []
        try:
            self._start(runtime)
        except BaseException:
            self.close()
            raise

    def _spawn(self, what, arguments):
        output = open(os.path.join(self.home, what + ".out"), "w")
        process = subprocess.Popen(arguments, env=self.env, stdout=output,
                                   stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
        output.close()
        self.processes.append((process, what))
        return process

    def _start(self, runtime):
        self._spawn("pulseaudio", ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
                                   "--log-target=stderr", "-L", "module-null-sink",
                                   "-L", "module-native-protocol-unix"])
        wait_until(lambda: os.path.exists(os.path.join(runtime, "pulse", "native")),
                   lambda: "the sound server: " + self._output("pulseaudio"))
        # Its configuration is Debian's, in /etc/speech-dispatcher: the home has none.
        self._spawn("speech-dispatcher", ["speech-dispatcher", "--run-single", "--timeout", "0",
                                          "--communication-method", "unix_socket",
                                          "--socket-path", "default"])
        wait_until(lambda: os.path.exists(
            os.path.join(runtime, "speech-dispatcher", "speechd.sock")),
            lambda: "speech-dispatcher: " + self._output("speech-dispatcher"))
        orca = shutil.which("orca")
        self._spawn("orca", [sys.executable, "-c", LINE_BUFFERED_ORCA, orca,
                             "--debug-file", self.log])
        self.wait_to_hear(lambda said: said == "Screen reader on.", "Orca started")

    def _output(self, what):
        try:
            with open(os.path.join(self.home, what + ".out"), errors="replace") as output:
                return output.read()[-2000:]
        except OSError:
            return ""

    def spoken(self):
        """Everything Orca has said so far, in order, without its echo of the keys."""
        said = []
        in_key_event = False
        try:
            with open(self.log, errors="replace") as log:
                for line in log:
                    if KEY_EVENT_START.search(line):
                        in_key_event = True
                    elif KEY_EVENT_END.search(line):
                        in_key_event = False
                    elif not in_key_event and (spoken := SPOKEN.search(line)):
                        said.append(spoken.group(1))
        except FileNotFoundError:
            pass
        return said

    def wait_to_hear(self, heard, what, since=0):
        """Waits until Orca says something for which heard() is true, after the first `since`
        things it said; returns it."""
        def said():
            return next((s for s in self.spoken()[since:] if heard(s)), None)
        return wait_until(said, lambda: f"{what}: Orca said only {self.spoken()[since:]!r}")

    def close(self):
        for process, what in reversed(self.processes):
            end(process, what)
        shutil.rmtree(self.home, ignore_errors=True)


def plain(said):
    """What Orca said without its trailing full stop and blanks, and without the role it names
    before a notification's text."""
    said = said.strip().rstrip(".").strip()
    return said.removeprefix("notification ")


def attempt():
    reader = ScreenReader()
    ambrel = None
    try:
        ambrel = Ambrel()
        # Orca 43 names the role "push button", Orca 48 "button".
        reader.wait_to_hear(lambda s: "equals" in s and "button" in s, "the focused = button")

        # Right from one open menu to the next says the menu and its item.
        since = len(reader.spoken())
        xdotool("key", "--delay", "200", "F10", "Down")
        reader.wait_to_hear(lambda s: plain(s) == "Exit", "Exit in File after F10, Down", since)
        since = len(reader.spoken())
        xdotool("key", "Right")
        reader.wait_to_hear(lambda s: plain(s) == "Undo", "Undo after Right from File", since)
        # Orca 43 says the menu's title first; Orca 48 its item's keys after it. Neither may
        # say the = button, as if the menus had closed.
        said = [plain(s) for s in reader.spoken()[since:]]
        if any("equals" in s for s in said[:said.index("Undo")]):
            raise AssertionError(f"Right from File was heard as the menus closed: {said!r}")
        since = len(reader.spoken())
        xdotool("key", "--delay", "100", "Escape", "Escape")
        reader.wait_to_hear(lambda s: "equals" in s and "button" in s, "= after Escape", since)

        # The Functions menu's items are heard in their words alone: "Square root", never with
        # the sign after them, which speech would read as "square root" again. A function chosen
        # there says its result.
        since = len(reader.spoken())
        xdotool("key", "--delay", "50", "3", "i", "4", "alt+u")
        reader.wait_to_hear(lambda s: plain(s) == "Square root", "Square root in Functions", since)
        xdotool("key", "Down")
        reader.wait_to_hear(lambda s: plain(s) == "Modulus", "Modulus after Down", since)
        since_modulus = len(reader.spoken())
        xdotool("key", "Up")
        reader.wait_to_hear(lambda s: plain(s) == "Square root", "Square root after Up",
                            since_modulus)
        said = reader.spoken()[since:]
        if any("\u221a" in s or "|" in s or "square root a" in s.lower() for s in said):
            raise AssertionError(f"the Functions items were heard with their signs: {said!r}")
        since = len(reader.spoken())
        xdotool("key", "Return")
        reader.wait_to_hear(lambda s: plain(s) == "2 plus i", "2 plus i from Square root", since)

        since = len(reader.spoken())
        xdotool("key", "--delay", "50", "3", "plus", "4", "Return")
        reader.wait_to_hear(lambda s: plain(s) == "7", "7 after 3 + 4 =", since)

        since = len(reader.spoken())
        xdotool("key", "--delay", "50", "Escape", "1", "5", "colon", "4", "Return")
        reader.wait_to_hear(lambda s: plain(s) == "3 point 7 5", "3.75 after 15 : 4 =", since)
        said = reader.spoken()[since:]
        for bad in ("colon", "dot", "3.75"):
            if any(bad in s for s in said):
                raise AssertionError(f"15 : 4 = was heard with {bad!r}: {said!r}")

        # The tape opens on its newest line; Enter takes its result back to the calculator.
        since = len(reader.spoken())
        xdotool("key", "ctrl+t")
        reader.wait_to_hear(lambda s: "15, divided by 4, equals 3 point 7 5" in s,
                            "the newest tape line", since)
        since = len(reader.spoken())
        xdotool("key", "Return")
        reader.wait_to_hear(lambda s: plain(s) == "3 point 7 5 from the tape",
                            "the result taken from the tape", since)

        # Behind the calculator, the tape comes forward with Ctrl+T and says the line that came
        # meanwhile, once, each number whole before the operator after it.
        since = len(reader.spoken())
        xdotool("key", "--delay", "50", "Escape", "2", "plus", "3", "Return")
        reader.wait_to_hear(lambda s: plain(s) == "5", "5 after 2 + 3 =", since)
        since = len(reader.spoken())
        xdotool("key", "ctrl+t")
        reader.wait_to_hear(lambda s: plain(s) == "2, plus 3, equals 5",
                            "the newest tape line as the tape comes forward", since)
        time.sleep(0.5)
        said = [plain(s) for s in reader.spoken()[since:]]
        if said.count("2, plus 3, equals 5") != 1 or any("divided by" in s for s in said):
            raise AssertionError(f"Ctrl+T did not say the newest line once: {said!r}")
        xdotool("key", "Escape")

        # The entry line, reached by Shift+Tab, is read whole, its last character too.
        since = len(reader.spoken())
        xdotool("key", "--delay", "50", "Escape", "3", "i", "4")
        reader.wait_to_hear(lambda s: "3 plus 0 i" in s, "3+0i after +i", since)
        time.sleep(0.5)  # for the 4
        since = len(reader.spoken())
        xdotool("key", "--delay", "300", "shift+Tab", "shift+Tab")
        # Its description, the number in polar form, comes after its text.
        reader.wait_to_hear(lambda s: "modulus 5" in s, "the entry line's description", since)
        said = [plain(s) for s in reader.spoken()[since:]]
        if any(re.fullmatch(r"3\+4( selected)?", s) for s in said) or \
                not any("3+4i" in s for s in said):
            raise AssertionError(f"the entry line 3+4i was not read whole: {said!r}")
        since = len(reader.spoken())
        xdotool("key", "--delay", "300", "Tab", "Tab")
        reader.wait_to_hear(lambda s: "equals" in s and "button" in s, "= after Tab", since)

        # Engineering, chosen by the access letters of View, Format and its item, writes a
        # result with an SI prefix, which is said as a word. The submenu opens on its first
        # item, which Orca 43 says after the menu's title and Orca 48 alone.
        since = len(reader.spoken())
        xdotool("key", "--delay", "200", "alt+v", "f")
        reader.wait_to_hear(lambda s: "Fixed" in s, "Fixed in View > Format", since)
        since = len(reader.spoken())
        xdotool("key", "e")
        xdotool("key", "--delay", "50", "Escape", "1", "colon", "8", "Return")
        reader.wait_to_hear(lambda s: plain(s) == "125 milli", "125m after 1 : 8 =", since)
        said = reader.spoken()[since:]
        if any("0 point 1 2 5" in s or "125m" in s for s in said):
            raise AssertionError(f"1 : 8 = in Engineering was heard as {said!r}")

        # = on 5∠, typed by the keys, is refused, and the reason is said.
        since = len(reader.spoken())
        xdotool("key", "--delay", "50", "Escape", "5", "less", "Return")
        reader.wait_to_hear(lambda s: "an angle is missing" in plain(s),
                            "the reason = refuses 5\u2220", since)

        # The help opens with its title and text; its first heading is read as a heading.
        since = len(reader.spoken())
        xdotool("key", "F1")
        reader.wait_to_hear(lambda s: "Ambrel Help" in s, "the help window", since)
        reader.wait_to_hear(lambda s: s.startswith("Ambrel is a very simple calculator"),
                            "the help's first line", since)
        heading = None
        for _ in range(12):
            xdotool("key", "Down")
            try:
                heading = reader.wait_to_hear(
                    lambda s: "How to enter a complex number" in s, "the first heading", since)
                break
            except AssertionError:
                continue
        if heading is None:
            raise AssertionError(f"no heading heard in the help: {reader.spoken()[since:]!r}")
        # H goes on to the next heading, said once as a heading.
        since_heading = len(reader.spoken())
        xdotool("key", "h")
        reader.wait_to_hear(
            lambda s: plain(s) == "Digits, decimal separator and sign buttons, heading",
            "the next heading after H", since_heading)
        said = reader.spoken()[since:]
        if any("equals characters" in s or "===" in s for s in said):
            raise AssertionError(f"the help's underlines were read: {said!r}")

        # The keyboard list says each button in words after its caption, its keys after that.
        since = len(reader.spoken())
        xdotool("key", "--delay", "200", *["h"] * 7)
        reader.wait_to_hear(lambda s: plain(s) == "Keyboard, heading", "the Keyboard heading",
                            since)
        row = None
        for _ in range(15):
            before = len(reader.spoken())
            xdotool("key", "Down")
            reader.wait_to_hear(lambda s: True, "a line after Down", before)
            row = next((s for s in reader.spoken()[before:] if "+/-" in s), None)
            if row is not None:
                break
        if row is None or not re.fullmatch(r"\s*\+/- \(change sign\)\s+F9\s*", row):
            raise AssertionError(f"the keyboard list's row of +/- was heard as {row!r}: "
                                 f"{reader.spoken()[since:]!r}")
        print(f"orca_speech: heard {reader.spoken()!r}", file=sys.stderr)
    finally:
        if ambrel is not None:
            ambrel.close()
        reader.close()


def main():
    missing = missing_tools()
    if missing:
        print(f"orca_speech: {', '.join(missing)} missing (bash build.sh test installs them)",
              file=sys.stderr)
        sys.exit(1 if os.environ.get("CI") == "true" else 77)
    for tries_left in (1, 0):
        try:
            attempt()
            return
        except AssertionError as failure:
            print(f"orca_speech: {failure}", file=sys.stderr)
            if not tries_left:
                sys.exit(1)
            print("orca_speech: trying once more", file=sys.stderr)
            time.sleep(1)


if __name__ == "__main__":
    main()

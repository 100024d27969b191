# SPDX-FileCopyrightText: 2026 The Ambrel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program met from outside: through the accessibility bus (AT-SPI), as a screen
reader meets it, and through real key events sent to the X server (xdotool), as a user types.
run_e2e.sh provides the desktop; AMBREL and AMBREL_KEYS name the binaries."""

import os
import subprocess
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

AMBREL = os.environ["AMBREL"]
AMBREL_KEYS = os.environ["AMBREL_KEYS"]
DEADLINE = 10.0  # seconds: a wait this long means the program does not answer

# Each key of the keypad: its name for ambrel-keys, the spoken name of its button, and the
# keyboard key that presses it, as xdotool names it.
KEYS = [
    ("0", "0", "0"), ("1", "1", "1"), ("2", "2", "2"), ("3", "3", "3"), ("4", "4", "4"),
    ("5", "5", "5"), ("6", "6", "6"), ("7", "7", "7"), ("8", "8", "8"), ("9", "9", "9"),
    ("DS", "decimal point", "period"), ("Sgn", "change sign", "F9"),
    ("ImPlus", "plus i", "i"), ("ImMinus", "minus i", "shift+i"),
    ("C1", "backspace", "BackSpace"), ("CE", "clear entry", "Delete"),
    ("CA", "clear all", "Escape"), ("Plus", "plus", "plus"), ("Minus", "minus", "minus"),
    ("Mult", "multiply", "asterisk"), ("Div", "divide", "slash"),
    ("Result", "equals", "Return"), ("Square", "square", "q"), ("Cube", "cube", "numbersign"),
    ("Inverse", "inverse", "r"), ("Conjugate", "conjugate", "asciitilde"),
    ("MS", "memory store", "ctrl+m"), ("MPlus", "memory add", "ctrl+p"),
    ("MMinus", "memory subtract", "ctrl+q"), ("MR", "memory recall", "ctrl+r"),
    ("MC", "memory clear", "ctrl+l"),
]
SPOKEN = {name: spoken for name, spoken, _ in KEYS}
KEYBOARD = {name: keyboard for name, _, keyboard in KEYS}
# The captions the engine tests write their sequences in.
CAPTIONS = {"+": "Plus", "-": "Minus", "x": "Mult", ":": "Div", "=": "Result", ".": "DS",
            "+/-": "Sgn", "+i": "ImPlus", "-i": "ImMinus", "<-": "C1", "a2": "Square",
            "a3": "Cube", "1/a": "Inverse", "conj": "Conjugate", "M+": "MPlus",
            "M-": "MMinus"}


def key_names(sequence):
    """ "3 + 4 x 5 =" as ambrel-keys names: ["3", "Plus", "4", "Mult", "5", "Result"]."""
    return [CAPTIONS.get(word, word) for word in sequence.split()]


def wait_until(condition, what, deadline=DEADLINE):
    """Polls condition until it returns something true; fails naming what did not happen."""
    end = time.monotonic() + deadline
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > end:
            raise AssertionError(f"after {deadline} s still not: {what}")
        time.sleep(0.005)


def children(accessible):
    """The children that still exist: a closing window's go while they are walked."""
    try:
        found = [accessible.get_child_at_index(i) for i in range(accessible.get_child_count())]
    except GLib.Error:
        return []
    return [child for child in found if child is not None]


def descendants(accessible):
    for child in children(accessible):
        yield child
        yield from descendants(child)


def role_and_name(accessible):
    try:
        return accessible.get_role_name(), accessible.get_name()
    except GLib.Error:
        return None, None


def find(root, role, name=None):
    """The first descendant with this role (and name), or None."""
    for accessible in descendants(root):
        found_role, found_name = role_and_name(accessible)
        if found_role == role and (name is None or found_name == name):
            return accessible
    return None


def has_state(accessible, state):
    accessible.clear_cache()
    return accessible.get_state_set().contains(state)


def press_action(accessible, action="Press"):
    for i in range(Atspi.Action.get_n_actions(accessible)):
        if Atspi.Action.get_action_name(accessible, i) == action:
            return Atspi.Action.do_action(accessible, i)
    raise AssertionError(f"{accessible.get_name()!r} has no action {action}")


def text_of(accessible):
    return Atspi.Text.get_text(accessible, 0, -1)


def description(accessible):
    accessible.clear_cache()
    return accessible.get_description()


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], check=True, capture_output=True,
                          text=True).stdout.strip()


class KeysScript:
    """ambrel-keys as a co-process: what the engine answers to each command, line by line."""

    def __init__(self):
        self.process = subprocess.Popen([AMBREL_KEYS], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True, bufsize=1)

    def send(self, command):
        """The line ambrel-keys answers: ("error", message) or (entry, history)."""
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        entry, history = self.process.stdout.readline().rstrip("\n").split("\t", 1)
        return entry, history

    def close(self):
        self.process.stdin.close()
        self.process.wait(timeout=DEADLINE)
        self.process.stdout.close()


class Ambrel:
    """The program started as a user starts it, found on the accessibility bus."""

    def __init__(self):
        self.process = subprocess.Popen([AMBREL], stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        self.app = wait_until(self._application, "ambrel on the accessibility bus")
        self.frame = wait_until(lambda: find(self.app, "frame", "Ambrel"), 'the frame "Ambrel"')
        self.buttons = {}
        wait_until(self._find_buttons, "31 named push buttons")
        self.history = find(self.frame, "text", "History")
        self.entry = find(self.frame, "text", "Entry")
        self.window = wait_until(
            lambda: self.x_window("^Ambrel$"), "the calculator's window on the X server")
        xdotool("windowactivate", "--sync", self.window)

    def _application(self):
        desktop = Atspi.get_desktop(0)
        for app in children(desktop):
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def _find_buttons(self):
        self.buttons = {b.get_name(): b for b in descendants(self.frame)
                        if b.get_role_name() == "push button"}
        return len(self.buttons) == 31

    def x_window(self, name, visible_only=False):
        """The id of the program's X window with this title (a regular expression), or None."""
        arguments = ["search", "--all", "--pid", str(self.process.pid), "--name", name]
        if visible_only:
            arguments.insert(1, "--onlyvisible")
        result = subprocess.run(["xdotool", *arguments], capture_output=True, text=True)
        return result.stdout.split()[0] if result.returncode == 0 and result.stdout else None

    def x_window_shown(self, name):
        return self.x_window(name, visible_only=True) is not None

    def lines(self):
        return text_of(self.entry), text_of(self.history)

    def wait_lines(self, expected, what):
        wait_until(lambda: self.lines() == expected,
                   f"{what}: lines read {self.lines()!r}, expected {expected!r}")

    def press(self, key_name):
        """Presses the key's button through the Action interface."""
        press_action(self.buttons[SPOKEN[key_name]])

    def type_keys(self, key_names):
        """Sends the keys' keyboard keys to the X server, as a user types them."""
        xdotool("key", "--delay", "1", *(KEYBOARD[name] for name in key_names))

    def resident_kib(self):
        with open(f"/proc/{self.process.pid}/status") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
        raise AssertionError("no VmRSS")

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(timeout=DEADLINE)

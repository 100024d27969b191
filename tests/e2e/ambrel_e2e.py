# SPDX-FileCopyrightText: 2026 The Ambrel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program met from outside: through the accessibility bus (AT-SPI), as a screen
reader meets it, and through real key events sent to the X server (xdotool), as a user types.
run_e2e.sh provides the desktop; AMBREL and AMBREL_KEYS name the binaries."""

import os
import select
import subprocess
import time
import warnings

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
    ("MC", "memory clear", "ctrl+l"), ("Angle", "angle", "less"),
]
SPOKEN = {name: spoken for name, spoken, _ in KEYS}
# Undo and Redo have no button, only their keyboard keys.
KEYBOARD = {name: keyboard for name, _, keyboard in KEYS} | {"Undo": "ctrl+z", "Redo": "ctrl+y"}
# The captions the engine tests write their sequences in.
CAPTIONS = {"+": "Plus", "-": "Minus", "x": "Mult", ":": "Div", "=": "Result", ".": "DS",
            "+/-": "Sgn", "+i": "ImPlus", "-i": "ImMinus", "<-": "C1", "a2": "Square",
            "a3": "Cube", "1/a": "Inverse", "conj": "Conjugate", "M+": "MPlus",
            "M-": "MMinus"}


def key_names(sequence):
    """ "3 + 4 x 5 =" as ambrel-keys names: ["3", "Plus", "4", "Mult", "5", "Result"]."""
    return [CAPTIONS.get(word, word) for word in sequence.split()]


def wait_until(condition, what, deadline=DEADLINE):
    """Polls condition until it returns something true; fails naming what did not happen.
    what is a text, or a function that writes it when the wait has failed."""
    end = time.monotonic() + deadline
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > end:
            written = what() if callable(what) else what
            raise AssertionError(f"after {deadline} s still not: {written}")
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
        return accessible.get_role(), accessible.get_name()
    except GLib.Error:
        return None, None


def find(root, role, name=None):
    """The first descendant with this role (an Atspi.Role: the roles' names differ between
    versions of at-spi2-core) and, if given, this name; or None."""
    for accessible in descendants(root):
        found_role, found_name = role_and_name(accessible)
        if found_role == role and (name is None or found_name == name):
            return accessible
    return None


def has_state(accessible, state):
    accessible.clear_cache()
    return accessible.get_state_set().contains(state)


# Atspi's typelib binds get_action_name (an action's untranslated name) to the C function
# atspi_action_get_name, which at-spi2-core deprecates for atspi_action_get_action_name, which
# Python cannot reach; PyGObject 3.50 (Debian 13) warns of every call.
warnings.filterwarnings("ignore", "Atspi.Action.get_action_name is deprecated",
                        DeprecationWarning)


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


class Notifications:
    """The texts a program announces, as a screen reader hears them, from an object of role
    notification: with Qt 6.8 and later an announcement (object:announcement, its text the
    event's data); before, a "showing" state turned on (object:state-changed:showing), its
    name read as the event arrives."""

    EVENTS = ("object:announcement", "object:state-changed:showing")

    def __init__(self, pid):
        self.pid = pid
        self.heard = []
        self.listener = Atspi.EventListener.new(self._on_event)
        for event in self.EVENTS:
            self.listener.register(event)

    def _on_event(self, event, *_):
        try:
            source = event.source
            if (source.get_process_id() != self.pid
                    or source.get_role() != Atspi.Role.NOTIFICATION):
                return
            if event.type == "object:announcement":
                self.heard.append(event.any_data)
            elif event.detail1 == 1:
                source.clear_cache()
                self.heard.append(source.get_name())
        except GLib.Error:
            pass

    def wait_for(self, count, what):
        """Waits until count notifications have been heard, delivering the bus's events."""
        def heard_enough():
            context = GLib.MainContext.default()
            while context.iteration(False):
                pass
            return len(self.heard) >= count
        wait_until(heard_enough, lambda: f"{what}: heard only {self.heard!r}")

    def close(self):
        for event in self.EVENTS:
            self.listener.deregister(event)


class KeysScript:
    """ambrel-keys as a co-process: what the engine answers to each command, line by line.
    Its answers are read as bytes, with a deadline: an answer that is not UTF-8 or has no tab,
    no answer, or an ended ambrel-keys fails the check, saying so."""

    def __init__(self):
        self.process = subprocess.Popen([AMBREL_KEYS], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE)
        self.unread = b""

    def send(self, command):
        """The line ambrel-keys answers: ("error", message) or (entry, history)."""
        try:
            self.process.stdin.write(command.encode() + b"\n")
            self.process.stdin.flush()
        except BrokenPipeError:
            raise AssertionError(self._ended(command)) from None
        line = self._read_line(command)
        try:
            entry, tab, history = line.decode("utf-8").partition("\t")
        except UnicodeDecodeError:
            raise AssertionError(
                f"ambrel-keys answered {command!r} with text that is not UTF-8: {line!r}") from None
        if not tab:
            raise AssertionError(f"ambrel-keys answered {command!r} without a tab: {line!r}")
        return entry, history

    def _read_line(self, command):
        end = time.monotonic() + DEADLINE
        # os.read, not the buffered file: select sees only what the pipe still holds.
        pipe = self.process.stdout.fileno()
        while b"\n" not in self.unread:
            remaining = end - time.monotonic()
            if remaining <= 0 or not select.select([pipe], [], [], remaining)[0]:
                raise AssertionError(f"ambrel-keys did not answer {command!r} within {DEADLINE} s"
                                     f" (it is {self._status()})")
            chunk = os.read(pipe, 65536)
            if not chunk:
                raise AssertionError(self._ended(command))
            self.unread += chunk
        line, self.unread = self.unread.split(b"\n", 1)
        return line

    def _status(self):
        status = self.process.poll()
        return "still running" if status is None else f"ended with exit status {status}"

    def _ended(self, command):
        try:
            self.process.wait(timeout=1)
        except subprocess.TimeoutExpired:
            pass
        return f"ambrel-keys closed its output before answering {command!r} ({self._status()})"

    def close(self):
        try:
            self.process.stdin.close()
        except BrokenPipeError:
            pass
        try:
            self.process.wait(timeout=DEADLINE)  # it ends at the end of its input
        except subprocess.TimeoutExpired:
            end_process(self.process)
        self.process.stdout.close()


def end_process(process):
    """Ends a co-process that is still running: asked first, then killed."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=DEADLINE)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


class Ambrel:
    """The program started as a user starts it, found on the accessibility bus. When it cannot
    be found, it is ended again before the check fails."""

    def __init__(self):
        self.process = subprocess.Popen([AMBREL], stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        try:
            self._meet()
        except BaseException:
            self.close()
            raise

    def _meet(self):
        self.app = self.wait_until(self._application, "ambrel on the accessibility bus")
        self.frame = self.wait_until(lambda: find(self.app, Atspi.Role.FRAME, "Ambrel"),
                                     'the frame "Ambrel"')
        self.buttons = {}
        self.wait_until(self._find_buttons, f"{len(KEYS)} named push buttons")
        self.history = find(self.frame, Atspi.Role.TEXT, "History")
        self.entry = find(self.frame, Atspi.Role.TEXT, "Entry")
        self.window = self.wait_until(
            lambda: self.x_window("^Ambrel$"), "the calculator's window on the X server")
        xdotool("windowactivate", "--sync", self.window)

    def wait_until(self, condition, what):
        """wait_until, failing at once, with the exit status, if the program has ended."""
        def answered():
            status = self.process.poll()
            if status is not None:
                written = what() if callable(what) else what
                raise AssertionError(f"ambrel ended (exit status {status}) while waiting for: "
                                     f"{written}")
            return condition()
        return wait_until(answered, what)

    def _application(self):
        desktop = Atspi.get_desktop(0)
        for app in children(desktop):
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def _find_buttons(self):
        self.buttons = {b.get_name(): b for b in descendants(self.frame)
                        if b.get_role() == Atspi.Role.PUSH_BUTTON}
        return len(self.buttons) == len(KEYS)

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
        """The two lines, or None while the bus does not answer."""
        try:
            return text_of(self.entry), text_of(self.history)
        except GLib.Error:
            return None

    def wait_lines(self, expected, what):
        self.wait_until(lambda: self.lines() == expected,
                        lambda: f"{what}: lines read {self.lines()!r}, expected {expected!r}")

    def press(self, key_name):
        """Presses the key's button through the Action interface."""
        press_action(self.buttons[SPOKEN[key_name]])

    def type_keys(self, key_names):
        """Sends the keys' keyboard keys to the X server, as a user types them."""
        xdotool("key", "--delay", "1", *(KEYBOARD[name] for name in key_names))

    def type_entry(self, text):
        """Types the text over the entry line's, as a user does, and gives the focus back to a
        button, where the keyboard presses keys again."""
        press_action(self.entry, "SetFocus")
        self.wait_until(lambda: has_state(self.entry, Atspi.StateType.FOCUSED),
                        "the entry line focused")
        xdotool("key", "ctrl+a")
        xdotool("type", "--delay", "1", "--", text)
        self.wait_until(lambda: text_of(self.entry) == text,
                        lambda: f"{text!r} typed: the entry reads {text_of(self.entry)!r}")
        self.focus_a_button()

    def write_entry(self, text):
        """Replaces the entry line's text as an assistive technology does."""
        Atspi.EditableText.set_text_contents(self.entry, text)
        self.wait_until(lambda: text_of(self.entry) == text,
                        lambda: f"{text!r} written: the entry reads {text_of(self.entry)!r}")

    def focus_a_button(self):
        equals = self.buttons[SPOKEN["Result"]]
        press_action(equals, "SetFocus")
        self.wait_until(lambda: has_state(equals, Atspi.StateType.FOCUSED), "= focused")

    def error_box(self):
        """The open error box, or None."""
        return find(self.app, Atspi.Role.ALERT)

    def answer_error_box(self, with_a_key):
        """OK in the error box that a key opened: pressed through the bus, or Return."""
        box = self.wait_until(self.error_box, "the error box")
        ok = self.wait_until(lambda: find(box, Atspi.Role.PUSH_BUTTON, "OK"), "OK in the error box")
        if with_a_key:
            self.wait_until(lambda: has_state(ok, Atspi.StateType.FOCUSED), "OK focused")
            xdotool("key", "Return")
        else:
            press_action(ok)
        self.wait_until(lambda: self.error_box() is None, "the error box closed")

    def resident_kib(self):
        with open(f"/proc/{self.process.pid}/status") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
        raise AssertionError("no VmRSS")

    def close(self):
        end_process(self.process)

# SPDX-FileCopyrightText: 2026 The Ambrel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The calculator as a screen reader and a user at the keyboard meet it, across the process, X
and accessibility-bus boundaries: the accessible tree, one short sequence through the buttons'
Press action and one through real key events (each key checked against ambrel-keys), text
typed into the entry line, the error box and the About box (a screen reader's Press returns at
once and does nothing behind them), the help window under the window manager and its text
read by keyboard, the tape window's lines, and the descriptions, marks and announcements on
the bus. What the keys compute and what the texts say, the engine and window tests check; the
soak sends both routes at scale. Run by run_e2e.sh."""

import re
import sys
import time
import unittest

from ambrel_e2e import (DEADLINE, KEYS, Ambrel, Atspi, KeysScript, Notifications, children,
                        descendants, description, find, has_state, key_names, press_action, role_and_name,
                        text_of, xdotool)

# Digits, the imaginary key, a function, an operator and the result.
PRESSED = "3 +i 4 a2 + 5 ="
# Plain keys, a function key, a shifted key and keys with Ctrl, as the X server sends them.
TYPED = "1 . 5 +/- x 4 = MS CA MR"


class Calculator(unittest.TestCase):
    def setUp(self):
        self.ambrel = Ambrel()
        self.addCleanup(self.ambrel.close)
        self.keys = KeysScript()
        self.addCleanup(self.keys.close)

    def run_sequence(self, sequence, press):
        """Presses the keys one by one, checking both lines after each against ambrel-keys."""
        for name in key_names(sequence):
            expected = self.keys.send(name)
            press(name)
            self.ambrel.wait_lines(expected, f"{sequence}: after {name}")

    def test_tree_names_every_part(self):
        self.assertEqual(self.ambrel.frame.get_name(), "Ambrel")
        self.assertEqual(set(self.ambrel.buttons), {spoken for _, spoken, _ in KEYS})
        self.assertEqual(text_of(self.ambrel.entry), "0")
        self.assertEqual(text_of(self.ambrel.history), "")
        menu_bar = find(self.ambrel.frame, Atspi.Role.MENU_BAR)
        items = [name for role, name in map(role_and_name, descendants(menu_bar))
                 if role == Atspi.Role.MENU_ITEM]
        self.assertEqual(items, ["File", "Exit", "Edit", "Undo", "Redo", "Copy", "Paste",
                                 "Copy as", "As shown", "With j", "Polar in degrees",
                                 "Copy in the last format", "View", "Tape", "Format", "Fixed",
                                 "Engineering", "Polar", "Angles", "Degrees", "Radians",
                                 "Functions", "Square root", "Modulus", "Argument", "Help",
                                 "Help", "About"])

    def test_keys_through_the_press_action(self):
        self.run_sequence(PRESSED, self.ambrel.press)

    def test_keys_through_key_events(self):
        self.run_sequence(TYPED, lambda name: self.ambrel.type_keys([name]))

    def test_ok_in_the_error_box_keeps_the_lines(self):
        self.run_sequence("1 0 a2 a2 a2 a2 a2 a2 a2", self.ambrel.press)
        lines = self.ambrel.lines()
        self.assertEqual(self.keys.send("Cube")[0], "error")
        self.ambrel.press("Cube")
        box = wait_for_error_box(self.ambrel)
        press_action(find(box, Atspi.Role.PUSH_BUTTON, "OK"))
        self.ambrel.wait_until(lambda: find(self.ambrel.app, Atspi.Role.ALERT) is None,
                               "the error box closed")
        self.assertEqual(self.ambrel.lines(), lines)
        self.run_sequence("2 + 3 =", self.ambrel.press)

    # A screen reader's Press behind a modal box returns at once (one that waited for the box
    # would time out) and does nothing: no key runs, no second box opens.
    def test_a_press_behind_the_error_box_does_nothing(self):
        self.run_sequence("1 0 a2 a2 a2 a2 a2 a2 a2", self.ambrel.press)
        lines = self.ambrel.lines()
        self.ambrel.press("Cube")
        box = wait_for_error_box(self.ambrel)
        for pressed in (self.ambrel.buttons["5"], self.ambrel.buttons["cube"],
                        find_menu_item(self.ambrel.frame, "Help", "About")):
            press_action(pressed)
        time.sleep(0.3)  # what a deferred press would need to run
        self.assertEqual(self.ambrel.lines(), lines)
        self.assertEqual(len(alerts(self.ambrel)), 1)
        press_action(find(box, Atspi.Role.PUSH_BUTTON, "OK"))
        self.ambrel.wait_until(lambda: not alerts(self.ambrel), "the error box closed")
        self.assertEqual(self.ambrel.lines(), lines)

    def test_about_opens_after_its_press_has_returned(self):
        press_action(find_menu_item(self.ambrel.frame, "Help", "About"))
        box = self.ambrel.wait_until(lambda: next(iter(alerts(self.ambrel)), None),
                                     "the About box")
        self.ambrel.press("5")
        time.sleep(0.3)
        self.assertEqual(self.ambrel.lines(), ("0", ""))
        press_action(find(box, Atspi.Role.PUSH_BUTTON, "OK"))
        self.ambrel.wait_until(lambda: not alerts(self.ambrel), "the About box closed")
        self.run_sequence("5", self.ambrel.press)

    def test_help_shows_hides_and_comes_back_after_minimising(self):
        wait = self.ambrel.wait_until
        help_item = find_menu_item(self.ambrel.frame, "Help", "Help")
        shown = lambda: self.ambrel.x_window_shown("^Ambrel Help$")  # noqa: E731
        press_action(help_item)
        wait(shown, "the help window shown")
        frame = wait(lambda: find(self.ambrel.app, Atspi.Role.FRAME, "Ambrel Help"),
                     'the frame "Ambrel Help"')
        self.assertTrue(has_state(frame, Atspi.StateType.SHOWING))
        press_action(help_item)
        wait(lambda: not shown(), "the help window hidden")
        press_action(help_item)
        wait(shown, "the help window shown again")
        xdotool("windowminimize", self.ambrel.x_window("^Ambrel Help$"))
        wait(lambda: not shown(), "the help window minimised by the window manager")
        press_action(help_item)
        wait(shown, "the minimised help window brought back")

    def test_help_text_is_focused_and_read_by_keyboard(self):
        wait = self.ambrel.wait_until
        press_action(find_menu_item(self.ambrel.frame, "Help", "Help"))
        frame = wait(lambda: find(self.ambrel.app, Atspi.Role.FRAME, "Ambrel Help"),
                     'the frame "Ambrel Help"')
        xdotool("windowactivate", "--sync",
                wait(lambda: self.ambrel.x_window("^Ambrel Help$", visible_only=True),
                     "the help window on the X server"))
        text = wait(lambda: find(frame, Atspi.Role.TEXT, "Help text"), 'the text "Help text"')
        wait(lambda: has_state(text, Atspi.StateType.FOCUSED), "the focus on the help text")
        self.assertTrue(has_state(text, Atspi.StateType.FOCUSABLE))
        self.assertTrue(text_of(text).startswith(
            "Ambrel is a very simple calculator application,"))
        self.assertEqual(Atspi.Text.get_caret_offset(text), 0)
        xdotool("key", "Down")
        wait(lambda: Atspi.Text.get_caret_offset(text) > 0, "the caret moved down a line")
        xdotool("key", "shift+Down")
        wait(lambda: Atspi.Text.get_n_selections(text) == 1, "a line selected by Shift+Down")
        close = find(frame, Atspi.Role.PUSH_BUTTON, "Close")
        xdotool("key", "Tab")
        wait(lambda: has_state(close, Atspi.StateType.FOCUSED), "Tab on Close")
        xdotool("key", "shift+Tab")
        wait(lambda: has_state(text, Atspi.StateType.FOCUSED), "Shift+Tab back on the text")
        xdotool("key", "Escape")
        wait(lambda: not self.ambrel.x_window_shown("^Ambrel Help$"),
             "Escape closed the help window")

    # Ctrl+T from the keypad opens the tape window, which says its newest line; a screen reader
    # reads its lines one by one, in words. Enter on a line with an error says it has no
    # result; on another, it takes the result to the calculator, which comes forward and says
    # it. Ctrl+T there brings the tape forward again, and Ctrl+T in the tape closes it.
    def test_tape_lines_are_readable(self):
        wait = self.ambrel.wait_until
        type_keys = lambda name: self.ambrel.type_keys([name])  # noqa: E731
        self.run_sequence("3 + 4 x 5 =", type_keys)
        self.run_sequence("6 : 0 =", type_keys)
        heard = Notifications(self.ambrel.process.pid)
        self.addCleanup(heard.close)
        shown = lambda: self.ambrel.x_window_shown("^Ambrel Tape$")  # noqa: E731
        xdotool("key", "ctrl+t")
        wait(shown, "the tape window shown")
        frame = wait(lambda: find(self.ambrel.app, Atspi.Role.FRAME, "Ambrel Tape"),
                     'the frame "Ambrel Tape"')
        lines = wait(lambda: find(frame, Atspi.Role.LIST, "Tape"), 'the list "Tape"')
        expected = ["3, plus 4, times 5, equals 35",
                    "6, divided by 0, equals Error, can't divide by 0"]
        read = lambda: [name for role, name in map(role_and_name, children(lines))  # noqa: E731
                        if role == Atspi.Role.LIST_ITEM]
        wait(lambda: read() == expected,
             lambda: f"the tape's lines: read {read()!r}, expected {expected!r}")
        heard.wait_for(1, "the newest line said")
        self.assertEqual(heard.heard, [expected[-1]])
        wait(lambda: has_state(lines, Atspi.StateType.FOCUSED), "the list focused")
        xdotool("key", "Return")
        heard.wait_for(2, "Enter on the error line")
        self.assertEqual(heard.heard[-1], "This line has no result")
        xdotool("key", "Up", "Return")
        heard.wait_for(3, "the result taken")
        self.assertEqual(heard.heard[-1], "35 from the tape")
        self.ambrel.wait_lines(("35", ""), "the result from the tape")
        wait(lambda: has_state(self.ambrel.frame, Atspi.StateType.ACTIVE),
             "the calculator in front")
        xdotool("key", "ctrl+t")
        wait(lambda: has_state(frame, Atspi.StateType.ACTIVE), "the tape brought forward")
        self.assertTrue(shown())
        xdotool("key", "ctrl+t")
        wait(lambda: not shown(), "the tape window closed by Ctrl+T")

    # That the descriptions and marks reach a screen reader and follow the keys; what each
    # says, the window tests check.
    def test_descriptions_and_marks(self):
        wait = self.ambrel.wait_until
        self.assertEqual(description(self.ambrel.buttons["square"]), "Square. Keys Q")
        self.assertEqual(description(self.ambrel.buttons["equals"]),
                         "Result. Keys Return, Enter or equals")
        self.run_sequence("3 +i 4", self.ambrel.press)
        self.assertEqual(description(self.ambrel.entry), "modulus 5, argument 53 point 1 3 degrees")

        memory_mark = find(self.ambrel.history, Atspi.Role.LABEL, "Memory")
        self.assertFalse(has_state(memory_mark, Atspi.StateType.SHOWING))
        self.run_sequence("MS", self.ambrel.press)
        wait(lambda: description(self.ambrel.history) == "memory 3 plus 4 i", "memory 3+4i")
        self.assertTrue(has_state(memory_mark, Atspi.StateType.SHOWING))
        self.ambrel.press("MC")
        wait(lambda: description(self.ambrel.history) == "", "the memory mark gone")
        self.assertFalse(has_state(memory_mark, Atspi.StateType.SHOWING))

        # Text typed into the entry line that is no number: a warning mark, said once, until the
        # line holds a number again.
        heard = Notifications(self.ambrel.process.pid)
        self.addCleanup(heard.close)
        press_action(self.ambrel.entry, "SetFocus")
        wait(lambda: has_state(self.ambrel.entry, Atspi.StateType.FOCUSED),
             "the entry line focused")
        xdotool("key", "ctrl+a")
        xdotool("type", "--delay", "1", "3 + 4q")
        wait(lambda: text_of(self.ambrel.entry) == "3 + 4q", "3 + 4q typed")
        wait(lambda: description(self.ambrel.entry).startswith("Not a number"),
             "the reason in the entry's description")
        mark = wait(lambda: find(self.ambrel.entry, Atspi.Role.PUSH_BUTTON, "Not a number"),
                    "the warning mark in the entry line")
        self.assertTrue(has_state(mark, Atspi.StateType.SHOWING))
        self.assertTrue(description(mark).startswith("Not a number"))
        heard.wait_for(1, "the mark announced")
        self.assertEqual(heard.heard, ["not a number, write i or j"])
        press_action(self.ambrel.buttons["equals"], "SetFocus")
        self.ambrel.type_keys(["CE"])
        wait(lambda: text_of(self.ambrel.entry) == "0", "CE")
        self.assertFalse(description(self.ambrel.entry).startswith("Not a number"))
        wait(lambda: not has_state(mark, Atspi.StateType.SHOWING), "the mark gone")


    # What a screen reader hears with the keypad focused, key by key on the keyboard: each
    # step is a key and the notification it gives, or None where the reader's echo says it.
    def test_keys_are_announced(self):
        heard = Notifications(self.ambrel.process.pid)
        self.addCleanup(heard.close)
        self.assertTrue(has_state(self.ambrel.buttons["equals"], Atspi.StateType.FOCUSED))
        expected = []

        def steps(*pairs):
            for key, said in pairs:
                if key == "undo":
                    lines = self.keys.send("Undo")
                    xdotool("key", "ctrl+z")
                    self.ambrel.wait_lines(lines, "after undo")
                else:
                    self.run_sequence(key, lambda name: self.ambrel.type_keys([name]))
                if said is not None:
                    expected.append(said)
                    heard.wait_for(len(expected), f"the notification after {key}")
                    self.assertEqual(heard.heard, expected)

        steps(("3", None), ("+i", "3 plus 0 i"), ("4", None), ("+", "3 plus 4 i"), ("2", None),
              ("=", "5 plus 4 i"))
        print(f"\nheard after 3 +i 4 + 2 =: {heard.heard!r}", file=sys.stderr)
        steps(("a2", "9 plus 40 i"), ("MS", "memory 9 plus 40 i"), ("CA", "0"),
              ("MR", "9 plus 40 i"), ("undo", "0"), ("MC", "memory cleared"))
        # No colon, and no point between digits, which a screen reader would spell out.
        start = len(heard.heard)
        steps(("5", None), (":", "5"), ("0", None), ("=", "Error, can't divide by 0"))
        print(f"heard after 5 : 0 =: {heard.heard[start:]!r}", file=sys.stderr)
        self.assertFalse(any(":" in said for said in heard.heard[start:]))
        press_action(self.ambrel.entry, "SetFocus")
        self.ambrel.wait_until(lambda: has_state(self.ambrel.entry, Atspi.StateType.FOCUSED),
                               "the entry line focused")
        self.assertEqual(description(self.ambrel.entry),
                         "Division by zero, the calculation was cleared. Any key goes on from 0.")
        self.ambrel.focus_a_button()
        start = len(heard.heard)
        steps(("CA", "0"), ("1", None), ("5", None), (":", "15"), ("4", None),
              ("=", "3 point 7 5"))
        print(f"heard after 15 : 4 =: {heard.heard[start:]!r}", file=sys.stderr)
        self.assertFalse(any(":" in said or re.search(r"\d\.\d", said)
                             for said in heard.heard[start:]))

        # On focus, the entry line's description is a short polar line: the reader reads the
        # number from the line itself.
        press_action(self.ambrel.entry, "SetFocus")
        self.ambrel.wait_until(lambda: has_state(self.ambrel.entry, Atspi.StateType.FOCUSED),
                               "the entry line focused")
        self.assertEqual(description(self.ambrel.entry), "modulus 3 point 7 5, argument 0 degrees")
        xdotool("key", "ctrl+a")
        xdotool("type", "--delay", "1", "--", "-2.5-0.5i")
        self.ambrel.wait_until(lambda: text_of(self.ambrel.entry) == "-2.5-0.5i",
                               "-2.5-0.5i typed")
        press_action(self.ambrel.buttons["equals"], "SetFocus")
        press_action(self.ambrel.entry, "SetFocus")
        self.ambrel.wait_until(lambda: has_state(self.ambrel.entry, Atspi.StateType.FOCUSED),
                               "the entry line focused again")
        self.assertEqual(description(self.ambrel.entry),
                         "modulus 2 point 5 5, argument minus 168 point 7 degrees")


class AbortInTheErrorBox(unittest.TestCase):
    def test_abort_ends_the_program_with_status_0(self):
        ambrel = Ambrel()
        self.addCleanup(ambrel.close)
        for name in key_names("1 0 a2 a2 a2 a2 a2 a2 a2 a3"):
            ambrel.press(name)
        box = wait_for_error_box(ambrel)
        press_action(find(box, Atspi.Role.PUSH_BUTTON, "Abort"))
        self.assertEqual(ambrel.process.wait(timeout=DEADLINE), 0)


def find_menu_item(frame, menu, item):
    """The item of a menu in the menu bar: Help > Help, not the menu Help itself."""
    menu_bar = find(frame, Atspi.Role.MENU_BAR)
    top = next(c for c in descendants(menu_bar)
               if role_and_name(c) == (Atspi.Role.MENU_ITEM, menu) and c.get_child_count() > 0)
    return find(top, Atspi.Role.MENU_ITEM, item)


def alerts(ambrel):
    """The program's open message boxes."""
    return [box for box in descendants(ambrel.app) if role_and_name(box)[0] == Atspi.Role.ALERT]


def wait_for_error_box(ambrel):
    """The error box of an overflow, once a screen reader can read its text."""
    box = ambrel.wait_until(lambda: find(ambrel.app, Atspi.Role.ALERT), "the error box")
    ambrel.wait_until(
        lambda: any(role_and_name(c)[0] == Atspi.Role.LABEL
                    and c.get_name().startswith("Floating point overflow.")
                    for c in descendants(box)),
        "the error box's text")
    return box


if __name__ == "__main__":
    unittest.main(verbosity=2)

# SPDX-FileCopyrightText: 2026 The Ambrel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The calculator as a screen reader and a keyboard meet it: its accessible tree, key
sequences through the buttons' Press action and through real key events, the error box, the
help window and what the lines tell. Run by run_e2e.sh."""

import unittest

from ambrel_e2e import (KEYS, Ambrel, Atspi, KeysScript, descendants, description, find,
                        has_state, key_names, press_action, role_and_name, text_of, wait_until,
                        xdotool)

# Key sequences from the engine's tests, with the lines they end in. Each starts afresh.
SEQUENCES = [
    ("2 +i 3 a2", ("-5+12i", "")),
    ("3 + 4 x 5 =", ("35", "")),
    ("2 + 3 x 5 =", ("25", "")),
    ("1 : 0 =", ("Error: Can't divide by 0", "")),
    ("6 : 0 = 5", ("5", "")),
    ("3 + 4 x", ("7", "3 + 4 x ")),
    ("3 +i 4 conj", ("3-4i", "")),
    ("5 MS 2 M+ MR", ("7", "")),
    ("5 MS 2 M- MR", ("3", "")),
    ("5 MC 3", ("53", "")),
    ("1 . 5 +/-", ("-1.5", "")),
    ("3 +/- -i 5 7", ("-3-57i", "")),
    ("4 1/a", ("0.25", "")),
    ("+i 2 1/a", ("-0.5i", "")),
    ("3 +i 4 <- <-", ("3", "")),
    ("2 a2 a2 a3", ("4096", "")),
    ("1 + 2 CE 5 =", ("6", "")),
    ("3 + 4 CA", ("0", "")),
    ("1 : 3 =", ("0.3333333", "")),
]

SEVENTH_SQUARE_OF_TEN = "10000000000000003" + "0" * 112


class Calculator(unittest.TestCase):
    def setUp(self):
        self.ambrel = Ambrel()
        self.keys = KeysScript()

    def tearDown(self):
        self.keys.close()
        self.ambrel.close()

    def run_sequence(self, sequence, press):
        """Presses the keys one by one, checking both lines after each against ambrel-keys."""
        for name in ["CA", "MC"] + key_names(sequence):
            expected = self.keys.send(name)
            press(name)
            self.ambrel.wait_lines(expected, f"{sequence}: after {name}")
        return self.ambrel.lines()

    def test_tree_names_every_part(self):
        self.assertEqual(self.ambrel.frame.get_name(), "Ambrel")
        self.assertEqual(set(self.ambrel.buttons), {spoken for _, spoken, _ in KEYS})
        self.assertEqual(text_of(self.ambrel.entry), "0")
        self.assertEqual(text_of(self.ambrel.history), "")
        menu_bar = find(self.ambrel.frame, "menu bar")
        items = [name for role, name in map(role_and_name, descendants(menu_bar))
                 if role == "menu item"]
        self.assertEqual(items, ["File", "Exit", "Help", "Help", "About"])

    def test_sequences_through_the_press_action(self):
        for sequence, lines in SEQUENCES:
            with self.subTest(sequence=sequence):
                self.assertEqual(self.run_sequence(sequence, self.ambrel.press), lines)

    def test_sequences_through_key_events(self):
        for sequence, lines in SEQUENCES:
            with self.subTest(sequence=sequence):
                typed = self.run_sequence(sequence, lambda name: self.ambrel.type_keys([name]))
                self.assertEqual(typed, lines)

    def test_error_box_ok_keeps_the_seventh_square(self):
        self.run_sequence("1 0 a2 a2 a2 a2 a2 a2 a2", self.ambrel.press)
        self.assertEqual(text_of(self.ambrel.entry), SEVENTH_SQUARE_OF_TEN)
        self.ambrel.press("Cube")
        box = wait_for_error_box(self.ambrel)
        press_action(find(box, "push button", "OK"))
        wait_until(lambda: find(self.ambrel.app, "alert") is None, "the error box closed")
        self.assertEqual(text_of(self.ambrel.entry), SEVENTH_SQUARE_OF_TEN)
        self.assertEqual(self.run_sequence("2 + 3 =", self.ambrel.press), ("5", ""))

    def test_help_shows_hides_and_comes_back_after_minimising(self):
        help_item = find_menu_item(self.ambrel.frame, "Help", "Help")
        shown = lambda: self.ambrel.x_window_shown("^Ambrel Help$")  # noqa: E731
        press_action(help_item)
        wait_until(shown, "the help window shown")
        frame = wait_until(lambda: find(self.ambrel.app, "frame", "Ambrel Help"),
                           'the frame "Ambrel Help"')
        self.assertTrue(has_state(frame, Atspi.StateType.SHOWING))
        press_action(help_item)
        wait_until(lambda: not shown(), "the help window hidden")
        press_action(help_item)
        wait_until(shown, "the help window shown again")
        xdotool("windowminimize", self.ambrel.x_window("^Ambrel Help$"))
        wait_until(lambda: not shown(), "the help window minimised by the window manager")
        press_action(help_item)
        wait_until(shown, "the minimised help window brought back")

    def test_descriptions_and_marks(self):
        square = self.ambrel.buttons["square"]
        self.assertEqual(description(square), "Square (Q)")
        self.run_sequence("3 +i 4", self.ambrel.press)
        self.assertEqual(description(self.ambrel.entry),
                         "3e0 + 4e0i\nModulus 5, argument 53.13010235\u00b0 (0.927295218 rad)")

        memory_mark = find(self.ambrel.history, "label", "Memory")
        self.assertFalse(has_state(memory_mark, Atspi.StateType.SHOWING))
        self.run_sequence("5 MS", self.ambrel.press)  # the sequence begins with MC
        wait_until(lambda: description(self.ambrel.history) == "Memory: 5", "Memory: 5")
        self.assertTrue(has_state(memory_mark, Atspi.StateType.SHOWING))
        self.assertIn("Memory: 5", description(self.ambrel.buttons["memory recall"]))
        self.ambrel.press("MC")
        wait_until(lambda: description(self.ambrel.history) == "", "the memory mark gone")

        # A typed text that is no number: the reason, until a key rewrites the line.
        press_action(self.ambrel.entry, "SetFocus")
        wait_until(lambda: has_state(self.ambrel.entry, Atspi.StateType.FOCUSED),
                   "the entry line focused")
        xdotool("key", "ctrl+a")
        xdotool("type", "--delay", "1", "3 + 4j")
        wait_until(lambda: text_of(self.ambrel.entry) == "3 + 4j", "3 + 4j typed")
        wait_until(lambda: description(self.ambrel.entry).startswith("Not a number"),
                   "the reason in the entry's description")
        mark = wait_until(lambda: find(self.ambrel.entry, "push button", "Not a number"),
                          "the warning mark in the entry line")
        self.assertTrue(has_state(mark, Atspi.StateType.SHOWING))
        self.assertTrue(description(mark).startswith("Not a number"))
        press_action(self.ambrel.buttons["equals"], "SetFocus")
        self.ambrel.type_keys(["CE"])
        wait_until(lambda: text_of(self.ambrel.entry) == "0", "CE")
        self.assertFalse(description(self.ambrel.entry).startswith("Not a number"))
        wait_until(lambda: not has_state(mark, Atspi.StateType.SHOWING), "the mark gone")


class AbortInTheErrorBox(unittest.TestCase):
    def test_abort_ends_the_program_with_status_0(self):
        ambrel = Ambrel()
        try:
            for name in key_names("1 0 a2 a2 a2 a2 a2 a2 a2 a3"):
                ambrel.press(name)
            box = wait_for_error_box(ambrel)
            press_action(find(box, "push button", "Abort"))
            self.assertEqual(ambrel.process.wait(timeout=10), 0)
        finally:
            ambrel.close()


def find_menu_item(frame, menu, item):
    """The item of a menu in the menu bar: Help > Help, not the menu Help itself."""
    menu_bar = find(frame, "menu bar")
    top = next(c for c in descendants(menu_bar)
               if role_and_name(c) == ("menu item", menu) and c.get_child_count() > 0)
    return find(top, "menu item", item)


def wait_for_error_box(ambrel):
    box = wait_until(lambda: find(ambrel.app, "alert"), "the error box")
    label = wait_until(
        lambda: next((c for c in descendants(box) if role_and_name(c)[0] == "label"
                      and c.get_name().startswith("Floating point overflow.")), None),
        "the error box's text")
    assert "Press OK to ignore and risk data corruption." in label.get_name(), label.get_name()
    return box


if __name__ == "__main__":
    unittest.main(verbosity=2)

# SPDX-FileCopyrightText: 2026 The Ambrel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""15,000 random key presses on the real window, in batches of real key events (with Undo and
Redo) and of Press actions, some after a text put into the entry line (typed, pasted, or
written by an assistive technology; ASCII and not) and some ending in the error box, answered
with OK. Each batch is checked against what ambrel-keys answers to the same commands: both
lines, and the memory as MR's description tells it; a key lost or pressed twice shows at once.
The resident memory may grow by less than 1 MiB after the first 1,000 presses and the first
error box, which begin with the keys that show what the window makes only when first needed
(not checked in a sanitizer build). Run by run_e2e.sh."""

import os
import random
import re
import unittest

from ambrel_e2e import (KEYS, SPOKEN, Ambrel, Atspi, KeysScript, description, find, key_names,
                        xdotool)

PRESSES = 15000
WARMED_UP = 1000
MAX_GROWTH_KIB = 1024
# The warning mark, for "2+3" after <- took the i of 2+3i: looking up its icon in the icon
# theme costs about 1 MiB, once.
FIRST_USE = key_names("2 +i 3 = <- CA")
# AddressSanitizer keeps freed memory in quarantine: there, resident memory tells nothing.
SANITIZED = os.environ.get("AMBREL_SANITIZED") == "1"
# Texts put into the entry line: numbers, a number too large to square, and texts that are no
# number, which the keys that need a value refuse. xdotool's keys reach the window only for
# ASCII: the others are written by an assistive technology, or pasted once copied from the line.
TEXTS = ["3+4i", "-2.5-0.5i", "1e308", "1e200", "7.", "5é", "½", "é+i"]
TEXT_ROUTES = ["typed", "written", "pasted"]


def cleaned(pasted):
    """The clipboard's text as the entry line takes it (PastedNumber): without the blanks that
    the calculator's reader drops."""
    return re.sub("[ \t\n\v\f\r\u00a0\u2009\u202f]", "", pasted)


class Soak(unittest.TestCase):
    def setUp(self):
        self.rng = random.Random(20261222)
        self.ambrel = Ambrel()
        self.addCleanup(self.ambrel.close)
        self.keys = KeysScript()
        self.addCleanup(self.keys.close)
        self.no_memory = description(self.ambrel.buttons[SPOKEN["MR"]])
        self.memory_mark = find(self.ambrel.history, Atspi.Role.LABEL, "Memory")
        self.copied = None  # what the window's Ctrl+C last put on the clipboard
        self.expected = ("0", "")

    def test_fifteen_thousand_random_presses(self):
        names = [name for name, _, _ in KEYS]
        for name in FIRST_USE:
            self.keys.send(name)
        self.ambrel.type_keys(FIRST_USE)
        self.ambrel.wait_lines(("0", ""), "the keys of first use")
        pressed = len(FIRST_USE)
        errors = 0
        warmed_up_kib = warmed_up_at = None
        while pressed < PRESSES:
            by_keyboard = self.rng.random() < 0.5
            if self.rng.random() < 0.03:
                self.put_text("1e308")
                batch = ["Square"]
            else:
                if self.rng.random() < 0.12:
                    self.put_text(self.rng.choice(TEXTS))
                batch = [self.rng.choice(names) for _ in range(self.rng.randint(1, 60))]
                if by_keyboard:
                    # Undo and Redo after a first key, which forgets what ambrel-keys alone
                    # could redo after the memory check.
                    for _ in range(self.rng.randint(0, 6)):
                        batch.insert(self.rng.randint(1, len(batch)),
                                     self.rng.choice(["Undo", "Redo"]))
            failed = self.send(batch, by_keyboard)
            pressed += len(batch)
            if failed:
                # What the failed key left is taken back, in both: ambrel-keys shows no lines
                # for an error.
                errors += 1
                self.ambrel.answer_error_box(with_a_key=errors % 2 == 0)
                self.ambrel.focus_a_button()
                self.ambrel.type_keys(["Undo"])
                self.expected = self.keys.send("Undo")
            self.ambrel.wait_lines(self.expected, f"after {pressed} presses, the last {batch}")
            self.check_memory(pressed)
            if self.rng.random() < 0.1:
                xdotool("key", "ctrl+c")
                self.copied = self.expected[0]
            # Once every route has run: the error box's first icon, for one, stays cached.
            every_route_ran = errors and self.copied is not None
            if warmed_up_kib is None and pressed >= WARMED_UP and every_route_ran:
                warmed_up_kib = self.ambrel.resident_kib()
                warmed_up_at = pressed
        self.assertIsNotNone(warmed_up_kib, "some route never ran")
        final_kib = self.ambrel.resident_kib()
        print(f"\n{errors} error boxes; resident memory: {warmed_up_kib} KiB after "
              f"{warmed_up_at} presses, {final_kib} KiB after {pressed}")
        growth = final_kib - warmed_up_kib
        if not SANITIZED:
            self.assertLess(growth, MAX_GROWTH_KIB, f"resident memory grew by {growth} KiB")

    def put_text(self, text):
        """Puts a text into the entry line by a random route, and ambrel-keys' too."""
        route = self.rng.choice(TEXT_ROUTES if self.copied is not None else TEXT_ROUTES[:2])
        if route == "typed" and text.isascii():
            self.ambrel.type_entry(text)
        elif route == "written":
            self.ambrel.write_entry(text)
        else:
            text = cleaned(self.copied)
            xdotool("key", "ctrl+v")
            self.ambrel.wait_until(lambda: self.ambrel.lines()[0] == text,
                                   lambda: f"{text!r} pasted: lines {self.ambrel.lines()!r}")
        self.expected = self.keys.send(f"entry {text}")

    def send(self, batch, by_keyboard):
        """Sends the batch to ambrel-keys and to the window, as far as its first error; whether
        there was one. A refused key changes nothing in either."""
        for i, name in enumerate(batch):
            answer = self.keys.send(name)
            if answer[0] == "error":
                del batch[i + 1:]
                break
            if answer[0] != "refused":
                self.expected = answer
        if by_keyboard:
            self.ambrel.type_keys(batch)
        else:
            for name in batch:
                self.ambrel.press(name)
        return answer[0] == "error"

    def check_memory(self, pressed):
        """The memory mark's tooltip, which a screen reader reads as its description, against
        what ambrel-keys' MR recalls (then taken back); MR's description says it in words."""
        recalled = self.keys.send("MR")[0]
        self.keys.send("Undo")
        expected = "" if recalled == "0" else f"Memory: {recalled}"
        mark = self.memory_mark
        mr = self.ambrel.buttons[SPOKEN["MR"]]
        # A memory too small to show as more than 0 is described exactly.
        self.ambrel.wait_until(
            lambda: description(mark) == expected
            or recalled == "0" and description(mark).startswith("Memory: "),
            lambda: f"after {pressed} presses, the memory mark's description "
                    f"{description(mark)!r}, expected {expected!r}")
        self.ambrel.wait_until(
            lambda: (description(mr) == self.no_memory) == (description(mark) == ""),
            lambda: f"after {pressed} presses, MR's description {description(mr)!r}")


if __name__ == "__main__":
    unittest.main(verbosity=2)

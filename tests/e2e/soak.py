# SPDX-FileCopyrightText: 2026 The Ambrel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""20,000 random key presses on the real window, in batches of real key events and of Press
actions, each batch checked against what ambrel-keys answers to the same keys: a key lost or
pressed twice shows at once. The resident memory may grow by less than 1 MiB after the first
1,000 presses (not checked in a sanitizer build), which begin with the keys that show what
the window makes only when first needed. Run by run_e2e.sh."""

import os
import random
import unittest

from ambrel_e2e import KEYS, Ambrel, KeysScript, key_names

PRESSES = 20000
WARMED_UP = 1000
MAX_GROWTH_KIB = 1024
# The warning mark, for "2+3" after <- took the i of 2+3i: looking up its icon in the icon
# theme costs about 1 MiB, once.
FIRST_USE = key_names("2 +i 3 = <- CA")
# AddressSanitizer keeps freed memory in quarantine: there, resident memory tells nothing.
SANITIZED = os.environ.get("AMBREL_SANITIZED") == "1"


class Soak(unittest.TestCase):
    def test_twenty_thousand_random_presses(self):
        rng = random.Random(20261222)
        names = [name for name, _, _ in KEYS]
        ambrel = Ambrel()
        self.addCleanup(ambrel.close)
        keys = KeysScript()
        self.addCleanup(keys.close)
        for name in FIRST_USE:
            keys.send(name)
        ambrel.type_keys(FIRST_USE)
        ambrel.wait_lines(("0", ""), "the keys of first use")
        pressed = len(FIRST_USE)
        warmed_up_kib = None
        while pressed < PRESSES:
            batch, expected = [], None
            for _ in range(rng.randint(1, 60)):
                name = rng.choice(names)
                entry, history = keys.send(name)
                if entry == "error":
                    # The window would open its error box: leave the key out.
                    keys.send("Undo")
                    continue
                batch.append(name)
                expected = (entry, history)
            if not batch:
                continue
            if rng.random() < 0.5:
                ambrel.type_keys(batch)
            else:
                for name in batch:
                    ambrel.press(name)
            pressed += len(batch)
            ambrel.wait_lines(expected, f"after {pressed} presses, the last {batch}")
            if warmed_up_kib is None and pressed >= WARMED_UP:
                warmed_up_kib = ambrel.resident_kib()
        final_kib = ambrel.resident_kib()
        print(f"\nresident memory: {warmed_up_kib} KiB after {WARMED_UP} presses, "
              f"{final_kib} KiB after {pressed}")
        growth = final_kib - warmed_up_kib
        if not SANITIZED:
            self.assertLess(growth, MAX_GROWTH_KIB, f"resident memory grew by {growth} KiB")
        # Still answering.
        ambrel.press("CA")
        ambrel.press("7")
        ambrel.wait_lines(("7", ""), "7 after the soak")


if __name__ == "__main__":
    unittest.main(verbosity=2)

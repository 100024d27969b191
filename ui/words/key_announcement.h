// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

#include <QString>

#include "engine/complex.h"
#include "engine/keys.h"
#include "engine/number_format.h"

// What a key can change that a user hears about: the two lines and the memory.
struct CalculatorView {
    std::string entry;
    std::string history;
    Complex memory{0.0, 0.0};
    AngleUnit angles = AngleUnit::Degrees;  // of arg a's result

    friend bool operator==(const CalculatorView &, const CalculatorView &) = default;
};

// What a screen reader is told after a key pressed on the keypad, in words (spoken_number.h),
// or nothing where its own echo of the key says it all; std::nullopt stands for undo and redo:
//   3, then +i ("3" -> "3+0i")          -> "3 plus 0 i"
//   + after 3+4i (history "3+4i + ")    -> "3 plus 4 i", the running result
//   = giving "5+4i"                     -> "5 plus 4 i"
//   arg giving "180"                    -> "180 degrees", or "3 point 1 4 1 5 9 3 radians"
//   MS of 5+4i                          -> "memory 5 plus 4 i";  MC -> "memory cleared"
//   undo of MS                          -> the entry, then ", memory cleared"
//   a digit, the point, a key that changes nothing -> ""
QString KeyAnnouncement(std::optional<Key> key, const CalculatorView &before,
                        const CalculatorView &after);

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// A key that needs the value of the entry (an operator, =, a function, MS, M+, M-) refuses a
// text that is no number in any notation the calculator reads, rather than reading it as 0.

// Why the text is no number, saying what to do, or nothing when it is one, in the
// calculator's notation or a common one (common_notation.h):
//   "3+4i", "5∠30", "2+3j" -> nothing     "" -> "type a number"
//   "2+3k" -> "write i or j"     "1,5" -> "write the decimal point, not a comma"
//   "abc" -> "write numbers like 3.5-2i or 5∠30"
// The division message is no number either; the calculator lets a key go on from it.
std::optional<std::string_view> WhyNoNumber(std::string_view text);

// Thrown by a key that needs the entry's value when the entry is no number. The calculator
// has changed nothing and takes no undo step for it.
class EntryIsNoNumber : public std::runtime_error {
public:
    explicit EntryIsNoNumber(std::string_view why)
        : std::runtime_error("The entry is no number: " + std::string(why))
    {
    }
};

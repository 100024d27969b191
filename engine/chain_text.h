// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include "engine/complex.h"
#include "engine/number_format.h"
#include "engine/number_text.h"

// How the tape writes the numbers a key computed with.

// An operand as the tape writes it, and whether it has a real and an imaginary part.
struct ShownOperand {
    std::string text;
    bool twoParts = false;
};

// The operand as the entry line showed it when the key read it (ReadNumber(entry), its value
// and parts), a number too small for a double as typed too; the division message, the one
// text no number that a key reads (as 0), is written as 0:
//   "3.50" -> "3.50"     "1e200" -> "1e200"     "62.83185307i" -> "62.83185307i"
//   "1e-999" -> "1e-999"     "Error: Can't divide by 0" -> "0"
ShownOperand OperandAsShown(std::string_view entry, const NumberReading &read);

// The number a key reads from the entry: its value, and its text as the history line and the
// tape write it. A number in a common notation (common_notation.h) is read exactly and
// written as the user wrote it (AsWritten), a polar one without a unit in the unit chosen:
//   "3.50" -> 3.5, "3.50"     "50∠-30°" -> 43.30127018922194-25i, "50∠-30°"
//   "3 + 4j" -> 3+4i, "3+4j" (two parts)     "(3+4j)" -> 3+4i, "3+4j" (two parts)
struct Operand {
    Complex value{0.0, 0.0};
    ShownOperand shown;
};
Operand ReadOperand(std::string_view entry, AngleUnit angles = AngleUnit::Degrees);

// Appends an operand to a chain; one with a real and an imaginary part stands in
// parentheses, so that its sign reads as no operator:
//   "3+4i" -> "(3+4i)"     "-3-4i" -> "(-3-4i)"     "-i" -> "-i"     "1e-5" -> "1e-5"
void AppendOperand(std::string &chain, std::string_view operand, bool twoParts);

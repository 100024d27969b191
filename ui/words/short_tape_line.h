// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include <QString>

// A tape line in about `characters` characters, for a list too narrow for it. What follows
// the last " = " stays whole, the result written as the history's tooltip writes numbers (a
// long one in exponent form with all its digits) or the error; the calculation before it
// shortens as the history line's chain does (readable_number.h): its newest operands whole,
// the oldest left out behind "… ", an operand too long by itself in its sign, leading digits,
// exponent and an ellipsis. A line that fits stays as it is.
//   "sqr(1" + 100 zeros + ") = 1" + 200 zeros in 40 -> "sqr(1e100) = 1e200"
//   "1 + 2 + 3 + 4 + 5 = 15" in 17 -> "… 3 + 4 + 5 = 15"
QString ShortTapeLine(std::string_view line, qsizetype characters);

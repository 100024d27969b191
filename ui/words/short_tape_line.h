// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

struct TapeLine;

// A tape line (engine/tape_line.h) in about `characters` characters, for a list too narrow
// for it. The outcome stays whole, a result written as the history's tooltip writes numbers
// (a long one in exponent form with all its digits). What was computed shortens its longest
// operands first, each in its sign, leading digits, exponent and an ellipsis
// (readable_number.h), so that every operand stays; only where that is not enough does it
// shorten as the history line's chain does: its newest operands whole, the oldest left out
// behind "… ". A function keeps its name. A line that fits stays as it is.
//   sqr of 1 and 100 zeros, giving 1 and 200 zeros, in 40 -> "sqr(1e100) = 1e200"
//   "1 + 2 + 3 + 4 + 5 = 15" in 17 -> "… 3 + 4 + 5 = 15"
QString ShortTapeLine(const TapeLine &line, qsizetype characters);

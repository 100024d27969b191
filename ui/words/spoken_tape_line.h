// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

struct TapeLine;

// A tape line (engine/tape_line.h) in words, for a screen reader: each number as SpokenForm
// says it, followed by a comma, at which speech pauses, so that each number is heard whole
// before the operator after it; the operators as words, a function by its spoken name, the
// parentheses left out:
//   "(3+4i) x (2-i) = 10+5i"   -> "3 plus 4 i, times 2 minus i, equals 10 plus 5 i"
//   "15 : 4 = 3.75"            -> "15, divided by 4, equals 3 point 7 5"
//   "sqr(3+4i) = -7+24i"       -> "square of 3 plus 4 i, equals minus 7 plus 24 i"
//   "6 : 0 = Error: Can't divide by 0" -> "6, divided by 0, equals Error, can't divide by 0"
//   "sqr(1e256) = Error: Floating point overflow"
//     -> "square of 1 times 10 to the 256, equals Error, Floating point overflow"
QString SpokenTapeLine(const TapeLine &line);

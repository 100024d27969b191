// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include <QString>

// A line's text in words that a speech engine reads right, each sign spoken, the "i" a word
// of its own and each number as SpokenDecimal (speech_words.h) says it, to seven significant
// digits:
//   "5+4i" -> "5 plus 4 i"     "-2.5-0.5i" -> "minus 2 point 5 minus 0 point 5 i"
//   "-i" -> "minus i"
// An SI prefix is said as its word, and a polar number with its angle and unit:
//   "4.7k" -> "4 point 7 kilo"     "3k+4ki" -> "3 kilo plus 4 kilo i"
//   "5∠30°" -> "5 at an angle of 30 degrees"     "1∠3.141592rad" -> "1 at an angle of
//   3 point 1 4 1 5 9 2 radians"
// A part with more than twelve digits before the point, or in exponent form, is spoken as its
// significant digits times a power of ten:
//   "100000000000000000000" -> "1 times 10 to the 20"
//   "2.5e-300" -> "2 point 5 times 10 to the minus 300"
// The division message is spoken as a sentence without its colon, "Error, can't divide by 0";
// any other text that is no number as it stands.
QString SpokenForm(std::string_view text);

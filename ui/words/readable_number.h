// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include <QString>

// A result in at most `characters` characters, for a line too narrow to show it all: each
// part of a number keeps its sign and leading digits and takes exponent form where that is
// shorter, an ellipsis stands where digits are left out, and the imaginary part always shows
// with its "i":
//   "9900000...0000+199999...9999i" (60 digits each) -> "9.9000000000000007e59
//   + 1.9999999999999999e59i" and, in 20 characters, "9.9000…e59 + 1.99…e59i"
// A text that fits stays as it is. Any other text keeps its start and ends in an ellipsis.
QString ReadableForm(std::string_view text, qsizetype characters);

// A number being typed in at most `characters` characters: each long run of digits keeps
// digits at both ends with an ellipsis between, so that the signs, the "i" and the end where
// the typing goes on stay in view: 20 sevens in 10 -> "7777…77777", "12345678+1234567i" in
// 12 -> "12…78+12…67i". A text that cannot be made short enough keeps its end after an
// ellipsis: "1+2+3+4+5+6" in 5 -> "…+5+6".
QString ReadableEnds(std::string_view text, qsizetype characters);

// A history line's chain for its tooltip: each number longer than 20 characters in exponent
// form with all its digits, the rest as it is: "1000000000000000000000 x 2 + " -> "1e21 x 2 + ".
QString ReadableChain(std::string_view chain);

// The chain in at most `characters` characters, for a history line too narrow for it. The
// newest words stay whole, as ReadableChain writes them, and the oldest are left out behind
// "… " at the start; only a newest operand too long by itself shortens, as ReadableForm does
// (without blanks). Only as much of the chain is read as fits:
//   "1 + 2 + 3 + 4 + " in 8 -> "… + 4 + "       "101.5 + 102.5 + 103.5 x " in 18 -> "… 102.5 +
//   103.5 x "
QString ShortenedChain(std::string_view chain, qsizetype characters);

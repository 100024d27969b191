// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include <QString>

#include "engine/complex.h"

// The entry line's description for a screen reader, which reads the line's text itself: for a
// number a short polar line, its modulus and its argument in degrees to four significant
// digits, in words (speech_words.h); for a text that is no number, or the division message,
// what the tooltip says about it, without colons.
//   "3+4i" -> "modulus 5, argument 53 point 1 3 degrees"
//   "0"    -> "modulus 0, argument 0 degrees"
QString SpokenEntryDescription(std::string_view text);

// The memory in words, with the digits that the tooltip gives it: "memory 3 plus 4 i",
// "memory 0 point 0 0 0 0 0 0 0 1 plus 0 i".
QString SpokenMemoryDescription(Complex memory);

// A keypad button's description: what it does and its keyboard keys, in words, without the
// tooltip's brackets: "Result. Keys Return, Enter or equals".
QString SpokenButtonDescription(const QString &purpose, const QString &keys);

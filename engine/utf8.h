// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string_view>

// How many bytes the last character of a UTF-8 text takes: a whole well-formed sequence of
// 1 to 4 bytes, or 1 for a byte that ends no well-formed sequence; 0 for an empty text.
//   "5" -> 1, "5\xc3\xa9" (5é) -> 2, "\xe2\x82\xac" (€) -> 3, "\xf0\x9f\x98\x80" (😀) -> 4
//   "5\xa9" -> 1, "\xc3\xa9\xa9" -> 1, "\xe0\x80\x80" (an overlong form) -> 1
std::size_t LastCharacterSize(std::string_view text);

// How many bytes the last count characters take, as LastCharacterSize counts them; the whole
// text when it holds fewer: ("1 + \xf0\x9f\x98\x80", 3) -> 6 (" " "+" " " would split 😀).
std::size_t LastCharactersSize(std::string_view text, std::size_t count);

// Whether a text is well-formed UTF-8 throughout (no overlong forms, surrogates or code
// points beyond U+10FFFF):
//   "3+4i" -> true, "5\xc3\xa9" -> true, "5\xc3" -> false, "\xed\xa0\x80" -> false
bool IsValidUtf8(std::string_view text);

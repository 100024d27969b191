// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

// The longest text either line holds, in bytes of UTF-8. No chain typed by hand comes near
// it (the longest number a key writes is about 650 bytes), and a text field still lays it
// out at once. A window's field counts its maximum length in UTF-16 units, where it would
// cut a character in two: it is set one unit longer and cut to the limit with FitToLine.
inline constexpr std::size_t kLineLimit = 100'000;

inline constexpr const char *kEntryLineFullMessage =
    "The entry line is full: it holds at most 100000 characters";

// Thrown by a key that would make the entry line longer than kLineLimit. The calculator has
// put everything back as it was before the key, and takes no undo step for it.
class EntryLineFull : public std::runtime_error {
public:
    EntryLineFull() : std::runtime_error(kEntryLineFullMessage) {}
};

// Text typed into a line, as the line keeps it: its first kLineLimit bytes, never cut
// inside a UTF-8 sequence.
//   "2+3i" -> "2+3i", 100,001 digits -> the first 100,000
std::string_view FitToLine(std::string_view text);

// The mark in front of a history line whose oldest part was dropped.
inline constexpr std::string_view kDroppedHistoryMark = "... ";

// A history line as long as the limit allows: a longer one keeps only its newest part,
// about half the limit, from a number on, behind kDroppedHistoryMark.
//   "3 + 4 x " -> "3 + 4 x "; 30,000 times "1 + " -> "... " and the last 12,499 of them
std::string LimitedHistory(std::string_view history);

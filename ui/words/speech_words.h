// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include <QString>

// Words for a speech engine behind a screen reader. A screen reader's symbol settings say
// "dot" for a point and "colon" for a colon; these texts hold neither, only words, digits,
// commas and sentence ends.

// An unsigned decimal number as it stands in a line, the point said as a word and the digits
// after it one by one, rounded to seven significant digits where it has more (the digits
// before the point all stay):
//   "3.75" -> "3 point 7 5"       "3." -> "3 point"       "15" -> "15"
//   "0.33333333333" -> "0 point 3 3 3 3 3 3 3"     "9.9999968000004817" -> "9 point 9 9 9 9 9 7"
//   "12345678.9" -> "12345679"
std::string SpokenDecimal(std::string_view number);

// A sentence without its colons: "The entry line is full: it holds ..." -> "The entry line is
// full, it holds ...".
QString SpokenSentence(QString sentence);

// Keyboard keys as a key text names them, each sign as a word:
//   "Return, Enter or =" -> "Return, Enter or equals"     "* or X" -> "asterisk or X"
//   "Ctrl+M" -> "Control M"
QString SpokenKeys(const QString &keys);

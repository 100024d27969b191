// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <istream>
#include <string>

// Reads the next line of in into line, without its line feed. Of a line longer than limit
// bytes only the first limit are kept; the rest is read and dropped, so that a line of any
// length (a file without line feeds, /dev/zero) takes no more memory than limit. Returns
// false at the end of the input, or when it cannot be read (in.bad()).
//   "7\nPlus\n" -> "7", "Plus", then false     "abc" (no line feed) -> "abc", then false
//   limit 3, "entry 12\n" -> "ent"
bool ReadBoundedLine(std::istream &in, std::string &line, std::size_t limit);

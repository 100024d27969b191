// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include <QString>

#include "engine/complex.h"

// What the entry line's tooltip and accessible description say about its text: the number in
// words (spoken_number.h), then its modulus and argument; for a text that is no number, why
// and what it reads as; for the division message, what happened and how to go on.
//   "3+4i" -> "3 plus 4 i\nModulus 5, argument 53.13010235° (0.927295218 rad)"
QString DescribeEntry(std::string_view text);

// The number a text reads as, each part with all the digits of its shortest exact form, for
// a line too narrow to show the text: "1e128" -> "1e128 + 0e0i", "3-4i" -> "3e0 - 4e0i".
QString ExactForm(std::string_view text);

// "Memory: 3+4i"; a memory too small to show with seven decimals in its exact form,
// "Memory: 1e-8 + 0e0i".
QString DescribeMemory(Complex memory);

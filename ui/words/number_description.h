// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include <QString>

#include "engine/complex.h"

// What the entry line says about its text to a screen reader: the number in words
// (spoken_number.h), then its modulus and argument; for a text that is no number, why and what
// it reads as; for the division message, what happened and how to go on. A number in a
// common notation (common_notation.h) is described as the number it becomes.
//   "3+4i" -> "3 plus 4 i\nModulus 5, argument 53.13010235° (0.927295218 rad)"
QString DescribeEntry(std::string_view text);

// The same in the entry line's tooltip, the number written with each part's shortest digits
// that read back exactly (plain up to 20 characters, else in scientific form):
//   "3+4i" -> "3+4i\nModulus 5, argument 53.13010235° (0.927295218 rad)"
//   "1e128" -> "1e128+0i\nModulus 1e128, argument 0° (0 rad)"
QString EntryTip(std::string_view text);

// "Memory: 3+4i"; a memory too small to show with seven decimals in its exact form,
// "Memory: 0.00000001+0i".
QString DescribeMemory(Complex memory);

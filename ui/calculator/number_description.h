// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include <QString>

#include "engine/complex.h"

// What the entry line's tooltip and accessible description say about its text: the number it
// reads as, each part with the shortest digits that read back exactly (plain up to 20
// characters, else in scientific form), and its modulus and argument; for a text that is no
// number, why and what it reads as; for the divide-by-zero message, what happened.
//   "3+4i" -> "3+4i\nModulus 5, argument 53.13010235° (0.927295218 rad)"
//   "1e128" -> "1e128+0i\nModulus 1e128, argument 0° (0 rad)"
QString DescribeEntry(std::string_view text);

// "Memory: 3+4i"; a memory too small to show with seven decimals in its exact form,
// "Memory: 0.00000001+0i".
QString DescribeMemory(Complex memory);

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include <QString>

#include "engine/complex.h"

// What the entry line's tooltip and accessible description say about its text: the number it
// reads as, each part with all the digits of its shortest exact form, and its modulus and
// argument; or, for a text that is no number, why and what it reads as.
//   "3+4i" -> "3e0 + 4e0i\nModulus 5, argument 53.13010235° (0.927295218 rad)"
QString DescribeEntry(std::string_view text);

// "Memory: 3+4i"; a memory too small to show with seven decimals in its exact form,
// "Memory: 1e-8 + 0e0i".
QString DescribeMemory(Complex memory);

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "engine/complex.h"

// The text of a number with each part in the fewest digits that read back to the same double,
// every part shown however small: in fixed point where that has at most 255 characters and
// the magnitude is below 10^247 (10^246 when negative), otherwise as digits, "e" and an
// unsigned exponent. A part too small for 255 characters of fixed point keeps the digits that
// fit, rounded, and may be left out as 0 (1e-300).
//   (3, 4) -> "3+4i"     (0, -1) -> "-i"     (1.5e300, -2) -> "1.5e300-2i"     (0, 0) -> "0"
//   (6.123233995736766e-17, -1) -> "0.00000000000000006123233995736766-i"
std::string FewestDigitsText(Complex z);

// The same as Python's complex() reads it, "j" for "i" and the 1 written out:
//   (3, 4) -> "3+4j"     (0, -1) -> "-1j"     (3, 1) -> "3+1j"     (2.5, 0) -> "2.5"
std::string FewestDigitsTextWithJ(Complex z);

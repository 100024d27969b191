// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/complex.h"
#include "engine/number_format.h"

// Numbers as other programs and people write them, turned into the calculator's own text
// before a key reads them.
//
// Polar, r∠θ with θ in degrees with "°" after it, or in radians with "rad" after it, or
// without a unit in the unit chosen (AngleUnit, number_format.h); "<" stands for "∠". The angle in
// degrees is first reduced to (-180, 180], exactly, so that the axes come out exact; then re = r *
// cos(θ * (π / 180)) and im = r * sin(θ * (π / 180)), each product its own double operation, with
// std::cos and std::sin (radians skip the reduction):
//   "1∠90" -> "i"     "1∠180" -> "-1"     "2∠-45" -> "1.4142135623730951-1.414213562373095i"
//   "5<30°" -> "4.330127018922194+2.4999999999999996i"     "0∠45" -> "0"
// A sign before r belongs to r, as in Python's cmath.rect: "-5∠30" is -(5∠30), 5∠210.
//
// Rectangular, as Python, MATLAB and spreadsheets write it: "j" (or "J", "I") for "i", the unit
// before its digits ("3+j4"), blanks anywhere, a leading "+", one pair of parentheses around it
// all, the imaginary part first, signed exponents in either part:
//   "(3+4j)" -> "3+4i"     "3.0000 + 4.0000i" -> "3+4i"     "4i+3" -> "3+4i"
//   "6.123233995736766e-17-1j" -> "0.00000000000000006123233995736766-i"
//   "1.5e+300-2j" -> "1.5e300-2i"
//
// SI prefixes, right after the digits of a part or of r (not after an exponent, nor on an
// angle): f p n µ (or u, or the Greek μ) m k M G T, for 10^-15 to 10^12, read as one decimal
// with the digits, so that "4.7k" is the double nearest to 4700:
//   "4.7k" -> "4700"     "3k+4ki" -> "3000+4000i"     "2.2µ" -> "0.0000022"
//   "10k∠-30" -> "8660.254037844386-5000i"
//
// Each part is written in the fewest digits that read back to the same double
// (FewestDigitsText, fewest_digits.h).
struct CommonNotation {
    // The calculator's own text, when the text is a number in a common notation only.
    std::optional<std::string> text;
    // Its value, exactly as read, with the text.
    Complex value{0.0, 0.0};
    // Whether it is written with a real and an imaginary part, so that in a chain it stands in
    // parentheses: "3+4j", "(3+4j)" -> true; "5∠30", "4j" -> false.
    bool needsParentheses = false;
    // Why the text is no number and what to write, when that can be said more exactly than
    // "no number": "use the + key to add" ("7+1", "50∠-30+j40"), "write i or j" ("2+3k"),
    // "an angle is missing: write it after ∠, as in 5∠30" ("5∠"), "write i or j for an
    // imaginary part, or an SI prefix: ..." ("3q"), "an angle takes no prefix: ..." ("5∠3m").
    std::string_view refusal;
};

// Nothing to do for a text that already reads as a number in the calculator's notation:
// "3+4i", "", " 12".
CommonNotation FromCommonNotation(std::string_view text, AngleUnit angles = AngleUnit::Degrees);

// The text without the blanks FromCommonNotation drops (space, tab, line breaks, no-break,
// thin and narrow no-break spaces), which read the same without them: " ( 3 + 4j ) " ->
// "(3+4j)".
std::string WithoutBlanks(std::string_view text);

// A number in a common notation as the user wrote it, for the history line and the tape: the
// text without blanks and without one pair of parentheses around it all:
//   " ( 3 + 4j ) " -> "3+4j"     "50∠-30°" -> "50∠-30°"
std::string AsWritten(std::string_view text);

// r∠θ with θ in degrees, as FromCommonNotation reads it: (1, 90) -> (0, 1).
Complex FromPolar(double r, double degrees);

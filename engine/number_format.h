// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "engine/complex.h"

// The formats the calculator writes its results in, and the unit of its angles. They are the
// calculator's setting (Calculator::SetNumberStyle), not a part of its state: Undo leaves
// them, and nothing keeps them beyond the session.
enum class NumberFormat {
    Fixed,        // the display text of number_text.h, seven decimals at most
    Engineering,  // seven significant digits and an SI prefix: "15.9155k", "10n", "3k+4ki"
    Polar,        // r∠θ, r as in Engineering: "5∠53.1301°", "2∠3.141592rad"
};

enum class AngleUnit { Degrees, Radians };

struct NumberStyle {
    NumberFormat format = NumberFormat::Fixed;
    AngleUnit angles = AngleUnit::Degrees;
};

// A number as the calculator shows it in a style. Fixed is ComplexToText (number_text.h).
//
// Engineering writes each part rounded to 7 significant digits from the exact value of its
// double, a tie going to the even digit, then as 1 to 3 integer digits and the fraction
// without trailing zeros (nor a trailing point), followed by the SI prefix of the power of
// ten that is the multiple of 3 at or below the first digit's: f p n µ m (none) k M G T for
// 10^-15 to 10^12; beyond them "e" and that multiple of 3:
//   1234.5678 -> "1.234568k"    0.00000001 -> "10n"    1e-18 -> "1e-18"    -2.5e15 -> "-2.5e15"
// A part is left out when, rounded, it is smaller than 10^-7 of the other part rounded
// (compared exactly, as decimals), or when it is 0; a number whose parts are both 0 (of either
// sign) is "0". An imaginary part that rounds to 1 is written "i" alone:
//   (1, 1e-8) -> "1"     (1e-8, 0) -> "10n"     (3e3, -4e3) -> "3k-4ki"     (2, 1) -> "2+i"
//
// Polar writes r∠θ and the unit ("°" or "rad"), r as Engineering writes a real part and θ,
// the angle (above -180° and up to 180°, or -π and π), rounded to 7 significant digits as r
// is and written without a prefix: in fixed point down to 10^-5, then as d.dddddd and an
// exponent. A zero angle is written "0", an angle that rounds to -180° is written 180°, one
// that rounds beyond π (3.141593) is rounded toward 0 instead (3.141592), so that each text
// reads back to a number written the same way. The number 0 is "0"; a number whose modulus
// is beyond the largest double is written as Engineering writes it.
//   (3, 4) -> "5∠53.1301°"     (-2, 0) -> "2∠180°"     (0, -1e3) -> "1k∠-90°"
std::string NumberToText(Complex z, NumberStyle style);

// The unit's text as it follows an angle: "°" or "rad".
const char *AngleUnitText(AngleUnit unit);

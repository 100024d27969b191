// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Complex numbers as the calculator computes with them: two doubles and free functions.
//
// Every product, quotient, sum and difference is its own double operation, in the order
// written in complex.cpp; the digits the user sees depend on that order, so the build
// forbids fused multiply-add. Each step is checked, and a step whose result is not finite
// throws FloatingPointError at that step (see floating_point_error.h): no operation ever
// returns an infinity or a NaN.

struct Complex {
    double re;
    double im;

    friend bool operator==(const Complex &, const Complex &) = default;
};

Complex add(Complex a, Complex b);
Complex subtract(Complex a, Complex b);
Complex multiply(Complex a, Complex b);
Complex square(Complex z);
Complex cube(Complex z);

// a / b, scaled so that no square of a component of b is formed. Callers reject an
// exact-zero divisor first (isExactZero).
Complex divide(Complex a, Complex b);

// 1 / z, unscaled: a z whose squared magnitude underflows to zero fails here.
Complex inverse(Complex z);

// re - i*im by flipping the sign bit of im, so (3, 0) gives (3, -0.0). Never fails.
Complex conjugate(Complex z);

// The three below read a part that is zero as +0.0, whatever its sign: the sign of a zero
// does not show on the line, so it must not change a result.

// The principal square root, whose real part is 0 or more and whose imaginary part has the
// sign of z's: squareRoot((-4, 0)) is (0, 2). Only correctly rounded steps (+ - x / and
// std::sqrt) on z scaled by a power of four, so it neither overflows nor loses digits to
// underflow, and gives the same digits on every machine: squareRoot((3, 4)) is exactly (2, 1).
Complex squareRoot(Complex z);

// |z| from the squares of z scaled by a power of two: exactly 5 for (3, 4); it fails only
// where |z| itself is beyond the double range (1e308 + 1e308i is not).
double modulus(Complex z);

// The angle of z in degrees, above -180 and up to 180: std::atan2 in radians, then one
// multiplication by 180 / pi, the double nearest to it. The axes are exact: 0 for (0, 0) and
// the positive reals, 180 for the negative ones, 90 and -90 for the imaginary ones. An angle
// that rounds to -180 (just below the negative reals) gives the next double above it.
double argumentInDegrees(Complex z);

// The angle of z in radians, above -pi and up to pi: std::atan2, with the axes exact as above
// (0, pi, pi/2 and -pi/2, each the double nearest to it).
double argumentInRadians(Complex z);

// Both parts compare equal to 0.0 (so -0.0 counts as zero); no tolerance.
bool isExactZero(Complex z);

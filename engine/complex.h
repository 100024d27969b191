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

// Both parts compare equal to 0.0 (so -0.0 counts as zero); no tolerance.
bool isExactZero(Complex z);

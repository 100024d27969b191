// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/complex.h"

#include <cmath>

#include "engine/floating_point_error.h"

namespace {

// With finite operands a non-finite result names its condition exactly as the processor's
// flags would: NaN is an invalid operation (0 / 0), an infinity from an exact-zero divisor
// is a division by zero, any other infinity an overflow.
double checked(double result, bool divisorIsZero = false)
{
    if (std::isfinite(result))
        return result;
    if (std::isnan(result))
        throw FloatingPointError(FloatingPointCondition::InvalidOperation);
    throw FloatingPointError(divisorIsZero ? FloatingPointCondition::DivisionByZero
                                           : FloatingPointCondition::Overflow);
}

double plus(double a, double b) { return checked(a + b); }
double minus(double a, double b) { return checked(a - b); }
double times(double a, double b) { return checked(a * b); }
double over(double a, double b) { return checked(a / b, b == 0.0); }

}  // namespace

Complex add(Complex a, Complex b)
{
    const double re = plus(a.re, b.re);
    const double im = plus(a.im, b.im);
    return {re, im};
}

Complex subtract(Complex a, Complex b)
{
    const double re = minus(a.re, b.re);
    const double im = minus(a.im, b.im);
    return {re, im};
}

Complex multiply(Complex a, Complex b)
{
    const double reProduct = times(a.re, b.re);
    const double imProduct = times(a.im, b.im);
    const double re = minus(reProduct, imProduct);
    const double crossA = times(a.re, b.im);
    const double crossB = times(a.im, b.re);
    const double im = plus(crossA, crossB);
    return {re, im};
}

Complex square(Complex z) { return multiply(z, z); }

Complex cube(Complex z) { return multiply(multiply(z, z), z); }

Complex divide(Complex a, Complex b)
{
    if (std::fabs(b.im) < std::fabs(b.re)) {
        const double r = over(b.im, b.re);
        const double d = plus(times(b.im, r), b.re);
        const double re = over(plus(times(a.im, r), a.re), d);
        const double im = over(minus(a.im, times(a.re, r)), d);
        return {re, im};
    }
    const double r = over(b.re, b.im);
    const double d = plus(times(b.re, r), b.im);
    const double re = over(plus(times(a.re, r), a.im), d);
    const double im = over(minus(times(a.im, r), a.re), d);
    return {re, im};
}

Complex inverse(Complex z)
{
    const double d = plus(times(z.im, z.im), times(z.re, z.re));
    const double re = over(z.re, d);
    const double im = over(-z.im, d);
    return {re, im};
}

Complex conjugate(Complex z) { return {z.re, -z.im}; }

bool isExactZero(Complex z) { return z.re == 0.0 && z.im == 0.0; }

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/complex.h"

#include <algorithm>
#include <cmath>
#include <numbers>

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

// +0.0 for either zero, every other value as it is.
Complex withPositiveZeros(Complex z) { return {z.re + 0.0, z.im + 0.0}; }

// z and a power of two 2^exponent with z = scaled * 2^exponent and the larger part of scaled
// between 1 and 2, or below 4 for an even exponent; z is not zero. Multiplying by a power of
// two is exact, but for the digits of a part that is far smaller than the other.
struct Scaled {
    Complex scaled;
    int exponent;
};

Scaled scaledDown(Complex z, bool evenExponent)
{
    int exponent = std::ilogb(std::max(std::fabs(z.re), std::fabs(z.im)));
    if (evenExponent && exponent % 2 != 0)
        --exponent;
    return {{std::ldexp(z.re, -exponent), std::ldexp(z.im, -exponent)}, exponent};
}

double scaledUp(double x, int exponent) { return checked(std::ldexp(x, exponent)); }

// |z| for a z whose larger part is between 1 and 4: no step can overflow.
double smallModulus(Complex z) { return std::sqrt(plus(times(z.re, z.re), times(z.im, z.im))); }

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

Complex squareRoot(Complex z)
{
    z = withPositiveZeros(z);
    if (isExactZero(z))
        return {0.0, 0.0};
    const auto [s, exponent] = scaledDown(z, true);
    // t is the root's part that has the larger magnitude; the other is im / (2 t), from the
    // imaginary part before scaling, which scaling takes below the doubles where it is far
    // smaller than the real part (1e308+1.6e-16i).
    const double t =
        scaledUp(std::sqrt(times(plus(std::fabs(s.re), smallModulus(s)), 0.5)), exponent / 2);
    const double other = over(std::fabs(z.im), times(2.0, t));
    return z.re >= 0.0 ? Complex{t, std::copysign(other, z.im)}
                       : Complex{other, std::copysign(t, z.im)};
}

double modulus(Complex z)
{
    if (isExactZero(z))
        return 0.0;
    // On an axis the steps below give the part's magnitude itself: in binary floating point
    // sqrt(x * x) rounds back to |x| exactly.
    if (z.im == 0.0 && std::isfinite(z.re))
        return std::fabs(z.re);
    if (z.re == 0.0 && std::isfinite(z.im))
        return std::fabs(z.im);
    const auto [s, exponent] = scaledDown(z, false);
    return scaledUp(smallModulus(s), exponent);
}

double argumentInDegrees(Complex z)
{
    z = withPositiveZeros(z);
    if (z.im == 0.0)
        return z.re < 0.0 ? 180.0 : 0.0;
    if (z.re == 0.0)
        return z.im < 0.0 ? -90.0 : 90.0;
    constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;
    const double degrees = times(std::atan2(z.im, z.re), kDegreesPerRadian);
    // Just below the negative reals the angle rounds to -180, which lies outside the range;
    // the nearest double inside it is as close to the true angle.
    return degrees == -180.0 ? std::nextafter(-180.0, 0.0) : degrees;
}

double argumentInRadians(Complex z)
{
    z = withPositiveZeros(z);
    return std::atan2(z.im, z.re);
}

bool isExactZero(Complex z) { return z.re == 0.0 && z.im == 0.0; }

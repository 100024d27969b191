// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/decimal_digits.h"
#include "engine/floating_point_error.h"
#include "engine/number_text.h"

namespace {

constexpr int kSignificantDigits = 7;

// A positive value rounded to 7 significant digits: digits[0] is not '0', and the value is
// digits[0].digits[1..6] x 10^exponent.
struct Rounded {
    char digits[kSignificantDigits];
    int count;  // without the trailing zeros: 1 ... 7
    int exponent;
    std::uint32_t significand;  // all 7 digits as an integer, 1000000 ... 9999999
};

void finish(Rounded &r)
{
    r.count = kSignificantDigits;
    while (r.count > 1 && r.digits[r.count - 1] == '0')
        --r.count;
    r.significand = 0;
    for (const char digit : r.digits)
        r.significand = r.significand * 10 + static_cast<std::uint32_t>(digit - '0');
}

// std::to_chars rounds the exact binary value, a tie to the even digit, as printf does.
Rounded roundedByToChars(double magnitude)
{
    char text[32];
    const char *end = std::to_chars(text, text + sizeof text, magnitude,
                                    std::chars_format::scientific, kSignificantDigits - 1)
                          .ptr;
    Rounded r{};
    r.digits[0] = text[0];
    std::memcpy(r.digits + 1, text + 2, kSignificantDigits - 1);
    const char *exponent = text + kSignificantDigits + 2;  // after "d.dddddde"
    const bool negative = *exponent == '-';
    ++exponent;
    std::from_chars(exponent, end, r.exponent);
    if (negative)
        r.exponent = -r.exponent;
    finish(r);
    return r;
}

// By integer arithmetic where it reaches; else from the value's first 17 digits, themselves
// rounded from its exact value, which decide the rounding at the 7th unless they end in a 5 at
// the 8th: then the exact value does. Either way the exact value rounded, a tie to even.
Rounded rounded(double magnitude)
{
    if (const auto fast = RoundedByIntegerArithmetic(magnitude, kSignificantDigits)) {
        Rounded r{};
        r.exponent = fast->exponent;
        std::uint64_t significand = fast->significand;
        for (int k = kSignificantDigits - 1; k >= 0; --k) {
            r.digits[k] = static_cast<char>('0' + significand % 10);
            significand /= 10;
        }
        finish(r);
        return r;
    }
    const DecimalDigits d = SignificantDigits(magnitude);
    if (d.count == kSignificantDigits + 1 && d.digits[kSignificantDigits] == '5')
        return roundedByToChars(magnitude);
    Rounded r{};
    r.exponent = d.exponent;
    for (int k = 0; k < kSignificantDigits; ++k)
        r.digits[k] = k < d.count ? d.digits[k] : '0';
    if (d.count > kSignificantDigits && d.digits[kSignificantDigits] >= '5') {
        int k = kSignificantDigits - 1;
        for (; k >= 0 && r.digits[k] == '9'; --k)
            r.digits[k] = '0';
        if (k >= 0) {
            ++r.digits[k];
        } else {
            r.digits[0] = '1';
            ++r.exponent;
        }
    }
    finish(r);
    return r;
}

int floorToMultipleOfThree(int exponent)
{
    const int remainder = ((exponent % 3) + 3) % 3;
    return exponent - remainder;
}

constexpr int kSmallestPrefixExponent = -15;
constexpr int kLargestPrefixExponent = 12;
// From 10^-15 to 10^12 in steps of 1000; "µ" is the micro sign, U+00B5.
constexpr const char *kPrefixes[] = {"f", "p", "n", "\u00b5", "m", "", "k", "M", "G", "T"};

char *append(char *out, const char *text)
{
    const std::size_t size = std::strlen(text);
    return std::copy_n(text, size, out);
}

char *writeEngineering(char *out, const Rounded &r)
{
    const int power = floorToMultipleOfThree(r.exponent);
    const int integerDigits = r.exponent - power + 1;
    for (int k = 0; k < integerDigits; ++k)
        *out++ = k < r.count ? r.digits[k] : '0';
    if (r.count > integerDigits) {
        *out++ = '.';
        out = std::copy(r.digits + integerDigits, r.digits + r.count, out);
    }
    if (power >= kSmallestPrefixExponent && power <= kLargestPrefixExponent)
        return append(out, kPrefixes[(power - kSmallestPrefixExponent) / 3]);
    *out++ = 'e';
    return std::to_chars(out, out + 8, power).ptr;
}

// Whether a, rounded, is smaller than 10^-7 of b, rounded, as decimals: with both
// significands of 7 digits, that turns on the exponents, and on the significands only where
// they differ by exactly 7.
bool isHiddenBeside(const Rounded &a, const Rounded &b)
{
    const int shift = a.exponent - b.exponent + 7;
    if (shift != 0)
        return shift < 0;
    return a.significand < b.significand;
}

char *writeEngineeringNumber(char *out, Complex z)
{
    const double reMagnitude = std::fabs(z.re);
    const double imMagnitude = std::fabs(z.im);
    if (reMagnitude == 0.0 && imMagnitude == 0.0) {
        *out++ = '0';
        return out;
    }
    Rounded re{};
    Rounded im{};
    bool showsRe = reMagnitude != 0.0;
    bool showsIm = imMagnitude != 0.0;
    if (showsRe)
        re = rounded(reMagnitude);
    if (showsIm)
        im = rounded(imMagnitude);
    if (showsRe && showsIm) {
        showsRe = !isHiddenBeside(re, im);
        showsIm = !isHiddenBeside(im, re);
    }
    if (showsRe) {
        if (z.re < 0)
            *out++ = '-';
        out = writeEngineering(out, re);
    }
    if (showsIm) {
        if (z.im < 0)
            *out++ = '-';
        else if (showsRe)
            *out++ = '+';
        if (im.significand != 1000000 || im.exponent != 0)
            out = writeEngineering(out, im);
        *out++ = 'i';
    }
    return out;
}

constexpr int kSmallestFixedAngleExponent = -5;
constexpr std::uint32_t kPiRoundedUp = 3141593;  // beyond π

char *writeAngle(char *out, double angle, AngleUnit unit)
{
    if (angle == 0.0) {
        *out++ = '0';
        return out;
    }
    Rounded r = rounded(std::fabs(angle));
    bool negative = angle < 0;
    if (unit == AngleUnit::Degrees && negative && r.exponent == 2 && r.significand == 1800000)
        negative = false;  // -180° is 180°
    if (unit == AngleUnit::Radians && r.exponent == 0 && r.significand == kPiRoundedUp) {
        r.digits[kSignificantDigits - 1] = '2';
        r.significand = kPiRoundedUp - 1;
    }
    if (negative)
        *out++ = '-';
    if (r.exponent < kSmallestFixedAngleExponent) {
        *out++ = r.digits[0];
        if (r.count > 1) {
            *out++ = '.';
            out = std::copy(r.digits + 1, r.digits + r.count, out);
        }
        *out++ = 'e';
        return std::to_chars(out, out + 8, r.exponent).ptr;
    }
    if (r.exponent < 0) {
        *out++ = '0';
        *out++ = '.';
        out = std::fill_n(out, -r.exponent - 1, '0');
        return std::copy(r.digits, r.digits + r.count, out);
    }
    const int integerDigits = r.exponent + 1;
    for (int k = 0; k < integerDigits; ++k)
        *out++ = k < r.count ? r.digits[k] : '0';
    if (r.count > integerDigits) {
        *out++ = '.';
        out = std::copy(r.digits + integerDigits, r.digits + r.count, out);
    }
    return out;
}

double argumentIn(Complex z, AngleUnit unit)
{
    return unit == AngleUnit::Degrees ? argumentInDegrees(z) : argumentInRadians(z);
}

// The longest text: two parts of a sign, 7 digits, a point and an exponent or a prefix.
constexpr std::size_t kLongestText = 64;

}  // namespace

const char *AngleUnitText(AngleUnit unit) { return unit == AngleUnit::Degrees ? "\u00b0" : "rad"; }

std::string NumberToText(Complex z, NumberStyle style)
{
    if (style.format == NumberFormat::Fixed)
        return ComplexToText(z);
    char text[kLongestText];
    if (style.format == NumberFormat::Engineering || isExactZero(z))
        return {text, writeEngineeringNumber(text, z)};
    double r = 0.0;
    try {
        r = modulus(z);
    } catch (const FloatingPointError &) {
        return {text, writeEngineeringNumber(text, z)};  // beyond the largest double
    }
    char *end = writeEngineering(text, rounded(r));
    end = append(end, "\u2220");
    end = writeAngle(end, argumentIn(z, style.angles), style.angles);
    return {text, append(end, AngleUnitText(style.angles))};
}

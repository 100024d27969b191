// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/common_notation.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>

#include "engine/complex.h"
#include "engine/fewest_digits.h"
#include "engine/number_text.h"
#include "engine/si_prefix.h"

namespace {

constexpr std::string_view kAngleSign = "\u2220";
constexpr std::string_view kDegreeSign = "\u00b0";
constexpr std::string_view kMinusSign = "\u2212";
// Blanks besides the ASCII ones: no-break, thin and narrow no-break space.
constexpr std::string_view kWideBlanks[] = {"\u00a0", "\u2009", "\u202f"};

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

// Each reason says what is wrong and what to write instead.
constexpr std::string_view kAngleMissing =
    "an angle is missing: write it after \u2220, as in 5\u222030";
constexpr std::string_view kMagnitudeMissing =
    "a magnitude is missing before the angle: write it before \u2220, as in 5\u222030";
constexpr std::string_view kOneAngleOnly = "a number has one angle only: remove the second \u2220";
constexpr std::string_view kAngleNoNumber =
    "the angle is no number: write it in degrees, as in 5\u222030, or in radians, as in "
    "1\u22200.5rad";
constexpr std::string_view kMagnitudeNoNumber =
    "the magnitude is no number: write a real number before \u2220, as in 5\u222030";
constexpr std::string_view kUseThePlusKey = "use the + key to add";
constexpr std::string_view kWriteIOrJ = "write i or j";
constexpr std::string_view kWriteIOrJOrAPrefix =
    "write i or j for an imaginary part, or an SI prefix: f, p, n, \u00b5 (or u), m, k, M, G "
    "or T";
constexpr std::string_view kNoPrefixOnAngle =
    "an angle takes no prefix: write it in degrees, as in 5\u222030, or in radians, as in "
    "1\u22200.5rad";
constexpr std::string_view kNoTimesSign = "write the imaginary part without *, as in 3+4i";
constexpr std::string_view kNotFinite =
    "the calculator holds finite numbers only: write one within about \u00b11.8e308";
constexpr std::string_view kTooLong =
    "a part is longer than 255 characters: write it with fewer digits, or with an exponent "
    "(1.5e-300)";
constexpr std::string_view kOutOfRange =
    "a part is beyond the range of the calculator: write one within about \u00b11.8e308";

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isUnit(char c) { return c == 'i' || c == 'I' || c == 'j' || c == 'J'; }
bool isSign(char c) { return c == '+' || c == '-'; }

// A letter that stands where "i" or "j" belongs ("2+3k"); "e" (an exponent without digits)
// and "x" (a multiplication) are other mistakes.
bool isStrayLetter(char c)
{
    const auto lower = static_cast<char>(c | 0x20);
    return lower >= 'a' && lower <= 'z' && lower != 'e' && lower != 'x';
}

bool isBlankAt(std::string_view s, std::size_t i, std::size_t &size)
{
    const char c = s[i];
    if (c == ' ' || (c >= '\t' && c <= '\r')) {
        size = 1;
        return true;
    }
    const std::string_view rest = s.substr(i);
    for (const std::string_view blank : kWideBlanks) {
        if (rest.starts_with(blank)) {
            size = blank.size();
            return true;
        }
    }
    return false;
}

// The text without blanks and without one pair of parentheses around it all, with "∠" as
// "<" and the minus sign as "-".
std::string normalised(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const std::string_view rest = s.substr(i);
        std::size_t blank = 0;
        if (isBlankAt(s, i, blank)) {
            i += blank;
        } else if (rest.starts_with(kAngleSign)) {
            out += '<';
            i += kAngleSign.size();
        } else if (rest.starts_with(kMinusSign)) {
            out += '-';
            i += kMinusSign.size();
        } else {
            out += s[i];
            ++i;
        }
    }
    if (out.size() >= 2 && out.front() == '(' && out.back() == ')')
        out = out.substr(1, out.size() - 2);
    return out;
}

// The length of the unsigned decimal number that s starts with: digits with an optional
// point, at least one digit, then optionally "e" or "E", a sign and digits; 0 if none.
std::size_t numberLength(std::string_view s)
{
    std::size_t i = 0;
    std::size_t digits = 0;
    for (; i < s.size() && isDigit(s[i]); ++i)
        ++digits;
    if (i < s.size() && s[i] == '.')
        for (++i; i < s.size() && isDigit(s[i]); ++i)
            ++digits;
    if (digits == 0)
        return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && isSign(s[j]))
            ++j;
        const std::size_t exponentStart = j;
        while (j < s.size() && isDigit(s[j]))
            ++j;
        if (j > exponentStart)
            i = j;
    }
    return i;
}

// The prefix after the number at the start of s, numberLength(s) long; none after an exponent.
SiPrefix prefixAfter(std::string_view s, std::size_t length)
{
    const std::string_view number = s.substr(0, length);
    if (number.find_first_of("eE") != std::string_view::npos)
        return {};
    return SiPrefixAt(s.substr(length));
}

// A number's value, or what is wrong with it. A reading without value or refusal is no
// number, for no reason worth saying.
struct Reading {
    std::optional<double> value;
    std::string_view refusal;
};

Reading readNumber(std::string_view number)
{
    switch (FindTextProblem(number)) {
    case TextProblem::None: return {TextToReal(number), {}};
    case TextProblem::TooLong: return {std::nullopt, kTooLong};
    case TextProblem::OutOfRange: return {std::nullopt, kOutOfRange};
    case TextProblem::Malformed: break;
    }
    return {};
}

// A number and the power of ten of its prefix, read as the one decimal they make, so that
// "4.7k" is the double nearest to 4700.
Reading readNumber(std::string_view number, int prefixExponent)
{
    if (prefixExponent == 0)
        return readNumber(number);
    std::string scaled(number);
    scaled += 'e';
    scaled += std::to_string(prefixExponent);
    return readNumber(scaled);
}

// The whole text as one signed real number, with a prefix after its digits if one is
// allowed, else refused with noPrefix.
Reading readReal(std::string_view s, std::string_view noNumber, std::string_view noPrefix = {})
{
    const std::size_t sign = !s.empty() && isSign(s.front()) ? 1 : 0;
    const std::string_view unsignedPart = s.substr(sign);
    const std::size_t length = numberLength(unsignedPart);
    if (unsignedPart.empty() || length == 0)
        return {std::nullopt, noNumber};
    if (length == unsignedPart.size())
        return readNumber(s);
    const SiPrefix prefix = prefixAfter(unsignedPart, length);
    if (prefix.size == 0 || length + prefix.size != unsignedPart.size())
        return {std::nullopt, noNumber};
    if (!noPrefix.empty())
        return {std::nullopt, noPrefix};
    return readNumber(s.substr(0, sign + length), prefix.exponent);
}

// A sign after the first character that no exponent takes: a second term, as in the angle
// "-30+j40" or in "3-4i".
bool addsAPart(std::string_view text)
{
    for (std::size_t i = 1; i < text.size(); ++i)
        if (isSign(text[i]) && text[i - 1] != 'e' && text[i - 1] != 'E')
            return true;
    return false;
}

Complex fromRadians(double r, double angle)
{
    const double re = r * std::cos(angle);
    const double im = r * std::sin(angle);
    return {re, im};
}

struct ComplexReading {
    std::optional<Complex> value;
    std::string_view refusal;
};

ComplexReading refused(std::string_view why) { return {std::nullopt, why}; }

Complex fromPolar(double r, double angle, AngleUnit unit)
{
    return unit == AngleUnit::Degrees ? FromPolar(r, angle) : fromRadians(r, angle);
}

ComplexReading readPolar(std::string_view s, std::size_t angleSign, AngleUnit unit)
{
    const std::string_view magnitude = s.substr(0, angleSign);
    std::string_view angle = s.substr(angleSign + 1);
    if (angle.find('<') != std::string_view::npos)
        return refused(kOneAngleOnly);
    if (magnitude.empty())
        return refused(kMagnitudeMissing);
    if (angle.ends_with(kDegreeSign)) {
        angle.remove_suffix(kDegreeSign.size());
        unit = AngleUnit::Degrees;
    } else if (angle.ends_with("rad")) {
        angle.remove_suffix(3);
        unit = AngleUnit::Radians;
    }
    if (angle.empty())
        return refused(kAngleMissing);
    if (addsAPart(angle))
        return refused(kUseThePlusKey);
    const Reading r = readReal(magnitude, kMagnitudeNoNumber);
    if (!r.value)
        return refused(r.refusal);
    const Reading theta = readReal(angle, kAngleNoNumber, kNoPrefixOnAngle);
    if (!theta.value)
        return refused(theta.refusal);
    return {fromPolar(*r.value, *theta.value, unit), {}};
}

// One or two terms, each a signed number with or without a unit, the unit before or after
// its digits ("4j", "j4", "-j", "3"); one real, one imaginary, in either order.
ComplexReading readRectangular(std::string_view s)
{
    std::optional<double> re;
    std::optional<double> im;
    std::size_t i = 0;
    while (i < s.size()) {
        const bool first = !re && !im;
        if (!first && !isSign(s[i]))
            return {};
        const bool negative = s[i] == '-';
        if (isSign(s[i]))
            ++i;
        bool imaginary = i < s.size() && isUnit(s[i]);
        if (imaginary)
            ++i;
        double magnitude = 1.0;
        bool prefixed = false;
        if (const std::size_t length = numberLength(s.substr(i)); length > 0) {
            const SiPrefix prefix = prefixAfter(s.substr(i), length);
            const Reading number = readNumber(s.substr(i, length), prefix.exponent);
            if (!number.value)
                return refused(number.refusal);
            magnitude = *number.value;
            i += length + prefix.size;
            prefixed = prefix.size > 0;
            if (!imaginary && i < s.size() && isUnit(s[i])) {
                imaginary = true;
                ++i;
            } else if (i < s.size() && isStrayLetter(s[i])) {
                return refused(first ? kWriteIOrJOrAPrefix : kWriteIOrJ);
            } else if (i < s.size() && s[i] == '*') {
                return refused(kNoTimesSign);
            }
        } else if (!imaginary) {
            return {};
        }
        std::optional<double> &part = imaginary ? im : re;
        // A second real part with a prefix, as "2+3k", is more likely an imaginary one
        // mistyped.
        if (part)
            return refused(prefixed && !imaginary ? kWriteIOrJ : kUseThePlusKey);
        part = negative ? -magnitude : magnitude;
    }
    if (!re && !im)
        return {};
    return {Complex{re.value_or(0.0), im.value_or(0.0)}, {}};
}

bool namesANonFiniteNumber(std::string_view s)
{
    std::string lower(s);
    std::ranges::transform(lower, lower.begin(),
                           [](char c) { return static_cast<char>(c | 0x20); });
    return lower.find("inf") != std::string::npos || lower.find("nan") != std::string::npos;
}

}  // namespace

// The angle is reduced exactly: fmod is exact, and so is the step by 360 of a value between
// 180 and 720 in magnitude.
Complex FromPolar(double r, double degrees)
{
    double reduced = std::fmod(degrees, 360.0);
    if (reduced > 180.0)
        reduced -= 360.0;
    else if (reduced <= -180.0)
        reduced += 360.0;
    if (reduced == 0.0)
        return {r, 0.0};
    if (reduced == 90.0)
        return {0.0, r};
    if (reduced == 180.0)
        return {-r, 0.0};
    if (reduced == -90.0)
        return {0.0, -r};
    return fromRadians(r, reduced * kRadiansPerDegree);
}

CommonNotation FromCommonNotation(std::string_view text, AngleUnit angles)
{
    if (FindTextProblem(text) == TextProblem::None)
        return {};
    const std::string s = normalised(text);
    if (namesANonFiniteNumber(s))
        return {std::nullopt, {}, false, kNotFinite};
    const std::size_t angleSign = s.find('<');
    const bool polar = angleSign != std::string::npos;
    const ComplexReading reading = polar ? readPolar(s, angleSign, angles) : readRectangular(s);
    if (!reading.value)
        return {std::nullopt, {}, false, reading.refusal};
    return {FewestDigitsText(*reading.value), *reading.value, !polar && addsAPart(s), {}};
}

std::string AsWritten(std::string_view text)
{
    std::string out = WithoutBlanks(text);
    if (out.size() >= 2 && out.front() == '(' && out.back() == ')')
        out = out.substr(1, out.size() - 2);
    return out;
}

std::string WithoutBlanks(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::size_t blank = 0;
        if (isBlankAt(text, i, blank)) {
            i += blank;
        } else {
            out += text[i];
            ++i;
        }
    }
    return out;
}

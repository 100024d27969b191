// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/copy_formats.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>

#include "engine/common_notation.h"
#include "engine/complex.h"
#include "engine/fewest_digits.h"
#include "engine/floating_point_error.h"
#include "engine/number_format.h"
#include "engine/number_text.h"

namespace {

std::string realAsShown(double x) { return ComplexToText({x, 0.0}); }
// The fewest digits that read back to x, in fixed point or with an exponent, whichever is
// shorter, so that a tiny modulus keeps its digits: "53.13010235415598", "1.5e-300".
std::string realInFewestDigits(double x)
{
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, x);
    std::string digits(text, error == std::errc{} ? end : text);
    if (const std::size_t sign = digits.find("e+"); sign != std::string::npos)
        digits.erase(sign + 1, 1);
    return digits;
}

// x moved by steps units in the last place.
double nearby(double x, int steps)
{
    for (; steps > 0; --steps)
        x = std::nextafter(x, HUGE_VAL);
    for (; steps < 0; ++steps)
        x = std::nextafter(x, -HUGE_VAL);
    return x;
}

std::string polar(const std::string &r, const std::string &angle, AngleUnit unit)
{
    return r + "\u2220" + angle + AngleUnitText(unit);
}

Complex fromPolar(double r, double angle, AngleUnit unit)
{
    if (unit == AngleUnit::Degrees)
        return FromPolar(r, angle);
    const double re = r * std::cos(angle);
    const double im = r * std::sin(angle);
    return {re, im};
}

std::optional<double> modulusIfFinite(Complex z)
{
    try {
        return modulus(z);
    } catch (const FloatingPointError &) {
        return std::nullopt;  // beyond the largest double
    }
}

// r and θ, as texts, and how well they read back.
struct PolarCandidate {
    std::string r;
    std::string degrees;
    bool showsTheEntry = false;  // read back, the entry line shows the same text
    double error = 0.0;          // how far the number read back is from the entry's
};

bool isBetter(const PolarCandidate &a, const PolarCandidate &b)
{
    if (a.showsTheEntry != b.showsTheEntry)
        return a.showsTheEntry;
    if (a.error != b.error)
        return a.error < b.error;
    return a.r.size() + a.degrees.size() < b.r.size() + b.degrees.size();
}

// The digits that read back closest: of r and θ with seven decimals, and of the doubles of
// r and θ and their neighbours up to three units in the last place, each in its fewest
// digits, the pair whose number read back shows the same entry and is nearest to it, the
// shorter of two as near. A unit in the last place of cos or sin moves the number read back
// as much as one of r or θ, so the neighbours can come nearer than r and θ themselves.
std::optional<std::string> polarText(Complex z, AngleUnit unit)
{
    const std::optional<double> r = modulusIfFinite(z);
    if (!r)
        return std::nullopt;
    const double degrees = unit == AngleUnit::Degrees ? argumentInDegrees(z) : argumentInRadians(z);
    const std::string shown = ComplexToText(z);
    std::optional<PolarCandidate> best;
    const auto consider = [&](std::string rText, std::string angle) {
        const Complex back = fromPolar(TextToReal(rText), TextToReal(angle), unit);
        const double reError = std::fabs(back.re - z.re);
        const double imError = std::fabs(back.im - z.im);
        PolarCandidate candidate{std::move(rText), std::move(angle), ComplexToText(back) == shown,
                                 reError + imError};
        if (!best || isBetter(candidate, *best))
            best = std::move(candidate);
    };
    consider(realAsShown(*r), realAsShown(degrees));
    constexpr int kSteps[] = {0, 1, -1, 2, -2, 3, -3};
    for (const int rSteps : kSteps)
        for (const int angleSteps : kSteps)
            consider(realInFewestDigits(nearby(*r, rSteps)),
                     realInFewestDigits(nearby(degrees, angleSteps)));
    return polar(best->r, best->degrees, unit);
}

}  // namespace

namespace {

// The entry's number, in any notation the calculator reads.
std::optional<Complex> numberOf(std::string_view entry, AngleUnit angles)
{
    if (const CommonNotation common = FromCommonNotation(entry, angles); common.text)
        return common.value;
    if (entry.empty() || FindTextProblem(entry) != TextProblem::None)
        return std::nullopt;
    return TextToComplex(entry);
}

constexpr std::string_view kModulusBeyondTheRange =
    "The modulus is beyond the range of the calculator (about 1.8e308): copy the number as "
    "shown or with j";

}  // namespace

std::string CopyText(std::string_view entry, CopyFormat format, AngleUnit angles)
{
    if (format == CopyFormat::AsShown)
        return std::string(entry);
    const std::optional<Complex> z = numberOf(entry, angles);
    if (!z)
        return std::string(entry);
    if (format == CopyFormat::WithJ)
        return FewestDigitsTextWithJ(*z);
    return polarText(*z, angles).value_or(std::string(entry));
}

std::optional<std::string_view> WhyNotCopied(std::string_view entry, CopyFormat format,
                                             AngleUnit angles)
{
    if (format != CopyFormat::Polar)
        return std::nullopt;
    const std::optional<Complex> z = numberOf(entry, angles);
    if (!z || modulusIfFinite(*z))
        return std::nullopt;
    return kModulusBeyondTheRange;
}

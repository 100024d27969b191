// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/copy_formats.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

#include "engine/common_notation.h"
#include "engine/complex.h"
#include "engine/fewest_digits.h"
#include "engine/number_text.h"

namespace {

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

// |z|, or nothing when it passes the largest double; halving first keeps hypot from
// overflowing on the way.
std::optional<double> modulus(Complex z)
{
    constexpr double kLarge = 1e300;
    if (std::fabs(z.re) < kLarge && std::fabs(z.im) < kLarge)
        return std::hypot(z.re, z.im);
    const double half = std::hypot(z.re * 0.5, z.im * 0.5);
    if (half > std::numeric_limits<double>::max() * 0.5)
        return std::nullopt;
    return half * 2.0;
}

// The argument in degrees; on the axes exactly.
double argumentInDegrees(Complex z)
{
    if (z.im == 0.0)
        return z.re < 0.0 ? 180.0 : 0.0;
    if (z.re == 0.0)
        return z.im < 0.0 ? -90.0 : 90.0;
    return std::atan2(z.im, z.re) * kDegreesPerRadian;
}

std::string realAsShown(double x) { return ComplexToText({x, 0.0}); }
std::string realInFewestDigits(double x) { return FewestDigitsText({x, 0.0}); }

// x moved by steps units in the last place.
double nearby(double x, int steps)
{
    for (; steps > 0; --steps)
        x = std::nextafter(x, HUGE_VAL);
    for (; steps < 0; ++steps)
        x = std::nextafter(x, -HUGE_VAL);
    return x;
}

std::string polar(const std::string &r, const std::string &degrees)
{
    return r + "\u2220" + degrees + "\u00b0";
}

// Seven decimals where they give the entry back. Otherwise the fewest digits; where a unit
// in the last place of cos or sin still moves a seventh decimal, or a part across 1e-7,
// the nearest doubles of r and θ are tried too, at most three units away.
std::optional<std::string> polarText(Complex z)
{
    const std::optional<double> r = modulus(z);
    if (!r)
        return std::nullopt;
    const double degrees = argumentInDegrees(z);
    const std::string shown = ComplexToText(z);
    const auto givesTheEntryBack = [&shown](const std::string &rText, const std::string &angle) {
        return ComplexToText(FromPolar(TextToReal(rText), TextToReal(angle))) == shown;
    };
    if (givesTheEntryBack(realAsShown(*r), realAsShown(degrees)))
        return polar(realAsShown(*r), realAsShown(degrees));
    constexpr int kSteps[] = {0, 1, -1, 2, -2, 3, -3};
    for (const int rSteps : kSteps) {
        for (const int angleSteps : kSteps) {
            const std::string rText = realInFewestDigits(nearby(*r, rSteps));
            const std::string angle = realInFewestDigits(nearby(degrees, angleSteps));
            if (givesTheEntryBack(rText, angle))
                return polar(rText, angle);
        }
    }
    return polar(realInFewestDigits(*r), realInFewestDigits(degrees));
}

}  // namespace

std::string CopyText(std::string_view entry, CopyFormat format)
{
    if (format == CopyFormat::AsShown)
        return std::string(entry);
    const std::optional<std::string> common = FromCommonNotation(entry).text;
    const std::string_view number = common ? std::string_view(*common) : entry;
    if (number.empty() || FindTextProblem(number) != TextProblem::None)
        return std::string(entry);
    const Complex z = TextToComplex(number);
    if (format == CopyFormat::WithJ)
        return FewestDigitsTextWithJ(z);
    return polarText(z).value_or(std::string(entry));
}

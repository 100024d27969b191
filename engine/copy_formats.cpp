// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/copy_formats.h"

#include <cmath>
#include <optional>

#include "engine/common_notation.h"
#include "engine/complex.h"
#include "engine/fewest_digits.h"
#include "engine/floating_point_error.h"
#include "engine/number_text.h"

namespace {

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
    std::optional<double> r;
    try {
        r = modulus(z);
    } catch (const FloatingPointError &) {
        return std::nullopt;  // beyond the largest double
    }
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

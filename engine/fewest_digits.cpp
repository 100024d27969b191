// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/fewest_digits.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <string_view>

#include "engine/decimal_digits.h"

namespace {

// Builds a complex number's text from its two real parts, converted separately and then joined
// with a sign and a unit. Both public functions share the joining code and differ in one flag,
// which picks the letter and whether a coefficient of 1 is written. An empty part text stands for
// zero: the join leaves that part out, or writes "0" when both are empty.
constexpr std::size_t kLongestPartText = 255;

// A part of the number in the fewest digits that read back to it; empty for 0.
std::string partText(double x)
{
    if (x == 0.0)
        return {};
    const bool negative = std::signbit(x);
    const double magnitude = std::fabs(x);
    const DecimalDigits d = ShortestDigits(magnitude);
    const std::string_view digits(d.digits.data(), static_cast<std::size_t>(d.count));
    std::string text = negative ? "-" : "";
    const int longestFixedExponent = negative ? 245 : 246;
    if (d.exponent > longestFixedExponent) {
        text += digits.front();
        if (digits.size() > 1)
            text.append(".").append(digits.substr(1));
        return text.append("e").append(std::to_string(d.exponent));
    }
    if (d.exponent >= 0) {
        const auto integerDigits = static_cast<std::size_t>(d.exponent) + 1;
        // Digits 12 with exponent 3 need 4 integer digits, so two zeros follow: 1200. Digits 125
        // with exponent 1 split after the second: 12.5.
        if (digits.size() <= integerDigits)
            return text.append(digits).append(integerDigits - digits.size(), '0');
        return text.append(digits.substr(0, integerDigits))
            .append(".")
            .append(digits.substr(integerDigits));
    }
    // The part's text, its sign or the separator before it included, is read whole.
    const auto zeros = static_cast<std::size_t>(-d.exponent - 1);
    if (1 + 2 + zeros + digits.size() <= kLongestPartText)
        return text.append("0.").append(zeros, '0').append(digits);
    char fixed[kLongestPartText + 8];
    // The sign or separator and "0." take 3 characters, which leaves 252 decimals.
    const int decimals = static_cast<int>(kLongestPartText) - 3;
    char *end =
        std::to_chars(fixed, fixed + sizeof fixed, magnitude, std::chars_format::fixed, decimals)
            .ptr;
    while (end[-1] == '0')
        --end;
    // Every decimal rounded to 0, as for 1e-300; the empty text drops a pending "-" too.
    if (end[-1] == '.')
        return {};
    return text.append(fixed, end);
}

std::string textWithUnit(Complex z, bool jAndTheOne)
{
    const std::string re = partText(z.re);
    // The magnitude only: the sign is written below, where it also separates the parts.
    const std::string im = partText(std::fabs(z.im));
    if (re.empty() && im.empty())
        return "0";
    std::string text = re;
    if (!im.empty()) {
        if (std::signbit(z.im))
            text += '-';
        else if (!re.empty())
            text += '+';
        if (im != "1" || jAndTheOne)
            text += im;
        text += jAndTheOne ? 'j' : 'i';
    }
    return text;
}

}  // namespace

std::string FewestDigitsText(Complex z) { return textWithUnit(z, false); }

std::string FewestDigitsTextWithJ(Complex z) { return textWithUnit(z, true); }

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/decimal_digits.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace {

__extension__ using Uint128 = unsigned __int128;

constexpr std::uint64_t kSeventeenDigitsLimit = 100'000'000'000'000'000ULL;  // 10^17
constexpr std::uint64_t kSixteenDigitsLimit = kSeventeenDigitsLimit / 10;

// The 17 digits of 'digits' (10^16 <= digits < 10^17) with the rounding decided: rounded up,
// and the carry's zeros dropped; or exact, and the padding zeros dropped; or truncated.
DecimalDigits finished(std::uint64_t digits, int exponent, bool exact, bool up)
{
    if (up && ++digits == kSeventeenDigitsLimit) {
        digits = kSixteenDigitsLimit;
        ++exponent;
    }
    DecimalDigits result{};
    result.exponent = exponent;
    std::to_chars(result.digits.data(), result.digits.data() + 17, digits);
    result.count = 17;
    if (up || exact) {
        while (result.count > 1 && result.digits[result.count - 1] == '0')
            --result.count;
    }
    return result;
}

// A positive finite double as mantissa * 2^exponent with an odd mantissa.
struct Binary {
    std::uint64_t mantissa;
    int exponent;
};

Binary binaryOf(double magnitude)
{
    constexpr int kFractionBits = 52;
    constexpr std::uint64_t kImplicitBit = std::uint64_t{1} << kFractionBits;
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const auto biasedExponent = static_cast<int>(bits >> kFractionBits);  // no sign bit
    std::uint64_t mantissa = bits & (kImplicitBit - 1);
    int exponent = -1074;  // a denormal's, and that of the smallest normal exponent
    if (biasedExponent != 0) {
        mantissa |= kImplicitBit;
        exponent = biasedExponent - 1075;
    }
    const int zeros = std::countr_zero(mantissa);
    return {mantissa >> zeros, exponent + zeros};
}

constexpr int kLargestPowerOfTen = 22;

constexpr auto kPowersOfTen = PowersOfTen<Uint128, kLargestPowerOfTen>();

// The usual calculator values, from about 1e-6 to 1e17: 10^k * mantissa / 2^n fits in 128
// bits, so the 17 digits and the rest are one multiplication and one shift.
std::optional<DecimalDigits> digitsByIntegerArithmetic(double magnitude)
{
    const Binary b = binaryOf(magnitude);
    const int bitLength = b.exponent + std::bit_width(b.mantissa);  // 2^(bitLength-1) <= x
    // floor((bitLength - 1) * log10(2)): the first digit's place, or one below it.
    int exponent = ((bitLength - 1) * 78913) >> 18;
    for (int attempt = 0; attempt < 2; ++attempt, ++exponent) {
        const int k = 16 - exponent;  // the 17th digit's place is 10^-k
        if (k < 0 || k > kLargestPowerOfTen || b.exponent < -120)
            return std::nullopt;
        const Uint128 scaled = kPowersOfTen[k] * b.mantissa;  // x * 10^k * 2^shift
        const int shift = std::max(-b.exponent, 0);
        const Uint128 integer = b.exponent >= 0 ? scaled << b.exponent : scaled >> shift;
        if (integer >= kSeventeenDigitsLimit)
            continue;
        const Uint128 rest = shift == 0 ? 0 : scaled & ((Uint128{1} << shift) - 1);
        const Uint128 half = shift == 0 ? 0 : Uint128{1} << (shift - 1);
        const auto digits = static_cast<std::uint64_t>(integer);
        const bool up = rest > half || (rest == half && rest != 0 && digits % 2 == 1);
        return finished(digits, exponent, rest == 0, up);
    }
    return std::nullopt;
}

// Whether the exact value of the double has at most 17 significant digits.
bool hasAtMost17SignificantDigits(double magnitude)
{
    auto [mantissa, binaryExponent] = binaryOf(magnitude);
    if (binaryExponent < 0) {
        // mantissa / 2^n = mantissa * 5^n / 10^n, and mantissa * 5^n is odd: no trailing zeros.
        const int n = -binaryExponent;
        if (n > 24)  // 5^25 alone has 18 digits
            return false;
        std::uint64_t powerOfFive = 1;
        for (int i = 0; i < n; ++i)
            powerOfFive *= 5;
        return mantissa <= (kSeventeenDigitsLimit - 1) / powerOfFive;
    }
    // An integer mantissa * 2^e: its decimal zeros come from the factors 5 of the mantissa
    // paired with factors 2 of the power.
    int fives = 0;
    while (fives < binaryExponent && mantissa % 5 == 0) {
        mantissa /= 5;
        ++fives;
    }
    const int shift = binaryExponent - fives;
    return shift < 64 && mantissa <= ((kSeventeenDigitsLimit - 1) >> shift);
}

// The digits of the magnitude in scientific form, rounded correctly (std::to_chars is exact
// and ignores the locale) to 'precision' digits after the first.
int writeDigits(double magnitude, int precision, char *digits, int &exponent)
{
    char text[800];
    const auto end =
        std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, precision)
            .ptr;
    const char *e = std::find(text, end, 'e');
    int count = 0;
    for (const char *p = text; p != e; ++p)
        if (*p != '.')
            digits[count++] = *p;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), end, exponent);
    return count;
}

// Whether 17 digits followed by 'rest' round up; a tie goes to the even digit.
bool roundsUp(std::uint64_t digits, std::string_view rest)
{
    if (rest.empty() || rest.front() < '5')
        return false;
    if (rest.front() > '5' || rest.find_first_not_of('0', 1) != std::string_view::npos)
        return true;
    return digits % 2 == 1;
}

// Any other magnitude, from the correctly rounded decimal conversion of the library.
DecimalDigits digitsByConversion(double magnitude)
{
    // Three digits beyond the 17th tell how to round in all but about one case in 500: when
    // they read 000 or 500 the rounding of those 20 digits may hide which side of the
    // 17-digit value, or of its halfway point, the exact value lies.
    char digits[800];
    int exponent = 0;
    int count = writeDigits(magnitude, 19, digits, exponent);
    std::string_view rest(digits + 17, 3);
    bool exact = false;
    if (rest == "000" && hasAtMost17SignificantDigits(magnitude)) {
        exact = true;
    } else if (rest == "000" || rest == "500") {
        count = writeDigits(magnitude, 766, digits, exponent);  // every digit there is
        rest = std::string_view(digits + 17, count - 17);
        exact = rest.find_first_not_of('0') == std::string_view::npos;
    }
    std::uint64_t value = 0;
    std::from_chars(digits, digits + 17, value);
    return finished(value, exponent, exact, !exact && roundsUp(value, rest));
}

}  // namespace

DecimalDigits SignificantDigits(double magnitude)
{
    if (const auto digits = digitsByIntegerArithmetic(magnitude))
        return *digits;
    return digitsByConversion(magnitude);
}

DecimalDigits ShortestDigits(double magnitude)
{
    char text[32];
    const char *const end =
        std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific).ptr;
    const char *const e = std::find(static_cast<const char *>(text), end, 'e');
    DecimalDigits result{};
    result.count = 0;
    for (const char *p = text; p != e; ++p)
        if (*p != '.')
            result.digits[static_cast<std::size_t>(result.count++)] = *p;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), end, result.exponent);
    return result;
}

std::optional<RoundedSignificand> RoundedByIntegerArithmetic(double magnitude, int count)
{
    const Binary b = binaryOf(magnitude);
    const int bitLength = b.exponent + std::bit_width(b.mantissa);  // 2^(bitLength-1) <= x
    if (b.exponent < -120 || bitLength > 127)
        return std::nullopt;
    const auto limit = static_cast<std::uint64_t>(kPowersOfTen[static_cast<std::size_t>(count)]);
    const int shift = std::max(-b.exponent, 0);
    int exponent = ((bitLength - 1) * 78913) >> 18;  // the first digit's place, or one below
    for (int attempt = 0; attempt < 2; ++attempt, ++exponent) {
        const int k = count - 1 - exponent;  // the last digit's place is 10^-k
        if (k > kLargestPowerOfTen || -k > kLargestPowerOfTen)
            return std::nullopt;
        // x * 10^k as integer + rest / divisor.
        Uint128 integer = 0;
        Uint128 rest = 0;
        Uint128 divisor = 0;
        if (k >= 0) {
            const Uint128 scaled = kPowersOfTen[static_cast<std::size_t>(k)] * b.mantissa;
            integer = b.exponent >= 0 ? scaled << b.exponent : scaled >> shift;
            rest = shift == 0 ? 0 : scaled & ((Uint128{1} << shift) - 1);
            divisor = Uint128{1} << shift;
        } else {
            const Uint128 numerator = Uint128{b.mantissa} << std::max(b.exponent, 0);
            divisor = kPowersOfTen[static_cast<std::size_t>(-k)] << shift;
            integer = numerator / divisor;
            rest = numerator % divisor;
        }
        if (integer >= limit)
            continue;
        auto digits = static_cast<std::uint64_t>(integer);
        const Uint128 half = divisor / 2;
        const bool up = rest > half || (rest == half && rest != 0 && digits % 2 == 1);
        if (up && ++digits == limit) {
            digits = limit / 10;
            ++exponent;
        }
        return RoundedSignificand{digits, exponent};
    }
    return std::nullopt;
}

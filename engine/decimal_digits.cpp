#include "engine/decimal_digits.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace {

constexpr std::uint64_t kSeventeenDigitsLimit = 100'000'000'000'000'000ULL;  // 10^17

// Whether the exact value of the double has at most 17 significant digits, so that the
// correctly rounded 17 digits are exact and their trailing zeros are padding.
bool hasAtMost17SignificantDigits(double magnitude)
{
    int binaryExponent = 0;
    const double fraction = std::frexp(magnitude, &binaryExponent);
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    binaryExponent -= 53;
    const int trailingZeroBits = std::countr_zero(mantissa);
    mantissa >>= trailingZeroBits;
    binaryExponent += trailingZeroBits;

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
    if (shift >= 64)
        return false;
    return mantissa <= ((kSeventeenDigitsLimit - 1) >> shift);
}

// std::to_chars is exact and independent of the locale; 'precision' digits follow the point.
void writeScientific(double magnitude, int precision, char *out, std::size_t size,
                     char *digits, int &digitCount, int &exponent)
{
    const auto result =
        std::to_chars(out, out + size, magnitude, std::chars_format::scientific, precision);
    const char *e = std::find(out, result.ptr, 'e');
    digitCount = 0;
    for (const char *p = out; p != e; ++p)
        if (*p != '.')
            digits[digitCount++] = *p;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), result.ptr, exponent);
}

// Whether rounding to 17 digits went up: the exact value lies below them. Only called for
// a value with more than 17 significant digits, which never equals its rounded digits.
bool roundedUp(double magnitude, const char *digits17, int exponent17)
{
    char text[800];
    char digits[800];
    for (int precision : {24, 766}) {  // 767 significant digits hold any double exactly
        int count = 0;
        int exponent = 0;
        writeScientific(magnitude, precision, text, sizeof text, digits, count, exponent);
        if (exponent != exponent17 || std::memcmp(digits, digits17, 17) != 0)
            return true;
        if (std::any_of(digits + 17, digits + count, [](char c) { return c != '0'; }))
            return false;
    }
    return false;
}

}  // namespace

DecimalDigits SignificantDigits(double magnitude)
{
    DecimalDigits result{};
    char text[32];
    char digits[32];
    int count = 0;
    writeScientific(magnitude, 16, text, sizeof text, digits, count, result.exponent);
    std::copy_n(digits, 17, result.digits.begin());
    result.count = 17;

    if (result.digits[16] == '0' &&
        (hasAtMost17SignificantDigits(magnitude) ||
         roundedUp(magnitude, result.digits.data(), result.exponent))) {
        while (result.count > 1 && result.digits[result.count - 1] == '0')
            --result.count;
    }
    return result;
}

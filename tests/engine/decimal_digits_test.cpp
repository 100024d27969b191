// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/decimal_digits.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

namespace {

// Compares two conversions from double to decimal digits with tables of worked values and with
// what printf prints for the same double. For SignificantDigits, referenceDigits rounds the exact
// expansion as text, and expectMatchesReference compares digits and exponent. For
// RoundedByIntegerArithmetic, expectRoundedAsPrintf lets printf round, and passes over values for
// which the function returns nothing. The random sweeps use fixed seeds, so a failure comes back
// on the next run of the same build.
std::string digitsOf(const DecimalDigits &d) { return {d.digits.data(), std::size_t(d.count)}; }

// The rule written out on the exact expansion that glibc's printf gives: 17 digits rounded
// half to even, the zeros of a carry dropped, a shorter value's own digits only.
std::string referenceDigits(double x, int &exponent)
{
    // The longest text for a positive double takes 773 characters: one digit, the point, 766
    // decimals and an exponent such as e-324.
    char text[1000];
    std::snprintf(text, sizeof text, "%.766e", x);  // exact for every double
    std::string exact;
    const char *p = text;
    // Dropping the point leaves the digits in one run whose first digit has the power of ten given
    // by exponent: 35 is printed as 3.50...0e+01 and becomes 35 with exponent 1.
    for (; *p != 'e'; ++p)
        if (*p != '.')
            exact += *p;
    exponent = std::atoi(p + 1);
    // A zero would lose all its digits here, so callers pass positive finite values only.
    exact.erase(exact.find_last_not_of('0') + 1);
    if (exact.size() <= 17)
        return exact;

    std::string digits = exact.substr(0, 17);
    const std::string rest = exact.substr(17);
    // The expansion has no trailing zeros left, so a tie is a rest of just 5. 1000000000000000.25
    // has 2 as its 17th digit, which is even and stays. With .75 that digit is 7, which is odd and
    // goes up to 8.
    const bool tie = rest[0] == '5' && rest.find_first_not_of('0', 1) == std::string::npos;
    const bool up = rest[0] > '5' || (rest[0] == '5' && !tie) || (tie && (digits[16] - '0') % 2);
    // Rounding down keeps all 17 digits, even if the last ones are zeros. Only a carry shortens
    // the result.
    if (!up)
        return digits;
    // The carry turns trailing 9s into 0s and stops at the first digit that can grow. The cut
    // after that digit then drops those zeros.
    int k = 16;
    while (k >= 0 && digits[k] == '9')
        digits[k--] = '0';
    // All 17 digits were 9s, so the value rounds up to the next power of ten.
    if (k < 0) {
        ++exponent;
        return "1";
    }
    ++digits[k];
    return digits.substr(0, k + 1);
}

TEST(SignificantDigits, Examples)
{
    struct Case {
        double value;
        const char *digits;
        int exponent;
    };
    // Some literals are not the value converted: 2.675 is stored slightly below itself, and
    // 9007199254740993 is 2^53 + 1, which no double holds, so it becomes the even neighbour ending
    // in 2.
    const Case cases[] = {
        {70.3910508499999, "703910508499999", 1},
        {2.675, "26749999999999998", 0},
        {1e20, "1", 20},
        {1000000000000000.25, "10000000000000002", 15},
        {1000000000000000.75, "10000000000000008", 15},
        {0.1, "10000000000000001", -1},
        {35, "35", 1},
        {0.5, "5", -1},
        {5e-324, "49406564584124654", -324},
        {1.7976931348623157e308, "17976931348623157", 308},
        {9007199254740993.0, "9007199254740992", 15},
    };
    for (const Case &c : cases) {
        const DecimalDigits d = SignificantDigits(c.value);
        EXPECT_EQ(digitsOf(d), c.digits) << c.value;
        EXPECT_EQ(d.exponent, c.exponent) << c.value;
    }
}

// ASSERT leaves only this helper, so a caller's loop goes on after a mismatch. The hexfloat output
// identifies the double exactly.
void expectMatchesReference(double x)
{
    int exponent = 0;
    const std::string expected = referenceDigits(x, exponent);
    const DecimalDigits d = SignificantDigits(x);
    ASSERT_EQ(digitsOf(d), expected) << std::hexfloat << x;
    ASSERT_EQ(d.exponent, exponent) << std::hexfloat << x;
}

TEST(SignificantDigits, AgreesWithTheExactExpansion)
{
    std::mt19937_64 random(42);
    for (int i = 0; i < 200000; ++i) {
        // Random bit patterns reach every binary exponent, denormals included. Infinities, NaNs
        // and zero have no digits to compare and are skipped.
        const double x = std::fabs(std::bit_cast<double>(random()));
        if (std::isfinite(x) && x != 0.0)
            expectMatchesReference(x);
    }
}

TEST(SignificantDigits, AgreesWithTheExactExpansionForCalculatorValues)
{
    std::mt19937_64 random(3);
    // Drawing the exponent evenly gives each power of ten the same share. Drawing the value itself
    // would leave hardly any small numbers.
    std::uniform_real_distribution<double> exponent(-8, 21);
    for (int i = 0; i < 200000; ++i)
        expectMatchesReference(std::pow(10.0, exponent(random)));
}

TEST(SignificantDigits, AgreesWithTheExactExpansionNearCarries)
{
    // Doubles around decimals whose 17th digit sits at the end of a run of 9s or 0s, where
    // the carry and the trailing zeros are decided.
    std::mt19937_64 random(7);
    std::uniform_int_distribution<int> anyExponent(-320, 300);
    std::uniform_int_distribution<int> calculatorExponent(-14, 10);
    std::uniform_int_distribution<long long> head(1, 99999999);
    for (int i = 0; i < 50000; ++i) {
        const long long h = head(random);
        char text[64];
        // The different divisors of i make every mix of run, ending and exponent range occur
        // within twelve rounds.
        std::snprintf(text, sizeof text, "%lld%s%se%d", h, i % 2 ? "99999999" : "00000000",
                      i % 3 ? "5" : "49",
                      i % 4 < 2 ? anyExponent(random) : calculatorExponent(random));
        double x = std::strtod(text, nullptr);
        // A large head with an exponent near 300 can exceed the largest double, and strtod then
        // returns infinity, which ends the loop at once.
        for (int step = 0; step < 4 && std::isfinite(x) && x > 0; ++step) {
            expectMatchesReference(x);
            x = std::nextafter(x, step % 2 ? 0.0 : HUGE_VAL);
        }
    }
}

TEST(SignificantDigits, AgreesWithTheExactExpansionForIntegersAndDyadicFractions)
{
    // n stays below 10^18, so n * 3 + 1 still fits in 64 bits. Scaling by a power of two is exact
    // here and changes only where the decimal digits fall.
    for (std::int64_t n = 1; n < 1'000'000'000'000'000'000LL; n = n * 3 + 1) {
        for (int shift = -60; shift <= 60; shift += 3)
            expectMatchesReference(std::ldexp(static_cast<double>(n), shift));
    }
}

}  // namespace

// The exact value rounded to `count` digits by glibc's printf, which rounds half to even.
void expectRoundedAsPrintf(double x, int count)
{
    const auto rounded = RoundedByIntegerArithmetic(x, count);
    if (!rounded)
        return;
    char text[64];
    // %e prints one digit before the point, hence count - 1 decimals for count digits.
    std::snprintf(text, sizeof text, "%.*e", count - 1, x);
    std::string digits;
    const char *p = text;
    for (; *p != 'e'; ++p)
        if (*p != '.')
            digits += *p;
    // The significand keeps its trailing zeros and has exactly count digits: 2e-16 to 7 digits is
    // 2000000 with exponent -16.
    EXPECT_EQ(std::to_string(rounded->significand), digits) << x << " to " << count;
    EXPECT_EQ(rounded->exponent, std::atoi(p + 1)) << x << " to " << count;
}

TEST(RoundedByIntegerArithmetic, Examples)
{
    struct Case {
        double value;
        int count;
        std::uint64_t significand;  // 0: beyond the integer arithmetic
        int exponent;
    };
    // Ties go to the even digit: 1234567.5 and 1234568.5 both give 1234568. When 9999999.5
    // carries, the result stays at seven digits, 1000000, and the exponent rises from 6 to 7.
    const Case cases[] = {
        {1234567.5, 7, 1234568, 6}, {1234568.5, 7, 1234568, 6}, {0.125, 2, 12, -1},
        {9999999.5, 7, 1000000, 7}, {12345685, 7, 1234568, 7},  {12345675, 7, 1234568, 7},
        {12345665, 7, 1234566, 7},  {2e-16, 7, 2000000, -16},   {1e28, 7, 1000000, 28},
        {5e-324, 7, 0, 0},          {1e300, 7, 0, 0},
    };
    for (const Case &c : cases) {
        const auto rounded = RoundedByIntegerArithmetic(c.value, c.count);
        if (c.significand == 0) {
            EXPECT_FALSE(rounded) << c.value;
            continue;
        }
        ASSERT_TRUE(rounded) << c.value;
        EXPECT_EQ(rounded->significand, c.significand) << c.value;
        EXPECT_EQ(rounded->exponent, c.exponent) << c.value;
    }
}

TEST(RoundedByIntegerArithmetic, AgreesWithPrintf)
{
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> exponent(-18, 30);
    for (int i = 0; i < 200000; ++i) {
        const int count = 1 + i % 17;
        expectRoundedAsPrintf(std::pow(10.0, exponent(random)), count);
        const double bits = std::fabs(std::bit_cast<double>(random()));
        if (std::isfinite(bits) && bits != 0.0)
            expectRoundedAsPrintf(bits, count);
    }
}

TEST(RoundedByIntegerArithmetic, AgreesWithPrintfOnTiesAndCarries)
{
    // Halves and fives just past the last digit kept, and runs of 9s that carry, at every
    // scale that integer arithmetic reaches, with their neighbours.
    for (std::int64_t n = 1; n < 10'000'000'000'000'000LL; n = n * 7 + 3) {
        // The first form ends in a 5, a tie when only that digit is dropped. The second ends in a
        // 9 that rounds up. The third is odd, so a shift of -1 makes it a half: 21 becomes 10.5.
        for (const std::int64_t m : {n * 10 + 5, n * 10 + 9, n * 2 + 1}) {
            for (int shift = -60; shift <= 40; shift += 1) {
                const double x = std::ldexp(static_cast<double>(m), shift);
                for (const int count : {1, 2, 7, 16, 17}) {
                    // The neighbours lie on either side of a tie and must not be taken for it: to
                    // two digits, 10.5 gives 10, the double below it 10 and the double above it
                    // 11.
                    expectRoundedAsPrintf(x, count);
                    expectRoundedAsPrintf(std::nextafter(x, 0.0), count);
                    expectRoundedAsPrintf(std::nextafter(x, HUGE_VAL), count);
                }
            }
        }
    }
}

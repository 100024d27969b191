// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/common_notation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

#include "engine/number_text.h"

namespace {

// How many doubles lie between a and b, of the same sign.
double ulpsApart(double a, double b)
{
    if (a == b)
        return 0;
    if (std::signbit(a) != std::signbit(b))
        return INFINITY;
    double steps = 0;
    for (double x = std::fmin(a, b); x < std::fmax(a, b) && steps < 10; ++steps)
        x = std::nextafter(x, INFINITY);
    return steps;
}

// before, a run of zeros, then after.
std::string withZeros(std::string_view before, std::size_t zeros, std::string_view after)
{
    std::string text(before);
    text.append(zeros, '0');
    return text.append(after);
}

struct ExactCase {
    std::string text;
    std::string entry;
};

// Texts whose entry is exact: the axes, and rectangular texts whose digits are kept.
TEST(FromCommonNotation, ExactEntries)
{
    // clang-format off
    const ExactCase cases[] = {
        // Polar on the axes, the angle reduced in degrees first.
        {"1∠0", "1"},
        {"1∠90", "i"},
        {"1∠180", "-1"},
        {"1∠270", "-i"},
        {"1∠-90", "-i"},
        {"1∠360", "1"},
        {"1∠720", "1"},
        {"1∠-180", "-1"},
        {"2.5∠450°", "2.5i"},
        {"0∠45", "0"},
        {"5<90", "5i"},
        {"1e300∠180", "-1e300"},
        {"-5∠90", "-5i"},
        // j, blanks, signs, parentheses, the order of the parts.
        {"2+3j", "2+3i"},
        {"(3+4j)", "3+4i"},
        {" ( 3 + 4j ) \n", "3+4i"},
        {"3.0000 + 4.0000i", "3+4i"},
        {"3.0000 - 4.0000i", "3-4i"},
        {"+3+4i", "3+4i"},
        {"4i+3", "3+4i"},
        {"-4j-3", "-3-4i"},
        {"3+j4", "3+4i"},
        {"3-j", "3-i"},
        {"-j", "-i"},
        {"j", "i"},
        {"1J", "i"},
        {"3+4I", "3+4i"},  // as MATLAB reads it
        {"3-I", "3-i"},
        {"(-0-1j)", "-i"},
        {"\u22122.5 \u2212 i", "-2.5-i"},
        {"3\u00a0+\u202f4i", "3+4i"},
        // Signed exponents, as Python and spreadsheets write them, in the fewest digits.
        {"6.123233995736766e-17-1j", "0.00000000000000006123233995736766-i"},
        {"-1e-08-2j", "-0.00000001-2i"},
        {"1.5e+300-2j", "1.5e300-2i"},
        {"1E+300+1E+300i", "1e300+1e300i"},
        {"1e+300j", "1e300i"},
        {"6.12323399573677E-17-i", "0.0000000000000000612323399573677-i"},
        {"1e246+2j", withZeros("1", 246, "+2i")},
        {"1.5e246j", withZeros("15", 245, "i")},
        {"(2e250)", "2e250"},
        {"-2e246j", withZeros("-2", 246, "i")},
        // Too small for 255 characters of fixed point: the digits that fit, rounded.
        {"(1e-252)", withZeros("0.", 251, "1")},
        {"(6e-253)", withZeros("0.", 251, "1")},
        {"(1e-300)", "0"},
    };
    // clang-format on
    for (const ExactCase &c : cases) {
        const CommonNotation common = FromCommonNotation(c.text);
        ASSERT_TRUE(common.text) << c.text << ": " << common.refusal;
        EXPECT_EQ(*common.text, c.entry) << c.text;
        EXPECT_EQ(FindTextProblem(*common.text), TextProblem::None) << *common.text;
    }
}

struct PolarCase {
    const char *text;
    double re;  // Python: cmath.rect(r, math.radians(θ)), or cmath.rect(r, θ) for rad
    double im;
};

// Where cos and sin are not exact, the parts are within one ulp of Python's. The radians rows
// keep away from the multiples of π, where sin is ill-conditioned and a library other than
// glibc's (MinGW's, under Wine) lands several ulps off; in degrees the reduction takes care.
TEST(FromCommonNotation, PolarAgreesWithPython)
{
    // clang-format off
    const PolarCase cases[] = {
        {"5∠36.86989765", 3.999999999782393, 3.000000000290142},
        {"5<36.87°", 3.999994640742543, 3.0000071456633126},
        {"2∠-45", 1.4142135623730951, -1.414213562373095},
        {"5∠30", 4.330127018922194, 2.4999999999999996},
        {"1∠0.5rad", 0.8775825618903728, 0.479425538604203},
        {"2∠-2rad", -0.8322936730942848, -1.8185948536513634},
        {"3<2.5rad", -2.403430846640801, 1.7954164323118698},
        {"1e300∠45", 7.071067811865476e+299, 7.071067811865474e+299},
        {"3∠-120", -1.4999999999999993, -2.598076211353316},
        {"1∠179.9", -0.9999984769132877, 0.0017453283658983227},
        {"2.5∠-0.001°", 2.499999999619228, -4.3633231297643006e-05},
        // The sign belongs to the magnitude, as in cmath.rect(-5, radians(30)): 5∠210.
        {"-5∠30", -4.330127018922194, -2.4999999999999996},
    };
    // clang-format on
    for (const PolarCase &c : cases) {
        const CommonNotation common = FromCommonNotation(c.text);
        ASSERT_TRUE(common.text) << c.text << ": " << common.refusal;
        const Complex z = TextToComplex(*common.text);
        EXPECT_LE(ulpsApart(z.re, c.re), 1) << c.text << " -> " << *common.text;
        EXPECT_LE(ulpsApart(z.im, c.im), 1) << c.text << " -> " << *common.text;
    }
    // The entry shows as a key-built 4+3i would.
    EXPECT_EQ(ComplexToText(TextToComplex(*FromCommonNotation("5∠36.86989765").text)), "4+3i");
}

// The entry's text keeps each part's double exactly: it reads back as the same value.
TEST(FromCommonNotation, EveryDigitIsKept)
{
    const PolarCase cases[] = {
        {"0.1+0.2j", 0.1, 0.2},
        {"1.7976931348623157e308-1j", 1.7976931348623157e308, -1},
        {"(1.2345678901234567e-200+1j)", 1.2345678901234567e-200, 1},
        {"123456.78901234567j", 0, 123456.78901234567},
        {"-2.2250738585072014e-230-2.5j", -2.2250738585072014e-230, -2.5},
        {"4.9406564584124654e-324∠0", 0, 0},  // below what 255 characters can hold
    };
    for (const PolarCase &c : cases) {
        const CommonNotation common = FromCommonNotation(c.text);
        ASSERT_TRUE(common.text) << c.text;
        const Complex z = TextToComplex(*common.text);
        EXPECT_EQ(z.re, c.re) << c.text << " -> " << *common.text;
        EXPECT_EQ(z.im, c.im) << c.text << " -> " << *common.text;
    }
}

struct RefusalCase {
    std::string text;
    std::string_view refusal;
};

TEST(FromCommonNotation, RefusalsSayWhyAndWhatToWrite)
{
    constexpr std::string_view kAngleMissing = "an angle is missing: write it after ∠, as in 5∠30";
    constexpr std::string_view kAngleNoNumber =
        "the angle is no number: write it in degrees, as in 5∠30, or in radians, as in 1∠0.5rad";
    constexpr std::string_view kOutOfRange =
        "a part is beyond the range of the calculator: write one within about ±1.8e308";
    // clang-format off
    const RefusalCase cases[] = {
        {"5∠", kAngleMissing},
        {"5<", kAngleMissing},
        {"5∠°", kAngleMissing},
        {"5∠rad", kAngleMissing},
        {"∠30", "a magnitude is missing before the angle: write it before ∠, as in 5∠30"},
        {"5∠30∠2", "a number has one angle only: remove the second ∠"},
        {"5∠x", kAngleNoNumber},
        {"5∠30deg", kAngleNoNumber},
        {"5i∠30", "the magnitude is no number: write a real number before ∠, as in 5∠30"},
        {"7+1", "use the + key to add"},
        {"2i+3j", "use the + key to add"},
        {"1+2+3i", "use the + key to add"},
        {"2+3k", "write i or j"},
        {"3+4*i", "write the imaginary part without *, as in 3+4i"},
        {"50∠-30+j40", "use the + key to add"},
        {"5∠30-4i", "use the + key to add"},
        {"3q", "write i or j for an imaginary part, or an SI prefix: f, p, n, µ (or u), m, k, M, G or T"},
        {"5∠30m", "an angle takes no prefix: write it in degrees, as in 5∠30, or in radians, as in 1∠0.5rad"},
        {"1e3k", "write i or j for an imaginary part, or an SI prefix: f, p, n, µ (or u), m, k, M, G or T"},
        {"5km", "write i or j for an imaginary part, or an SI prefix: f, p, n, µ (or u), m, k, M, G or T"},
        {"k", ""},
        {"inf+2j", "the calculator holds finite numbers only: write one within about ±1.8e308"},
        {"(nan+nanj)", "the calculator holds finite numbers only: write one within about ±1.8e308"},
        {"1e400+2j", kOutOfRange},
        {"1e400", kOutOfRange},
        {"1e400∠30", kOutOfRange},
        {std::string("(").append(256, '1').append(")"), "a part is longer than 255 characters: write it with fewer digits, or with an exponent (1.5e-300)"},
        // No number, for no reason the calculator can name.
        {"1,5", ""},
        {"((2))", ""},
        {"3+4ix", ""},
        {"abc", ""},
        {"+", ""},
        {"()", ""},
        {"3+-4i", ""},
    };
    // clang-format on
    for (const RefusalCase &c : cases) {
        const CommonNotation common = FromCommonNotation(c.text);
        EXPECT_FALSE(common.text) << c.text << " -> " << common.text.value_or("");
        EXPECT_EQ(common.refusal, c.refusal) << c.text;
    }
}

// The calculator's own texts are left as they are, its division message too.
TEST(FromCommonNotation, LeavesTheCalculatorsOwnTexts)
{
    const char *const texts[] = {
        "3+4i", "", "0", " 12", "+5", "-i", "1e300", "2.50", "Error: Can't divide by 0", "3."};
    for (const char *text : texts) {
        const CommonNotation common = FromCommonNotation(text);
        EXPECT_FALSE(common.text) << text;
        EXPECT_TRUE(common.refusal.empty()) << text;
    }
}

}  // namespace

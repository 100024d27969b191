// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// Checks the conversion of real and complex numbers to text and back, with tables of chosen values
// for the exact rules and seeded random loops for breadth. The tables pin RealToText and
// TextToReal first; shownValue then builds on both to say what a complex text should read back as.
// Later tests hold the problem finder and the splitting into parts against the same reading, and
// the last one checks that ReadNumber gives the value and the parts of the two separate readings.
// The seeds are fixed, so a failing text comes back when the same build runs again. The process
// locale is the one state a test changes, and that test sets it to "C" at its end.
struct RealTextCase {
    double value;
    const char *text;
    const char *why;
};

TEST(RealToText, SevenDecimalsFromSeventeenDigits)
{
    // clang-format off
    const RealTextCase cases[] = {
        {0.0, "0.0000000", "zero"},
        {-0.0, "-0.0000000", "the sign bit of -0.0 is written"},
        {-1e-8, "-0.0000000", "a negative value rounding to zero keeps its sign"},
        {1e-8, "0.0000000", "below half a unit of the 7th decimal"},
        {5e-8, "0.0000001", "a digit string dropped whole: 4, fifteen 9s, 8 rounds up"},
        {1.00000005, "1.0000001", "1.0000000499999999: 4 then 9s rounds up"},
        {70.3910508499999, "70.3910509", "the carry of the 17th digit shortens the string"},
        {2.675, "2.6750000", "2.67499999999999982: the first dropped digit is 9"},
        {1.5e-7, "0.0000002", "0.00000014999999999999999: 4 then 9s"},
        {123456.12345674985, "123456.1234568", "123456.12345674985: shortest run 4, 9, 8, 5"},
        {123456.12345674995, "123456.1234568", "123456.12345674995: shortest run 4, 9, 9, 5"},
        {123456.12345674974, "123456.1234567", "123456.12345674974: 4, 9, 7, 4 truncates"},
        {1234567.1234567498, "1234567.1234567", "1234567.1234567498: three dropped truncate"},
        {0.99999996, "1.0000000", "rounding up carries into the integer part"},
        {6.499999999999996e-7, "0.0000006", "exact digits end in 6, 0: no carry, no round up"},
        {1e20, "100000000000000000000.0000000", "integer digits beyond the string are 0"},
        {1.2345678901234568e23, "123456789012345690000000.0000000",
         "17 digits rounded, then zeros"},
        {-2.5, "-2.5000000", "negative"},
        {1.0 / 3.0, "0.3333333", "truncated"},
        {2.0 / 3.0, "0.6666667", "rounded up"},
        {0.1 + 0.2, "0.3000000", "0.30000000000000004"},
        {1e-7, "0.0000001", "the display threshold itself"},
    };
    // clang-format on
    for (const RealTextCase &c : cases)
        EXPECT_EQ(RealToText(c.value), c.text) << c.why;
}

// Exponent form carries the fewest digits that read back as the same double: 1e300 needs one, its
// upper neighbour needs 17. The form starts one power of ten earlier for negative values, as the
// rows 3e247 and -1e246 show, because the minus sign takes one of the characters that fixed point
// may fill.
TEST(RealToText, HugeMagnitudesTakeExponentForm)
{
    // clang-format off
    const RealTextCase cases[] = {
        {1e256, "1e256", "trailing zeros of the digits are left out"},
        {2e250, "2e250", "not 1.9999999999999998e250: one digit reads back to it"},
        {1e300, "1e300", "not 1.0000000000000001e300"},
        {1.5e300, "1.5e300", "not 1.5000000000000001e300"},
        {-1.2345678901234567e300, "-1.2345678901234567e300", "17 digits where it takes all"},
        {std::ldexp(1.0, 900), "8.452712498170644e270", "2^900: 16 digits name it"},
        {3e247, "3e247", "a positive value from 10^247"},
        {-1e246, "-1e246", "a negative value from -10^246"},
        {std::nextafter(1e300, 2e300), "1.0000000000000002e300", "the next double needs 17"},
        {1.7976931348623157e308, "1.7976931348623157e308", "the largest double"},
    };
    // clang-format on
    for (const RealTextCase &c : cases)
        EXPECT_EQ(RealToText(c.value), c.text) << c.why;
}

TEST(RealToText, FixedPointUpTo255Characters)
{
    // 1e247 is held as 9.99999999999999952...e246: 247 integer digits.
    const std::string largest = RealToText(1e247);
    // 247 integer digits, the point and 7 decimals make 255 characters, so one more integer digit
    // would no longer fit.
    EXPECT_EQ(largest.size(), 255u);
    // Only 17 significant digits are kept: sixteen 9s and a 5. The held value goes on with a 2,
    // but the text has 0 from the 18th digit on.
    EXPECT_EQ(largest.substr(0, 18), "999999999999999950");
    // Index 247 is the first character after the integer digits, so this also pins how many of
    // them there are.
    EXPECT_EQ(largest.substr(247), ".0000000");
    const std::string negative = RealToText(-9e245);
    // The minus sign, 246 integer digits, the point and 7 decimals: 1 + 246 + 1 + 7 = 255.
    EXPECT_EQ(negative.size(), 255u);
    EXPECT_EQ(negative.substr(0, 2), "-9");
}

struct ComplexTextCase {
    Complex value;
    const char *text;
};

// A part below 1e-7 in magnitude is left out, whatever it would round to: -5e-8 would round to a 1
// in the 7th decimal, yet {-5e-8, 1} is "i". Likewise the bare "i" depends on the value and not on
// its rounded text, so 1.00000004 gives "1i" although its decimals are all zero. With both parts
// hidden the text is "0", without a sign even for -0.0.
TEST(ComplexToText, Shapes)
{
    // clang-format off
    const ComplexTextCase cases[] = {
        {{3, 4}, "3+4i"},
        {{3, -4}, "3-4i"},
        {{0, 1}, "i"},
        {{0, -1}, "-i"},
        {{-2.5, 1}, "-2.5+i"},
        {{3, -1}, "3-i"},
        {{0, 2.5}, "2.5i"},
        {{2, 1e-8}, "2"},
        {{1e-8, 2}, "2i"},
        {{1e-8, -1e-8}, "0"},
        {{-0.0, -0.0}, "0"},
        {{0.1 + 0.2, 0}, "0.3"},
        {{1.0 / 3.0, 0}, "0.3333333"},
        {{2.0 / 3.0, 0}, "0.6666667"},
        {{2.675, 0}, "2.675"},
        {{1.5e-7, 0}, "0.0000002"},
        {{70.3910508499999, 0}, "70.3910509"},
        {{1.2345678901234568e23, 0}, "123456789012345690000000"},
        {{1e-7, 0}, "0.0000001"},
        {{std::nextafter(1e-7, 0.0), 0}, "0"},
        {{3, 1.00000004}, "3+1i"},
        {{0.99999996, 0}, "1"},
        {{1e256, -1e300}, "1e256-1e300i"},
        {{-5e-8, 1}, "i"},
    };
    // clang-format on
    for (const ComplexTextCase &c : cases)
        EXPECT_EQ(ComplexToText(c.value), c.text) << c.value.re << ", " << c.value.im;
}

struct TextRealCase {
    std::string text;
    double value;
};

// Equal to the last bit, so that -0.0 and 0.0 differ.
testing::AssertionResult SameBits(double actual, double expected)
{
    if (std::bit_cast<std::uint64_t>(actual) == std::bit_cast<std::uint64_t>(expected))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "got " << actual << ", expected " << expected;
}

// The whole text has to be a number, with only spaces allowed ahead of it; otherwise the result is
// 0.0 without a sign. Too large a number counts as unreadable, so "-1e400" gives 0.0, while one
// too small is still a number and keeps its sign, so "-1e-999" gives -0.0. These rules differ from
// std::from_chars, which accepts "inf" and "nan", refuses a leading "+" or space, and reads the 1
// of "1,5".
TEST(TextToReal, Grammar)
{
    // clang-format off
    const TextRealCase cases[] = {
        {" 12", 12},
        {"   -7.5", -7.5},
        {"12 ", 0},
        {"\t12", 0},
        {"- 12", 0},
        {"+5", 5},
        {"+-5", 0},
        {"1,5", 0},
        {"-", 0},
        {"+", 0},
        {"", 0},
        {"   ", 0},
        {"1e2", 100},
        {"1E2", 100},
        {"2.5e-1", 0.25},
        {"1e+", 1},
        {"1e-", 1},
        {"1e", 0},
        {"1ex", 0},
        {"e5", 0},
        {".", 0},
        {"-.", -0.0},
        {".5", 0.5},
        {"3.", 3},
        {"3..", 0},
        {"0x10", 0},
        {"$10", 0},
        {"-0", -0.0},
        {"inf", 0},
        {"-Inf", 0},
        {"nan", 0},
        {"NaN", 0},
        {"Infinity", 0},
        {"1e400", 0},
        {"-1e400", 0},
        {"1e99999999999999999999", 0},
        {"1e-999", 0},
        {"-1e-999", -0.0},
        {"4.9e-324", 4.9e-324},
        {"1e-310", 1e-310},
        {"0.000000000000000000000000000000001e33", 1},
        {"Error: Can't divide by 0", 0},
    };
    // clang-format on
    for (const TextRealCase &c : cases)
        EXPECT_TRUE(SameBits(TextToReal(c.text), c.value)) << '"' << c.text << '"';
}

TEST(TextToReal, ConvertsExactlyToTheNearestDouble)
{
    // clang-format off
    const TextRealCase cases[] = {
        {"87.7587294", 87.7587294},
        {"0.1000000000000000055511151231257827021181583404541015625", 0.1},
        {"9007199254740993", 9007199254740992.0},  // halfway: to even
        {"9007199254740995", 9007199254740996.0},  // halfway: to even
        {"9007199254740993.0000000000000000000000000000000000000000000001", 9007199254740994.0},
        {"2.4703282292062327e-324", 0},  // just below half the smallest denormal
        {"2.4703282292062328e-324", 5e-324},
        {"1.7976931348623157e308", 1.7976931348623157e308},
    };
    // clang-format on
    for (const TextRealCase &c : cases)
        EXPECT_TRUE(SameBits(TextToReal(c.text), c.value)) << c.text;
}

// Most of these take the one-operation path (at most 19 digits, a significand up to 2^53, a
// power of ten up to 10^22); the rest, and the texts at its edges, go to std::from_chars.
std::string randomDecimal(std::mt19937_64 &random)
{
    // Up to 22 digits, so that lengths on both sides of the 19-digit edge come up.
    std::uniform_int_distribution<int> digitCount(1, 22);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> exponent(-30, 30);
    // From 2^53 - 3 to 2^53 + 3: up to 2^53 every integer is a double, and above it the odd ones
    // are not.
    std::uniform_int_distribution<std::uint64_t> nearTwoTo53((1ULL << 53) - 3, (1ULL << 53) + 3);
    std::string digits;
    // One text in four, on average, is near 2^53, one is a short integer below 100000, and the
    // other half are digit strings of random length.
    switch (random() % 4) {
    case 0: digits = std::to_string(nearTwoTo53(random)); break;
    case 1: digits = std::to_string(random() % 100000); break;
    default:
        for (int n = digitCount(random); n > 0; --n)
            digits += static_cast<char>('0' + digit(random));
    }
    // Up to two zeros in front make the text longer without changing its value, as in "0042".
    digits.insert(0, random() % 3, '0');
    std::string text = random() % 2 ? "-" : "";
    // The range has one place more than the string has gaps, and that last one means no point. For
    // "42" the values 0 to 3 give ".42", "4.2", "42." and "42".
    const std::size_t point = random() % (digits.size() + 2);
    text += point > digits.size() ? digits : digits.insert(point, 1, '.');
    // The decimals shift the power of ten further: "12.34e-21" is 1234 times 10^-23, past the
    // 10^22 edge although its written exponent is not.
    if (random() % 2)
        text += 'e' + std::to_string(exponent(random));
    return text;
}

TEST(TextToReal, AgreesWithFromCharsOnRandomDecimals)
{
    std::mt19937_64 random(22);
    for (int i = 0; i < 2'000'000; ++i) {
        const std::string text = randomDecimal(random);
        double expected = 0;
        // The result code needs no check, because randomDecimal writes only texts that
        // std::from_chars reads to the end: an optional minus, at least one digit, at most one
        // point and a complete exponent. With at most 24 digits and an exponent within 30 either
        // way, none of them overflows or underflows.
        std::from_chars(text.data(), text.data() + text.size(), expected);
        ASSERT_TRUE(SameBits(TextToReal(text), expected)) << text;
    }
}

TEST(TextToReal, ReadsAtMost255Characters)
{
    // Leading spaces count towards the length: 254 of them and the digit are 255 characters, and
    // one more space makes the text too long.
    EXPECT_EQ(TextToReal(std::string(254, ' ') + "7"), 7);
    EXPECT_EQ(TextToReal(std::string(255, ' ') + "7"), 0);
    // Appended, not added: GCC 12 warns wrongly (-Wrestrict) about "1" + a string.
    EXPECT_EQ(TextToReal(std::string("1").append(254, '0')), 1e254);
    // 2 + 252 + 1 = 255 characters, with the 5 in the 253rd decimal.
    EXPECT_EQ(TextToReal("0." + std::string(252, '0') + "5"), 5e-253);
}

struct TextComplexCase {
    const char *text;
    Complex value;
};

// Only a text that ends in "i" is split; one without it is read as a single real number, so "3+4"
// and "3+4ix" give 0 for both parts rather than keeping the 3. In "-0i" the sign belongs to the
// imaginary part, and the absent real part is a plain 0.
TEST(TextToComplex, Shapes)
{
    // clang-format off
    const TextComplexCase cases[] = {
        {"i", {0, 1}},
        {"-i", {0, -1}},
        {"+i", {0, 1}},
        {"3+i", {3, 1}},
        {"3-i", {3, -1}},
        {"-3-i", {-3, -1}},
        {"-4i", {0, -4}},
        {"-3-4i", {-3, -4}},
        {"-3+4i", {-3, 4}},
        {"2.5", {2.5, 0}},
        {"0i", {0, 0}},
        {"-0i", {0, -0.0}},
        {"3.+0i", {3, 0}},
        {"", {0, 0}},
        {"Error: Can't divide by 0", {0, 0}},
        {"3+4ix", {0, 0}},
        {"3+4", {0, 0}},
        {"1e256-2i", {1e256, -2}},
        {"ii", {0, 0}},
    };
    // clang-format on
    for (const TextComplexCase &c : cases) {
        const Complex z = TextToComplex(c.text);
        EXPECT_TRUE(SameBits(z.re, c.value.re)) << c.text << " (re)";
        EXPECT_TRUE(SameBits(z.im, c.value.im)) << c.text << " (im)";
    }
}

// What a part's text reads back as: the part as its seven decimals round it, 0 when hidden.
double shownValue(double part)
{
    // The threshold has to match the one ComplexToText hides parts by. Without it 5e-8 would be
    // expected as 0.0000001, though its text leaves the part out.
    return std::fabs(part) < 1e-7 ? 0.0 : TextToReal(RealToText(part));
}

double randomFinite(std::mt19937_64 &random)
{
    for (;;) {
        const double x = std::bit_cast<double>(random());
        // Patterns with all exponent bits set, about one in 2048, are infinities and NaNs. They
        // are drawn again, since a NaN equals nothing, not even itself, and would fail the
        // comparisons.
        if (std::isfinite(x))
            return x;
    }
}

TEST(TextRoundTrip, EveryShownTextReadsBackAsItsValue)
{
    std::mt19937_64 random(20261221);
    // From 1e-9, which is hidden, to 1e30, which has more integer digits than the 17 significant
    // ones.
    std::uniform_real_distribution<double> exponent(-9, 30);
    for (int i = 0; i < 20000; ++i) {
        // Calculator-sized values, and any bit pattern at all.
        const bool anyBits = i % 2 == 0;
        // Only odd i get here with calculator-sized values, so i % 4 is 1 or 3 and the real factor
        // is -0.5 or 1.5. The imaginary factor is -1, 0 or 1, which makes about a third of these
        // numbers purely real.
        const Complex z = anyBits ? Complex{randomFinite(random), randomFinite(random)}
                                  : Complex{std::pow(10.0, exponent(random)) * (i % 4 - 1.5),
                                            std::pow(10.0, exponent(random)) * (i % 3 - 1)};
        const std::string text = ComplexToText(z);
        const Complex back = TextToComplex(text);
        const double im = std::fabs(z.im) == 1.0 ? z.im : shownValue(z.im);
        // The expected value comes from the same RealToText and TextToReal, so this checks how the
        // parts are joined and split again, not the digits themselves.
        EXPECT_EQ(back.re, shownValue(z.re)) << text;
        EXPECT_EQ(back.im, im) << text;
        // Exponent forms keep the digits that read back as the very same double.
        if (std::fabs(z.re) >= 1e247) {
            // Here the value itself is expected, without the detour through shownValue, so a digit
            // lost in writing would show.
            EXPECT_EQ(back.re, z.re) << text;
        }
        if (std::fabs(z.im) >= 1e247) {
            EXPECT_EQ(back.im, z.im) << text;
        }
    }
}

// Functions that follow the C locale, such as printf and strtod, would use a comma here. The text
// must keep its point, and "2,5" must still be no number.
TEST(NumberText, IgnoresTheLocale)
{
    // POSIX names, then Windows names.
    const char *const commaLocales[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8",
                                        "German_Germany.1252", "French_France.1252"};
    const char *found = nullptr;
    // std::setlocale returns null for a name the system doesn't have and leaves the locale as it
    // was, so the loop stops at the first name that took effect, and a skip has nothing to
    // restore.
    for (const char *name : commaLocales)
        if ((found = std::setlocale(LC_ALL, name)))
            break;
    if (!found)
        GTEST_SKIP() << "no comma-decimal locale installed";
    EXPECT_EQ(RealToText(2.5), "2.5000000");
    EXPECT_EQ(ComplexToText({-1234.5, 0.25}), "-1234.5+0.25i");
    EXPECT_EQ(TextToReal("2.5"), 2.5);
    EXPECT_EQ(TextToReal("2,5"), 0);
    // The locale belongs to the whole process, and later tests would run with it. The checks above
    // are EXPECT and not ASSERT, so a failed one still reaches this line.
    std::setlocale(LC_ALL, "C");
}

}  // namespace

namespace {

// A result of 0 can come from a real zero or from an unreadable text, and this tells them apart.
// The empty text and "." count as no problem. Length is judged for each part, so "1+" with a long
// imaginary part is too long although its real part is fine, and OutOfRange is kept for
// well-formed numbers too large for a double.
TEST(FindTextProblem, NamesWhyATextReadsAsZero)
{
    // One character more than the 255 that are read.
    const std::string longPart(256, '1');
    // clang-format off
    const struct {
        std::string text;
        TextProblem problem;
    } cases[] = {
        {"", TextProblem::None},
        {"0", TextProblem::None},
        {"-0i", TextProblem::None},
        {".", TextProblem::None},
        {"3+4i", TextProblem::None},
        {"+3i", TextProblem::None},
        {"-i", TextProblem::None},
        {"3-i", TextProblem::None},
        {"1e-999", TextProblem::None},  // the nearest double is 0: a number all the same
        {" 12", TextProblem::None},
        {"3 + 4i", TextProblem::Malformed},
        {"3+4j", TextProblem::Malformed},
        {"1,5", TextProblem::Malformed},
        {"(3+4i)", TextProblem::Malformed},
        {"1e-200i", TextProblem::Malformed},  // its real part is "1e"
        {"inf", TextProblem::Malformed},
        {"-", TextProblem::Malformed},
        {"Error: Can't divide by 0", TextProblem::Malformed},
        {longPart, TextProblem::TooLong},
        {"1+" + longPart + "i", TextProblem::TooLong},
        {"1e400", TextProblem::OutOfRange},
        {"3-1e400i", TextProblem::OutOfRange},
    };
    // clang-format on
    for (const auto &c : cases)
        EXPECT_EQ(FindTextProblem(c.text), c.problem) << c.text;
}

TEST(FindTextProblem, NoTextTheCalculatorWritesIsAProblem)
{
    std::mt19937_64 random(7);
    // From values small enough to be hidden up to 41 integer digits; all of them are written in
    // fixed point, far below the exponent form.
    std::uniform_real_distribution<double> exponent(-12, 40);
    std::uniform_int_distribution<int> sign(0, 1);
    for (int i = 0; i < 20000; ++i) {
        const double re = (sign(random) ? -1 : 1) * std::pow(10.0, exponent(random));
        const double im = (sign(random) ? -1 : 1) * std::pow(10.0, exponent(random));
        // Zeros put in at different intervals give purely real, purely imaginary and, at each
        // multiple of 15, all-zero numbers.
        const std::string text = ComplexToText({i % 3 ? re : 0.0, i % 5 ? im : 0.0});
        ASSERT_EQ(FindTextProblem(text), TextProblem::None) << text;
    }
}

// The parts a text has as TextToComplex reads it: each part's text, whether it is imaginary
// and reads as a number, written as "text" for a real part, "text i" for an imaginary one,
// and a "?" after a part that is no number.
std::string partsOf(const NumberParts &read)
{
    std::string parts;
    for (const NumberPart &part : read) {
        if (!parts.empty())
            parts += " | ";
        // Appended piece by piece: GCC 12 warns wrongly (-Wrestrict) about '"' + a string.
        parts.append(1, '"').append(part.text).append(1, '"');
        if (part.imaginary)
            parts += " i";
        if (!part.number)
            parts += " ?";
    }
    return parts;
}

std::string partsOf(std::string_view text) { return partsOf(ReadNumberText(text)); }

// In these rows a plus sign decides the split ahead of a minus: "2+1e-8i" splits at the plus and
// keeps "-8" as the exponent, and "+1e-8i", with its plus in front, has no real part at all.
// Without a plus the later minus splits, which leaves "-1e" as a real part that is no number. An
// imaginary part with no digits, as in "i", still counts as a number.
TEST(ReadNumberText, SplitsAsTheValueIsRead)
{
    // clang-format off
    const struct {
        const char *text;
        const char *parts;
    } cases[] = {
        {"3+4i", R"("3" | "+4" i)"},
        {"-3-4i", R"("-3" | "-4" i)"},
        {"-4i", R"("-4" i)"},
        {"3+i", R"("3" | "+" i)"},
        {"i", R"("" i)"},
        {"-i", R"("-" i)"},
        {"+3i", R"("+3" i)"},
        {"2.5", R"("2.5")"},
        {" 12", R"(" 12")"},
        {"3.+0.i", R"("3." | "+0." i)"},
        // An exponent's sign stands where the imaginary part's sign is looked for: in a real
        // number it is the exponent's, before an "i" it starts the imaginary part.
        {"1e-8", R"("1e-8")"},
        {"1e-8i", R"("1e" ? | "-8" i)"},
        {"-1e-8i", R"("-1e" ? | "-8" i)"},
        {"2+1e-8i", R"("2" | "+1e-8" i)"},
        {"+1e-8i", R"("+1e-8" i)"},
        {"", R"("" ?)"},
        {"-", R"("-" ?)"},
        {"3+4ix", R"("3+4ix" ?)"},
        {"Error: Can't divide by 0", R"("Error: Can't divide by 0" ?)"},
    };
    // clang-format on
    for (const auto &c : cases)
        EXPECT_EQ(partsOf(c.text), c.parts) << c.text;
}

TEST(ReadNumberText, GivesEachPartsDigitsSignAndExponent)
{
    const NumberParts read = ReadNumberText("-12.50e-3+.5E2i");
    // ASSERT, because the lines below read the second part.
    ASSERT_EQ(read.count, 2u);
    const NumberPart &re = read.parts[0];
    EXPECT_EQ(re.sign, '-');
    EXPECT_EQ(re.magnitude, "12.50e-3");
    EXPECT_EQ(re.integerDigits, "12");
    // The digits are given as written, so the trailing zero of "12.50" stays.
    EXPECT_EQ(re.fractionDigits, "50");
    EXPECT_TRUE(re.point && re.exponentWritten);
    EXPECT_EQ(re.exponent, -3);
    const NumberPart &im = read.parts[1];
    EXPECT_EQ(im.sign, '+');
    EXPECT_EQ(im.magnitude, ".5E2");
    EXPECT_EQ(im.integerDigits, "");
    EXPECT_EQ(im.fractionDigits, "5");
    EXPECT_EQ(im.exponent, 2);
}

// A text is a number as it stands exactly when TextToComplex finds no part that is none.
TEST(ReadNumberText, AgreesWithTheValueOnEveryText)
{
    std::mt19937 random(24);
    const char characters[] = "0123456789.+-ie ";
    // sizeof counts the closing null as well: 16 characters give 17, and the last valid index is
    // 17 - 2 = 15.
    std::uniform_int_distribution<std::size_t> character(0, sizeof characters - 2);
    std::uniform_int_distribution<int> length(0, 8);
    for (int i = 0; i < 200000; ++i) {
        std::string text;
        for (int n = length(random); n > 0; --n)
            text += characters[character(random)];
        const TextProblem problem = FindTextProblem(text);
        // A number beyond the range is still well formed, so its parts count as numbers. The empty
        // text is the one exception the other way: it is no problem, yet its single part is no
        // number, hence the extra condition below.
        const bool number = problem == TextProblem::None || problem == TextProblem::OutOfRange;
        ASSERT_EQ(ReadNumberText(text).AllNumbers(), number && !text.empty()) << text;
    }
}

// The reading of a key that needs both is the value and the parts, to the bit: random texts,
// the shapes above, and parts too long or beyond the range.
TEST(ReadNumber, GivesTheValueAndThePartsOfTheTwoReadings)
{
    std::vector<std::string> texts = {
        "-0",      "-0-0i", "-i",      "i",         "3+i", "-1e-999i", "1e400",
        "-1e400i", "1e-8i", "2+1e-8i", "3.25+4.5i", "",    "-",        "Error: Can't divide by 0"};
    texts.push_back(std::string(256, '7'));
    // The minus and 255 digits make an imaginary part of 256 characters, so the sign is what takes
    // it past the limit.
    texts.push_back(std::string(1, '-').append(255, '7').append(1, 'i'));
    std::mt19937 random(25);
    const char characters[] = "0123456789.+-ie ";
    std::uniform_int_distribution<std::size_t> character(0, sizeof characters - 2);
    std::uniform_int_distribution<int> length(0, 10);
    for (int i = 0; i < 100000; ++i) {
        std::string text;
        for (int n = length(random); n > 0; --n)
            text += characters[character(random)];
        texts.push_back(std::move(text));
    }
    // As integers, -0.0 and 0.0 differ, which == on doubles would miss for texts such as "-0" and
    // "-1e-999i".
    const auto bits = [](Complex z) {
        return std::pair{std::bit_cast<std::uint64_t>(z.re), std::bit_cast<std::uint64_t>(z.im)};
    };
    for (const std::string &text : texts) {
        const NumberReading read = ReadNumber(text);
        ASSERT_EQ(bits(read.value), bits(TextToComplex(text))) << text;
        // The comparison covers what partsOf writes: the text of each part, whether it is
        // imaginary and whether it is a number. The separate digits and exponents are not compared
        // here.
        ASSERT_EQ(partsOf(read.parts), partsOf(text)) << text;
    }
}

}  // namespace

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The formats of a result (Fixed, Engineering, Polar), the SI prefixes every reader takes,
// the unit of angles, and the ∠ key.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "engine/common_notation.h"
#include "engine/copy_formats.h"
#include "engine/fewest_digits.h"
#include "engine/no_number.h"
#include "engine/number_format.h"
#include "engine/number_text.h"
#include "tests/engine/key_sequence.h"

namespace {

constexpr NumberStyle kEngineering{NumberFormat::Engineering, AngleUnit::Degrees};
constexpr NumberStyle kPolarInDegrees{NumberFormat::Polar, AngleUnit::Degrees};
constexpr NumberStyle kPolarInRadians{NumberFormat::Polar, AngleUnit::Radians};

struct FormatCase {
    Complex z;
    const char *engineering;
    const char *polarInDegrees;
    const char *polarInRadians;
};

// The texts as number_format_cases.py computes them from the rules in ambrel-keys(1).
TEST(NumberToText, WritesEachFormatAsTheRulesSay)
{
    // clang-format off
    const FormatCase cases[] = {
        {{1.0, 0.0}, "1", "1∠0°", "1∠0rad"},
        {{-1.0, 0.0}, "-1", "1∠180°", "1∠3.141592rad"},
        {{0.0, 1.0}, "i", "1∠90°", "1∠1.570796rad"},
        {{0.0, -1.0}, "-i", "1∠-90°", "1∠-1.570796rad"},
        {{3.0, 4.0}, "3+4i", "5∠53.1301°", "5∠0.9272952rad"},
        {{3.0, -4.0}, "3-4i", "5∠-53.1301°", "5∠-0.9272952rad"},
        {{-3.0, 4.0}, "-3+4i", "5∠126.8699°", "5∠2.214297rad"},
        {{-3.0, -4.0}, "-3-4i", "5∠-126.8699°", "5∠-2.214297rad"},
        {{2.0, 1.0}, "2+i", "2.236068∠26.56505°", "2.236068∠0.4636476rad"},
        {{0.0, 1000.0}, "1ki", "1k∠90°", "1k∠1.570796rad"},
        {{-2.0, 0.0}, "-2", "2∠180°", "2∠3.141592rad"},
        {{0.0, -2.5}, "-2.5i", "2.5∠-90°", "2.5∠-1.570796rad"},
        {{0.0, 0.0}, "0", "0", "0"},
        {{-0.0, 0.0}, "0", "0", "0"},
        {{0.0, -0.0}, "0", "0", "0"},
        {{-0.0, -0.0}, "0", "0", "0"},
        {{-5.0, -0.0}, "-5", "5∠180°", "5∠3.141592rad"},
        {{-0.0, 7.0}, "7i", "7∠90°", "7∠1.570796rad"},
        {{1.0, 1e-08}, "1", "1∠5.729578e-7°", "1∠1e-8rad"},
        {{1.0, 9.99999949e-08}, "1", "1∠5.729578e-6°", "1∠9.999999e-8rad"},
        {{1.0, 9.9999995e-08}, "1+100ni", "1∠5.729578e-6°", "1∠9.999999e-8rad"},
        {{1e-08, 1.0}, "i", "1∠90°", "1∠1.570796rad"},
        {{1e-08, 0.0}, "10n", "10n∠0°", "10n∠0rad"},
        {{1.00000049, 9.9999996e-08}, "1+100ni", "1∠5.729575e-6°", "1∠9.999995e-8rad"},
        {{1.0, 1e-07}, "1+100ni", "1∠5.729578e-6°", "1∠1e-7rad"},
        {{1.0, -1e-07}, "1-100ni", "1∠-5.729578e-6°", "1∠-1e-7rad"},
        {{1e-15, 0.0}, "1f", "1f∠0°", "1f∠0rad"},
        {{9.9999994e-16, 0.0}, "999.9999e-18", "999.9999e-18∠0°", "999.9999e-18∠0rad"},
        {{9.9999996e-16, 0.0}, "1f", "1f∠0°", "1f∠0rad"},
        {{1e-16, 0.0}, "100e-18", "100e-18∠0°", "100e-18∠0rad"},
        {{1e-18, 0.0}, "1e-18", "1e-18∠0°", "1e-18∠0rad"},
        {{999999940000000.0, 0.0}, "999.9999T", "999.9999T∠0°", "999.9999T∠0rad"},
        {{999999960000000.0, 0.0}, "1e15", "1e15∠0°", "1e15∠0rad"},
        {{1000000000000000.0, 0.0}, "1e15", "1e15∠0°", "1e15∠0rad"},
        {{-2500000000000000.0, 0.0}, "-2.5e15", "2.5e15∠180°", "2.5e15∠3.141592rad"},
        {{1234.5678, 0.0}, "1.234568k", "1.234568k∠0°", "1.234568k∠0rad"},
        {{1e-08, 0.0}, "10n", "10n∠0°", "10n∠0rad"},
        {{1e-06, 0.0}, "1µ", "1µ∠0°", "1µ∠0rad"},
        {{0.001, 0.0}, "1m", "1m∠0°", "1m∠0rad"},
        {{12345678.0, 0.0}, "12.34568M", "12.34568M∠0°", "12.34568M∠0rad"},
        {{3000.0, 4000.0}, "3k+4ki", "5k∠53.1301°", "5k∠0.9272952rad"},
        {{3000.0, -4000.0}, "3k-4ki", "5k∠-53.1301°", "5k∠-0.9272952rad"},
        {{4.7e-12, 2.2e-09}, "4.7p+2.2ni", "2.200005n∠89.8776°", "2.200005n∠1.56866rad"},
        {{15915.494309189535, 0.0}, "15.91549k", "15.91549k∠0°", "15.91549k∠0rad"},
        {{1234567.5, 0.0}, "1.234568M", "1.234568M∠0°", "1.234568M∠0rad"},
        {{1234568.5, 0.0}, "1.234568M", "1.234568M∠0°", "1.234568M∠0rad"},
        {{0.125, 0.0}, "125m", "125m∠0°", "125m∠0rad"},
        {{999.99995, 0.0}, "1k", "1k∠0°", "1k∠0rad"},
        {{9999999.5, 0.0}, "10M", "10M∠0°", "10M∠0rad"},
        {{1.0000005, 0.0}, "1.000001", "1.000001∠0°", "1.000001∠0rad"},
        {{2.675, 0.0}, "2.675", "2.675∠0°", "2.675∠0rad"},
        {{1.7976931348623157e+308, 0.0}, "179.7693e306", "179.7693e306∠0°", "179.7693e306∠0rad"},
        {{1.5e+308, 1.5e+308}, "150e306+150e306i", "150e306+150e306i", "150e306+150e306i"},
        {{-1e+300, 1e-300}, "-1e300", "1e300∠180°", "1e300∠3.141592rad"},
        {{1e-300, 1e-300}, "1e-300+1e-300i", "1.414214e-300∠45°", "1.414214e-300∠0.7853982rad"},
        {{1e-300, 0.0}, "1e-300", "1e-300∠0°", "1e-300∠0rad"},
        {{2.2250738585072014e-308, 0.0}, "22.25074e-309", "22.25074e-309∠0°", "22.25074e-309∠0rad"},
        {{1e+200, 1e+200}, "100e198+100e198i", "141.4214e198∠45°", "141.4214e198∠0.7853982rad"},
        {{-5.0, -1e-300}, "-5", "5∠180°", "5∠-3.141592rad"},
        {{-5.0, 1e-300}, "-5", "5∠180°", "5∠3.141592rad"},
        {{-1.0, -1e-07}, "-1-100ni", "1∠180°", "1∠-3.141592rad"},
        {{-1.0, -1e-06}, "-1-1µi", "1∠-179.9999°", "1∠-3.141592rad"},
        {{5.0, 1e-09}, "5", "5∠1.145916e-8°", "5∠2e-10rad"},
        {{5.0, -1e-05}, "5-10µi", "5∠-0.0001145916°", "5∠-2e-6rad"},
        {{1.0, 1.7453292519943297e-07}, "1+174.5329ni", "1∠0.00001°", "1∠1.745329e-7rad"},
    };
    // clang-format on
    for (const FormatCase &c : cases) {
        const std::string label = FewestDigitsText(c.z) + " (" + std::to_string(c.z.re) + ", " +
                                  std::to_string(c.z.im) + ")";
        EXPECT_EQ(NumberToText(c.z, kEngineering), c.engineering) << label;
        EXPECT_EQ(NumberToText(c.z, kPolarInDegrees), c.polarInDegrees) << label;
        EXPECT_EQ(NumberToText(c.z, kPolarInRadians), c.polarInRadians) << label;
    }
}

TEST(NumberToText, FixedIsTheDisplayText)
{
    for (const Complex z : {Complex{3, 4}, Complex{1.0 / 3, -1e-8}, Complex{-0.0, 0.0},
                            Complex{1e300, 2}, Complex{0, 1.00000004}})
        for (const AngleUnit angles : {AngleUnit::Degrees, AngleUnit::Radians})
            EXPECT_EQ(NumberToText(z, {NumberFormat::Fixed, angles}), ComplexToText(z));
}

// The number a text stands for, as a key reads it in a unit.
Complex readBack(const std::string &text, AngleUnit angles)
{
    if (const CommonNotation common = FromCommonNotation(text, angles); common.text)
        return common.value;
    EXPECT_EQ(FindTextProblem(text), TextProblem::None) << text;
    return TextToComplex(text);
}

// A random double of random sign with an exponent from 10^-spread to 10^spread, sometimes 0.
double randomPart(std::mt19937_64 &random, int spread)
{
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-spread, spread);
    std::uniform_int_distribution<int> kind(0, 9);
    const int k = kind(random);
    if (k == 0)
        return 0.0;
    const double sign = k % 2 == 0 ? -1.0 : 1.0;
    return sign * mantissa(random) * std::pow(10.0, exponent(random));
}

// Every text a format writes reads back to a number that the format writes the same way: what
// is shown is what the next key uses, and shows again.
TEST(NumberToText, EveryTextReadsBackToItself)
{
    std::mt19937_64 random(35);
    const NumberStyle styles[] = {{NumberFormat::Fixed, AngleUnit::Degrees},
                                  kEngineering,
                                  kPolarInDegrees,
                                  kPolarInRadians,
                                  {NumberFormat::Engineering, AngleUnit::Radians}};
    for (int i = 0; i < 100000; ++i) {
        const int spread = i % 3 == 0 ? 290 : 12;
        Complex z{randomPart(random, spread), randomPart(random, spread)};
        if (i % 7 == 0)
            z.im = z.re * 1e-7 * (1.0 + randomPart(random, 0) * 1e-6);  // near the hidden part
        for (const NumberStyle style : styles) {
            const std::string text = NumberToText(z, style);
            const std::string again = NumberToText(readBack(text, style.angles), style);
            ASSERT_EQ(again, text)
                << FewestDigitsText(z) << " in format " << static_cast<int>(style.format)
                << ", angles " << static_cast<int>(style.angles);
        }
    }
}

struct PrefixCase {
    const char *text;
    Complex value;
};

// A prefix is part of the number's decimal: the value is the double nearest to it, in the
// calculator's notation and in the others.
TEST(NumberReader, ReadsSIPrefixes)
{
    // clang-format off
    const PrefixCase cases[] = {
        {"4.7k", {4700, 0}},
        {"10n", {1e-8, 0}},
        {"2.2\u00b5", {2.2e-6, 0}},
        {"2.2u", {2.2e-6, 0}},
        {"2.2\u03bc", {2.2e-6, 0}},
        {"1f", {1e-15, 0}},
        {"3p", {3e-12, 0}},
        {"5m", {0.005, 0}},
        {"5M", {5e6, 0}},
        {"7G", {7e9, 0}},
        {"2T", {2e12, 0}},
        {"-15.9155k", {-15915.5, 0}},
        {"3k+4ki", {3000, 4000}},
        {"3k-4mi", {3000, -0.004}},
        {"2ki", {0, 2000}},
        {"-j2k", {0, -2000}},
        {"62.83185\u00b5", {6.283185e-5, 0}},
        {"10k\u2220-90", {0, -10000}},
        {"1k\u2220180\u00b0", {-1000, 0}},
        {"0.1\u2220-30", FromPolar(0.1, -30)},
    };
    // clang-format on
    for (const PrefixCase &c : cases) {
        ASSERT_EQ(WhyNoNumber(c.text), std::nullopt) << c.text;
        const Complex value = readBack(c.text, AngleUnit::Degrees);
        EXPECT_EQ(value.re, c.value.re) << c.text;
        EXPECT_EQ(value.im, c.value.im) << c.text;
    }
    EXPECT_EQ(TextToReal("4.7k"), 4700.0);
    EXPECT_EQ(TextToReal("-1.5M"), -1.5e6);
    EXPECT_EQ(TextToReal("1e3k"), 0.0);  // no prefix after an exponent
    EXPECT_EQ(TextToReal("k"), 0.0);
    EXPECT_EQ(TextToReal(".k"), 0.0);
    EXPECT_EQ(TextToReal("1kk"), 0.0);
    // More digits than one operation takes, read as one decimal all the same.
    EXPECT_EQ(TextToReal("1.23456789012345678901234k"), 1234.56789012345678901234);
}

// A polar text without a unit follows the unit chosen; one with a unit keeps it.
TEST(FromCommonNotation, ReadsAnAngleWithoutAUnitInTheUnitChosen)
{
    EXPECT_EQ(FromCommonNotation("1\u222090", AngleUnit::Degrees).value.im, 1.0);
    const Complex radians = FromCommonNotation("1\u22200.5", AngleUnit::Radians).value;
    EXPECT_EQ(radians.re, std::cos(0.5));
    EXPECT_EQ(radians.im, std::sin(0.5));
    EXPECT_EQ(FromCommonNotation("1\u222090\u00b0", AngleUnit::Radians).value.im, 1.0);
    EXPECT_EQ(FromCommonNotation("1\u22200.5rad", AngleUnit::Degrees).value.im, std::sin(0.5));
}

// Copy as > Polar writes the unit chosen, and reads a polar text in it.
TEST(CopyText, PolarFollowsTheAngles)
{
    EXPECT_EQ(CopyText("3+4i", CopyFormat::Polar, AngleUnit::Degrees),
              "5\u222053.13010235415598\u00b0");
    EXPECT_EQ(CopyText("3+4i", CopyFormat::Polar, AngleUnit::Radians),
              "5\u22200.9272952180016123rad");
    EXPECT_EQ(CopyText("2\u22201", CopyFormat::Polar, AngleUnit::Radians), "2\u22201rad");
}

struct KeysCase {
    const char *keys;
    const char *entry;
};

// The ∠ key starts the angle as +i starts the imaginary part.
TEST(AngleKey, BuildsThePolarNumberBeingTyped)
{
    // clang-format off
    const KeysCase cases[] = {
        {"5 \u2220 3 0", "5\u222030"},
        {"5 Angle 3 0", "5\u222030"},
        {"5 < 3 0", "5\u222030"},
        {"5 \u2220", "5\u2220"},
        {"\u2220", "0\u2220"},
        {"5 \u2220 0 0 3", "5\u22203"},              // a leading 0 is replaced, as in the real part
        {"5 \u2220 . 5 . 5", "5\u22200.55"},         // a second point does nothing
        {"1 . 5 \u2220 2 . 5", "1.5\u22202.5"},      // the angle has a point of its own
        {"5 \u2220 3 0 +/-", "5\u2220-30"},          // +/- changes the angle's sign
        {"5 \u2220 +/- 3", "5\u2220-3"},
        {"5 \u2220 3 +/- +/-", "5\u22203"},
        {"5 +/- \u2220 3", "-5\u22203"},
        {"5 \u2220 3 0 <-", "5\u22203"},
        {"5 \u2220 3 <- <-", "5"},                    // <- takes back the ∠
        {"5 \u2220 <- 7", "57"},                      // and the real part goes on
        {"5 \u2220 . <- 5 . 5", "5\u22205.5"},       // the point taken back may come again
        {"5 \u2220 3 0 CE", "0"},
        {"5 \u2220 3 \u2220 0", "5\u222030"},       // a second ∠ does nothing
        {"3 +i 4 \u2220", "3+4i"},                    // nor ∠ after +i
        {"3 -i \u2220 4", "3-4i"},                    // or -i
        {"5 \u2220 3 +i", "5\u22203"},               // +i and -i do nothing in the angle
        {"5 \u2220 3 -i 4", "5\u222034"},
        {"entry:5\u222030 \u2220", "5\u222030"},    // a typed polar text has its angle
        {"entry:5<30 \u2220", "5<30"},
        {"5 \u2220 3 0 =", "4.330127+2.5i"},
        {"1 \u2220 9 0 =", "i"},
        {"2 \u2220 3 0 + 2 \u2220 +/- 3 0 =", "3.4641016"},
        {"7 = \u2220 4 5", "0\u222045"},             // after a result, a new number
    };
    // clang-format on
    for (const KeysCase &c : cases) {
        KeySequence calc;
        calc.press(c.keys);
        EXPECT_EQ(calc.entry(), c.entry) << c.keys;
    }
}

TEST(AngleKey, AnAngleNotFinishedIsNoNumber)
{
    KeySequence calc;
    calc.press("5 \u2220");
    EXPECT_THROW(calc.press("+"), EntryIsNoNumber);
    EXPECT_EQ(calc.entry(), "5\u2220");
    calc.press("3 0 =");
    EXPECT_EQ(calc.entry(), "4.330127+2.5i");
}

struct StyleCase {
    NumberStyle style;
    const char *keys;
    const char *entry;
    const char *tape;  // the last line, or "" for none
};

// Keys in each style: every result written in it, read back by the next key.
TEST(NumberStyle, KeysWriteAndReadTheStyleChosen)
{
    constexpr NumberStyle kFixedInRadians{NumberFormat::Fixed, AngleUnit::Radians};
    constexpr NumberStyle kFixed{};
    // clang-format off
    const StyleCase cases[] = {
        {kEngineering, "2 x entry:3.1415927 x entry:1k x entry:10n = 1/a", "15.9155k", "1/(62.83185\u00b5) = 15.9155k"},
        {kEngineering, "2 x entry:3.1415927 x entry:1k x entry:10n =", "62.83185\u00b5", "2 x 3.1415927 x 1k x 10n = 62.83185\u00b5"},
        {kPolarInDegrees, "3 +i 4 =", "5\u222053.1301\u00b0", ""},
        {kPolarInDegrees, "3 +i 4 + 0 =", "5\u222053.1301\u00b0", "(3+4i) + 0 = 5\u222053.1301\u00b0"},
        {kPolarInDegrees, "3 +i 4 = +/-", "-3+4i", ""},  // as Engineering writes it
        {kEngineering, "entry:3k+4ki +/-", "3k+4ki", ""},  // in the imaginary part, as 3+4i
        {kEngineering, "entry:1k +i 5", "1k+5i", ""},
        {kPolarInRadians, "1 +/- =", "1\u22203.141592rad", ""},
        {kPolarInRadians, "1 +/- = + 0 =", "1\u22203.141592rad", "1\u22203.141592rad + 0 = 1\u22203.141592rad"},
        {kFixedInRadians, "entry:-1 Arg", "3.1415927", "arg(-1) = 3.1415927"},
        {kFixedInRadians, "1 \u2220 . 5 + 0 =", "0.8775826+0.4794255i", "1\u22200.5 + 0 = 0.8775826+0.4794255i"},
        {kFixed, "1 \u2220 9 0 =", "i", ""},
        {kFixed, "entry:4.7k + entry:2.2k =", "6900", "4.7k + 2.2k = 6900"},
        {kFixed, "entry:-1 Arg", "180", "arg(-1) = 180"},
        {kEngineering, "1 : 3 x 3 =", "999.9999m", "1 : 3 x 3 = 999.9999m"},  // from 333.3333m
        {{}, "1 : 3 x 3 =", "1", "1 : 3 x 3 = 1"},  // Fixed goes on from the whole number
        {kEngineering, "entry:1 : 3 =", "333.3333m", "1 : 3 = 333.3333m"},
        {kEngineering, "1 : 3 = x 3 =", "999.9999m", "333.3333m x 3 = 999.9999m"},
        {kEngineering, "entry:1n MS MR", "1n", ""},
        {kEngineering, "entry:3k+4ki a2", "-7M+24Mi", "sqr(3k+4ki) = -7M+24Mi"},
        {kPolarInDegrees, "entry:2\u222030 a2", "4\u222060\u00b0", "sqr(2\u222030) = 4\u222060\u00b0"},
    };
    // clang-format on
    for (const StyleCase &c : cases) {
        KeySequence calc;
        calc.calculator.SetNumberStyle(c.style);
        calc.press(c.keys);
        EXPECT_EQ(calc.entry(), c.entry) << c.keys;
        const Tape &tape = calc.calculator.GetTape();
        EXPECT_EQ(tape.Size() == 0 ? std::string() : tape.Text(tape.Size() - 1), c.tape) << c.keys;
    }
}

// The style is a setting: Undo leaves it. A result shown is written again in the new style at
// once, a step of its own that Undo takes back.
TEST(NumberStyle, IsNoStepOfUndo)
{
    KeySequence calc;
    calc.press("1 : 3 =");
    calc.calculator.SetNumberStyle(kEngineering);
    EXPECT_EQ(calc.entry(), "333.3333m");
    calc.press("Undo");
    EXPECT_EQ(calc.entry(), "0.3333333");
    EXPECT_EQ(calc.calculator.Style().format, NumberFormat::Engineering);
    calc.press("a2");
    EXPECT_EQ(calc.entry(), "111.1111m");
    calc.press("Undo Redo");
    EXPECT_EQ(calc.entry(), "111.1111m");
}

struct RewriteCase {
    const char *keys;  // in Fixed
    NumberStyle style;
    const char *entry;  // right after the style is chosen
    const char *then;   // keys after it
    const char *result;
};

// What the entry shows when a style is chosen: a result in the new style, what is being
// entered as it is.
TEST(NumberStyle, WritesTheResultShownAgain)
{
    // clang-format off
    const RewriteCase cases[] = {
        {"2 x 3 =", kEngineering, "6", "", "6"},
        {"1 : 4 7 0 0 0 0 =", kEngineering, "2.1\u00b5", "", "2.1\u00b5"},
        {"3 +i 4 =", kPolarInDegrees, "5\u222053.1301\u00b0", "+/-", "-3+4i"},
        {"3 +i 4 =", kPolarInRadians, "5\u22200.9272952rad", "", "5\u22200.9272952rad"},
        // After an operator the accumulator goes on from the number shown.
        {"1 : 3 +", kEngineering, "333.3333m", "0 x 3 =", "999.9999m"},
        {"entry:1k a2", kEngineering, "1M", "", "1M"},
        {"1 2", kEngineering, "12", "3", "123"},
        {"entry:1234.5678", kEngineering, "1234.5678", "", "1234.5678"},
        {"1 : 0 =", kEngineering, "Error: Can't divide by 0", "", "Error: Can't divide by 0"},
        {"5 \u2220", kPolarInDegrees, "5\u2220", "", "5\u2220"},
    };
    // clang-format on
    for (const RewriteCase &c : cases) {
        KeySequence calc;
        calc.press(c.keys);
        calc.calculator.SetNumberStyle(c.style);
        EXPECT_EQ(calc.entry(), c.entry) << c.keys;
        calc.press(c.then);
        EXPECT_EQ(calc.entry(), c.result) << c.keys << " then " << c.then;
    }
}

}  // namespace

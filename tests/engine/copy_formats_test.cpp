// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/copy_formats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <stdlib.h>

#include "engine/common_notation.h"
#include "engine/number_text.h"

namespace {

struct CopyCase {
    const char *entry;
    CopyFormat format;
    const char *copied;
};

TEST(CopyText, Formats)
{
    // clang-format off
    const CopyCase cases[] = {
        {"3+4i", CopyFormat::AsShown, "3+4i"},
        {"5\u222030", CopyFormat::AsShown, "5\u222030"},
        {"3+4i", CopyFormat::WithJ, "3+4j"},
        {"-i", CopyFormat::WithJ, "-1j"},
        {"3-i", CopyFormat::WithJ, "3-1j"},
        {"2.5", CopyFormat::WithJ, "2.5"},
        {"0", CopyFormat::WithJ, "0"},
        {"2e250-0.0000001i", CopyFormat::WithJ, "2e250-0.0000001j"},
        {"1e+", CopyFormat::WithJ, "1"},  // a typed text as the calculator reads it
        {"5\u222090", CopyFormat::WithJ, "5j"},
        // The digits that read back closest: seven decimals of θ would give
        // 2.9999999967994837+4.0000000024003874i.
        {"3+4i", CopyFormat::Polar, "5\u222053.13010235415598\u00b0"},
        {"0.123456789", CopyFormat::Polar, "0.123456789\u22200\u00b0"},  // as typed
        {"5\u222030", CopyFormat::Polar, "5\u222030\u00b0"},  // r and θ as typed read back exactly
        {"1e-300+1e-300i", CopyFormat::Polar, "1.414213562373095e-300\u222045\u00b0"},
        {"-2", CopyFormat::Polar, "2\u2220180\u00b0"},
        {"i", CopyFormat::Polar, "1\u222090\u00b0"},
        {"-2.5i", CopyFormat::Polar, "2.5\u2220-90\u00b0"},
        {"0", CopyFormat::Polar, "0\u22200\u00b0"},
        // 1.4142136∠-45° would give 1-1i back, whose imaginary part is not exactly -1.
        {"1-i", CopyFormat::Polar, "1.4142135623730951\u2220-45\u00b0"},
        // Seven decimals of the angle would move this entry's last decimal.
        {"1000000+1000000.5i", CopyFormat::Polar,
         "1414213.9159265298\u222045.0000143239413\u00b0"},
        // What is no number is copied as it is, in every format.
        {"Error: Can't divide by 0", CopyFormat::WithJ, "Error: Can't divide by 0"},
        {"7+1", CopyFormat::Polar, "7+1"},
        {"", CopyFormat::WithJ, ""},
        {"1.7976931348623157e308+1.7976931348623157e308i", CopyFormat::Polar,
         "1.7976931348623157e308+1.7976931348623157e308i"},
    };
    // clang-format on
    for (const CopyCase &c : cases)
        EXPECT_EQ(CopyText(c.entry, c.format), c.copied) << c.entry;
}

// The text a paste puts into the entry line: a number in a common notation converted.
std::string pasted(const std::string &copied)
{
    return FromCommonNotation(copied).text.value_or(copied);
}

// Entries with parts from 1e-8 to 10^digits.
std::vector<std::string> someEntries(double digits)
{
    std::vector<std::string> entries = {
        "3+4i", "-i", "0.3333333", "1e300-2e250i", "-0.0000001", "123456789.1234567-0.5i", "2e250"};
    std::mt19937_64 random(20261225);
    std::uniform_real_distribution<double> exponent(-8, digits);
    std::uniform_int_distribution<int> sign(0, 3);
    for (int i = 0; i < 3000; ++i) {
        const double re = std::pow(10.0, exponent(random)) * (sign(random) - 1.5);
        const double im = std::pow(10.0, exponent(random)) * (sign(random) - 1.5);
        entries.push_back(ComplexToText({re, i % 5 == 0 ? 0.0 : im}));
    }
    return entries;
}

TEST(CopyText, EveryFormatPastesBackToTheSameEntry)
{
    for (const std::string &entry : someEntries(16)) {
        const Complex z = TextToComplex(entry);
        for (const CopyFormat format : {CopyFormat::AsShown, CopyFormat::WithJ}) {
            const Complex back = TextToComplex(pasted(CopyText(entry, format)));
            EXPECT_EQ(back.re, z.re) << entry;
            EXPECT_EQ(back.im, z.im) << entry;
        }
    }
    // The polar form goes through cos and sin, a unit in the last place of the modulus
    // each: below 10^6 that stays far from the entry's seventh decimal.
    for (const std::string &entry : someEntries(6)) {
        const std::string polar = CopyText(entry, CopyFormat::Polar);
        EXPECT_EQ(ComplexToText(TextToComplex(pasted(polar))), entry) << polar;
    }
}

// A modulus beyond the largest double has no polar form; the other formats copy the number.
TEST(CopyText, APolarCopyOfAModulusBeyondTheRangeIsRefused)
{
    const char *entry = "1.5e308+1.5e308i";
    EXPECT_EQ(WhyNotCopied(entry, CopyFormat::Polar),
              "The modulus is beyond the range of the calculator (about 1.8e308): copy the "
              "number as shown or with j");
    EXPECT_EQ(WhyNotCopied(entry, CopyFormat::AsShown), std::nullopt);
    EXPECT_EQ(WhyNotCopied(entry, CopyFormat::WithJ), std::nullopt);
    EXPECT_EQ(WhyNotCopied("1e308+1e308i", CopyFormat::Polar), std::nullopt);
    EXPECT_EQ(WhyNotCopied("abc", CopyFormat::Polar), std::nullopt);  // copied as is
}

// 100,000 entries as the calculator shows them, with parts from 1e-8 to 1e6, copied in each
// format and read back: as shown and with j give the same number, the polar form the same
// entry, and its number within a few units in the last place of the larger part.
TEST(CopyText, RoundTripOfAHundredThousandEntries)
{
    std::mt19937_64 random(20270105);
    std::uniform_real_distribution<double> exponent(-8, 6);
    std::uniform_int_distribution<int> sign(0, 1);
    const auto part = [&] { return std::pow(10.0, exponent(random)) * (sign(random) ? 1 : -1); };
    long polarExact = 0;
    double polarWorst = 0.0;
    constexpr long kEntries = 100000;
    for (long i = 0; i < kEntries; ++i) {
        const double re = part();
        const double im = part();
        const std::string entry = ComplexToText({re, im});
        const Complex z = TextToComplex(entry);
        for (const CopyFormat format : {CopyFormat::AsShown, CopyFormat::WithJ}) {
            const Complex back = TextToComplex(pasted(CopyText(entry, format)));
            ASSERT_TRUE(back.re == z.re && back.im == z.im) << entry;
        }
        const std::string polar = CopyText(entry, CopyFormat::Polar);
        const Complex back = TextToComplex(pasted(polar));
        ASSERT_EQ(ComplexToText(back), entry) << polar;
        polarExact += back.re == z.re && back.im == z.im;
        const double larger = std::fmax(std::fabs(z.re), std::fabs(z.im));
        const double ulp = std::nextafter(larger, HUGE_VAL) - larger;
        polarWorst = std::fmax(
            polarWorst, std::fmax(std::fabs(back.re - z.re), std::fabs(back.im - z.im)) / ulp);
    }
    EXPECT_LE(polarWorst, 8.0);
    std::printf("polar: %ld of %ld exact, at most %.2f units in the last place of the larger "
                "part\n",
                polarExact, kEntries, polarWorst);
}

// Python's complex() reads every text of the j format.
TEST(CopyText, PythonReadsTheJFormat)
{
#ifdef _WIN32
    GTEST_SKIP() << "no python3 for a Windows program; the Linux build runs this";
#endif
    if (std::system("python3 -c '' 2>/dev/null") != 0) {
        if (std::getenv("CI"))
            FAIL() << "python3 is missing";
        GTEST_SKIP() << "python3 is missing";
    }
    std::string script = "import sys\nfor t in sys.stdin.read().split():\n"
                         "    z = complex(t)\n    print(repr(z.real), repr(z.imag))\n";
    std::vector<std::string> texts;
    for (const std::string &entry : someEntries(16))
        texts.push_back(CopyText(entry, CopyFormat::WithJ));
    char input[] = "/tmp/ambrel-copy-XXXXXX";
    const int descriptor = mkstemp(input);
    ASSERT_GE(descriptor, 0);
    {
        std::FILE *file = fdopen(descriptor, "w");
        ASSERT_NE(file, nullptr);
        for (const std::string &text : texts)
            std::fprintf(file, "%s\n", text.c_str());
        std::fclose(file);
    }
    const std::string command =
        std::string("python3 -c '").append(script).append("' < ").append(input);
    std::FILE *python = popen(command.c_str(), "r");
    ASSERT_NE(python, nullptr);
    char re[64];
    char im[64];
    for (const std::string &text : texts) {
        ASSERT_EQ(std::fscanf(python, "%63s %63s", re, im), 2) << "python3 refused " << text;
        const Complex z = TextToComplex(pasted(text));
        EXPECT_EQ(std::strtod(re, nullptr), z.re) << text;
        EXPECT_EQ(std::strtod(im, nullptr), z.im) << text;
    }
    EXPECT_EQ(pclose(python), 0);
    std::remove(input);
}

}  // namespace

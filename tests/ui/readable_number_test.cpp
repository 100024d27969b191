// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a line too narrow for its text shows instead, and the history line's tooltip.

#include <QTest>

#include <string>

#include "ui/words/readable_number.h"

// Checks four functions that turn a calculator text into a shorter one, each with a table of
// input, expected text and, except for ReadableChain, a width in characters. ReadableForm rewrites
// long numbers with exponents and spaces the sign between the parts, while ReadableEnds keeps the
// first and last digits of the plain number. ReadableChain and ShortenedChain work on a whole
// chain of operands and operators; the second also drops the oldest words to fit. The long inputs
// are built from shared constants, so their digits agree across the tables.
class ReadableNumberTest : public QObject {
    Q_OBJECT

private slots:
    void shortensTheText_data();
    void shortensTheText();
    void typedNumbersKeepBothEnds_data();
    void typedNumbersKeepBothEnds();
    void chainsWriteLongNumbersCompactly_data();
    void chainsWriteLongNumbersCompactly();
    void chainsShortenToFit_data();
    void chainsShortenToFit();
};

namespace {

// (1e30+1e29i) squared, as the entry line shows it.
const std::string kRe = "99000000000000007" + std::string(43, '0');
// Each part has 17 leading digits and 43 zeros, 60 digits in all, which is why the expected texts
// end in e59.
const std::string kIm = "19999999999999999" + std::string(43, '0') + "i";
// 122 characters: 60 digits, the plus, 60 digits and the "i". Built from the constants above it,
// so it must stay below them.
const std::string kSquare = kRe + "+" + kIm;
// The same after <-, which takes the "i" away.
const std::string kSquareWithoutI = kRe + "+" + kIm.substr(0, kIm.size() - 1);

// A table of texts shortened to a number of characters.
void addShorteningColumns()
{
    // The columns must exist before the first row is added, and each row must stream its values in
    // this order and with these types.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("characters");
    QTest::addColumn<QString>("readable");
}

void shorteningRow(const char *name, const std::string &text, int characters, const char *readable)
{
    QTest::newRow(name) << QString::fromStdString(text) << characters
                        << QString::fromUtf8(readable);
}

}  // namespace

void ReadableNumberTest::shortensTheText_data()
{
    addShorteningColumns();
    const auto row = shorteningRow;
    row("a text that fits stays", "3+4i", 4, "3+4i");
    row("a long square in 60", kSquare, 60, "9.9000000000000007e59 + 1.9999999999999999e59i");
    row("a long square in 30", kSquare, 30, "9.9000000\u2026e59 + 1.9999999\u2026e59i");
    // The ellipsis, exponents, spaced sign and "i" all count towards the width: 13 characters for
    // the real part, 3 for " + " and 14 for the imaginary part make exactly 30.
    row("a long square in 20", kSquare, 20, "9.90\u2026e59 + 1.99\u2026e59i");
    // The width is a wish here, not a limit: one digit, the ellipsis and the exponent stay in each
    // part, so the result has 14 characters although 5 were asked for.
    row("as short as it gets", kSquare, 5, "9\u2026e59 + 1\u2026e59i");
    row("negative parts", std::string("-").append(kRe).append("-").append(kIm), 30,
        "-9.900000\u2026e59 - 1.9999999\u2026e59i");
    row("a short real part stays", std::string("3+").append(kIm), 20, "3 + 1.999999999\u2026e59i");
    row("an imaginary part alone", kIm, 12, "1.99999\u2026e59i");
    // The short part takes only the 4 characters of 1e-7, and the long one gets what remains: 30 -
    // 4 - 3 for the sign leaves 23.
    row("decimals", "0.0000001+123456789012345678901234567890i", 30,
        "1e-7 + 1.2345678901234567\u2026e29i");
    row("exponent form kept", "-1.2345678901234567e300", 12, "-1.2345\u2026e300");
    row("no number", "abcdefghijklmnop", 8, "abcdefg\u2026");
    // The parts as the calculator reads them: a real part's exponent may have a sign, but
    // before an "i" that sign starts the imaginary part, and 1.2345678901234567e-8i is no
    // number (its real part is "1.2345678901234567e").
    row("1e-8, a real number", "1.2345678901234567e-8", 12, "1.234567\u2026e-8");
    row("1e-8 in an imaginary part after a real one", "2+1.2345678901234567e-8i", 16,
        "2 + 1.23456\u2026e-8i");
    row("1e-8i alone is no number", "1.2345678901234567e-8i", 12, "1.234567890\u2026");
}

void ReadableNumberTest::shortensTheText()
{
    QFETCH(QString, text);
    QFETCH(int, characters);
    QFETCH(QString, readable);
    QCOMPARE(ReadableForm(text.toStdString(), characters), readable);
}

void ReadableNumberTest::typedNumbersKeepBothEnds_data()
{
    addShorteningColumns();
    const auto row = shorteningRow;
    row("a text that fits stays", "12345", 5, "12345");
    // Ten characters less the ellipsis leave nine digits; the odd one goes to the end, giving 4
    // and 5.
    row("20 sevens in 10", std::string(20, '7'), 10, "7777\u202677777");
    row("each part keeps its ends", "12345678+1234567i", 12, "12\u202678+12\u202667i");
    // Digits before and after the point are shortened separately: 1 for the sign, 5, 1 for the
    // point and 5 make 12.
    row("the sign and the point stay", "-123456789.123456789", 12, "-12\u202689.12\u202689");
    // 14 characters, the plus and 15 characters make 30; the spare one goes to the second part.
    row("a result after <-", kSquareWithoutI, 30, "990000\u20260000000+1999999\u20260000000");
    row("too many parts keep the end", "1+2+3+4+5+6", 5, "\u2026+5+6");
}

void ReadableNumberTest::typedNumbersKeepBothEnds()
{
    QFETCH(QString, text);
    QFETCH(int, characters);
    QFETCH(QString, readable);
    QCOMPARE(ReadableEnds(text.toStdString(), characters), readable);
}

void ReadableNumberTest::chainsWriteLongNumbersCompactly_data()
{
    QTest::addColumn<QString>("chain");
    QTest::addColumn<QString>("readable");
    QTest::newRow("short numbers stay")
        << QStringLiteral("3 + 4.5-2i x ") << QStringLiteral("3 + 4.5-2i x ");
    // Inside an operand the sign between the parts has no blanks, unlike in ReadableForm, so it
    // can be told from the chain's own operators.
    QTest::newRow("a long number in exponent form")
        << QString::fromStdString(kSquare + " x 2 + ")
        << QStringLiteral("9.9000000000000007e59+1.9999999999999999e59i x 2 + ");
}

void ReadableNumberTest::chainsWriteLongNumbersCompactly()
{
    QFETCH(QString, chain);
    QFETCH(QString, readable);
    QCOMPARE(ReadableChain(chain.toStdString()), readable);
}

void ReadableNumberTest::chainsShortenToFit_data()
{
    QTest::addColumn<QString>("chain");
    QTest::addColumn<int>("characters");
    QTest::addColumn<QString>("readable");
    QTest::newRow("a chain that fits stays")
        << QStringLiteral("2 + 3 x ") << 8 << QStringLiteral("2 + 3 x ");
    QTest::newRow("a blank first, as after a division by zero, fits as well")
        << QStringLiteral(" + 5") << 4 << QStringLiteral(" + 5");
    QTest::newRow("a chain too long keeps its newest words")
        << QStringLiteral("1 + 2 + 3 + 4 + ") << 8 << QStringLiteral("\u2026 + 4 + ");
    QTest::newRow("short numbers stay whole, the oldest left out")
        << QStringLiteral("101.5 + 102.5 + 103.5 + 104.5 + 105.5 + 106.5 + 107.5 + ") << 30
        << QStringLiteral("\u2026 + 105.5 + 106.5 + 107.5 + ");
    QTest::newRow("short numbers at half the width")
        << QStringLiteral("101.5 + 102.5 + 103.5 + 104.5 + 105.5 + 106.5 + 107.5 + ") << 15
        << QStringLiteral("\u2026 + 107.5 + ");
    // Words are dropped one at a time, so the cut may fall right after an operator. This text has
    // 23 characters; keeping the " + " before 1005 would make it 25, over the 24 allowed.
    QTest::newRow("long numbers stay whole where they fit")
        << QStringLiteral("1001 + 1002 + 1003 + 1004 + 1005 + 1006 + 1007 x ") << 24
        << QStringLiteral("\u2026 1005 + 1006 + 1007 x ");
    QTest::newRow("long numbers at half the width")
        << QStringLiteral("1001 + 1002 + 1003 + 1004 + 1005 + 1006 + 1007 x ") << 12
        << QStringLiteral("\u2026 + 1007 x ");
    // Exactly 53 characters with the ellipsis and its blank, so the width is just enough to keep
    // the long number whole.
    QTest::newRow("mixed: a long number in exponent form, whole")
        << QString::fromStdString("3 + " + kSquare + " x 2 + ") << 53
        << QStringLiteral("\u2026 9.9000000000000007e59+1.9999999999999999e59i x 2 + ");
    QTest::newRow("mixed at a narrower width")
        << QString::fromStdString("3 + " + kSquare + " x 2 + ") << 30
        << QStringLiteral("\u2026 x 2 + ");
    QTest::newRow("an older long number is left out, not shortened")
        << QString::fromStdString(kSquare + " x 2 + ") << 30 << QStringLiteral("\u2026 x 2 + ");
    // Only the newest number may lose digits, since dropping it would leave nothing but the
    // operator. The ellipsis and blank take 2, the number 25 and " x " 3, which makes 30.
    QTest::newRow("the newest number alone too long shortens")
        << QString::fromStdString("123456789012345678901234 + " + kSquare + " x ") << 30
        << QStringLiteral("\u2026 9.90000\u2026e59+1.999999\u2026e59i x ");
    // With no older words left out, there is no leading ellipsis and the number gets all 20
    // characters.
    QTest::newRow("the newest number being the whole chain")
        << QString::fromStdString(kSquare) << 20
        << QStringLiteral("9.900\u2026e59+1.999\u2026e59i");
}

void ReadableNumberTest::chainsShortenToFit()
{
    QFETCH(QString, chain);
    QFETCH(int, characters);
    QFETCH(QString, readable);
    QCOMPARE(ShortenedChain(chain.toStdString(), characters), readable);
}

// The functions under test only turn strings into strings, so no application object is made.
QTEST_APPLESS_MAIN(ReadableNumberTest)
#include "readable_number_test.moc"

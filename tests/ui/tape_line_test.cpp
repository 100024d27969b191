// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A tape line too long for the tape window: the calculation shortens, the result never.

#include <QTest>

#include <string>

#include "tape_line_parts.h"
#include "ui/words/short_tape_line.h"

// Checks how a tape line is cut to a given number of characters. Every row holds a line's parts,
// its full text, the limit and the expected short form. The test first compares the full text from
// TapeLineText, then the result of ShortTapeLine, both made from the same parts.
class TapeLineTest : public QObject {
    Q_OBJECT

private slots:
    void keepsTheResult_data();
    void keepsTheResult();
};

void TapeLineTest::keepsTheResult_data()
{
    QTest::addColumn<TapeLineParts>("parts");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("characters");
    QTest::addColumn<QString>("shown");
    // "text" is the whole line, "characters" the room there is, and "shown" what must be left of
    // it.
    const auto row = [](const char *name, const TapeLineParts &parts, const std::string &text,
                        int characters, const QString &shown) {
        QTest::newRow(name) << parts << QString::fromStdString(text) << characters << shown;
    };
    // Written out in digits, 1e20 takes 21 characters.
    const std::string e20 = "1" + std::string(20, '0');
    const std::string e100 = "1" + std::string(100, '0');
    const std::string e200 = "1" + std::string(200, '0');
    const std::string overflow = "Error: Floating point overflow";
    row("a line that fits stays", ChainLine("3 + 4 x ", "5", "35"), "3 + 4 x 5 = 35", 20,
        QStringLiteral("3 + 4 x 5 = 35"));
    // The exponent form is exact here, so no ellipsis marks a loss.
    row("a long operand and result in exponent form", FunctionLine(Key::Square, e100, e200),
        "sqr(" + e100 + ") = " + e200, 40, QStringLiteral("sqr(1e100) = 1e200"));
    // The whole line has 22 characters. Three operands behind the ellipsis make 16; a fourth would
    // make 20, over the limit of 17.
    row("a long chain keeps its newest operands and the result",
        ChainLine("1 + 2 + 3 + 4 + ", "5", "15"), "1 + 2 + 3 + 4 + 5 = 15", 17,
        QStringLiteral("\u2026 3 + 4 + 5 = 15"));
    // The digits are cut, not rounded: 1.234567 becomes 1.23456 before the ellipsis. The line then
    // has exactly 20 characters.
    row("an operand too long by itself shortens",
        FunctionLine(Key::Square, "1234567890123456789012345", "1"),
        "sqr(1234567890123456789012345) = 1", 20, QStringLiteral("sqr(1.23456\u2026e24) = 1"));
    // The parentheses come from the operand having two parts, and both parts shorten.
    row("a complex operand in parentheses", ChainLine({}, e20 + "+" + e20 + "i", "1"),
        "(" + e20 + "+" + e20 + "i) = 1", 40, QStringLiteral("(1e20+1e20i) = 1"));
    row("a complex operand within the chain", ChainLine("(" + e20 + "+" + e20 + "i) x ", "2", "1"),
        "(" + e20 + "+" + e20 + "i) x 2 = 1", 40, QStringLiteral("(1e20+1e20i) x 2 = 1"));
    // The short line has 43 characters, over the limit of 40: the error's text is kept whole even
    // when the line cannot fit.
    row("an error stays whole",
        Failed(FunctionLine(Key::Square, e100 + "0000", {}), TapeOutcome::FloatingPointError,
               overflow),
        "sqr(" + e100 + "0000) = " + overflow, 40,
        QStringLiteral("sqr(1e104) = Error: Floating point overflow"));
    // The blank inside the parentheses must not be taken for a gap between operands, where the
    // line could be cut.
    row("a function's name stays with an operand that has blanks",
        FunctionLine(Key::Cube, " " + e100, "1"), "cube( " + e100 + ") = 1", 20,
        QStringLiteral("cube( 1e100) = 1"));
    // One operand with its operator makes 36 characters; a second would need 15 more, so it goes
    // rather than being shortened.
    row("a typed operand as typed",
        ChainLine("62.83185307i x 62.83185307i x 62.83185307i x ", "62.83185307i",
                  "15585454.8125942i"),
        "62.83185307i x 62.83185307i x 62.83185307i x 62.83185307i = 15585454.8125942i", 40,
        QStringLiteral("\u2026 x 62.83185307i = 15585454.8125942i"));
    // The full line has 69 characters. Cutting both long operands gives exactly 50, and the second
    // keeps one digit more because there is room for it.
    row("the longest operands shorten first, every operand kept",
        ChainLine("1234567890.123456789 + 9876543210.987654321 x ", "2", "22222222202.2222222"),
        "1234567890.123456789 + 9876543210.987654321 x 2 = 22222222202.2222222", 50,
        QStringLiteral("1.23456\u2026e9 + 9.876543\u2026e9 x 2 = 22222222202.2222222"));
    // Only the long operand gives way, to 14 characters, which again fills the limit of 50
    // exactly.
    row("the first operand stays beside a long one",
        ChainLine("3 + 1234567890123456789012345 + ", "4", "1234567890123456789012352"),
        "3 + 1234567890123456789012345 + 4 = 1234567890123456789012352", 50,
        QStringLiteral("3 + 1.23456789\u2026e24 + 4 = 1234567890123456789012352"));
}

// The line's text and its shortened form come from the same parts.
void TapeLineTest::keepsTheResult()
{
    // Comparing the full text first shows that a row's parts and its text agree before the short
    // form is judged.
    QFETCH(TapeLineParts, parts);
    QFETCH(QString, text);
    QFETCH(int, characters);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromStdString(TapeLineText(parts.line())), text);
    QCOMPARE(ShortTapeLine(parts.line(), characters), shown);
}

QTEST_APPLESS_MAIN(TapeLineTest)
#include "tape_line_test.moc"

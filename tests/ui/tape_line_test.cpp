// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A tape line too long for the tape window: the calculation shortens, the result never.

#include <QTest>

#include <string>

#include "ui/words/short_tape_line.h"

class TapeLineTest : public QObject {
    Q_OBJECT

private slots:
    void keepsTheResult_data();
    void keepsTheResult();
};

void TapeLineTest::keepsTheResult_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("characters");
    QTest::addColumn<QString>("shown");
    const auto row = [](const char *name, const std::string &line, int characters,
                        const QString &shown) {
        QTest::newRow(name) << QString::fromStdString(line) << characters << shown;
    };
    const std::string e20 = "1" + std::string(20, '0');
    const std::string e100 = "1" + std::string(100, '0');
    row("a line that fits stays", "3 + 4 x 5 = 35", 20, QStringLiteral("3 + 4 x 5 = 35"));
    row("a long operand and result in exponent form",
        "sqr(" + e100 + ") = 1" + std::string(200, '0'), 40, QStringLiteral("sqr(1e100) = 1e200"));
    row("a long chain keeps its newest operands and the result", "1 + 2 + 3 + 4 + 5 = 15", 17,
        QStringLiteral("\u2026 3 + 4 + 5 = 15"));
    row("an operand too long by itself shortens", "sqr(1234567890123456789012345) = 1", 20,
        QStringLiteral("sqr(1.23456\u2026e24) = 1"));
    row("a complex operand in parentheses", "(" + e20 + "+" + e20 + "i) x 2 = 1", 40,
        QStringLiteral("(1e20+1e20i) x 2 = 1"));
    row("an error stays whole", "sqr(" + e100 + "0000) = Error: Floating point overflow", 40,
        QStringLiteral("sqr(1e104) = Error: Floating point overflow"));
    row("a typed operand as typed",
        "62.83185307i x 62.83185307i x 62.83185307i x 62.83185307i = 15585454.8125942i", 40,
        QStringLiteral("\u2026 x 62.83185307i = 15585454.8125942i"));
}

void TapeLineTest::keepsTheResult()
{
    QFETCH(QString, line);
    QFETCH(int, characters);
    QFETCH(QString, shown);
    QCOMPARE(ShortTapeLine(line.toStdString(), characters), shown);
}

QTEST_APPLESS_MAIN(TapeLineTest)
#include "tape_line_test.moc"

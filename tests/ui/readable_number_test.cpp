// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a line too narrow for its text shows instead, and the history line's tooltip.

#include <QTest>

#include <string>

#include "ui/calculator/readable_number.h"

class ReadableNumberTest : public QObject {
    Q_OBJECT

private slots:
    void shortensTheText_data();
    void shortensTheText();
    void chainsWriteLongNumbersCompactly_data();
    void chainsWriteLongNumbersCompactly();
};

namespace {

// (1e30+1e29i) squared, as the entry line shows it.
const std::string kRe = "99000000000000007" + std::string(43, '0');
const std::string kIm = "19999999999999999" + std::string(43, '0') + "i";
const std::string kSquare = kRe + "+" + kIm;

}  // namespace

void ReadableNumberTest::shortensTheText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("characters");
    QTest::addColumn<QString>("readable");
    const auto row = [](const char *name, const std::string &text, int characters,
                        const char *readable) {
        QTest::newRow(name) << QString::fromStdString(text) << characters
                            << QString::fromUtf8(readable);
    };
    row("a text that fits stays", "3+4i", 4, "3+4i");
    row("a long square in 60", kSquare, 60, "9.9000000000000007e59 + 1.9999999999999999e59i");
    row("a long square in 30", kSquare, 30, "9.9000000\u2026e59 + 1.9999999\u2026e59i");
    row("a long square in 20", kSquare, 20, "9.90\u2026e59 + 1.99\u2026e59i");
    row("as short as it gets", kSquare, 5, "9\u2026e59 + 1\u2026e59i");
    row("negative parts", std::string("-").append(kRe).append("-").append(kIm), 30,
        "-9.900000\u2026e59 - 1.9999999\u2026e59i");
    row("a short real part stays", std::string("3+").append(kIm), 20, "3 + 1.999999999\u2026e59i");
    row("an imaginary part alone", kIm, 12, "1.99999\u2026e59i");
    row("decimals", "0.0000001+123456789012345678901234567890i", 30,
        "1e-7 + 1.2345678901234567\u2026e29i");
    row("exponent form kept", "-1.2345678901234567e300", 12, "-1.2345\u2026e300");
    row("no number", "abcdefghijklmnop", 8, "abcdefg\u2026");
}

void ReadableNumberTest::shortensTheText()
{
    QFETCH(QString, text);
    QFETCH(int, characters);
    QFETCH(QString, readable);
    QCOMPARE(ReadableForm(text.toStdString(), characters), readable);
}

void ReadableNumberTest::chainsWriteLongNumbersCompactly_data()
{
    QTest::addColumn<QString>("chain");
    QTest::addColumn<QString>("readable");
    QTest::newRow("short numbers stay")
        << QStringLiteral("3 + 4.5-2i x ") << QStringLiteral("3 + 4.5-2i x ");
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

QTEST_APPLESS_MAIN(ReadableNumberTest)
#include "readable_number_test.moc"

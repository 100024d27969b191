// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The words a screen reader is given for a line's text.

#include <QTest>

#include "ui/calculator/spoken_number.h"

class SpokenNumberTest : public QObject {
    Q_OBJECT

private slots:
    void speaksTheText_data();
    void speaksTheText();
};

void SpokenNumberTest::speaksTheText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("spoken");
    const auto row = [](const char *text, const char *spoken) {
        QTest::newRow(text) << QString::fromUtf8(text) << QString::fromUtf8(spoken);
    };
    row("0", "0");
    row("5+4i", "5 plus 4 i");
    row("3-4i", "3 minus 4 i");
    row("-2.5-0.5i", "minus 2.5 minus 0.5 i");
    row("-3", "minus 3");
    row("i", "i");
    row("-i", "minus i");
    row("2.5i", "2.5 i");
    row("3+0i", "3 plus 0 i");
    row("3.", "3 point");
    row("3+4.i", "3 plus 4 point i");
    row("1e", "1e");
    row("e5", "e5");
    row("-", "minus");
    row("0.0000001", "0.0000001");
    row("123456789012", "123456789012");
    row("1234567890123", "1.234567890123 times 10 to the 12");
    row("100000000000000000000", "1 times 10 to the 20");
    row("1234500000000000.25", "1.23450000000000025 times 10 to the 15");
    row("-100000000000000000000-100000000000000000000i",
        "minus 1 times 10 to the 20 minus 1 times 10 to the 20 i");
    row("1e256", "1 times 10 to the 256");
    row("-1.2345678901234567e300", "minus 1.2345678901234567 times 10 to the 300");
    // The parts as the calculator reads them: before an "i", the sign after the "e" starts
    // the imaginary part, so that 1e-8i is no number ("1e") and an imaginary -8.
    row("1e-8", "1 times 10 to the minus 8");
    row("1e-8i", "1e minus 8 i");
    row("-1e-8i", "minus 1e minus 8 i");
    row("2+1e-8i", "2 plus 1 times 10 to the minus 8 i");
    row("+1e-200i", "plus 1 times 10 to the minus 200 i");
    row("1e-200i", "1e minus 200 i");
    row("1e+05", "1 times 10 to the 5");
    row("Error: Can't divide by 0", "Error: can't divide by 0");
    row("", "");
    row("abc", "abc");
    row("3 + 4j", "3 + 4j");
}

void SpokenNumberTest::speaksTheText()
{
    QFETCH(QString, text);
    QFETCH(QString, spoken);
    QCOMPARE(SpokenForm(text.toStdString()), spoken);
}

QTEST_APPLESS_MAIN(SpokenNumberTest)
#include "spoken_number_test.moc"

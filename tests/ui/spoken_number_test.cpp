// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The words a screen reader is given for a line's text.

#include <QTest>

#include "engine/division_message.h"
#include "tape_line_parts.h"
#include "ui/words/speech_words.h"
#include "ui/words/spoken_number.h"
#include "ui/words/spoken_tape_line.h"

// Feeds fixed texts to SpokenForm, SpokenSentence, SpokenKeys and SpokenTapeLine and compares the
// words that come back. The tests come in pairs: Qt Test runs the function ending in _data first,
// then calls its partner once for each row of that table, so a new case needs only a new row. The
// tape lines are built from TapeLineParts, which also supply the rows' names. No widget is used,
// and the tests share no state.
class SpokenNumberTest : public QObject {
    Q_OBJECT

private slots:
    void speaksTheText_data();
    void speaksTheText();
    void speaksNoSign_data();
    void speaksNoSign();
    void speaksTheKeys_data();
    void speaksTheKeys();
    void speaksATapeLine_data();
    void speaksATapeLine();
};

void SpokenNumberTest::speaksTheText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("spoken");
    // The text doubles as the row's name, so a failure names the input that caused it. Both
    // strings are read as UTF-8, which the micro, angle and degree signs below need.
    const auto row = [](const char *text, const char *spoken) {
        QTest::newRow(text) << QString::fromUtf8(text) << QString::fromUtf8(spoken);
    };
    row("0", "0");
    row("5+4i", "5 plus 4 i");
    row("3-4i", "3 minus 4 i");
    row("-2.5-0.5i", "minus 2 point 5 minus 0 point 5 i");
    row("-3", "minus 3");
    row("i", "i");
    row("-i", "minus i");
    row("2.5i", "2 point 5 i");
    row("3+0i", "3 plus 0 i");
    // Unfinished entries are spoken too: a point with no digits after it is still said.
    row("3.", "3 point");
    row("3+4.i", "3 plus 4 point i");
    // A point between digits is a word, and the decimals are said one by one.
    row("3.75", "3 point 7 5");
    row("15", "15");
    row(".5", "point 5");
    // Three digits need no rounding, so the typed zero at the end is spoken.
    row("3.50", "3 point 5 0");
    // An "e" without digits on both sides makes no power of ten, and the text comes back as it is.
    row("1e", "1e");
    row("e5", "e5");
    row("-", "minus");
    row("0.0000001", "0 point 0 0 0 0 0 0 1");
    // Seven significant digits, rounded to nearest; the leading zeros do not count, and the
    // digits before the point all stay.
    row("0.3333333", "0 point 3 3 3 3 3 3 3");
    row("0.33333333333", "0 point 3 3 3 3 3 3 3");
    // The count starts at the first digit that is not zero: 12345678 has eight, so it rounds to
    // 1234568 behind the three zeros.
    row("0.00012345678", "0 point 0 0 0 1 2 3 4 5 6 8");
    // Rounded to seven digits this is 2.000000, and zeros left by rounding are dropped together
    // with the point, unlike the typed zero of 3.50.
    row("2.00000004", "2");
    row("1.99999996", "2");
    row("-0.99999999i", "minus 1 i");
    // Eight digits stand before the point, more than seven, so they stay and only the decimals are
    // rounded away: 12345678.9 gives 12345679.
    row("12345678.9", "12345679");
    // Six digits before the point leave room for one decimal, so .75 becomes .8.
    row("123456.75", "123456 point 8");
    // Twelve digits are still said as a whole number; the thirteenth, in the next row, brings the
    // power of ten, 1.234567890123 being rounded to 1.234568.
    row("123456789012", "123456789012");
    row("1234567890123", "1 point 2 3 4 5 6 8 times 10 to the 12");
    row("100000000000000000000", "1 times 10 to the 20");
    row("1234500000000000.25", "1 point 2 3 4 5 times 10 to the 15");
    row("-100000000000000000000-100000000000000000000i",
        "minus 1 times 10 to the 20 minus 1 times 10 to the 20 i");
    row("1e256", "1 times 10 to the 256");
    row("-1.2345678901234567e300", "minus 1 point 2 3 4 5 6 8 times 10 to the 300");
    // The seventh digit rounds up without a carry, 9.9999968 to 9.999997, so the power stays 255.
    row("9.9999968000004817e255", "9 point 9 9 9 9 9 7 times 10 to the 255");
    // Rounding that carries to a new digit gives the next power.
    row("9.99999999e9", "1 times 10 to the 10");
    // Written without an exponent, the sixteen digits are 9.9999998 times 10 to the 15; rounding
    // carries to 10 and so to the power 16.
    row("9999999800000001", "1 times 10 to the 16");
    row("-9.99999999e-5", "minus 1 times 10 to the minus 4");
    // The parts as the calculator reads them: before an "i", the sign after the "e" starts
    // the imaginary part, so that 1e-8i is no number ("1e") and an imaginary -8.
    row("1e-8", "1 times 10 to the minus 8");
    row("1e-8i", "1e minus 8 i");
    row("-1e-8i", "minus 1e minus 8 i");
    // The 2 is already the real part, so the sign after the "e" belongs to the exponent here.
    row("2+1e-8i", "2 plus 1 times 10 to the minus 8 i");
    // A leading plus also keeps the exponent whole, while the same number without it, in the next
    // row, splits at the "e".
    row("+1e-200i", "plus 1 times 10 to the minus 200 i");
    row("1e-200i", "1e minus 200 i");
    row("1e+05", "1 times 10 to the 5");
    // The colon turns into a comma and the message goes on in lower case. That is no rule for
    // other messages: the overflow error on a tape line below keeps its capital.
    row("Error: Can't divide by 0", "Error, can't divide by 0");
    row("", "");
    row("abc", "abc");
    // Text that does not read as a number comes back unchanged, its plus sign included.
    row("3 + 4j", "3 + 4j");
    // SI prefixes as words, and polar numbers with their angle and its unit.
    row("4.7k", "4 point 7 kilo");
    row("15.9155k", "15 point 9 1 5 5 kilo");
    row("3k+4ki", "3 kilo plus 4 kilo i");
    // Case matters in a prefix: M is mega here, m is milli below.
    row("-7M+24Mi", "minus 7 mega plus 24 mega i");
    row("62.83185\u00b5", "62 point 8 3 1 8 5 micro");
    row("2.2u", "2 point 2 micro");
    row("10n", "10 nano");
    row("999.9999m", "999 point 9 9 9 9 milli");
    row("1f", "1 femto");
    row("1p", "1 pico");
    row("1G", "1 giga");
    row("1T", "1 tera");
    // The escape takes exactly four hex digits, so the 53 after it belongs to the angle.
    row("5\u222053.1301\u00b0", "5 at an angle of 53 point 1 3 0 1 degrees");
    // Without a unit in the text, none is spoken.
    row("5\u222030", "5 at an angle of 30");
    row("5<30", "5 at an angle of 30");
    row("1k\u2220-90\u00b0", "1 kilo at an angle of minus 90 degrees");
    row("1\u22203.141592rad", "1 at an angle of 3 point 1 4 1 5 9 2 radians");
    row("1\u22205.729578e-6\u00b0",
        "1 at an angle of 5 point 7 2 9 5 7 8 times 10 to the minus 6 degrees");
    row("5\u2220", "5 at an angle of");
}

void SpokenNumberTest::speaksTheText()
{
    // Runs once for each row above.
    QFETCH(QString, text);
    QFETCH(QString, spoken);
    QCOMPARE(SpokenForm(text.toStdString()), spoken);
}

// What a screen reader's symbol settings would say as "dot" or "colon" is not there.
void SpokenNumberTest::speaksNoSign_data()
{
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("full line")
        << QStringLiteral("The entry line is full: it holds at most 100000 characters")
        << QStringLiteral("The entry line is full, it holds at most 100000 characters");
    // A sentence without a colon must pass through untouched.
    QTest::newRow("no colon") << QStringLiteral("memory cleared")
                              << QStringLiteral("memory cleared");
    // At the end there is nothing to pause before, so the colon goes without leaving a comma.
    QTest::newRow("a colon at the end") << QStringLiteral("Keys:") << QStringLiteral("Keys");
}

void SpokenNumberTest::speaksNoSign()
{
    QFETCH(QString, sentence);
    QFETCH(QString, spoken);
    QCOMPARE(SpokenSentence(sentence), spoken);
}

void SpokenNumberTest::speaksTheKeys_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("spoken");
    const auto row = [](const char *keys, const char *spoken) {
        QTest::newRow(keys) << QString::fromUtf8(keys) << QString::fromUtf8(spoken);
    };
    row("Return, Enter or =", "Return, Enter or equals");
    // Keys are named by the sign on them, so this is "asterisk", whereas the x of a tape line is
    // "times".
    row("* or X", "asterisk or X");
    row("/ or :", "slash or colon");
    row("+", "plus");
    row("-", "minus");
    row(". or ,", "period or comma");
    row("Ctrl+M", "Control M");
    // The first plus only joins the two keys and is not spoken; the second is the key itself.
    row("Ctrl++", "Control plus");
    row("Esc", "Escape");
    row("#", "number sign");
    row("I or J", "I or J");
    row("@", "at sign");
    row("|", "vertical bar");
    row("Shift+I or Shift+J", "Shift I or Shift J");
}

void SpokenNumberTest::speaksTheKeys()
{
    QFETCH(QString, keys);
    QFETCH(QString, spoken);
    QCOMPARE(SpokenKeys(keys), spoken);
}

void SpokenNumberTest::speaksATapeLine_data()
{
    QTest::addColumn<TapeLineParts>("parts");
    QTest::addColumn<QString>("spoken");
    // Each row is named by the line's text, which the same parts make.
    const auto row = [](const TapeLineParts &parts, const char *spoken) {
        QTest::newRow(TapeLineText(parts.line()).c_str()) << parts << QString::fromUtf8(spoken);
    };
    // The chain ends with its operator and a blank, ready for the operand. Parentheses are not
    // spoken; a comma before the operator separates the steps instead.
    row(ChainLine("(3+4i) x ", "2-i", "10+5i"), "3 plus 4 i, times 2 minus i, equals 10 plus 5 i");
    row(ChainLine("15 : ", "4", "3.75"), "15, divided by 4, equals 3 point 7 5");
    row(ChainLine("3 + 4 x ", "5", "35"), "3, plus 4, times 5, equals 35");
    // The operator and the operand's own sign are both said, hence "minus minus 2".
    row(ChainLine("-3 - ", "-2", "-1"), "minus 3, minus minus 2, equals minus 1");
    row(FunctionLine(Key::Square, "3+4i", "-7+24i"),
        "square of 3 plus 4 i, equals minus 7 plus 24 i");
    row(FunctionLine(Key::Cube, "2", "8"), "cube of 2, equals 8");
    row(FunctionLine(Key::Inverse, "3", "0.3333333"), "inverse of 3, equals 0 point 3 3 3 3 3 3 3");
    row(FunctionLine(Key::Conjugate, "3+4i", "3-4i"),
        "conjugate of 3 plus 4 i, equals 3 minus 4 i");
    // The result is left empty because Failed puts the error's text in its place.
    row(Failed(ChainLine("6 : ", "0", {}), TapeOutcome::DividedByZero, kDivideByZeroMessage),
        "6, divided by 0, equals Error, can't divide by 0");
    row(Failed(FunctionLine(Key::Square, "1e256", {}), TapeOutcome::FloatingPointError,
               "Error: Floating point overflow"),
        "square of 1 times 10 to the 256, equals Error, Floating point overflow");
    // The operands and the result are rounded to seven digits just as on a line of their own.
    row(ChainLine("1 : ", "3", "0.33333333333333331"),
        "1, divided by 3, equals 0 point 3 3 3 3 3 3 3");
    row(FunctionLine(Key::Sqrt, "3+4i", "2+i"), "square root of 3 plus 4 i, equals 2 plus i");
    row(FunctionLine(Key::Abs, "3+4i", "5"), "modulus of 3 plus 4 i, equals 5");
    row(FunctionLine(Key::Arg, "-1", "180"), "argument of minus 1, equals 180");
}

void SpokenNumberTest::speaksATapeLine()
{
    QFETCH(TapeLineParts, parts);
    QFETCH(QString, spoken);
    QCOMPARE(SpokenTapeLine(parts.line()), spoken);
}

// Only strings are handled, so no application object is created.
QTEST_APPLESS_MAIN(SpokenNumberTest)
#include "spoken_number_test.moc"

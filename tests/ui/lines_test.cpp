// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The entry and history lines: what they say of their number and of the memory, the marks in
// them, typed and pasted text, and how a text too long for its line shows.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolTip>

#include <algorithm>

#include "ui/calculator/entry_line.h"
#include "ui/calculator/history_line.h"
#include "ui/calculator/readable_line.h"
#include "ui/shared/announcer.h"
#include "ui/words/speech_words.h"
#include "window_fixture.h"

namespace {

// The ways text comes into the entry line from outside.
enum class PasteRoute { CtrlVOnAButton, CtrlVInTheLine, ContextMenu, MiddleButton, Drop };

}  // namespace

// Each private slot is a test that Qt Test runs by itself. A slot whose name ends in _data fills a
// table, and the slot of the same name without the ending runs once per row and fetches the
// columns by name. The tests work the window as a user would, by keys, typed text and events,
// through the helpers of WindowFixture. They then compare what the entry line edResult and the
// history line edCalc hold with what they show, say in a tooltip and describe to a screen reader.
// The helpers declared here open a tooltip, bring in outside text and read the two marks.
class LinesTest : public WindowFixture {
    Q_OBJECT

private slots:
    void entryDescribesItsNumber_data();
    void entryDescribesItsNumber();
    void descriptionFollowsTheKeys();
    void tooltipOfAWideNumberHasItsDigits();
    void noDescriptionWithoutAnAssistiveTechnology();
    void screenReaderReadsEachLineWhole_data();
    void screenReaderReadsEachLineWhole();
    void screenReaderEditsTheEntry();
    void typedEntryIsTheOperand();
    void resultShowsItsStart();
    void typedNumberShowsItsEnd();
    void longTextShowsReadable_data();
    void longTextShowsReadable();
    void aLargerFontFitsTheTextAgain();
    void historyTooltipIsTheWholeChain();
    void historyWithoutTheFocusKeepsTheWholeChain();
    void clickInTheHistoryLandsWhereItPoints_data();
    void clickInTheHistoryLandsWhereItPoints();
    void typedTextThatIsNoNumberIsMarked_data();
    void typedTextThatIsNoNumberIsMarked();
    void markShowsWhoeverWroteTheText_data();
    void markShowsWhoeverWroteTheText();
    void divisionMessageExplainsItself();
    void markGoesWithTheMistake();
    void pastedTextIsCleaned_data();
    void pastedTextIsCleaned();
    void pastedEntryIsTheOperand();
    void memoryMarkShowsTheMemory_data();
    void memoryMarkShowsTheMemory();
    void undoBringsTheMemoryMarkBack();

private:
    // The tooltip of a line as it opens.
    QString tooltip(const char *name = "edResult");
    // A failed check in here returns from paste() alone, so a caller has to ask
    // QTest::currentTestFailed() before it goes on.
    void paste(PasteRoute route, const QString &text);
    // The cast is unchecked: it relies on edResult being an EntryLine.
    bool marked() const { return static_cast<EntryLine *>(line("edResult"))->showsWarning(); }
    // The mark is a label inside the history line and is found by its object name, so renaming
    // that object breaks the memory tests.
    QLabel *memoryMark() const
    {
        return line("edCalc")->findChild<QLabel *>(QStringLiteral("memoryMark"));
    }
};

void LinesTest::entryDescribesItsNumber_data()
{
    // The description is what is heard, with numbers spelled digit by digit after the point; the
    // tip is what is written.
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("tip");
    // A screen reader reads the number from the line: the description adds a short polar line.
    const auto row = [](const char *text, const char *description, const char *tip) {
        // The row's name is also its input: the test types the current data tag, read as Latin-1.
        // Characters beyond that set, such as the angle sign, can stand in the expected texts but
        // not in a row's name.
        QTest::newRow(text) << QString::fromUtf8(description) << QString::fromUtf8(tip);
    };
    // The modulus is the root of 9 + 16, which is 5, and the argument is atan2(4, 3). The spoken
    // form rounds to four significant digits (53.13), the tooltip to ten (53.13010235), and
    // trailing zeros are dropped in both.
    row("3+4i", "modulus 5, argument 53 point 1 3 degrees",
        "3+4i\nModulus 5, argument 53.13010235\u00b0 (0.927295218 rad)");
    row("0.1+0.2i", "modulus 0 point 2 2 3 6, argument 63 point 4 3 degrees",
        "0.1+0.2i\nModulus 0.2236067977, argument 63.43494882\u00b0 (1.107148718 rad)");
    // The real number gets its zero imaginary part written out in the tooltip, and the exponent is
    // spoken as a power of ten.
    row("1e128", "modulus 1 times 10 to the 128, argument 0 degrees",
        "1e128+0i\nModulus 1e128, argument 0\u00b0 (0 rad)");
    // A negative real number lies on the left half of the axis, so its argument is 180 degrees,
    // while the modulus loses the sign.
    row("-1e-300", "modulus 1 times 10 to the minus 300, argument 180 degrees",
        "-1e-300+0i\nModulus 1e-300, argument 180\u00b0 (3.141592654 rad)");
    // A real part's exponent may have a sign.
    row("1e-8", "modulus 1 times 10 to the minus 8, argument 0 degrees",
        "0.00000001+0i\nModulus 1e-8, argument 0\u00b0 (0 rad)");
    // A number without a real part gets 0 for it in the tooltip's first line.
    row("2.5i", "modulus 2 point 5, argument 90 degrees",
        "0+2.5i\nModulus 2.5, argument 90\u00b0 (1.570796327 rad)");
    // The parts stay written out at this size while the modulus, 1e-8 times the root of 5, goes to
    // an exponent: the two lines of the tooltip differ in notation.
    row("0.00000001+0.00000002i",
        "modulus 2 point 2 3 6 times 10 to the minus 8, argument 63 point 4 3 degrees",
        "0.00000001+0.00000002i\nModulus 2.236067977e-8, argument 63.43494882\u00b0 (1.107148718 "
        "rad)");
    row("0.3333333333333333", "modulus 0 point 3 3 3 3, argument 0 degrees",
        "0.3333333333333333+0i\nModulus 0.3333333333, argument 0\u00b0 (0 rad)");
    // Twenty typed digits are more than a double holds. The first line gives the 17 digits of the
    // number kept; the modulus rounds to 1.234567890e19 and drops the last zero.
    row("12345678901234567890", "modulus 1 point 2 3 5 times 10 to the 19, argument 0 degrees",
        "1.2345678901234567e19+0i\nModulus 1.23456789e19, argument 0\u00b0 (0 rad)");
    row("0.000012345678901234567",
        "modulus 1 point 2 3 5 times 10 to the minus 5, argument 0 degrees",
        "1.2345678901234568e-5+0i\nModulus 1.23456789e-5, argument 0\u00b0 (0 rad)");
    // This row and the next one hold the border between the notations: a part of 17 digits is
    // written out, one of 18 digits gets an exponent. The modulus has an exponent in both.
    row("10000000000000000", "modulus 1 times 10 to the 16, argument 0 degrees",
        "10000000000000000+0i\nModulus 1e16, argument 0\u00b0 (0 rad)");
    row("100000000000000000", "modulus 1 times 10 to the 17, argument 0 degrees",
        "1e17+0i\nModulus 1e17, argument 0\u00b0 (0 rad)");
    // The sign of a zero imaginary part survives: atan2(-0, 3) is -0, which the tooltip writes and
    // the spoken form leaves out.
    row("3-0i", "modulus 3, argument 0 degrees", "3-0i\nModulus 3, argument -0\u00b0 (-0 rad)");
    // With a real part of -0 and an imaginary part of +0, atan2 gives pi, hence 180 degrees for a
    // modulus of 0.
    row("-0", "modulus 0, argument 180 degrees",
        "-0+0i\nModulus 0, argument 180\u00b0 (3.141592654 rad)");
    // A number in a common notation is described as the number it becomes.
    row("(3 + 4j)", "modulus 5, argument 53 point 1 3 degrees",
        "3+4i\nModulus 5, argument 53.13010235\u00b0 (0.927295218 rad)");
    // Modulus 1 at 90 degrees has to come out as exactly 0+1i. A plain cosine of pi/2 in doubles
    // would leave a real part of about 6e-17 in the first line.
    row("1<90", "modulus 1, argument 90 degrees",
        "0+1i\nModulus 1, argument 90\u00b0 (1.570796327 rad)");
    // A text that is no number: the tooltip's words, without colons or line breaks, for the
    // screen reader.
    const auto noNumberRow = [](const char *text, const QString &reason) {
        // The second sentence is the same for each mistake, so a row gives only the reason,
        // without its full stop.
        const QString why = reason + QStringLiteral(".\nThe keys that need its value refuse it.");
        QTest::newRow(text) << SpokenSentence(why).replace(QLatin1Char('\n'), QLatin1Char(' '))
                            << why;
    };
    // The reason depends on the mistake: a wrong letter after the digits, a sum, a polar number
    // without its angle and a decimal comma each get their own hint.
    noNumberRow("3+4k", QStringLiteral("Not a number: write i or j"));
    noNumberRow("7 + 1", QStringLiteral("Not a number: use the + key to add"));
    noNumberRow("5<", QStringLiteral("Not a number: an angle is missing: write it after \u2220, "
                                     "as in 5\u222030"));
    // A text that fits none of the special cases gets the general hint with two examples.
    noNumberRow("x+2i", QStringLiteral("Not a number: write numbers like 3.5-2i or 5\u222030"));
    noNumberRow("1,5", QStringLiteral("Not a number: write the decimal point, not a comma"));
    // The largest double is about 1.8e308, so 1e400 is well formed but cannot be held.
    noNumberRow("1e400", QStringLiteral("Not a number: a part is beyond the range of the "
                                        "calculator: write one within about \u00b11.8e308"));
    // The division message has no line about keys that refuse, so it is built apart from the rows
    // above.
    const QString division = QStringLiteral("Division by zero: the calculation was cleared. Any "
                                            "key goes on from 0.");
    // The message is typed in here like the other rows, and the line is expected to explain it by
    // its text alone, without a division having taken place.
    QTest::newRow("Error: Can't divide by 0")
        << SpokenSentence(division).replace(QLatin1Char('\n'), QLatin1Char(' ')) << division;
}

// A screen reader hears the number in words; the tooltip writes it with all its digits.
void LinesTest::entryDescribesItsNumber()
{
    QFETCH(QString, description);
    QFETCH(QString, tip);
    // The description is made only while an assistive technology is assumed, so this has to come
    // before the typing. It is switched off again ahead of the checks because a failing QCOMPARE
    // returns at once and would leave it on for the tests that follow.
    AssumeAnAssistiveTechnology(true);
    type("edResult", QString::fromLatin1(QTest::currentDataTag()));
    AssumeAnAssistiveTechnology(false);
    QCOMPARE(line("edResult")->accessibleDescription(), description);
    // The tooltip does not depend on the assistive technology: it is asked for after that has been
    // switched off.
    QCOMPARE(tooltip(), tip);
}

void LinesTest::descriptionFollowsTheKeys()
{
    AssumeAnAssistiveTechnology(true);
    // The keys enter 2+3i, whose square is 4 - 9 + 12i = -5+12i, with modulus 13 and an argument
    // of about 112.62 degrees.
    click(QStringLiteral("bt2 btImPlus bt3 btSquare"));
    AssumeAnAssistiveTechnology(false);
    QCOMPARE(entry(), QStringLiteral("-5+12i"));
    QVERIFY(line("edResult")
                ->accessibleDescription()
                .startsWith(QStringLiteral("modulus 13, argument 112 point 6 degrees")));
    QVERIFY(tooltip().startsWith(QStringLiteral("-5+12i\nModulus 13,")));
}

// A number too wide for the line shows every digit in its tooltip.
void LinesTest::tooltipOfAWideNumberHasItsDigits()
{
    // Squaring 10 seven times gives 10 to the power of 2^7 = 128. The rounding of the steps leaves
    // a last digit of 3 in the full number, which the ten digits of the modulus hide.
    click(QStringLiteral("bt1 bt0"));
    for (int i = 0; i < 7; ++i)
        click(QStringLiteral("btSquare"));
    QCOMPARE(tooltip(), QStringLiteral("1.0000000000000003e128+0i\nModulus 1e128, argument "
                                       "0\u00b0 (0 rad)"));
}

// The keys pay for no description while nothing could ask for it.
void LinesTest::noDescriptionWithoutAnAssistiveTechnology()
{
    click(QStringLiteral("bt2 btImPlus bt3 btSquare"));
    QCOMPARE(line("edResult")->accessibleDescription(), QString());
    // Taking the focus is when a screen reader would read the line, yet it must not bring a
    // description about either.
    line("edResult")->setFocus();
    QCOMPARE(line("edResult")->accessibleDescription(), QString());
}

void LinesTest::screenReaderReadsEachLineWhole_data()
{
    QTest::addColumn<QString>("lineName");
    QTest::addColumn<QString>("text");
    QTest::newRow("the entry") << QStringLiteral("edResult") << QStringLiteral("-2.5-0.5i");
    // The history's text ends in a blank after the operator, and that blank counts as a character
    // in the checks.
    QTest::newRow("the history") << QStringLiteral("edCalc") << QStringLiteral("3 + 4 x ");
}

// One run of text attributes over the whole line, which Orca otherwise reads without its last
// character; the text, the selection and the characters' places as Qt's own line gives them.
void LinesTest::screenReaderReadsEachLineWhole()
{
    QFETCH(QString, lineName);
    QFETCH(QString, text);
    // Only the entry gets its text by typing. The chain comes from keys, which have to produce
    // just the text the row names; the comparison below makes sure of that.
    if (lineName == QStringLiteral("edResult"))
        type("edResult", text);
    else
        click(QStringLiteral("bt3 btPlus bt4 btMult"));
    QLineEdit *edit = line(qPrintable(lineName));
    QCOMPARE(edit->text(), text);
    // With the focus the line shows its text itself and not a shortened form, so the places of the
    // characters match the text's offsets.
    edit->setFocus();
    edit->selectAll();
    edit->repaint();  // where a line edit's text lies is settled as it paints
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(edit);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QCOMPARE(accessible->text(QAccessible::Value), text);
    QAccessibleTextInterface *reading = accessible->textInterface();
    QVERIFY(reading);
    const int count = static_cast<int>(text.size());
    QCOMPARE(reading->characterCount(), count);
    QCOMPARE(reading->text(0, count), text);
    // Whatever character is asked about, the answer is the same run from 0 to the end. The -1
    // values make sure that a call which leaves the offsets unset fails.
    for (int offset = 0; offset < count; ++offset) {
        int start = -1;
        int end = -1;
        QCOMPARE(reading->attributes(offset, &start, &end), QString());
        QCOMPARE(std::pair(start, end), std::pair(0, count));
    }
    int start = -1;
    int end = -1;
    QCOMPARE(reading->selectionCount(), 1);
    reading->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(0, count));
    // The accessible interface gives places in screen coordinates, so the line's rectangle is
    // mapped to the screen before the comparison.
    const QRect lineRect(edit->mapToGlobal(QPoint(0, 0)), edit->size());
    QVERIFY(lineRect.contains(reading->characterRect(count - 1)));
    QVERIFY(reading->characterRect(0).right() < reading->characterRect(count - 1).left());
    const QRect second = reading->characterRect(1);
    // The point lies a quarter into the second character, in its left half, so both the character
    // hit and the nearest gap between characters give offset 1.
    QCOMPARE(reading->offsetAtPoint(second.topLeft() + QPoint(second.width() / 4, 1)), 1);
}

// As Qt's own line: each change sets the text, which the entry then reads as typed.
void LinesTest::screenReaderEditsTheEntry()
{
    QLineEdit *edit = line("edResult");
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(edit);
    QAccessibleEditableTextInterface *editing = accessible->editableTextInterface();
    QVERIFY(editing);
    // The entry starts as a single 0, and end offsets are exclusive: replacing 0 to 1 swaps that
    // whole text for 12.
    editing->replaceText(0, 1, QStringLiteral("12"));
    QCOMPARE(entry(), QStringLiteral("12"));
    editing->insertText(2, QStringLiteral("+3i"));
    QCOMPARE(entry(), QStringLiteral("12+3i"));
    // Deleting from 0 to 1 takes only the first digit, so 12+3i becomes 2+3i.
    editing->deleteText(0, 1);
    QCOMPARE(entry(), QStringLiteral("2+3i"));
    // The first argument is the number of the selection, the others its range: characters 1 and 2
    // of 2+3i are "+3".
    accessible->textInterface()->setSelection(0, 1, 3);
    QCOMPARE(edit->selectedText(), QStringLiteral("+3"));
    accessible->setText(QAccessible::Value, QStringLiteral("5"));
    QCOMPARE(entry(), QStringLiteral("5"));
    // 5 + 2 = 7 shows that the text set from outside became the operand and did not merely appear
    // in the line.
    click(QStringLiteral("btPlus bt2 btResult"));
    QCOMPARE(entry(), QStringLiteral("7"));
}

QString LinesTest::tooltip(const char *name)
{
    // The help event is sent straight to the line, so no hovering or waiting is needed. The text
    // is read after the event because the line may write its tooltip only as it opens, and the
    // popup is hidden so that it does not stay over the following steps.
    QLineEdit *edit = line(name);
    QHelpEvent event(QEvent::ToolTip, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(edit, &event);
    QToolTip::hideText();
    return edit->toolTip();
}

void LinesTest::typedEntryIsTheOperand()
{
    type("edResult", QStringLiteral("2+3i"));
    // The key has to take 2+3i from the text, as no number key was pressed; its square is -5+12i.
    click(QStringLiteral("btSquare"));
    QCOMPARE(entry(), QStringLiteral("-5+12i"));
}

void LinesTest::resultShowsItsStart()
{
    click(QStringLiteral("bt1 bt0"));
    for (int i = 0; i < 7; ++i)
        click(QStringLiteral("btSquare"));
    // 10 to the 128 is a 1 and 128 more digits: the entry writes them all, where the tooltip uses
    // an exponent.
    QCOMPARE(entry().size(), 129);
    QCOMPARE(line("edResult")->cursorPosition(), 0);  // the leading digits are in view
}

void LinesTest::typedNumberShowsItsEnd()
{
    // Seventy digits are meant to be more than the line can show, so the cursor's place decides
    // which end is seen.
    for (int i = 0; i < 70; ++i)
        click(QStringLiteral("bt7"));
    QCOMPARE(line("edResult")->cursorPosition(), 70);  // what was just typed is in view
    // The operator ends the typing; from then on the number is shown from its leading digits, like
    // a result.
    click(QStringLiteral("btPlus"));
    QCOMPARE(line("edResult")->cursorPosition(), 0);
}

void LinesTest::longTextShowsReadable_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("typed");  // into the entry line first
    QTest::addColumn<QString>("buttons");
    // A fixed width makes the text too long whatever the layout gives the line.
    QTest::addColumn<int>("width");      // of the line; 0 leaves it as laid out
    QTest::addColumn<QString>("shown");  // a pattern, as the digits that fit depend on the font
    const auto row = [](const char *name, const char *line, const char *typed,
                        const QString &buttons, int width, const char *shown) {
        QTest::newRow(name) << QString::fromLatin1(line) << QString::fromLatin1(typed) << buttons
                            << width << QString::fromUtf8(shown);
    };
    row("a text that fits shows as it is", "edResult", "3+4i", QString(), 0, "^3\\+4i$");
    // The square is 9.9e59 + 2e59i, and in doubles the imaginary part comes out as
    // 1.9999999999999999e59, hence the run of nines. The ellipses are optional here because the
    // digits may fit at the width the layout gives.
    row("a complex square shows both parts", "edResult", "1e30+1e29i", QStringLiteral("btSquare"),
        0, "^9\\.90*7?\u2026?e59 \\+ 1\\.9+\u2026?e59i$");
    // At 200 pixels both parts must be shortened, so the ellipses are required, but each keeps its
    // leading digits and its exponent.
    row("narrower, digits give way", "edResult", "1e30+1e29i", QStringLiteral("btSquare"), 200,
        "^9\\.90*\u2026e59 \\+ 1\\.9+\u2026e59i$");
    // In units of 1e90 the cube of -1 + 0.1i is -0.97 + 0.299i, so the parts start with -9.7 and
    // 2.9 and have the exponent 89.
    row("a negative cube", "edResult", "-1e30+1e29i", QStringLiteral("btCube"), 200,
        "^-9\\.7\\d*\u2026e89 \\+ 2\\.9\\d*\u2026e89i$");
    // Inside a number the sign has no blanks around it; the operator at the end of the chain keeps
    // its own.
    row("the history chain", "edCalc", "1e30+1e29i", QStringLiteral("btSquare btPlus"), 200,
        "^9\\.9\\d*\u2026e59\\+1\\.9\\d*\u2026e59i \\+ $");
    // At least four digits have to remain on each side of the ellipsis.
    row("typed digits keep their end in view", "edResult", "", QStringLiteral("bt7 ").repeated(70),
        0, "^7{4,}\u20267{4,}$");
    row("<- on a long result keeps the end and the sign in view", "edResult", "1e30+1e29i",
        QStringLiteral("btSquare btC1"), 0, "^990+\u20260+\\+19+\u20260+i$");
}

// The line shows the readable form while it lacks the focus, the text itself while it has it;
// the text stays whole throughout.
void LinesTest::longTextShowsReadable()
{
    QFETCH(QString, line);
    QFETCH(QString, typed);
    QFETCH(QString, buttons);
    QFETCH(int, width);
    QFETCH(QString, shown);
    // The typed text goes into the entry even for the history row, where the keys then carry it on
    // into the chain.
    if (!typed.isEmpty())
        type("edResult", typed);
    click(buttons);
    // The fetched column hides the fixture's function of the same name, hence this->line().
    auto *edit = static_cast<ReadableLine *>(this->line(line.toLatin1().constData()));
    if (width > 0)
        edit->resize(width, edit->height());
    // The button takes the focus from the line under test, which brings up the readable form.
    button("btResult")->setFocus();
    const QString text = edit->text();
    QVERIFY2(QRegularExpression(shown).match(edit->shownText()).hasMatch(),
             qPrintable(edit->shownText()));
    // Matching the pattern is not enough: the shortened text also has to fit, measured with the
    // line's own font.
    QVERIFY(edit->fontMetrics().horizontalAdvance(edit->shownText()) < edit->width());
    edit->setFocus();
    QCOMPARE(edit->shownText(), text);
    // Gaining and losing the focus again must not put the shortened form into the text.
    button("btResult")->setFocus();
    QCOMPARE(edit->text(), text);
}

void LinesTest::aLargerFontFitsTheTextAgain()
{
    type("edResult", QStringLiteral("123456789012345678901234567890"));
    button("btResult")->setFocus();
    auto *edit = static_cast<ReadableLine *>(line("edResult"));
    // This is the starting condition: thirty digits fit at the usual size, so a later difference
    // comes from the font alone.
    QCOMPARE(edit->shownText(), edit->text());
    QFont larger = edit->font();
    larger.setPixelSize(60);
    // Neither the text nor the width nor the focus changes here, so the line has to fit its text
    // anew on the font change itself.
    edit->setFont(larger);
    QVERIFY2(edit->shownText() != edit->text(), qPrintable(edit->shownText()));
    QVERIFY(edit->fontMetrics().horizontalAdvance(edit->shownText()) < edit->width());
}

void LinesTest::historyTooltipIsTheWholeChain()
{
    // An empty chain has no tooltip.
    QCOMPARE(tooltip("edCalc"), QString());
    type("edResult", QStringLiteral("1e30+1e29i"));
    click(QStringLiteral("btSquare btPlus bt2 btMult"));
    // The square is shown with all its digits here, although the line itself may shorten them, and
    // the last operator keeps its trailing blank.
    QCOMPARE(tooltip("edCalc"),
             QStringLiteral("9.9000000000000007e59+1.9999999999999999e59i + 2 x "));
}

// Without the focus the line lays out nothing of a long chain; whatever reads the text,
// by its place too, still finds it whole.
void LinesTest::historyWithoutTheFocusKeepsTheWholeChain()
{
    auto *history = static_cast<HistoryLine *>(line("edCalc"));
    // Each "1 + " is four characters, so the chain is 160 long, too much for the line to show.
    const QString chain = QStringLiteral("1 + ").repeated(40);
    click(QStringLiteral("bt1 btPlus ").repeated(40));
    QCOMPARE(history->text(), chain);
    QVERIFY(!history->laidOut());
    // The start of the chain gives way to the ellipsis, and the latest steps remain in view.
    QVERIFY(history->shownText().startsWith(QStringLiteral("\u2026 ")));
    QCOMPARE(tooltip("edCalc"), chain);

    AssumeAnAssistiveTechnology(true);
    // The assumption is made before a key is pressed, and the layout is checked after it: with a
    // screen reader about, the chain has to be laid out even without the focus.
    click(QStringLiteral("bt1 btPlus"));
    QVERIFY(history->laidOut());
    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(history);
    QCOMPARE(spoken->text(QAccessible::Value), chain + QStringLiteral("1 + "));
    // 160 characters and the four of the new step.
    QCOMPARE(spoken->textInterface()->characterCount(), chain.size() + 4);
    QCOMPARE(spoken->text(QAccessible::Description), chain + QStringLiteral("1 + "));
    AssumeAnAssistiveTechnology(false);
    click(QStringLiteral("bt1 btPlus"));
    QVERIFY(!history->laidOut());

    // A drag over the line needs the places of the characters to show where the text would land,
    // so entering lays the chain out and leaving gives that up again. The event holds only a
    // pointer to the mime data, which therefore has to live as long as the event is in use.
    QMimeData dragged;
    dragged.setText(QStringLiteral("2"));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(history, &enter);
    QVERIFY(history->laidOut());
    QDragLeaveEvent leave;
    QApplication::sendEvent(history, &leave);
    QVERIFY(!history->laidOut());

    // The focus lays the chain out too, and copying must then give the whole chain without an
    // ellipsis.
    history->setFocus();
    QVERIFY(history->laidOut());
    QCOMPARE(history->shownText(), history->text());
    history->selectAll();
    history->copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), chain + QStringLiteral("1 + 1 + "));
    // Moving to the end without marking drops the selection; otherwise the typed 2 would replace
    // the whole chain.
    history->end(false);
    QTest::keyClicks(history, QStringLiteral("2"));
    QCOMPARE(history->text(), chain + QStringLiteral("1 + 1 + 2"));
    // Losing the focus gives up the layout but has to keep what was typed into the chain.
    button("btResult")->setFocus();
    QVERIFY(!history->laidOut());
    QCOMPARE(history->text(), chain + QStringLiteral("1 + 1 + 2"));
}

void LinesTest::clickInTheHistoryLandsWhereItPoints_data()
{
    QTest::addColumn<int>("character");  // clicked on its left edge
    QTest::newRow("the first") << 0;
    // In "12 + 3 + " the characters before the 3 are 1, 2, a blank, the plus and a blank, so it
    // stands at offset 5.
    QTest::newRow("the 3") << 5;
}

// The chain fits and stands at the right end of the line: a click that gives the line the
// focus puts the cursor before the character under the mouse.
void LinesTest::clickInTheHistoryLandsWhereItPoints()
{
    QFETCH(int, character);
    QLineEdit *history = line("edCalc");
    click(QStringLiteral("bt1 bt2 btPlus bt3 btPlus"));
    // The focus has to be elsewhere first, so that the click both gives it to the line and places
    // the cursor.
    button("btResult")->setFocus();
    const QString chain = history->text();
    QCOMPARE(chain, QStringLiteral("12 + 3 + "));
    const QFontMetrics metrics = history->fontMetrics();
    // The chain's right edge is taken as 2 pixels inside the contents of the line; a change of the
    // line's margins has to be followed here.
    const int textEnd = history->contentsRect().right() - 2;
    // From the right end back by the whole chain's width, then forward by the width of the text
    // before the character, and one pixel more to land inside it and not on its edge.
    const int at = textEnd - metrics.horizontalAdvance(chain) +
                   metrics.horizontalAdvance(chain.left(character)) + 1;
    QTest::mouseClick(history, Qt::LeftButton, Qt::NoModifier, QPoint(at, history->height() / 2));
    QVERIFY(history->hasFocus());
    QCOMPARE(history->cursorPosition(), character);
}

void LinesTest::typedTextThatIsNoNumberIsMarked_data()
{
    QTest::addColumn<QString>("typed");
    // The last text has a character beyond Latin-1, so the input is kept in a column as UTF-8 and
    // not read back from the row's name.
    for (const char *garbage : {"3 + 4k", "7+1", "1,5", "((3+4i))", "1e999", "5\u2220"})
        QTest::newRow(garbage) << QString::fromUtf8(garbage);
}

void LinesTest::typedTextThatIsNoNumberIsMarked()
{
    QFETCH(QString, typed);
    // The mark must be absent beforehand, or the check after the typing would prove nothing.
    QVERIFY(!marked());
    type("edResult", typed);
    QVERIFY(marked());
    QVERIFY(tooltip().startsWith(QStringLiteral("Not a number")));
}

void LinesTest::markShowsWhoeverWroteTheText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("buttons");
    QTest::addColumn<bool>("undo");  // Ctrl+Z after the buttons
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("marked");
    const auto row = [](const char *name, const char *typed, const char *buttons, bool undo,
                        const char *entry, bool marked) {
        QTest::newRow(name) << QString::fromLatin1(typed) << QString::fromLatin1(buttons) << undo
                            << QString::fromLatin1(entry) << marked;
    };
    row("digits after 1e308 leave the range", "1e308", "bt1 bt0", false, "1e3080", true);
    // Without its i the text -5+12 reads as a sum of two real numbers, which the entry does not
    // accept as one number.
    row("<- takes the i of a complex result", "2+3i", "btPlus btSquare btC1", false, "-5+12", true);
    row("a key that needs the value refuses a mistake", "3+4k", "btSquare", false, "3+4k", true);
    // The refused key leaves no step of its own to undo, so a single Ctrl+Z goes back past the
    // typing to 0.
    row("undo then takes back the typing", "3+4k", "btSquare", true, "0", false);
    row("a key that writes a number takes the mark away", "3+4k", "btCE", false, "0", false);
    // The square of 3+4i is 9 - 16 + 24i = -7+24i.
    row("a key reads a typed j as i", "3+4j", "btSquare", false, "-7+24i", false);
    // Undo restores the text as typed, with its j, and not the number the key read from it.
    row("undo brings the typed j back, no mistake", "3+4j", "btSquare", true, "3+4j", false);
}

void LinesTest::markShowsWhoeverWroteTheText()
{
    QFETCH(QString, typed);
    QFETCH(QString, buttons);
    QFETCH(bool, undo);
    QFETCH(QString, entry);
    QFETCH(bool, marked);
    if (!typed.isEmpty())
        type("edResult", typed);
    click(buttons);
    // Ctrl+Z goes to a button, so it is the calculator's undo that answers and not the one a line
    // edit has of its own.
    if (undo)
        QTest::keyClick(button("btResult"), Qt::Key_Z, Qt::ControlModifier);
    // The fetched columns hide the functions entry() and marked(), hence this->.
    QCOMPARE(this->entry(), entry);
    QCOMPARE(this->marked(), marked);
    if (marked)
        QVERIFY(tooltip().startsWith(QStringLiteral("Not a number")));
}

// The program's own message blames nobody.
void LinesTest::divisionMessageExplainsItself()
{
    click(QStringLiteral("bt1 btDiv bt0 btResult"));
    QCOMPARE(entry(), QStringLiteral("Error: Can't divide by 0"));
    // The message is no number either, but the mark is kept for texts the user got wrong.
    QVERIFY(!marked());
    QCOMPARE(tooltip(),
             QStringLiteral("Division by zero: the calculation was cleared. Any key goes "
                            "on from 0."));
}

void LinesTest::markGoesWithTheMistake()
{
    // The mistake is typed anew before each way out of it: a number, an empty line and a key that
    // rewrites the entry.
    type("edResult", QStringLiteral("3+4k"));
    type("edResult", QStringLiteral("3+4i"));  // a number again
    QVERIFY(!marked());
    type("edResult", QStringLiteral("3+4k"));
    type("edResult", QString());  // an empty line is no mistake
    QVERIFY(!marked());
    type("edResult", QStringLiteral("3+4k"));
    click(QStringLiteral("btCE"));  // a key rewrites the line
    QVERIFY(!marked());
    QCOMPARE(entry(), QStringLiteral("0"));
    // A result of 100 stands in the entry before the mistake is typed, so a key that fell back on
    // the earlier value would show up as a changed text.
    click(QStringLiteral("bt1 bt0 btSquare"));
    type("edResult", QStringLiteral("3+4k"));
    click(QStringLiteral("btSquare"));  // refused: the mistake stays, and so does its mark
    QCOMPARE(entry(), QStringLiteral("3+4k"));
    QVERIFY(marked());
}

void LinesTest::pastedTextIsCleaned_data()
{
    // The route is stored as an int and turned back into a PasteRoute by the test.
    QTest::addColumn<int>("route");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("marked");
    // clang-format off
    const struct {
        const char *name;
        // What the other program hands over, with its blanks, tabs and line breaks.
        QString clipboard;
        const char *entry;
        // A paste that is no number is still put in, and marked, so that it can be corrected in
        // the line.
        bool marked;
    } cases[] = {
        {"blanks go, j and parentheses stay", QStringLiteral(" (3 + 4j)\n"), "(3+4j)", false},
        {"Unicode minus and tabs", QStringLiteral("\u22122.5\t-\ti"), "\u22122.5-i", false},
        {"a comma stays", QStringLiteral("1,5"), "1,5", true},
        {"two pairs of parentheses, as ambrel-keys reads them", QStringLiteral("((2))"), "((2))", true},
        {"polar", QStringLiteral("5\u222030\u00b0"), "5\u222030\u00b0", false},
        {"polar with <, on an axis", QStringLiteral("2<-90"), "2<-90", false},
        {"as Python prints it", QStringLiteral("(6.123233995736766e-17-1j)"),
         "(6.123233995736766e-17-1j)", false},
        {"as MATLAB prints it", QStringLiteral("   3.0000 + 4.0000i\n"), "3.0000+4.0000i", false},
        {"a sum is no number", QStringLiteral("7 + 1"), "7+1", true},
    };
    // Nine texts by five routes make 45 rows, so a difference between the routes shows up under
    // the row's own name.
    const struct {
        const char *name;
        PasteRoute route;
    } routes[] = {
        {"Ctrl+V on a button", PasteRoute::CtrlVOnAButton},
        {"Ctrl+V in the entry line", PasteRoute::CtrlVInTheLine},
        {"the context menu", PasteRoute::ContextMenu},
        {"the middle button", PasteRoute::MiddleButton},
        {"a drop", PasteRoute::Drop},
    };
    // clang-format on
    for (const auto &r : routes)
        for (const auto &c : cases)
            QTest::addRow("%s: %s", r.name, c.name)
                << int(r.route) << c.clipboard << QString::fromUtf8(c.entry) << c.marked;
}

// Every route puts the text in as it came, without blanks, and replaces the whole entry,
// here a shown 5.
void LinesTest::pastedTextIsCleaned()
{
    QFETCH(int, route);
    QFETCH(QString, clipboard);
    QFETCH(QString, entry);
    QFETCH(bool, marked);
    // Middle-button pasting takes the selection, which platforms such as Windows do not have;
    // QSKIP returns from the test for this row.
    if (PasteRoute(route) == PasteRoute::MiddleButton &&
        !QGuiApplication::clipboard()->supportsSelection())
        QSKIP("This platform has no selection to paste with the middle button");
    // With 5 already in the entry, a paste that inserted instead of replacing would leave that
    // digit in the result.
    click(QStringLiteral("bt5"));
    paste(PasteRoute(route), clipboard);
    // The checks inside paste() end only that function, so without this the test would go on to
    // compare an entry that was never filled.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(this->entry(), entry);
    QCOMPARE(this->marked(), marked);
}

void LinesTest::paste(PasteRoute route, const QString &text)
{
    QLineEdit *edResult = line("edResult");
    // The middle of the line is a point that a click, the menu and a drop can all use.
    const QPoint inTheLine(edResult->width() / 2, edResult->height() / 2);
    switch (route) {
    case PasteRoute::CtrlVOnAButton:
    case PasteRoute::CtrlVInTheLine: {
        QGuiApplication::clipboard()->setText(text);
        // Both Ctrl+V routes expect the same result, whichever widget has the focus. The cast
        // gives the two pointers a common type, which the conditional operator needs.
        QWidget *target = route == PasteRoute::CtrlVOnAButton
                              ? static_cast<QWidget *>(button("btResult"))
                              : edResult;
        target->setFocus();
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        break;
    }
    case PasteRoute::ContextMenu: {
        // The clipboard is filled before the menu opens: an action that is disabled for want of
        // text would do nothing when triggered.
        QGuiApplication::clipboard()->setText(text);
        // The event is sent directly and has to return with the menu still open. A menu that ran
        // its own event loop would hold the test here.
        QContextMenuEvent event(QContextMenuEvent::Mouse, inTheLine,
                                edResult->mapToGlobal(inTheLine));
        QApplication::sendEvent(edResult, &event);
        auto *menu = edResult->findChild<QMenu *>();
        QVERIFY(menu);
        const QList<QAction *> items = menu->actions();
        // Only the start of the item's text is compared, as a shortcut may follow the word; the
        // ampersand marks the mnemonic letter.
        const auto paste = std::ranges::find_if(items, [](const QAction *item) {
            return item->text().startsWith(QStringLiteral("&Paste"));
        });
        QVERIFY(paste != items.end());
        (*paste)->trigger();
        // The menu is closed by hand because triggering the action in code does not do so.
        menu->close();
        break;
    }
    case PasteRoute::MiddleButton:
        // The selection is a clipboard of its own, apart from the one Ctrl+V uses.
        QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
        QTest::mouseClick(edResult, Qt::MiddleButton, {}, inTheLine);
        break;
    case PasteRoute::Drop: {
        QMimeData dragged;
        dragged.setText(text);
        // Qt hands a drop to the widget that accepted the drag's entry.
        QDragEnterEvent enter(inTheLine, Qt::CopyAction, &dragged, Qt::LeftButton, {});
        QApplication::sendEvent(edResult, &enter);
        QDropEvent drop(inTheLine, Qt::CopyAction, &dragged, Qt::LeftButton, {});
        QApplication::sendEvent(edResult, &drop);
        // An ignored drop would leave the entry as it was, and this tells that case from a wrongly
        // cleaned text.
        QVERIFY(drop.isAccepted());
        break;
    }
    }
}

void LinesTest::pastedEntryIsTheOperand()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("1+i"));
    button("btResult")->setFocus();
    QTest::keyClick(button("btResult"), Qt::Key_V, Qt::ControlModifier);
    // The square of 1+i is 1 - 1 + 2i; the entry leaves the zero real part out and shows 2i.
    click(QStringLiteral("btSquare"));
    QCOMPARE(entry(), QStringLiteral("2i"));
}

void LinesTest::memoryMarkShowsTheMemory_data()
{
    QTest::addColumn<QString>("buttons");
    QTest::addColumn<QString>("memory");  // empty: no mark
    QTest::addColumn<QString>("mrTooltip");
    QTest::addColumn<QString>("spokenMemory");  // the history line's description
    // One memory is expected in three wordings: the mark's tooltip, the line added to the tooltip
    // of the MR key, and the spoken description.
    const auto row = [](const char *name, const char *buttons, const char *memory,
                        const char *mrTooltip, const char *spokenMemory) {
        QTest::newRow(name) << QString::fromLatin1(buttons) << QString::fromLatin1(memory)
                            << QString::fromLatin1(mrTooltip) << QString::fromLatin1(spokenMemory);
    };
    row("no mark at first", "", "", "Recall the memory (Ctrl+R)", "");
    row("MS stores 3+4i", "bt3 btImPlus bt4 btMS", "Memory: 3+4i",
        "Recall the memory (Ctrl+R)\nMemory: 3+4i", "memory 3 plus 4 i");
    // CA clears the calculation but must keep the memory: 3+4i less 3+4i is 0, and a memory of 0
    // shows no mark. Had CA emptied the memory, M- would leave a number other than 0 and the mark
    // would show.
    row("M- of the same number leaves 0", "bt3 btImPlus bt4 btMS btCA bt3 btImPlus bt4 btMMinus",
        "", "Recall the memory (Ctrl+R)", "");
    row("M+ adds to 0", "bt2 btMPlus", "Memory: 2", "Recall the memory (Ctrl+R)\nMemory: 2",
        "memory 2");
    // 2 - 5 = -3: the memory is the number subtracted from, and the sign is spoken as a word.
    row("M- subtracts", "bt2 btMPlus btCA bt5 btMMinus", "Memory: -3",
        "Recall the memory (Ctrl+R)\nMemory: -3", "memory minus 3");
    row("MC clears", "bt2 btMS btMC", "", "Recall the memory (Ctrl+R)", "");
}

void LinesTest::memoryMarkShowsTheMemory()
{
    QFETCH(QString, buttons);
    QFETCH(QString, memory);
    QFETCH(QString, mrTooltip);
    QFETCH(QString, spokenMemory);
    click(buttons);
    // isVisible() is true only while the window is shown as well, so this also relies on the
    // fixture showing it.
    QCOMPARE(memoryMark()->isVisible(), !memory.isEmpty());
    QCOMPARE(memoryMark()->toolTip(), memory);
    // The memory is described on the history line because the mark sits in it.
    QCOMPARE(line("edCalc")->accessibleDescription(), spokenMemory);
    QCOMPARE(hoverTip(button("btMR")), mrTooltip);
}

void LinesTest::undoBringsTheMemoryMarkBack()
{
    click(QStringLiteral("bt2 btMS btMC"));
    button("btResult")->setFocus();
    // One undo takes back only the last key, MC, so the 2 that MS stored is there again together
    // with its mark.
    QTest::keyClick(button("btResult"), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(memoryMark()->isVisible());
    QCOMPARE(memoryMark()->toolTip(), QStringLiteral("Memory: 2"));
}

// The macro supplies main() with an application object and runs the slots. The moc output is
// included below it because the class with Q_OBJECT is defined in a source file and not in a
// header.
QTEST_MAIN(LinesTest)
#include "lines_test.moc"

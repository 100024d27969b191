// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The calculator window in everyday use: what its lines say, the marks in them, the keyboard,
// where the windows open, and the colours of a dark palette.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "ui/calculator/entry_line.h"
#include "ui/window_placement.h"
#include "window_fixture.h"

// Drives the calculator and help windows by button names, keystrokes and menu actions, then
// compares the text, tooltips, accessible data, focus, geometry and colours they report. Many
// tests loop over a table of cases against the same window, so what one row leaves behind is still
// there for the next; rows that need a clean start press btCA or rewrite the entry through type().
// The number itself is read back with entry(), the warning with marked(). Where an effect arrives
// through the event loop, the check polls or waits for the window to be exposed first.
class EverydayWindowTest : public WindowFixture {
    Q_OBJECT

private slots:
    void entryDescribesItsNumber();
    void descriptionFollowsTheKeys();
    void longResultsShowTheirStart();
    void typedTextThatIsNoNumberIsMarked();
    void pastedTextIsCleaned();
    void memoryMarkShowsTheMemory();
    void everyKeyboardKeyPressesItsButton();
    void tooltipsNameTheKeys();
    void screenReaderPressIsNeverLost();
    void linesAreNamed();
    void helpIsAWindowToScreenReaders();
    void enterInALineLeavesTheResultSelected();
    void frameIsExact();
    void placementFitsTheScreen();
    void windowsOpenInsideTheScreen();
    void helpComesBackWhenMinimised();
    void helpAnswersEscapeAndReturn();
    void darkPaletteReachesPanelAndBackground();

private:
    void type(const char *lineName, const QString &text);
    // The cast is unchecked: edResult has to be an EntryLine.
    bool marked() const { return static_cast<EntryLine *>(line("edResult"))->showsWarning(); }
};

// Replaces a line's text by typing, as a user does.
void EverydayWindowTest::type(const char *lineName, const QString &text)
{
    QLineEdit *edit = line(lineName);
    edit->setFocus();
    edit->selectAll();
    // Key events count as the user's own edit, which setText() would not: QLineEdit emits
    // textEdited only for the former. With an empty text the line simply stays empty.
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Types each number and expects its two parts in exponent form, then modulus and argument: 3+4i
// gives sqrt(9 + 16) = 5 and atan2(4, 3) = 53.13 degrees. Text that is no number gets the reason
// and the value it is read as. In 1e-200i the minus starts the imaginary part, so 1e is a real
// part that counts as 0 and -200i remains.
void EverydayWindowTest::entryDescribesItsNumber()
{
    const char *const polarOfMinusZero = "Modulus 0, argument 180\u00b0 (3.141592654 rad)";
    // clang-format off
    const struct {
        const char *typed;
        const char *description;
    } cases[] = {
        {"3+4i", "3e0 + 4e0i\nModulus 5, argument 53.13010235\u00b0 (0.927295218 rad)"},
        {"1e128", "1e128 + 0e0i\nModulus 1e128, argument 0\u00b0 (0 rad)"},
        {"-1e-300", "-1e-300 + 0e0i\nModulus 1e-300, argument 180\u00b0 (3.141592654 rad)"},
        {"2.5i", "0e0 + 2.5e0i\nModulus 2.5, argument 90\u00b0 (1.570796327 rad)"},
        {"0.00000001+0.00000002i",
         "1e-8 + 2e-8i\nModulus 2.236067977e-8, argument 63.43494882\u00b0 (1.107148718 rad)"},
        {"3-0i", "3e0 - 0e0i\nModulus 3, argument -0\u00b0 (-0 rad)"},
        {"3+4j", "Not a number: a part that is no number counts as 0. Write numbers like "
                 "3.5-2i, without blanks.\nIt reads as 0."},
        {"1,5", "Not a number: a part that is no number counts as 0. Write numbers like "
                "3.5-2i, without blanks. The decimal separator is the point, not the comma.\n"
                "It reads as 0."},
        {"1e-200i", "Not a number: a part that is no number counts as 0. Write numbers like "
                    "3.5-2i, without blanks.\nIt reads as -200i."},
        {"1e400", "Not a number: a part beyond the range of the calculator (about 1.8e308) "
                  "counts as 0.\nIt reads as 0."},
    };
    // clang-format on
    for (const auto &c : cases) {
        type("edResult", QString::fromLatin1(c.typed));
        // The degree sign is outside ASCII and stands in the literal as UTF-8, so the description
        // is decoded differently from the typed text.
        QCOMPARE(line("edResult")->toolTip(), QString::fromUtf8(c.description));
        QCOMPARE(line("edResult")->accessibleDescription(), QString::fromUtf8(c.description));
    }
    // The sign of zero survives typing: the real part is -0, and atan2(0, -0) is pi, hence 180
    // degrees at modulus 0.
    type("edResult", QStringLiteral("-0"));
    QVERIFY(line("edResult")->toolTip().startsWith(QStringLiteral("-0e0 + 0e0i\n")));
    QVERIFY(line("edResult")->toolTip().endsWith(QString::fromUtf8(polarOfMinusZero)));
}

void EverydayWindowTest::descriptionFollowsTheKeys()
{
    // (2+3i) squared is 4 - 9 + 12i = -5+12i, with modulus sqrt(25 + 144) = 13. The description
    // has to follow a result the calculator wrote, not only typed text.
    click(QStringLiteral("bt2 btImPlus bt3 btSquare"));
    QCOMPARE(entry(), QStringLiteral("-5+12i"));
    QVERIFY(line("edResult")->toolTip().startsWith(QStringLiteral("-5e0 + 1.2e1i\nModulus 13,")));
    QCOMPARE(line("edResult")->accessibleDescription(), line("edResult")->toolTip());
}

void EverydayWindowTest::longResultsShowTheirStart()
{
    click(QStringLiteral("bt1 bt0"));
    for (int i = 0; i < 7; ++i)
        click(QStringLiteral("btSquare"));
    // Seven squarings raise 10 to the power 2^7 = 128. The entry writes that out without an
    // exponent, as a 1 and 128 zeros.
    QCOMPARE(entry().size(), 129);
    QCOMPARE(line("edResult")->cursorPosition(), 0);  // the leading digits are in view

    click(QStringLiteral("btCA"));
    for (int i = 0; i < 70; ++i)
        click(QStringLiteral("bt7"));
    QCOMPARE(line("edResult")->cursorPosition(), 70);  // what was just typed is in view
    // The operator ends the typing, so the same 70 digits are now shown from their start, as a
    // result is.
    click(QStringLiteral("btPlus"));
    QCOMPARE(line("edResult")->cursorPosition(), 0);
}

// The mark follows the text at once, in both directions: it appears with each malformed entry and
// goes when the text is a number again, is empty or is rewritten by a key. 1e999 is well formed
// but beyond the range of a double, and is marked too.
void EverydayWindowTest::typedTextThatIsNoNumberIsMarked()
{
    QVERIFY(!marked());
    for (const char *garbage : {"3 + 4i", "3+4j", "1,5", "(3+4i)", "1e999"}) {
        type("edResult", QString::fromLatin1(garbage));
        QVERIFY2(marked(), garbage);
        QVERIFY(line("edResult")->toolTip().startsWith(QStringLiteral("Not a number")));
    }
    type("edResult", QStringLiteral("3+4i"));  // a number again
    QVERIFY(!marked());
    type("edResult", QString());  // an empty line is no mistake
    QVERIFY(!marked());
    type("edResult", QStringLiteral("3+4j"));
    click(QStringLiteral("btCE"));  // a key rewrites the line
    QVERIFY(!marked());
    QCOMPARE(entry(), QStringLiteral("0"));
    click(QStringLiteral("bt1 bt0 btSquare"));  // the engine reads typed text as before
    // The entry held 100 before this. Were the typed text ignored, the square would be 10000; 3+4j
    // is read as 0, so the answer is 0.
    type("edResult", QStringLiteral("3+4j"));
    click(QStringLiteral("btSquare"));
    QCOMPARE(entry(), QStringLiteral("0"));
}

// Cleaning drops blanks, tabs and line ends, one enclosing pair of parentheses, and turns j into i
// and the Unicode minus into a hyphen. What is still no number after that is kept and marked
// rather than refused: ((2)) loses its outer pair only and stays as (2), and the comma in 1,5 is
// not turned into a point.
void EverydayWindowTest::pastedTextIsCleaned()
{
    // clang-format off
    const struct {
        QString clipboard;
        const char *entry;
        bool marked;
    } cases[] = {
        {QStringLiteral(" (3 + 4j)\n"), "3+4i", false},
        {QStringLiteral("\u22122.5\t-\ti"), "-2.5-i", false},
        {QStringLiteral("1,5"), "1,5", true},
        {QStringLiteral("((2))"), "(2)", true},
    };
    // clang-format on
    for (const auto &c : cases) {
        QGuiApplication::clipboard()->setText(c.clipboard);
        // With the focus on a button, Ctrl+V does not go to the line first, so this tests the
        // window's own paste. It has to replace whatever the row before left in the entry.
        button("btResult")->setFocus();
        QTest::keyClick(button("btResult"), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(entry(), QString::fromLatin1(c.entry));
        QCOMPARE(marked(), c.marked);

        // The line's own paste, into a line the user emptied.
        type("edResult", QString());
        QTest::keyClick(line("edResult"), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(entry(), QString::fromLatin1(c.entry));
        QCOMPARE(marked(), c.marked);
    }
}

// The steps build on each other, because btCA leaves the memory alone: 3+4i is stored, then
// subtracted to give 0, then 2 is added, and taking away 5 leaves -3. A memory of zero shows no
// mark, just like a cleared one.
void EverydayWindowTest::memoryMarkShowsTheMemory()
{
    auto *mark = line("edCalc")->findChild<QLabel *>(QStringLiteral("memoryMark"));
    QVERIFY(mark && !mark->isVisible());
    // Read while the memory is empty, so that the steps can tell the button's plain tooltip from
    // the one with the memory's value on a second line.
    const QString mrTip = button("btMR")->toolTip();
    // clang-format off
    const struct {
        const char *buttons;
        const char *memory;  // nullptr: no mark
    } steps[] = {
        {"bt3 btImPlus bt4 btMS", "Memory: 3+4i"},
        {"btCA bt3 btImPlus bt4 btMMinus", nullptr},
        {"btCA bt2 btMPlus", "Memory: 2"},
        {"btCA bt5 btMMinus", "Memory: -3"},
        {"btMC", nullptr},
    };
    // clang-format on
    for (const auto &step : steps) {
        click(QString::fromLatin1(step.buttons));
        QCOMPARE(mark->isVisible(), step.memory != nullptr);
        const QString memory = step.memory ? QString::fromLatin1(step.memory) : QString();
        // The texts must go empty together with the mark, or a screen reader would go on
        // announcing a memory that is gone.
        QCOMPARE(mark->toolTip(), memory);
        QCOMPARE(line("edCalc")->accessibleDescription(), memory);
        QCOMPARE(button("btMR")->toolTip(),
                 step.memory ? mrTip + QLatin1Char('\n') + memory : mrTip);
    }
    // A QLineEdit with the focus would take Ctrl+Z as undo of its own text; from a button it
    // reaches the calculator's undo. The last step was btMC, so the -3 comes back, and the mark
    // with it.
    button("btResult")->setFocus();
    QTest::keyClick(button("btResult"), Qt::Key_Z, Qt::ControlModifier);  // undo MC
    QVERIFY(mark->isVisible());
}

// Sends each key to a focused button and counts clicks on the button it should press. Exactly one
// is required, so a key handled twice fails as well as one that is lost.
void EverydayWindowTest::everyKeyboardKeyPressesItsButton()
{
    // clang-format off
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char *button;
    } keys[] = {
        {Qt::Key_0, {}, "bt0"}, {Qt::Key_1, {}, "bt1"}, {Qt::Key_2, {}, "bt2"},
        {Qt::Key_3, {}, "bt3"}, {Qt::Key_4, {}, "bt4"}, {Qt::Key_5, {}, "bt5"},
        {Qt::Key_6, {}, "bt6"}, {Qt::Key_7, {}, "bt7"}, {Qt::Key_8, {}, "bt8"},
        {Qt::Key_9, Qt::KeypadModifier, "bt9"},
        {Qt::Key_Period, {}, "btDS"}, {Qt::Key_Comma, {}, "btDS"},
        {Qt::Key_F9, {}, "btSgn"},
        {Qt::Key_I, {}, "btImPlus"}, {Qt::Key_J, {}, "btImPlus"},
        {Qt::Key_I, Qt::ShiftModifier, "btImMinus"}, {Qt::Key_J, Qt::ShiftModifier, "btImMinus"},
        {Qt::Key_Backspace, {}, "btC1"}, {Qt::Key_Delete, {}, "btCE"},
        {Qt::Key_Escape, {}, "btCA"},
        {Qt::Key_Plus, Qt::ShiftModifier, "btPlus"}, {Qt::Key_Minus, {}, "btMinus"},
        {Qt::Key_Asterisk, {}, "btMult"}, {Qt::Key_X, {}, "btMult"},
        {Qt::Key_Slash, {}, "btDiv"}, {Qt::Key_Colon, Qt::ShiftModifier, "btDiv"},
        {Qt::Key_Return, {}, "btResult"}, {Qt::Key_Enter, Qt::KeypadModifier, "btResult"},
        {Qt::Key_Equal, {}, "btResult"},
        {Qt::Key_Q, {}, "btSquare"}, {Qt::Key_NumberSign, Qt::ShiftModifier, "btCube"},
        {Qt::Key_R, {}, "btInverse"}, {Qt::Key_AsciiTilde, Qt::ShiftModifier, "btConjugate"},
        {Qt::Key_M, Qt::ControlModifier, "btMS"}, {Qt::Key_R, Qt::ControlModifier, "btMR"},
        {Qt::Key_P, Qt::ControlModifier, "btMPlus"}, {Qt::Key_Q, Qt::ControlModifier, "btMMinus"},
        {Qt::Key_L, Qt::ControlModifier, "btMC"},
    };
    // clang-format on
    QSet<QString> reached;
    for (const auto &k : keys) {
        QSignalSpy clicked(button(k.button), &QPushButton::clicked);
        // Set again for each key, so that all of them start from the same widget wherever the
        // previous press left the focus.
        button("btResult")->setFocus();
        QTest::keyClick(button("btResult"), k.key, k.modifiers);
        QVERIFY2(clicked.count() == 1, k.button);
        reached << QString::fromLatin1(k.button);
    }
    // Several keys share a button, such as * and X for btMult. The set counts distinct buttons, so
    // dropping the last key of a button from the table is noticed.
    QCOMPARE(reached.size(), 31);
    for (const QKeyCombination none : {QKeyCombination(Qt::AltModifier, Qt::Key_1),
                                       QKeyCombination(Qt::ControlModifier, Qt::Key_7)}) {
        // Starting from 0 makes a digit visible if Alt+1 or Ctrl+7 were wrongly taken as the plain
        // key.
        click(QStringLiteral("btCA"));
        QTest::keyClick(button("btResult"), none.key(), none.keyboardModifiers());
        QCOMPARE(entry(), QStringLiteral("0"));
    }
}

void EverydayWindowTest::tooltipsNameTheKeys()
{
    const struct {
        const char *button;
        const char *tooltip;
    } tips[] = {
        {"btSquare", "Square (Q)"},
        {"btMult", "Multiply (* or X)"},
        {"btResult", "Result (Return, Enter or =)"},
        {"btImMinus", "Start a negative imaginary part (Shift+I or Shift+J)"},
        {"btMS", "Store the number in the memory (Ctrl+M)"},
        {"bt7", "Digit 7 (7)"},
    };
    for (const auto &t : tips)
        QCOMPARE(button(t.button)->toolTip(), QString::fromLatin1(t.tooltip));
    // The table above checks a few texts exactly; this loop holds every button in the window to
    // the pattern of ending with its keys in parentheses. A new button without a key in its
    // tooltip fails here, and objectName() says which.
    for (QPushButton *b : calculator_->findChildren<QPushButton *>()) {
        QVERIFY2(b->toolTip().endsWith(QLatin1Char(')')), qPrintable(b->objectName()));
        QCOMPARE(b->accessibleDescription(), b->toolTip());
    }
}

// Qt's own Press action clicks only after 100 ms and drops a second press within them.
void EverydayWindowTest::screenReaderPressIsNeverLost()
{
    QAccessibleInterface *one = QAccessible::queryAccessibleInterface(button("bt1"));
    QVERIFY(one && one->actionInterface());
    QCOMPARE(one->role(), QAccessible::Button);
    QCOMPARE(one->text(QAccessible::Name), QStringLiteral("1"));
    QCOMPARE(one->text(QAccessible::Description), QStringLiteral("Digit 1 (1)"));
    // Both presses are sent without returning to the event loop in between, the case in which the
    // second could be dropped. The check polls for 11, so a press may also be carried out later.
    one->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    one->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(entry(), QStringLiteral("11"));
    QCOMPARE(
        one->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
        QStringList{QStringLiteral("1")});
}

void EverydayWindowTest::linesAreNamed()
{
    QCOMPARE(line("edCalc")->accessibleName(), QStringLiteral("History"));
    QCOMPARE(line("edResult")->accessibleName(), QStringLiteral("Entry"));
    QCOMPARE(button("btSquare")->accessibleName(), QStringLiteral("square"));
}

void EverydayWindowTest::helpIsAWindowToScreenReaders()
{
    QAccessibleInterface *help = QAccessible::queryAccessibleInterface(help_.get());
    QCOMPARE(help->role(), QAccessible::Window);
    QCOMPARE(help->text(QAccessible::Name), QStringLiteral("Ambrel Help"));
}

// Return has to work alike from both lines: the 3 is always typed into edResult, then the focus
// moves to the line under test. 2 + 3 gives 5, and the focus ends in edResult in either case.
void EverydayWindowTest::enterInALineLeavesTheResultSelected()
{
    for (const char *name : {"edResult", "edCalc"}) {
        click(QStringLiteral("btCA bt2 btPlus"));
        type("edResult", QStringLiteral("3"));
        line(name)->setFocus();
        QTest::keyClick(line(name), Qt::Key_Return);
        QCOMPARE(entry(), QStringLiteral("5"));
        QCOMPARE(line("edResult")->selectedText(), QStringLiteral("5"));
        QCOMPARE(QApplication::focusWidget(), line("edResult"));
        // The 5 is selected, so the 7 takes its place instead of being added to it.
        QTest::keyClicks(line("edResult"), QStringLiteral("7"));
        QCOMPARE(entry(), QStringLiteral("7"));
    }
}

void EverydayWindowTest::frameIsExact()
{
    QCOMPARE(calculator_->size(), QSize(489, 576));
    QCOMPARE(calculator_->menuBar()->height(), 25);
    // The menu bar's 25 pixels and the 551 below it make up the window's height of 576.
    QCOMPARE(calculator_->centralWidget()->geometry(), QRect(0, 25, 489, 551));
}

// Tests the placement arithmetic alone, without a window. A place that fits is kept; otherwise the
// frame moves left and up just far enough. On 853 x 682 the calculator lands at 853 - 489 = 364
// and 682 - 600 = 82. A frame larger than the screen keeps its top-left corner inside, so on a
// height of 512 the y is 0, not -88.
void EverydayWindowTest::placementFitsTheScreen()
{
    const QRect screen(0, 0, 1280, 1024);
    const QRect rightScreen(1280, 0, 1920, 1080);
    const QSize calculator(489, 600);
    const QSize help(1117, 530);
    // clang-format off
    const struct {
        QPoint preferred;
        QSize frame;
        QRect available;
        QPoint placed;
    } cases[] = {
        {{617, 90}, calculator, screen, {617, 90}},                 // fits
        {{249, 143}, help, screen, {163, 143}},                    // 82 px too far right
        {{617, 90}, calculator, QRect(0, 0, 853, 682), {364, 82}},  // 1280 x 1024 at 1.5
        {{617, 90}, calculator, QRect(0, 0, 640, 512), {151, 0}},   // at 2: taller than the screen
        {{249, 143}, help, QRect(0, 0, 640, 512), {0, 0}},          // larger: top-left inside
        {{617, 90}, calculator, QRect(0, 30, 1280, 994), {617, 90}},  // a panel at the top
        {{1300, 90}, calculator, rightScreen, {1300, 90}},          // a second screen
    };
    // clang-format on
    for (const auto &c : cases)
        QCOMPARE(FitOnScreen(c.preferred, c.frame, c.available), c.placed);
}

// The offscreen platform's screen (800 x 600) is smaller than both windows' places.
void EverydayWindowTest::windowsOpenInsideTheScreen()
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // A precondition of the test: on a screen 1106 or more pixels wide the calculator would fit at
    // x = 617, and nothing would have to move.
    QVERIFY(available.width() < 617 + 489);
    QVERIFY(available.contains(calculator_->frameGeometry()));
    action("mHelpHelp")->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(help_.get()));
    // The expected place is computed from the frame the window really has, which depends on the
    // platform, so it is read only after the window is exposed.
    QCOMPARE(help_->frameGeometry().topLeft(),
             FitOnScreen({249, 143}, help_->frameGeometry().size(), available));
}

// The menu entry is a toggle with one exception: a minimised window is brought back, not hidden.
// Qt reports a minimised window as visible, so isVisible() alone cannot tell the two cases apart.
void EverydayWindowTest::helpComesBackWhenMinimised()
{
    action("mHelpHelp")->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(help_.get()));
    help_->showMinimized();
    // The window system may confirm the new state later, and the menu must not be triggered before
    // it has.
    QTRY_VERIFY(help_->isMinimized());
    action("mHelpHelp")->trigger();
    QVERIFY(help_->isVisible());
    QVERIFY(!help_->isMinimized());
    action("mHelpHelp")->trigger();  // on the screen now: the menu hides it
    QVERIFY(!help_->isVisible());
}

// Each key has to leave the window hidden, because the next round opens it with the same toggle.
void EverydayWindowTest::helpAnswersEscapeAndReturn()
{
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        action("mHelpHelp")->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(help_.get()));
        // The key goes to the child that has the focus inside the help window, as a real keystroke
        // would, so it has to close the window from there.
        QTest::keyClick(help_->focusWidget(), key);
        QVERIFY(!help_->isVisible());
    }
}

void EverydayWindowTest::darkPaletteReachesPanelAndBackground()
{
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    dark.setColor(QPalette::Window, QColor(45, 45, 48));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    // Reads both colours afresh on each call, which lets the comparisons below poll until the
    // palette change has reached the widgets.
    const auto colours = [this] {
        return std::pair{calculator_->centralWidget()->palette().color(QPalette::Window),
                         calculator_->findChild<QWidget *>(QStringLiteral("Shape1"))
                             ->palette()
                             .color(QPalette::Window)};
    };
    QApplication::setPalette(dark);
    // In the dark palette the background takes the Window colour and the panel Shape1 the Base
    // colour.
    QTRY_COMPARE(colours(), std::pair(QColor(45, 45, 48), QColor(30, 30, 30)));
    // The palette belongs to the whole application, so it is put back for the tests that follow.
    // This also checks the way back, to the fixed grey of 200 and white.
    QApplication::setPalette(light);
    QTRY_COMPARE(colours(), std::pair(QColor(200, 200, 200), QColor(Qt::white)));
}

QTEST_MAIN(EverydayWindowTest)
#include "everyday_window_test.moc"

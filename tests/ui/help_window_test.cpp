// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The help window on a large screen: how Help > Help shows and hides it, its keys, its layout
// and its text.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOption>
#include <QTest>
#include <QTextBlock>

#include "window_fixture.h"

// Opens and closes the help window from the calculator's menu and compares its visibility, focus,
// geometry, scrolling and text with fixed values. Tests that need it on the screen mostly go
// through showHelp(), which picks a menu item that toggles, so the window has to be hidden at that
// moment. They then reach the text box and the Close button by object name through memo() and
// closeButton(). A slot ending in _data supplies rows, and Qt Test runs the slot of the same name
// without the suffix once for each. What holds before the first showing, such as the empty text,
// has to be checked before showHelp().
class HelpWindowTest : public WindowFixture {
    Q_OBJECT

public:
    // QTEST_MAIN calls this before it constructs the application object, early enough to settle
    // the screen. At 1920 x 1080 the full 1111 x 501 window fits.
    static void initMain() { UseAnOffscreenScreen({1920, 1080}, "1"); }

private slots:
    void menuToggles();
    void menuHidesItWhenCovered();
    void menuRestoresItWhenMinimised();
    void closeOnlyHides_data();
    void closeOnlyHides();
    void layout();
    void smallerItKeepsCloseInView_data();
    void smallerItKeepsCloseInView();
    void refusesMaximise();
    void textIsATabStopBeforeClose();
    void focusFrameShowsFromTheStart();
    void keysMoveThroughTheText_data();
    void keysMoveThroughTheText();
    void headingKeysGoFromSectionToSection_data();
    void headingKeysGoFromSectionToSection();
    void textIsSelectableByKeyboard();
    void textIsMadeOnFirstShowing();
    void isAWindowToScreenReaders();
    void textHasItsSections();
    void keyboardSectionListsTheKeyboardTable();
    void reopensAtTheTop();
    void functionsAndCommandsHaveTheirLines_data();
    void functionsAndCommandsHaveTheirLines();

private:
    void showHelp();
    QPlainTextEdit *memo() const
    {
        return help_->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
    }
    QPushButton *closeButton() const
    {
        return help_->findChild<QPushButton *>(QStringLiteral("btClose"));
    }
};

// Call it with the window hidden, since the same menu item hides a visible one. A failed QVERIFY
// returns from this helper alone: the test is marked failed, but its next lines still run.
void HelpWindowTest::showHelp()
{
    choose("mHelpHelp");
    QVERIFY(QTest::qWaitForWindowExposed(help_.get()));
}

void HelpWindowTest::menuToggles()
{
    QVERIFY(!help_->isVisible());
    showHelp();
    // Asks the window for its own focus child, which does not depend on the window being the
    // active one.
    QCOMPARE(help_->focusWidget(), memo());
    click(QStringLiteral("bt8"));  // the calculator stays usable
    QCOMPARE(entry(), QStringLiteral("8"));
    choose("mHelpHelp");
    QVERIFY(!help_->isVisible());
    choose("mHelpHelp");
    QVERIFY(help_->isVisible());
}

// Qt counts a window behind another as visible, so the menu item hides it instead of bringing it
// forward. The tape's menu item differs here, as the help text itself says.
void HelpWindowTest::menuHidesItWhenCovered()
{
    showHelp();
    calculator_->raise();
    calculator_->activateWindow();
    choose("mHelpHelp");
    QVERIFY(!help_->isVisible());
}

void HelpWindowTest::menuRestoresItWhenMinimised()
{
    showHelp();
    help_->showMinimized();
    // The window system may report the new state later, through the event loop, so the check is
    // repeated until it holds.
    QTRY_VERIFY(help_->isMinimized());
    choose("mHelpHelp");
    QVERIFY(help_->isVisible());
    // This is the check that proves the restoring: isVisible() is true for a minimised window as
    // well.
    QVERIFY(!help_->isMinimized());
    choose("mHelpHelp");  // on the screen now: the menu hides it
    QVERIFY(!help_->isVisible());
}

void HelpWindowTest::closeOnlyHides_data()
{
    QTest::addColumn<QString>("how");
    // Each string is both the row's name and the value that closeOnlyHides() compares. The last
    // one matches none of its comparisons and so reaches the final else, which calls close().
    for (const char *how : {"Close clicked", "Escape", "Return", "Enter",
                            "a close request from elsewhere, as a window manager sends"})
        QTest::newRow(how) << QString::fromLatin1(how);
}

void HelpWindowTest::closeOnlyHides()
{
    QFETCH(QString, how);
    showHelp();
    if (how == QLatin1String("Close clicked"))
        QTest::mouseClick(closeButton(), Qt::LeftButton);
    else if (how == QLatin1String("Escape"))
        QTest::keyClick(help_->focusWidget(), Qt::Key_Escape);
    else if (how == QLatin1String("Return"))
        QTest::keyClick(help_->focusWidget(), Qt::Key_Return);
    else if (how == QLatin1String("Enter"))
        QTest::keyClick(help_->focusWidget(), Qt::Key_Enter);
    else
        QVERIFY(help_->close());
    QVERIFY(!help_->isVisible());
    QVERIFY(calculator_->isVisible());
    // With this attribute off, Qt leaves the help window out when it decides whether the last
    // window has closed, so an open help window does not keep the program running after the
    // calculator.
    QVERIFY(!help_->testAttribute(Qt::WA_QuitOnClose));
    // The same object has to come back, so closing may hide it but not delete it.
    choose("mHelpHelp");
    QVERIFY(help_->isVisible());
}

void HelpWindowTest::layout()
{
    // Title, size and flags are read before any showing; the font is read after show(), because it
    // is set by the first showing.
    QCOMPARE(help_->windowTitle(), QStringLiteral("Ambrel Help"));
    QCOMPARE(help_->size(), QSize(1111, 501));
    const Qt::WindowFlags flags = help_->windowFlags();
    QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                       Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint)));
    QVERIFY(memo() && closeButton());
    help_->show();
    // Asked for more room than the layout has, the children keep their places for 1111 x 501: the
    // text box ends at 9 + 1092 = 1101, and so does Close, at 1007 + 94.
    help_->resize(1400, 800);
    QCOMPARE(memo()->geometry(), QRect(9, 10, 1092, 438));
    QCOMPARE(closeButton()->geometry(), QRect(1007, 464, 94, 31));
    QCOMPARE(closeButton()->text(), QStringLiteral("Close"));
    QVERIFY(memo()->isReadOnly());
    QCOMPARE(memo()->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(memo()->accessibleName(), QStringLiteral("Help text"));
    // family() gives the family asked for, even where the system substitutes another. The
    // Monospace hint checked next guides that substitution towards a fixed-width font, which the
    // columns of the keyboard table need.
    QCOMPARE(memo()->font().family(), QStringLiteral("Consolas"));
    QCOMPARE(memo()->font().styleHint(), QFont::Monospace);
    QCOMPARE(memo()->font().pixelSize(), 15);
    QCOMPARE(memo()->wordWrapMode(), QTextOption::WordWrap);
    QCOMPARE(memo()->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
}

// Smaller than its layout, as on a small screen or shrunk by the user, the text box and Close
// follow the right and bottom edges; Close stays whole inside the window.
void HelpWindowTest::smallerItKeepsCloseInView_data()
{
    // The expected places follow from the difference to 1111 x 501. At width 956, 155 less, the
    // text box narrows from 1092 to 937 and Close moves from 1007 to 852. At height 400, 101 less,
    // the text box goes from 438 to 337 and Close from 464 to 363.
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("memo");
    QTest::addColumn<QRect>("close");
    QTest::newRow("narrower: 956 x 501, as at scale 2 on 1920 x 1080")
        << QSize(956, 501) << QRect(9, 10, 937, 438) << QRect(852, 464, 94, 31);
    QTest::newRow("lower: 1111 x 400")
        << QSize(1111, 400) << QRect(9, 10, 1092, 337) << QRect(1007, 363, 94, 31);
    // The row asks for 100 x 100 but expects the layout of 240 x 160, as the window stops at its
    // minimum size: 1092 - 871 = 221 wide and 438 - 341 = 97 high.
    QTest::newRow("both, to the least it takes: 240 x 160")
        << QSize(100, 100) << QRect(9, 10, 221, 97) << QRect(136, 123, 94, 31);
}

void HelpWindowTest::smallerItKeepsCloseInView()
{
    QFETCH(QSize, size);
    QFETCH(QRect, memo);
    QFETCH(QRect, close);
    showHelp();
    help_->resize(size);
    // The fetched rectangle named memo hides the method of that name, hence this->.
    QCOMPARE(this->memo()->geometry(), memo);
    QCOMPARE(closeButton()->geometry(), close);
    QVERIFY(help_->rect().contains(closeButton()->geometry()));
}

void HelpWindowTest::refusesMaximise()
{
    showHelp();
    help_->showMaximized();
    // Both checks retry, since the maximised state and the size may change back only as the event
    // loop runs.
    QTRY_VERIFY(!help_->isMaximized());
    QTRY_COMPARE(help_->size(), QSize(1111, 501));
}

void HelpWindowTest::textIsATabStopBeforeClose()
{
    showHelp();
    QCOMPARE(QApplication::focusWidget(), memo());
    QTest::keyClick(memo(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), closeButton());
    // The two widgets form a ring: Tab on the last returns to the first, and Backtab on the first
    // goes to the last.
    QTest::keyClick(closeButton(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), memo());
    QTest::keyClick(memo(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), closeButton());
}

// The style draws the focus frame where its option says both.
void HelpWindowTest::focusFrameShowsFromTheStart()
{
    showHelp();
    QStyleOption option;
    // initFrom() fills the option from the widget's present state, as a widget does before it
    // paints. No key has been pressed yet, so the keyboard flag has to be set by the opening
    // itself.
    option.initFrom(memo());
    QVERIFY(option.state & QStyle::State_HasFocus);
    QVERIFY(option.state & QStyle::State_KeyboardFocusChange);
    // The style draws no focus frame of its own for a text box: the text draws it.
    const auto frameEdge = [this] {
        // Samples the leftmost column at half height, where the frame runs. Comparing the colour
        // with and without focus avoids fixing a colour that depends on the palette.
        const QImage image = memo()->grab().toImage();
        return image.pixelColor(0, image.height() / 2);
    };
    const QColor focused = frameEdge();
    closeButton()->setFocus(Qt::TabFocusReason);
    QVERIFY(focused != frameEdge());
}

void HelpWindowTest::keysMoveThroughTheText_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("where");  // the vertical scroll bar: top, between or bottom
    const int down = Qt::Key_Down;
    QTest::newRow("at first, the top") << QList<int>{} << QStringLiteral("top");
    QTest::newRow("Page Down scrolls") << QList<int>{Qt::Key_PageDown} << QStringLiteral("between");
    QTest::newRow("Page Down, Page Up: the top again")
        << QList<int>{Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_PageUp}
        << QStringLiteral("top");
    // Parentheses make a list of 40 presses of Down; braces would make one of two keys, 40 and
    // Down. A box 438 pixels high has room for about 29 lines of 15 pixels, so the caret runs past
    // the last line shown.
    QTest::newRow("the Down arrow past the last line shown scrolls")
        << QList<int>(40, down) << QStringLiteral("between");
    QTest::newRow("End: the bottom") << QList<int>{Qt::Key_End} << QStringLiteral("bottom");
    // The caret moves up a line that is still in view, so nothing scrolls.
    QTest::newRow("End, the Up arrow: still the bottom")
        << QList<int>{Qt::Key_End, Qt::Key_Up} << QStringLiteral("bottom");
    QTest::newRow("End, Home: the top")
        << QList<int>{Qt::Key_End, Qt::Key_Home} << QStringLiteral("top");
}

void HelpWindowTest::keysMoveThroughTheText()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, where);
    showHelp();
    for (const int key : keys)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    const QScrollBar *bar = memo()->verticalScrollBar();
    // Without anything to scroll, value and maximum would both be 0, and the rows that expect the
    // top would pass without proving anything.
    QVERIFY(bar->maximum() > 0);
    const QString at = bar->value() == 0                ? QStringLiteral("top")
                       : bar->value() == bar->maximum() ? QStringLiteral("bottom")
                                                        : QStringLiteral("between");
    QCOMPARE(at, where);
    QCOMPARE(QApplication::focusWidget(), memo());
}

void HelpWindowTest::headingKeysGoFromSectionToSection_data()
{
    QTest::addColumn<QList<QKeyCombination>>("keys");
    QTest::addColumn<QString>("line");  // the caret's line, then at the top of the view
    const QKeyCombination next(Qt::Key_H);
    const QKeyCombination previous(Qt::ShiftModifier, Qt::Key_H);
    QTest::newRow("H: the first heading")
        << QList{next} << QStringLiteral("How to enter a complex number a = x+yi");
    QTest::newRow("H, H: the second")
        << QList{next, next} << QStringLiteral("Digits, decimal separator and sign buttons.");
    QTest::newRow("H, H, Shift+H: the first again")
        << QList{next, next, previous} << QStringLiteral("How to enter a complex number a = x+yi");
    QTest::newRow("Shift+H before the first heading stays")
        << QList{previous} << QStringLiteral("Ambrel is a very simple calculator application,");
    // Key_End is wrapped so that both elements have one type, from which QList deduces its own.
    QTest::newRow("End, Shift+H: the last heading")
        << QList{QKeyCombination(Qt::Key_End), previous} << QStringLiteral("Licence");
    QTest::newRow("from within a section, Shift+H: its own heading")
        << QList{next, next, QKeyCombination(Qt::Key_Down), previous}
        << QStringLiteral("Digits, decimal separator and sign buttons.");
}

void HelpWindowTest::headingKeysGoFromSectionToSection()
{
    QFETCH(QList<QKeyCombination>, keys);
    QFETCH(QString, line);
    showHelp();
    for (const QKeyCombination key : keys)
        QTest::keyClick(memo(), key.key(), key.keyboardModifiers());
    const QTextCursor caret = memo()->textCursor();
    // Compares only the start, because the opening paragraph, where the caret stays if no heading
    // comes before it, is longer than the text in the row.
    QVERIFY(caret.block().text().startsWith(line));
    QVERIFY(!caret.hasSelection());
    // A heading has to arrive within the first line's height of the view. The opening paragraph is
    // no heading and is left out; so is Licence, since a view already scrolled to its end cannot
    // bring the last heading up to the top.
    if (caret.block().blockFormat().headingLevel() > 0 && line != QStringLiteral("Licence"))
        QVERIFY(memo()->cursorRect().top() < memo()->fontMetrics().height());
}

void HelpWindowTest::textIsSelectableByKeyboard()
{
    showHelp();
    QTest::keyClick(memo(), Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier);
    QCOMPARE(memo()->textCursor().selectedText(), QStringLiteral("Ambrel "));
    // The anchor is still at 0, so taking the caret back there leaves an empty selection.
    QTest::keyClick(memo(), Qt::Key_Home, Qt::ShiftModifier);
    QVERIFY(!memo()->textCursor().hasSelection());
    QTest::keyClick(memo(), Qt::Key_End, Qt::ShiftModifier);
    // Sizes are compared, not texts: selectedText() separates paragraphs with U+2029 where
    // toPlainText() has a newline, one character for one.
    QCOMPARE(memo()->textCursor().selectedText().size(), memo()->toPlainText().size());
    QVERIFY(memo()->isReadOnly());
}

// Most programs never show it: its text and font wait for the first showing.
void HelpWindowTest::textIsMadeOnFirstShowing()
{
    QVERIFY(memo()->document()->isEmpty());
    showHelp();
    QVERIFY(memo()->toPlainText().startsWith(QStringLiteral("Ambrel is")));
    QCOMPARE(memo()->font().pixelSize(), 15);
}

void HelpWindowTest::isAWindowToScreenReaders()
{
    // Qt keeps ownership of the interface, so the test does not delete it. The window need not be
    // shown for this.
    QAccessibleInterface *help = QAccessible::queryAccessibleInterface(help_.get());
    QCOMPARE(help->role(), QAccessible::Window);
    QCOMPARE(help->text(QAccessible::Name), QStringLiteral("Ambrel Help"));
}

// Each heading is a block of its own with a heading level, and no line of "=" under it.
void HelpWindowTest::textHasItsSections()
{
    showHelp();
    const QString text = memo()->toPlainText();
    QVERIFY(text.startsWith(QStringLiteral("Ambrel is a very simple calculator application,")));
    // Looks for two signs in a row, because a single = belongs to the text, as in "a = x+yi".
    QVERIFY(!text.contains(QStringLiteral("==")));
    QStringList headings;
    for (QTextBlock block = memo()->document()->begin(); block.isValid(); block = block.next())
        if (block.blockFormat().headingLevel() > 0)
            headings << block.text();
    // Comparing the whole list also fixes the order and catches a heading added or lost.
    QCOMPARE(headings,
             (QStringList{QStringLiteral("How to enter a complex number a = x+yi"),
                          QStringLiteral("Digits, decimal separator and sign buttons."),
                          QStringLiteral("Arithmetic operations buttons:"),
                          QStringLiteral("\"Imaginary\" buttons:"),
                          QStringLiteral("Function buttons:"), QStringLiteral("Functions menu:"),
                          QStringLiteral("Memory buttons:"), QStringLiteral("\"Clear\" buttons:"),
                          QStringLiteral("Keyboard"), QStringLiteral("Licence")}));
}

// Two columns, a button a row, so that a screen reader reads one button and its keys a line, the
// button by its caption and in words.
void HelpWindowTest::keyboardSectionListsTheKeyboardTable()
{
    showHelp();
    const QString text = memo()->toPlainText();
    const QString before = QStringLiteral("Each button's tooltip names its keys.\n");
    // The table is cut out between the sentence before it and the one after it; if either is
    // reworded, the slice changes and the comparison fails.
    const qsizetype start = text.indexOf(before) + before.size();
    const QString list =
        text.mid(start, text.indexOf(QStringLiteral("Letters work with or without Shift")) - start);
    // clang-format off
    QCOMPARE(list, QStringLiteral(
        "  Button                Keys\n"
        "  0 to 9                0 to 9\n"
        "  . (decimal point)     . or ,\n"
        "  +/- (change sign)     F9\n"
        "  +i (plus i)           I or J\n"
        "  -i (minus i)          Shift+I or Shift+J\n"
        "  <- (backspace)        Backspace\n"
        "  CE (clear entry)      Del\n"
        "  CA (clear all)        Esc\n"
        "  + (plus)              +\n"
        "  - (minus)             -\n"
        "  x (multiply)          * or X\n"
        "  : (divide)            / or :\n"
        "  = (equals)            Return, Enter or =\n"
        "  a\u00b2 (square)           Q\n"
        "  a\u00b3 (cube)             #\n"
        "  1/a (inverse)         R\n"
        "  \u0101 (conjugate)         ~\n"
        "  MS (memory store)     Ctrl+M\n"
        "  M+ (memory add)       Ctrl+P\n"
        "  M- (memory subtract)  Ctrl+Q\n"
        "  MR (memory recall)    Ctrl+R\n"
        "  MC (memory clear)     Ctrl+L\n"
        "  \u221aa (square root)      @\n"
        "  |a| (modulus)         |\n"
        "  arg a (argument)      A\n"
        "  \u2220 (angle)             <\n"));
    // clang-format on
}

// Wherever the caret was left, the window opens again at the top.
void HelpWindowTest::reopensAtTheTop()
{
    showHelp();
    QTest::keyClick(memo(), Qt::Key_End);
    // Makes sure that End really scrolled, or the zeros below would say nothing about reopening.
    QVERIFY(memo()->verticalScrollBar()->value() > 0);
    help_->close();
    showHelp();
    // Caret and scroll bar are checked apart, as either can be at the top without the other.
    QCOMPARE(memo()->textCursor().position(), 0);
    QCOMPARE(memo()->verticalScrollBar()->value(), 0);
}

void HelpWindowTest::functionsAndCommandsHaveTheirLines_data()
{
    QTest::addColumn<QString>("line");
    const auto row = [](const char *name, const char *line) {
        QTest::newRow(name) << QString::fromUtf8(line);
    };
    // A closing \n ties the row to the end of its line; rows without it, such as Undo and Paste,
    // let the line go on.
    row("a\u00b2", "  a\u00b2 (square): a x a\n");
    row("\u0101", "  \u0101 (conjugate): x-yi for a = x+yi, so the sign of Im(a) changes\n");
    // Of the two roots of 3+4i, 2+i and -2-i, the rule picks 2+i: its square is 4 - 1 + 4i.
    row("\u221aa", "  \u221aa (square root, key @): the root whose real part is 0 or more: "
                   "\u221a(-4) = 2i, \u221a(3+4i) = 2+i\n");
    row("|a|",
        "  |a| (modulus, key |): \u221a(x\u00b2 + y\u00b2) for a = x+yi, the distance from 0\n");
    // The range leaves out -180 and takes in 180, which is why arg(-1) is 180.
    row("arg a",
        "  arg a (argument, key A): the angle of a from the positive real axis, in the unit "
        "of View > Angles: in degrees above -180 up to 180, arg(-1) = 180, arg(-i) = -90, "
        "arg 0 = 0; in radians above -\u03c0 up to \u03c0\n");
    row("the operand is the shown text",
        "Each reads the number as the entry line shows it, so \u221a of the shown -4 is 2i, "
        "whatever the sign of a zero imaginary part was before");
    row("Undo", "  Edit > Undo (Ctrl+Z): takes back the last step");
    row("Redo", "  Edit > Redo (Ctrl+Shift+Z or Ctrl+Y): does the step taken back again: presses "
                "its key, or puts its text back\n");
    row("Copy", "  Edit > Copy (Ctrl+C): copies the entry line\n");
    row("Paste", "  Edit > Paste (Ctrl+V): replaces the entry line");
    row("Tape", "  View > Tape (Ctrl+T): opens the tape window, brings it forward when it is "
                "behind the calculator, and closes it when it is in front\n");
    row("Help", "  Help > Help (F1): shows and hides this window\n");
    row("About", "  Help > About: shows the version\n");
    row("Exit", "  File > Exit: ends the program\n");
}

void HelpWindowTest::functionsAndCommandsHaveTheirLines()
{
    QFETCH(QString, line);
    showHelp();
    // The message prints the expected line, as a bare failure would show only the expression.
    QVERIFY2(memo()->toPlainText().contains(line), qPrintable(line));
}

// The tests need widgets, so this main creates a QApplication. The .moc is included because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The calculator and help windows, clicked through their real widgets.

#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <optional>
#include <vector>

#include "app/error_box.h"
#include "engine/calculator.h"
#include "engine/keys.h"
#include "engine/text_display.h"
#include "modal_boxes.h"
#include "offscreen_test_main.h"
#include "ui/calculator/calculator.h"
#include "ui/help/help.h"
#include "window_fixture.h"

namespace {

// The keypad as it must look, written out independently of the window's own table.
struct ExpectedButton {
    const char *name;
    // In UTF-8. It is also the name under which FindKey finds the button's key, so a caption
    // changed here changes the key that everyButtonRunsItsKey presses.
    const char *caption;
    // Position and size in pixels, within the central widget.
    QRect geometry;
    // How many presses of Tab lead here from btResult, which has 0 because it holds the focus at
    // the start.
    int tabOrder;
};

// clang-format off
const ExpectedButton kExpectedButtons[] = {
    {"btMC", "MC", {16, 88, 75, 50}, 26},
    {"btMR", "MR", {112, 88, 75, 50}, 29},
    {"btMMinus", "M-", {208, 88, 75, 50}, 30},
    {"btMPlus", "M+", {304, 88, 75, 50}, 27},
    {"btMS", "MS", {400, 88, 75, 50}, 28},
    {"btCA", "CA", {112, 152, 75, 50}, 24},
    {"btCE", "CE", {208, 152, 75, 50}, 23},
    {"btC1", "<-", {304, 152, 75, 50}, 25},
    {"btSquare", "a\u00b2", {16, 224, 75, 50}, 19},
    {"bt1", "1", {112, 224, 75, 50}, 1},
    {"bt2", "2", {208, 224, 75, 50}, 2},
    {"bt3", "3", {304, 224, 75, 50}, 3},
    {"btPlus", "+", {400, 224, 75, 50}, 15},
    {"btCube", "a\u00b3", {16, 288, 75, 50}, 20},
    {"bt4", "4", {112, 288, 75, 50}, 4},
    {"bt5", "5", {208, 288, 75, 50}, 5},
    {"bt6", "6", {304, 288, 75, 50}, 6},
    {"btMinus", "-", {400, 288, 75, 50}, 16},
    {"btInverse", "1/a", {16, 352, 75, 50}, 21},
    {"bt7", "7", {112, 352, 75, 50}, 7},
    {"bt8", "8", {208, 352, 75, 50}, 8},
    {"bt9", "9", {304, 352, 75, 50}, 9},
    {"btMult", "x", {400, 352, 75, 50}, 17},
    {"btConjugate", "\u0101", {16, 416, 75, 50}, 22},
    {"btSgn", "+/-", {112, 416, 75, 50}, 10},
    {"bt0", "0", {208, 416, 75, 50}, 11},
    {"btDS", ".", {304, 416, 75, 50}, 12},
    {"btDiv", ":", {400, 416, 75, 50}, 18},
    {"btImMinus", "-i", {112, 480, 75, 50}, 14},
    {"btImPlus", "+i", {304, 480, 75, 50}, 13},
    {"btResult", "=", {400, 480, 75, 50}, 0},
};
// clang-format on

}  // namespace

// Checks the calculator's look, mouse and keyboard handling, menus and boxes, and the help window,
// each test on windows fresh from the fixture. Expected geometry and captions come from the table
// above, and expected arithmetic from worked results or from a second calculator engine without a
// window. Values are read back through entry() and history(), the text the user sees.
class WindowTest : public WindowFixture {
    Q_OBJECT

private slots:
    void windowProperties();
    void buttonsMatchTheLayout();
    void fieldsAndPanel();
    void tabOrderStartsAtResult();
    void chainThroughTheButtons();
    void typedEntryIsTheOperand();
    void everyButtonRunsItsKey();
    void keysPressTheirButtons();
    void keysOnALineEditIt();
    void copyAndPasteTheEntry();
    void undoAndRedoFromTheKeyboard();
    void menuHasNoShortcuts();
    void exitClosesTheWindow();
    void errorBoxOkKeepsTheState();
    void aboutBox();
    void helpToggles();
    void helpHidesWhenCovered();
    void helpCloseRequestsHide();
    void helpLayout();
};

void WindowTest::windowProperties()
{
    QCOMPARE(calculator_->windowTitle(), QStringLiteral("Ambrel"));
    QCOMPARE(calculator_->centralWidget()->size(), QSize(489, 551));
    const Qt::WindowFlags flags = calculator_->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // The grey needs both parts: a child widget paints its own palette's background only when it
    // fills its background itself.
    QCOMPARE(calculator_->centralWidget()->palette().color(QPalette::Window),
             QColor(200, 200, 200));
    QVERIFY(calculator_->centralWidget()->autoFillBackground());

    // A larger window only shows more background.
    calculator_->resize(700, 800);
    // The button keeps its place and size in a window of 700 x 800, so positions are fixed and
    // don't stretch.
    QCOMPARE(button("btResult")->geometry(), QRect(400, 480, 75, 50));
}

void WindowTest::buttonsMatchTheLayout()
{
    // The loop looks up only the buttons in the table, which has 31 entries; the count catches an
    // extra one in the window.
    QCOMPARE(calculator_->findChildren<QPushButton *>().size(), 31);
    for (const ExpectedButton &expected : kExpectedButtons) {
        QPushButton *b = button(expected.name);
        QCOMPARE(b->text(), QString::fromUtf8(expected.caption));
        QCOMPARE(b->geometry(), expected.geometry);
        QVERIFY(b->font().bold());
        QCOMPARE(b->font().pixelSize(), 17);
        // A default or auto-default button could take Enter for itself.
        QVERIFY(!b->isDefault());
        QVERIFY(!b->autoDefault());
        // Nothing clipped: the caption fits the button.
        QVERIFY(b->fontMetrics().horizontalAdvance(b->text()) < 75 - 8);
    }
    // A caption such as "<-" says little when spoken, so these buttons have a name in words. A
    // digit's caption already serves as its name.
    QCOMPARE(button("btSquare")->accessibleName(), QStringLiteral("square"));
    QCOMPARE(button("btC1")->accessibleName(), QStringLiteral("backspace"));
    QCOMPARE(button("bt7")->accessibleName(), QStringLiteral("7"));
}

void WindowTest::fieldsAndPanel()
{
    struct Field {
        const char *name;
        QRect geometry;
        QString text;
    };
    // At the start the history line is empty and the entry shows 0. Both are lines the user can
    // type into.
    for (const Field &f : {Field{"edCalc", {16, 16, 459, 28}, QString()},
                           Field{"edResult", {16, 48, 459, 28}, QStringLiteral("0")}}) {
        auto *edit = calculator_->findChild<QLineEdit *>(QString::fromLatin1(f.name));
        QVERIFY(edit);
        QCOMPARE(edit->geometry(), f.geometry);
        QCOMPARE(edit->text(), f.text);
        QVERIFY(edit->alignment() & Qt::AlignRight);
        QCOMPARE(edit->font().pixelSize(), 15);
        QVERIFY(!edit->isReadOnly());
    }
    auto *shape = calculator_->findChild<QWidget *>(QStringLiteral("Shape1"));
    QVERIFY(shape);
    // The panel reaches 8 pixels past the digit block on the left and right: the buttons run from
    // 112 to 379, the panel from 104 to 387.
    QCOMPARE(shape->geometry(), QRect(104, 216, 283, 320));
    QCOMPARE(shape->palette().color(QPalette::Window), QColor(Qt::white));
    // Beneath the buttons: a click on a digit reaches the button.
    QCOMPARE(calculator_->centralWidget()->childAt(150, 250), button("bt1"));
}

void WindowTest::tabOrderStartsAtResult()
{
    QCOMPARE(QApplication::focusWidget(), button("btResult"));
    QStringList expected;
    // Sorts the table by tab order, with one pass over it for each position. btResult, at 0, is
    // left out here and added at the end, where Tab comes back round to it after the two lines.
    for (int order = 1; order <= 30; ++order)
        for (const ExpectedButton &b : kExpectedButtons)
            if (b.tabOrder == order)
                expected << QString::fromLatin1(b.name);
    expected << QStringLiteral("edResult") << QStringLiteral("edCalc")
             << QStringLiteral("btResult");
    for (const QString &name : expected) {
        // The key goes to the widget that has the focus at that moment, so each step starts where
        // the last one ended and a wrong stop shows at once.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), name);
    }
}

void WindowTest::chainThroughTheButtons()
{
    const struct {
        const char *buttons;
        const char *entry;
        const char *history;
    } steps[] = {
        {"bt3", "3", ""},         {"btPlus", "3", "3 + "},
        {"bt4", "4", "3 + "},     {"btMult", "7", "3 + 4 x "},
        {"bt5", "5", "3 + 4 x "}, {"btResult", "35", ""},
    };
    for (const auto &step : steps) {
        click(QString::fromLatin1(step.buttons));
        QCOMPARE(entry(), QString::fromLatin1(step.entry));
        QCOMPARE(history(), QString::fromLatin1(step.history));
    }
}

void WindowTest::typedEntryIsTheOperand()
{
    auto *edResult = calculator_->findChild<QLineEdit *>(QStringLiteral("edResult"));
    // The text gets into the line without a calculator button, so the square has to read the line
    // itself: 4 - 9 + 12i = -5+12i.
    edResult->clear();
    QTest::keyClicks(edResult, QStringLiteral("2+3i"));
    click(QStringLiteral("btSquare"));
    QCOMPARE(entry(), QStringLiteral("-5+12i"));
}

// Each button against the same key pressed on an engine of its own, from a state where
// every key shows a different effect: 7 in memory, a chain 1 + pending, 2+3i typed.
void WindowTest::everyButtonRunsItsKey()
{
    // Each pair holds the button to click in the window and the name of the same key for the
    // engine.
    const char *const setup[][2] = {{"bt7", "7"}, {"btMS", "MS"},     {"bt1", "1"}, {"btPlus", "+"},
                                    {"bt2", "2"}, {"btImPlus", "+i"}, {"bt3", "3"}};
    const auto press = [](Calculator &calculator, const char *caption) {
        const std::optional<Key> key = FindKey(caption);
        // Fails with the caption as the message when no key has that name.
        QVERIFY2(key, caption);
        calculator.Press(*key);
    };
    for (const ExpectedButton &expected : kExpectedButtons) {
        // A new window and a new engine for each button, so nothing one key leaves behind can hide
        // or cause a difference in the next. This window is never shown, which is why the loop
        // uses click() and not mouse events.
        calculator_ = std::make_unique<TfCalculator>(ReportError);
        TextDisplay display;
        Calculator reference(display);
        reference.Init();
        for (const auto &[name, caption] : setup) {
            button(name)->click();
            press(reference, caption);
        }
        button(expected.name)->click();
        press(reference, expected.caption);
        QCOMPARE(entry().toStdString(), display.entry);
        QCOMPARE(history().toStdString(), display.history);
        // The memory keys show their effect through MR.
        button("btMR")->click();
        press(reference, "MR");
        QVERIFY2(entry().toStdString() == display.entry, expected.name);
    }
}

void WindowTest::keysPressTheirButtons()
{
    const struct {
        const char *why;
        const char *typed;  // each character a key, as QTest::keyClicks sends it
        Qt::Key special;    // then this key, unless Qt::Key_unknown
        // More characters after the special key, for a case that has to go on typing: in "i and
        // Backspace" the 4 is removed and the 5 takes its place, which gives 3+5i.
        const char *typedAfter;
        // Held with all the keys of the case, the special one included.
        Qt::KeyboardModifiers modifiers;
        const char *entry;
        const char *history;
    } cases[] = {
        {"a chain", "3+4*5", Qt::Key_Return, "", {}, "35", ""},
        {"x, : and /", "8x6:4/", Qt::Key_unknown, "", {}, "12", "8 x 6 : 4 : "},
        {"=", "2+3=", Qt::Key_unknown, "", {}, "5", ""},
        {"the same digit again at once", "1121", Qt::Key_unknown, "", {}, "1121", ""},
        {"point, comma, minus, Enter", "1.5-,5", Qt::Key_Enter, "", {}, "1", ""},
        {"i and Backspace", "3i4", Qt::Key_Backspace, "5", {}, "3+5i", ""},
        {"Delete clears the entry", "2+3", Qt::Key_Delete, "", {}, "0", "2 + "},
        {"Escape clears all", "2+3", Qt::Key_Escape, "", {}, "0", ""},
        {"Escape right after =, its button still shown pressed",
         "2+3=",
         Qt::Key_Escape,
         "",
         {},
         "0",
         ""},
        {"the numeric keypad", "7,5+1", Qt::Key_Enter, "", Qt::KeypadModifier, "8.5", ""},
        {"keys with Ctrl do nothing", "23", Qt::Key_unknown, "", Qt::ControlModifier, "0", ""},
    };
    for (const auto &c : cases) {
        click(QStringLiteral("btCA"));
        // The click on CA may have moved the focus, so it is set again. The keys go to btResult,
        // yet they must press the button each one stands for.
        button("btResult")->setFocus();
        QTest::keyClicks(button("btResult"), QString::fromLatin1(c.typed), c.modifiers);
        if (c.special != Qt::Key_unknown)
            QTest::keyClick(button("btResult"), c.special, c.modifiers);
        QTest::keyClicks(button("btResult"), QString::fromLatin1(c.typedAfter), c.modifiers);
        // Waits for the entry, as a key's effect may come only after the event loop has run. The
        // history is checked once the entry is right.
        QTRY_COMPARE(entry(), QString::fromLatin1(c.entry));
        QVERIFY2(history() == QString::fromLatin1(c.history), c.why);
        // Pressing another button from the keyboard must not move the focus to it.
        QCOMPARE(QApplication::focusWidget(), button("btResult"));
    }
    QTRY_VERIFY(!button("bt1")->isDown());  // the press shows only for a moment
}

void WindowTest::keysOnALineEditIt()
{
    for (const char *name : {"edResult", "edCalc"}) {
        click(QStringLiteral("btCA"));
        auto *line = calculator_->findChild<QLineEdit *>(QString::fromLatin1(name));
        line->setFocus();
        line->clear();
        QTest::keyClicks(line, QStringLiteral("2+3i"));
        // Backspace removes the i. Escape and Delete then leave "2+3" alone: Delete has nothing to
        // its right, and neither may reach the calculator, where they would clear the entry.
        QTest::keyClick(line, Qt::Key_Backspace);
        QTest::keyClick(line, Qt::Key_Escape);
        QTest::keyClick(line, Qt::Key_Delete);
        QCOMPARE(line->text(), QStringLiteral("2+3"));
        QCOMPARE(QApplication::focusWidget(), line);
    }
    auto *edResult = calculator_->findChild<QLineEdit *>(QStringLiteral("edResult"));
    edResult->setFocus();
    edResult->clear();
    QTest::keyClicks(edResult, QStringLiteral("2+3i"));
    // Return is the one key here that goes on to the calculator. The typed text counts as a single
    // number, so = gives it back unchanged and the history stays empty.
    QTest::keyClick(edResult, Qt::Key_Return);  // = reads the typed entry
    QTRY_COMPARE(entry(), QStringLiteral("2+3i"));
    QCOMPARE(history(), QString());
}

void WindowTest::copyAndPasteTheEntry()
{
    click(QStringLiteral("bt4 bt2"));
    button("btResult")->setFocus();
    // The focus is on a button, not in a line, so the window itself has to handle the copy and the
    // paste.
    QTest::keyClick(button("btResult"), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("42"));
    QGuiApplication::clipboard()->setText(QStringLiteral("1+i"));
    QTest::keyClick(button("btResult"), Qt::Key_V, Qt::ControlModifier);
    // The pasted text replaces the 42 and isn't added to it. The square below, (1+i) x (1+i) = 2i,
    // shows that the next key reads it as a number.
    QCOMPARE(entry(), QStringLiteral("1+i"));
    click(QStringLiteral("btSquare"));
    QCOMPARE(entry(), QStringLiteral("2i"));
}

void WindowTest::undoAndRedoFromTheKeyboard()
{
    QPushButton *focus = button("btResult");
    // Leaves an empty memory and a cleared entry, with 4 stored and then "3 + 4" wiped on the way.
    // Each undo below takes back one key, the latest first.
    click(QStringLiteral("bt3 btPlus bt4 btMS btCA btMC"));
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);  // MC
    QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);  // CA
    QCOMPARE(entry(), QStringLiteral("4"));
    QCOMPARE(history(), QStringLiteral("3 + "));
    QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);  // CA again
    QCOMPARE(entry(), QStringLiteral("0"));
    QTest::keyClick(focus, Qt::Key_Y, Qt::ControlModifier);  // MC again
    // The memory isn't on the screen, so MR is used to look at it: 0 here means that MC was really
    // done again. MR is itself a step, and takes an undo of its own below before MC can be undone.
    click(QStringLiteral("btMR"));
    QCOMPARE(entry(), QStringLiteral("0"));
    QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);  // MR
    QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);  // MC
    click(QStringLiteral("btMR"));
    // With MC undone the memory holds the 4 from MS again.
    QCOMPARE(entry(), QStringLiteral("4"));

    // In a line, Ctrl+Z is the line's own undo of typing.
    auto *edResult = calculator_->findChild<QLineEdit *>(QStringLiteral("edResult"));
    edResult->setFocus();
    QTest::keyClicks(edResult, QStringLiteral("7"));
    QTest::keyClick(edResult, Qt::Key_Z, Qt::ControlModifier);
    // The line's undo removes only the typed 7. The calculator's own undo would have taken back
    // MR, and the entry would show 0.
    QCOMPARE(entry(), QStringLiteral("4"));
    QCOMPARE(history(), QString());
}

void WindowTest::menuHasNoShortcuts()
{
    auto *bar = calculator_->findChild<QMenuBar *>(QStringLiteral("mMenu"));
    QVERIFY(bar);
    const auto menu = [this](const char *name) {
        return calculator_->findChild<QMenu *>(QString::fromLatin1(name));
    };
    QCOMPARE(menu("mFile")->title(), QStringLiteral("File"));
    QCOMPARE(menu("mHelp")->title(), QStringLiteral("Help"));
    QCOMPARE(bar->actions().size(), 2);
    // Compares the whole list, so an extra item or a changed order fails as well.
    QCOMPARE(menu("mFile")->actions(), QList<QAction *>{action("mFileExit")});
    QCOMPARE(menu("mHelp")->actions(),
             (QList<QAction *>{action("mHelpHelp"), action("mHelpAbout")}));
    const struct {
        const char *name;
        const char *caption;
    } items[] = {{"mFileExit", "Exit"}, {"mHelpHelp", "Help"}, {"mHelpAbout", "About"}};
    for (const auto &item : items) {
        // The exact caption also rules out an "&" in the text, which Qt would turn into an Alt
        // key.
        QCOMPARE(action(item.name)->text(), QString::fromLatin1(item.caption));
        QVERIFY(action(item.name)->shortcut().isEmpty());
    }
}

void WindowTest::exitClosesTheWindow()
{
    action("mFileExit")->trigger();
    // Exit closes the window but doesn't delete it; the fixture still owns it and destroys it in
    // cleanup().
    QVERIFY(!calculator_->isVisible());
}

void WindowTest::errorBoxOkKeepsTheState()
{
    // Squaring 10 seven times gives 10 to the power 2^7 = 128, a 1 with 128 zeros, hence the 129
    // characters checked below. Its cube would be 10 to the 384, which overflows.
    click(QStringLiteral("bt1 bt0 btSquare btSquare btSquare btSquare btSquare btSquare btSquare"));
    const QString seventhSquare = entry();
    QCOMPARE(seventhSquare.size(), 129);
    // The answer has to be in place before the click, because the box is modal and holds up the
    // click until it is closed.
    boxes_->expect([](QMessageBox *box) {
        QCOMPARE(box->windowTitle(), QApplication::applicationName());
        QCOMPARE(box->text(), QStringLiteral("Floating point overflow.\n\n"
                                             "Press OK to ignore and risk data corruption.\n"
                                             "Press Abort to kill the program."));
        QCOMPARE(box->icon(), QMessageBox::Critical);
        QCOMPARE(box->standardButtons(), QMessageBox::Ok | QMessageBox::Abort);
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::Ok));
        box->button(QMessageBox::Ok)->click();
    });
    click(QStringLiteral("btCube"));
    QVERIFY(boxes_->answered());
    // The key that failed leaves the number as it was. The short sum after it shows that the
    // calculator still works once OK is pressed.
    QCOMPARE(entry(), seventhSquare);
    click(QStringLiteral("btCA bt2 btPlus bt3 btResult"));
    QCOMPARE(entry(), QStringLiteral("5"));
}

void WindowTest::aboutBox()
{
    boxes_->expect([](QMessageBox *box) {
        QCOMPARE(box->windowTitle(), QStringLiteral("About \"Ambrel\""));
        // Only the start of the text is compared, up to the comma after the version.
        QVERIFY(box->text().startsWith(
            QStringLiteral("Basic arithmetic operations with complex numbers.\nVersion 1.1, ")));
        QCOMPARE(box->icon(), QMessageBox::Information);
        QCOMPARE(box->standardButtons(), QMessageBox::Ok);
        box->accept();
    });
    action("mHelpAbout")->trigger();
    QVERIFY(boxes_->answered());
    QCOMPARE(entry(), QStringLiteral("0"));
}

void WindowTest::helpToggles()
{
    QVERIFY(!help_->isVisible());
    action("mHelpHelp")->trigger();
    QVERIFY(help_->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(help_.get()));
    // Asks the help window for its own focus widget, which holds even when that window isn't the
    // active one.
    QCOMPARE(help_->focusWidget(), help_->findChild<QPushButton *>(QStringLiteral("btClose")));
    click(QStringLiteral("bt8"));  // the calculator stays usable
    QCOMPARE(entry(), QStringLiteral("8"));
    action("mHelpHelp")->trigger();
    QVERIFY(!help_->isVisible());
    // The same menu item shows and hides, and a window once hidden can be shown again.
    action("mHelpHelp")->trigger();
    QVERIFY(help_->isVisible());
}

void WindowTest::helpHidesWhenCovered()
{
    action("mHelpHelp")->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(help_.get()));
    // Help stays visible to Qt but now lies behind the active calculator. Choosing the item must
    // still hide it, not bring it to the front.
    calculator_->raise();
    calculator_->activateWindow();
    action("mHelpHelp")->trigger();
    QVERIFY(!help_->isVisible());
}

void WindowTest::helpCloseRequestsHide()
{
    action("mHelpHelp")->trigger();
    QTest::mouseClick(help_->findChild<QPushButton *>(QStringLiteral("btClose")), Qt::LeftButton);
    QVERIFY(!help_->isVisible());
    QVERIFY(calculator_->isVisible());

    action("mHelpHelp")->trigger();
    // close() returns true when the window accepts the request. The window is only hidden by it,
    // since it can be shown again below.
    QVERIFY(help_->close());  // a close request from elsewhere, as a window manager sends
    QVERIFY(!help_->isVisible());
    // Without this attribute the help window doesn't count when Qt decides whether the last window
    // has closed and the application should end.
    QVERIFY(help_->testAttribute(Qt::WA_QuitOnClose) == false);
    action("mHelpHelp")->trigger();
    QVERIFY(help_->isVisible());
}

void WindowTest::helpLayout()
{
    QCOMPARE(help_->windowTitle(), QStringLiteral("Ambrel Help"));
    QCOMPARE(help_->size(), QSize(1111, 501));
    const Qt::WindowFlags flags = help_->windowFlags();
    // The title bar offers no buttons, so the window's own Close button is the visible way out.
    QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                       Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint)));
    auto *memo = help_->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
    auto *close = help_->findChild<QPushButton *>(QStringLiteral("btClose"));
    QVERIFY(memo && close);
    help_->show();
    // Larger than the layout needs: the text and the button must keep their places instead of
    // stretching or moving.
    help_->resize(1400, 800);
    QCOMPARE(memo->geometry(), QRect(9, 10, 1092, 438));
    QCOMPARE(close->geometry(), QRect(1007, 464, 94, 31));
    QCOMPARE(close->text(), QStringLiteral("Close"));
    QVERIFY(memo->isReadOnly());
    // Tab passes the text by, while a click can still be allowed to focus it.
    QVERIFY(!(memo->focusPolicy() & Qt::TabFocus));
    QCOMPARE(memo->font().family(), QStringLiteral("Consolas"));
    // The hint lets Qt choose another fixed-width font where the named family isn't installed.
    QCOMPARE(memo->font().styleHint(), QFont::Monospace);
    QCOMPARE(memo->font().pixelSize(), 15);
    QCOMPARE(memo->wordWrapMode(), QTextOption::WordWrap);
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);

    const QString text = memo->toPlainText();
    QVERIFY(text.startsWith(QStringLiteral("Ambrel is a very simple calculator application,")));
    // Each search starts from the heading found before, so the headings must come in this order. A
    // missing one gives -1, which fails the comparison below. The first must lie beyond 0, where
    // the introduction stands.
    qsizetype at = 0;
    for (const char *heading :
         {"Digits, decimal separator and sign buttons.", "Arithmetic operations buttons:",
          "\"Imaginary\" buttons:", "Function buttons:", "Memory buttons:", "\"Clear\" buttons:"}) {
        const QString line = QString::fromUtf8(heading);
        // A heading counts only with a row of = under it of the same length: "Memory buttons:" has
        // 15 characters and needs 15 signs.
        const QString underlined =
            line + QLatin1Char('\n') + QString(line.size(), QLatin1Char('='));
        const qsizetype found = text.indexOf(underlined, at);
        QVERIFY2(found > at, heading);
        at = found;
    }
}

AMBREL_TEST_MAIN(WindowTest)
#include "window_test.moc"

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The calculator's menu: its items and the keys they show, File > Exit, the Edit items,
// View > Tape, the Functions and Help > About, also as a screen reader chooses them.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTest>

#include <functional>

#include "app/error_box.h"
#include "ui/shared/window_placement.h"
#include "ui/tape/tape_window.h"
#include "version.h"
#include "window_fixture.h"

// Checks the calculator's menu bar by reading its QAction and QMenu objects and by choosing items,
// then comparing the entry, the history, the tape and the windows that follow. Each slot named
// with a _data suffix fills the table for the slot of the same name without it, which runs once
// per row. Items are looked up by object name, so those names are part of what the tests rely on.
// Tests that bring up a modal box first hand its answer to boxes_, whose timer finds the box and
// answers it while the test is still inside the call that opened it or waiting afterwards. The
// screen reader tests go through QAccessible interfaces instead, where an action may take effect
// after the call has returned, so they poll for the result.
class MenuTest : public WindowFixture {
    Q_OBJECT

public:
    // Wide enough for the tape window beside the calculator.
    static void initMain() { UseAnOffscreenScreen({1920, 1080}, "1"); }

private slots:
    void menusHoldTheirItems();
    void itemsComeOnceTheWindowIsShown();
    void aMenuOpenedBeforeThatHoldsItsItems();
    void itemHasItsCaptionAndShowsItsKeys_data();
    void itemHasItsCaptionAndShowsItsKeys();
    void shownKeysTypedIntoALineStayTheLines();
    void shownKeysWorkOnTheMenuBar();
    void exitClosesTheWindow();
    void editItemsWorkTheEntry();
    void functionItemsPressTheirKeys_data();
    void functionItemsPressTheirKeys();
    void screenReaderChoosesAFunction_data();
    void screenReaderChoosesAFunction();
    void screenReaderHearsEachItemOnce();
    void screenReaderFindsAFunctionItemInItsMenu();
    void tapeOpensAndClosesTheTapeWindow();
    void aboutBox();
    void screenReaderAboutReturnsBeforeTheBoxOpens();
    void nothingRunsBehindTheAboutBox_data();
    void nothingRunsBehindTheAboutBox();

private:
    QMenu *menu(const char *name) const
    {
        // findChild() searches at every depth, so a submenu such as mEditCopyAs is found by the
        // same call as the menus on the bar. It gives null when no QMenu has that name.
        return calculator_->findChild<QMenu *>(QString::fromLatin1(name));
    }
};

// Compares whole lists of action pointers, so the order, the number and the identity of the items
// are all fixed: a new item, or a separator, which is an action too, has to be added here as well.
// A submenu stands in its parent's list as its menuAction().
void MenuTest::menusHoldTheirItems()
{
    auto *bar = calculator_->findChild<QMenuBar *>(QStringLiteral("mMenu"));
    QVERIFY(bar);
    // The parentheses round the expected list keep the commas inside its braces from being read as
    // further macro arguments. The File list below holds one item, has no comma and needs none.
    QCOMPARE(bar->actions(),
             (QList<QAction *>{menu("mFile")->menuAction(), menu("mEdit")->menuAction(),
                               menu("mView")->menuAction(), menu("mFunctions")->menuAction(),
                               menu("mHelp")->menuAction()}));
    // The letter after & is the access letter. The five titles use F, E, V, U and H, no two alike,
    // so Alt with one of them names a single menu; Functions takes its u because File has the F.
    QCOMPARE(menu("mFile")->title(), QStringLiteral("&File"));
    QCOMPARE(menu("mEdit")->title(), QStringLiteral("&Edit"));
    QCOMPARE(menu("mView")->title(), QStringLiteral("&View"));
    QCOMPARE(menu("mFunctions")->title(), QStringLiteral("F&unctions"));
    QCOMPARE(menu("mHelp")->title(), QStringLiteral("&Help"));
    QCOMPARE(menu("mFile")->actions(), QList<QAction *>{action("mFileExit")});
    QCOMPARE(menu("mEdit")->actions(),
             (QList<QAction *>{action("mEditUndo"), action("mEditRedo"), action("mEditCopy"),
                               action("mEditPaste"), menu("mEditCopyAs")->menuAction(),
                               action("mEditCopyInTheLastFormat")}));
    QCOMPARE(menu("mEditCopyAs")->title(), QStringLiteral("Copy &as"));
    QCOMPARE(menu("mEditCopyAs")->actions(),
             (QList<QAction *>{action("mEditCopyAsShown"), action("mEditCopyWithJ"),
                               action("mEditCopyPolar")}));
    QCOMPARE(menu("mView")->actions(),
             (QList<QAction *>{action("mViewTape"), menu("mViewFormat")->menuAction(),
                               menu("mViewAngles")->menuAction()}));
    QCOMPARE(menu("mViewFormat")->title(), QStringLiteral("&Format"));
    QCOMPARE(menu("mViewFormat")->actions(),
             (QList<QAction *>{action("mViewFormatFixed"), action("mViewFormatEngineering"),
                               action("mViewFormatPolar")}));
    QCOMPARE(menu("mViewAngles")->title(), QStringLiteral("&Angles"));
    QCOMPARE(menu("mViewAngles")->actions(),
             (QList<QAction *>{action("mViewAnglesDegrees"), action("mViewAnglesRadians")}));
    QCOMPARE(menu("mFunctions")->actions(),
             (QList<QAction *>{action("mFunctionsSqrt"), action("mFunctionsAbs"),
                               action("mFunctionsArg")}));
    QCOMPARE(menu("mHelp")->actions(),
             (QList<QAction *>{action("mHelpHelp"), action("mHelpAbout")}));
}

// The titles are there from the start; the items come after the first paint, once.
void MenuTest::itemsComeOnceTheWindowIsShown()
{
    // A window of the test's own, because it has to be looked at before it is first shown.
    TfCalculator window(ReportError, MakeTapeWindow);
    // Set while the items do not exist yet: the checks below prove that items made later start
    // from the style already in force, with Engineering and Radians ticked.
    window.setNumberStyle({NumberFormat::Engineering, AngleUnit::Radians});
    const auto item = [&window](const char *name) {
        return window.findChild<QAction *>(QString::fromLatin1(name));
    };
    QCOMPARE(window.menuBar()->actions().size(), 5);
    QVERIFY(!item("mFileExit"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Polled, because the window being exposed does not mean that the items have been made yet.
    QTRY_VERIFY(item("mFileExit"));
    QVERIFY(item("mViewFormatEngineering")->isChecked());
    QVERIFY(item("mViewAnglesRadians")->isChecked());
    QCOMPARE(window.findChildren<QAction *>(QStringLiteral("mFileExit")).size(), 1);
    // A further call must add nothing. The items are counted with findChildren(), since
    // findChild() would return the first of two and hide a duplicate.
    window.completeMenus();
    QCOMPARE(window.findChildren<QAction *>(QStringLiteral("mFileExit")).size(), 1);
}

void MenuTest::aMenuOpenedBeforeThatHoldsItsItems()
{
    // This window is never shown, so no first paint can have filled its menus.
    TfCalculator window(ReportError, MakeTapeWindow);
    auto *help = window.findChild<QMenu *>(QStringLiteral("mHelp"));
    help->popup(QPoint(0, 0));
    // Read straight after popup(), which returns without waiting for the menu to close: the two
    // Help items must be there as soon as the menu opens, not after some later event.
    QCOMPARE(help->actions().size(), 2);
    help->close();
}

void MenuTest::itemHasItsCaptionAndShowsItsKeys_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("keys");  // as the menu shows them, the first and the others
    // The row's name is the item's object name, and the test reads it back to find the item, so it
    // cannot be reworded as a mere label. Captions are read as UTF-8 because one holds a root
    // sign; the keys are plain ASCII.
    const auto row = [](const char *item, const char *caption, const char *keys) {
        QTest::newRow(item) << QString::fromUtf8(caption) << QString::fromLatin1(keys);
    };
    row("mFileExit", "E&xit", "");
    row("mEditUndo", "&Undo", "Ctrl+Z");
    row("mEditRedo", "&Redo", "Ctrl+Shift+Z; Ctrl+Y");
    row("mEditCopy", "&Copy", "Ctrl+C");
    row("mEditPaste", "&Paste", "Ctrl+V");
    row("mEditCopyAsShown", "&As shown", "");
    row("mEditCopyWithJ", "With &j", "");
    row("mEditCopyPolar", "&Polar in degrees", "");
    row("mEditCopyInTheLastFormat", "Copy in the &last format", "Ctrl+Shift+C");
    row("mViewTape", "&Tape", "Ctrl+T");
    row("mViewFormatFixed", "&Fixed", "");
    row("mViewFormatEngineering", "&Engineering", "");
    row("mViewFormatPolar", "&Polar", "");
    row("mViewAnglesDegrees", "&Degrees", "");
    row("mViewAnglesRadians", "&Radians", "");
    row("mFunctionsSqrt", "&Square root \u221aa", "@");
    row("mFunctionsAbs", "&Modulus |a|", "|");
    row("mFunctionsArg", "&Argument arg a", "A");
    row("mHelpHelp", "&Help", "F1");
    row("mHelpAbout", "&About", "");
}

void MenuTest::itemHasItsCaptionAndShowsItsKeys()
{
    QFETCH(QString, caption);
    QFETCH(QString, keys);
    QAction *item = action(QTest::currentDataTag());
    QVERIFY(item);
    QCOMPARE(item->text(), caption);
    QStringList shown;
    // The order of shortcuts() counts: the first is the one Qt treats as the main key, so Redo
    // must give "Ctrl+Shift+Z; Ctrl+Y" and not the reverse. An item without keys joins to an empty
    // string. PortableText keeps the names of the keys the same on every platform and in every
    // language.
    for (const QKeySequence &sequence : item->shortcuts())
        shown << sequence.toString(QKeySequence::PortableText);
    QCOMPARE(shown.join(QStringLiteral("; ")), keys);
    // With this context Qt fires the shortcut only while a widget that holds the action has the
    // focus. The default, WindowShortcut, would take the key anywhere in the window, also from a
    // line being edited.
    QCOMPARE(item->shortcutContext(), Qt::WidgetShortcut);
}

// The menu shows the keys, but they work only where the window routes them: in a line,
// Ctrl+Z takes back typing, as without the menu, while Ctrl+T, which edits no text, opens the
// tape and leaves the line as it is.
void MenuTest::shownKeysTypedIntoALineStayTheLines()
{
    click(QStringLiteral("bt4"));
    QLineEdit *edResult = line("edResult");
    edResult->setFocus();
    QTest::keyClicks(edResult, QStringLiteral("7"));
    QTest::keyClick(edResult, Qt::Key_T, Qt::ControlModifier);
    QTRY_VERIFY(tapeWindow() && tapeWindow()->isVisible());
    QCOMPARE(entry(), QStringLiteral("47"));
    // The tape window has just opened and may be the active one, so the calculator is made active
    // and the line focused again before the next key.
    QVERIFY(activate(calculator_.get()));
    edResult->setFocus();
    QTest::keyClick(edResult, Qt::Key_Z, Qt::ControlModifier);
    // The entry was 4 from the button, then 47 with the typed 7. The line's own undo takes back
    // just the 7.
    QCOMPARE(entry(), QStringLiteral("4"));
}

// With the focus on the menu bar, as after Alt, the keys do what its items do, once.
void MenuTest::shownKeysWorkOnTheMenuBar()
{
    type("edResult", QStringLiteral("-4"));
    auto *bar = calculator_->findChild<QMenuBar *>(QStringLiteral("mMenu"));
    bar->setFocus();
    // From -4, @ takes the square root and gives 2i; Ctrl+Z below then brings -4 back.
    QTest::keyClick(bar, Qt::Key_At, Qt::ShiftModifier);
    QTRY_COMPARE(entry(), QStringLiteral("2i"));
    QTest::keyClick(bar, Qt::Key_Z, Qt::ControlModifier);
    QTRY_COMPARE(entry(), QStringLiteral("-4"));
    // Leaves time for a second, deferred run of the same key to show itself. The polled comparison
    // above stops at the first match and would miss it.
    QTest::qWait(20);
    QCOMPARE(entry(), QStringLiteral("-4"));
}

void MenuTest::exitClosesTheWindow()
{
    choose("mFileExit");
    QVERIFY(!calculator_->isVisible());
}

void MenuTest::editItemsWorkTheEntry()
{
    // The steps build on each other: 42 is copied, squared to 1764, undone to 42 and redone to
    // 1764, and then the pasted text replaces it.
    click(QStringLiteral("bt4 bt2"));
    choose("mEditCopy");
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("42"));
    click(QStringLiteral("btSquare"));
    choose("mEditUndo");
    QCOMPARE(entry(), QStringLiteral("42"));
    choose("mEditRedo");
    QCOMPARE(entry(), QStringLiteral("1764"));
    QGuiApplication::clipboard()->setText(QStringLiteral("3 + 4j"));
    choose("mEditPaste");
    // Pasting drops the spaces but keeps the j as it was written.
    QCOMPARE(entry(), QStringLiteral("3+4j"));
}

void MenuTest::functionItemsPressTheirKeys_data()
{
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("tapeLine");
    const auto row = [](const char *item, const char *typed, const char *result,
                        const char *tapeLine) {
        // The typed value is part of the row's name because two rows use mFunctionsSqrt and would
        // otherwise be called the same.
        QTest::addRow("%s of %s", item, typed)
            << QByteArray(item) << QString::fromLatin1(typed) << QString::fromLatin1(result)
            << QString::fromLatin1(tapeLine);
    };
    // The roots are the principal ones: (2+i) squared is 4+4i-1, which is 3+4i. The modulus is the
    // root of 9+16, and the 180 of the last row is an angle in degrees.
    row("mFunctionsSqrt", "-4", "2i", "sqrt(-4) = 2i");
    row("mFunctionsSqrt", "3+4i", "2+i", "sqrt(3+4i) = 2+i");
    row("mFunctionsAbs", "3+4i", "5", "abs(3+4i) = 5");
    row("mFunctionsArg", "-1", "180", "arg(-1) = 180");
}

// As a² does: the result replaces the entry, the next digit starts a new number, and undo
// brings the entry back.
void MenuTest::functionItemsPressTheirKeys()
{
    QFETCH(QByteArray, item);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    QFETCH(QString, tapeLine);
    // Leaves an addition waiting, so that the history check below can show that a function changes
    // the entry alone and neither completes nor drops the "2 + ".
    click(QStringLiteral("bt2 btPlus"));
    type("edResult", typed);
    choose(item.constData());
    QCOMPARE(entry(), result);
    QCOMPARE(history(), QStringLiteral("2 + "));
    choose("mViewTape");
    QVERIFY(tapeWindow());
    // The function ran before this test opened the tape, so its line must have been kept until
    // there was a window to show it.
    QCOMPARE(tapeWindow()->findChild<QListView *>()->model()->index(0, 0).data().toString(),
             tapeLine);
    choose("mEditUndo");
    QCOMPARE(entry(), typed);
    choose(item.constData());
    // The function is chosen again because the undo has put the typed number back. With 2i as the
    // result, the 7 must give 7 and not 2i7.
    click(QStringLiteral("bt7"));
    QCOMPARE(entry(), QStringLiteral("7"));
}

void MenuTest::screenReaderChoosesAFunction_data()
{
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::newRow("Square root of -4") << QByteArray("mFunctionsSqrt") << "-4"
                                       << "2i";
    QTest::newRow("Modulus of 3+4i") << QByteArray("mFunctionsAbs") << "3+4i"
                                     << "5";
    QTest::newRow("Argument of -1") << QByteArray("mFunctionsArg") << "-1"
                                    << "180";
}

void MenuTest::screenReaderChoosesAFunction()
{
    QFETCH(QByteArray, item);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    type("edResult", typed);
    screenReaderChoose(item.constData());
    // Polled, so the test holds whether the item runs inside the accessibility call or from a
    // later event.
    QTRY_COMPARE(entry(), result);
}

// Each item's name and key binding (the accelerator, which the bridges give as the binding)
// as a screen reader walks the menu bar: Qt's own for the commands, and the words alone for
// the Functions items, whose sign a speech engine would read as the same words again.
void MenuTest::screenReaderHearsEachItemOnce()
{
    QStringList heard;
    // A std::function, because the lambda calls itself by name. It lists an item before the items
    // below it, and path carries the names so far, such as "Edit > Copy as > ". A failed QCOMPARE
    // in here leaves just the current call of the lambda, though the test is still marked as
    // failed.
    const std::function<void(QAccessibleInterface *, const QString &)> walk =
        [&](QAccessibleInterface *menu, const QString &path) {
            for (int i = 0; i < menu->childCount(); ++i) {
                QAccessibleInterface *item = menu->child(i);
                QCOMPARE(item->role(), QAccessible::MenuItem);
                const QString name = path + item->text(QAccessible::Name);
                heard << QStringLiteral("%1 (%2)").arg(name, item->text(QAccessible::Accelerator));
                // An item with a submenu has that menu as its child, and the menu's own children
                // are the items, hence the step through child(0).
                if (item->childCount() > 0)
                    walk(item->child(0), name + QStringLiteral(" > "));
            }
        };
    walk(QAccessible::queryAccessibleInterface(
             calculator_->findChild<QMenuBar *>(QStringLiteral("mMenu"))),
         QString());
    // An item without a key of its own gives Alt and its access letter, in the case the caption
    // has it: Alt+x from "E&xit", Alt+a from "Copy &as", Alt+A from "&As shown". Of Redo's two
    // keys just the first is heard.
    QCOMPARE(heard, (QStringList{
                        "File (Alt+F)",
                        "File > Exit (Alt+x)",
                        "Edit (Alt+E)",
                        "Edit > Undo (Ctrl+Z)",
                        "Edit > Redo (Ctrl+Shift+Z)",
                        "Edit > Copy (Ctrl+C)",
                        "Edit > Paste (Ctrl+V)",
                        "Edit > Copy as (Alt+a)",
                        "Edit > Copy as > As shown (Alt+A)",
                        "Edit > Copy as > With j (Alt+j)",
                        "Edit > Copy as > Polar in degrees (Alt+P)",
                        "Edit > Copy in the last format (Ctrl+Shift+C)",
                        "View (Alt+V)",
                        "View > Tape (Ctrl+T)",
                        "View > Format (Alt+F)",
                        "View > Format > Fixed (Alt+F)",
                        "View > Format > Engineering (Alt+E)",
                        "View > Format > Polar (Alt+P)",
                        "View > Angles (Alt+A)",
                        "View > Angles > Degrees (Alt+D)",
                        "View > Angles > Radians (Alt+R)",
                        "Functions (Alt+u)",
                        "Functions > Square root (@)",
                        "Functions > Modulus (|)",
                        "Functions > Argument (A)",
                        "Help (Alt+H)",
                        "Help > Help (F1)",
                        "Help > About (Alt+A)",
                    }));
}

// The menu gives its item in words to a screen reader as its child, as Qt's own items are:
// its place, its rectangle, and focused while it is the menu's active item.
void MenuTest::screenReaderFindsAFunctionItemInItsMenu()
{
    QMenu *functions = menu("mFunctions");
    QAction *modulus = action("mFunctionsAbs");
    QAccessibleInterface *menu = QAccessible::queryAccessibleInterface(functions);
    // Modulus is the second item of Functions, after Square root, so its index is 1 here and in
    // indexOfChild() below.
    QAccessibleInterface *item = menu->child(1);
    QCOMPARE(item->object(), modulus);
    QCOMPARE(item->parent(), menu);
    QCOMPARE(menu->indexOfChild(item), 1);
    // The item can be reached while its menu is closed, but has to say that it is not on the
    // screen.
    QVERIFY(item->state().invisible);
    functions->popup(calculator_->mapToGlobal(QPoint(20, 40)));
    QVERIFY(QTest::qWaitForWindowExposed(functions));
    QVERIFY(!item->state().invisible && !item->state().focused && !item->state().disabled);
    functions->setActiveAction(modulus);
    QVERIFY(item->state().focused);
    // Goes from the item to a point and back: rect() must be in screen coordinates, which
    // childAt() takes, or the centre would lead to another item or to none.
    QCOMPARE(menu->childAt(item->rect().center().x(), item->rect().center().y()), item);
    // Compared while the menu is open, as a popup is a window of its own and has a handle only
    // once it has been shown.
    QCOMPARE(item->window(), functions->windowHandle());
    functions->hide();
}

// Nothing of the tape window exists until it is first opened; then it opens beside the
// calculator, and the item shows and hides that same window.
void MenuTest::tapeOpensAndClosesTheTapeWindow()
{
    QVERIFY(!tapeWindow());
    choose("mViewTape");
    TapeWindow *tape = tapeWindow();
    QVERIFY(tape);
    QVERIFY(QTest::qWaitForWindowExposed(tape));
    QCOMPARE(tape->windowTitle(), QStringLiteral("Ambrel Tape"));
    // The expected place is worked out with BesidePosition() from the real frames, so this checks
    // where the window stands, not the arithmetic of that function. The wait for exposure above
    // comes first so that the frame is read from a window already on the screen.
    QCOMPARE(tape->frameGeometry().topLeft(),
             BesidePosition(calculator_->frameGeometry(), tape->frameGeometry().size(),
                            calculator_->screen()->availableGeometry()));
    choose("mViewTape");
    QVERIFY(!tape->isVisible());
    choose("mViewTape");
    // The same pointer shows that the window was hidden and shown again, not destroyed and made
    // anew.
    QCOMPARE(tapeWindow(), tape);
    QVERIFY(tape->isVisible());
    QVERIFY(calculator_->isVisible());
}

void MenuTest::aboutBox()
{
    // The answer has to be handed over before the item is chosen: a box that appears while none is
    // expected is closed and fails the test.
    boxes_->expect([](QMessageBox *box) {
        QCOMPARE(box->windowTitle(), QStringLiteral("About \"Ambrel\""));
        QCOMPARE(box->text(),
                 QStringLiteral("Basic arithmetic operations with complex numbers.\nVersion ") +
                     QLatin1String(kAmbrelVersion) + QStringLiteral(", the Ambrel developers, ") +
                     QLatin1String(kAmbrelReleaseMonth));
        QCOMPARE(box->icon(), QMessageBox::Information);
        QCOMPARE(box->standardButtons(), QMessageBox::Ok);
        box->accept();
    });
    choose("mHelpAbout");
    // Not polled: the box must have been found and its answer taken by the time choose() returns.
    QVERIFY(boxes_->answered());
    QCOMPARE(entry(), QStringLiteral("0"));
}

// The Press comes through the accessibility bus, whose caller waits for its answer: were
// the box opened inside it, the screen reader would hang until the box closed.
void MenuTest::screenReaderAboutReturnsBeforeTheBoxOpens()
{
    boxes_->expect([](QMessageBox *box) { box->accept(); });
    screenReaderChoose("mHelpAbout");
    // No events are handled between the call and this line. Had the box opened inside the call,
    // its own event loop would have let the timer answer it, and answered() would already be true.
    QVERIFY(!boxes_->answered());
    QTRY_VERIFY(boxes_->answered());
    // answered() turns true when the answer is queued, a little before it runs and accepts the
    // box, so the closing of the box is waited for separately.
    QTRY_VERIFY(!QApplication::activeModalWidget());
}

void MenuTest::nothingRunsBehindTheAboutBox_data()
{
    QTest::addColumn<QString>("pressed");
    QTest::newRow("a screen reader's Press on 5") << QStringLiteral("bt5");
    QTest::newRow("a screen reader's Help > About again") << QStringLiteral("mHelpAbout");
    QTest::newRow("a screen reader's Help > Help") << QStringLiteral("mHelpHelp");
    QTest::newRow("a screen reader's File > Exit") << QStringLiteral("mFileExit");
}

void MenuTest::nothingRunsBehindTheAboutBox()
{
    QFETCH(QString, pressed);
    const QByteArray name = pressed.toLatin1();
    // Runs while the About box is open, so the press or choice inside it happens behind a modal
    // window. The captured locals outlive the box, which is closed before the test ends.
    boxes_->expect([&](QMessageBox *box) {
        // The prefix of the object name tells the two kinds of row apart: bt for a button, which
        // is pressed, and m for a menu item, which is chosen.
        if (pressed.startsWith(QLatin1String("bt")))
            screenReaderPress(name.constData());
        else
            screenReaderChoose(name.constData());
        QTest::qWait(50);  // long enough for anything deferred to run
        // Were Help > About to open a second box, that one would be the active modal widget here,
        // or boxes_ would already have closed it and failed the test.
        QCOMPARE(QApplication::activeModalWidget(), box);
        box->accept();
    });
    choose("mHelpAbout");
    QVERIFY(boxes_->answered());
    // A second wait, now that the box is gone, catches an action that was merely put off until it
    // closed. The checks below cover the rows in turn: 5 not entered, no help window, the
    // calculator not closed and no other box.
    QTest::qWait(50);
    QCOMPARE(entry(), QStringLiteral("0"));
    QVERIFY(!help_->isVisible());
    QVERIFY(calculator_->isVisible());
    QVERIFY(!QApplication::activeModalWidget());
}

// The macro calls initMain() before it creates the QApplication, so the choice of screen is in
// place when the application starts. The include below brings in the meta-object code that
// Q_OBJECT needs for a class declared in a .cpp file.
QTEST_MAIN(MenuTest)
#include "menu_test.moc"

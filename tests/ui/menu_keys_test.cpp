// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every part of the window by keyboard: F1 for the help, F10, Alt and the access letters for
// the menu bar, Escape in a menu, the arrow keys on the keypad, and Clear in the tape window
// behind a modal box.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include "ui/tape/tape_window.h"
#include "window_fixture.h"

class MenuKeysTest : public WindowFixture {
    Q_OBJECT

public:
    static void initMain() { UseAnOffscreenScreen({1920, 1080}, "1"); }

private slots:
    void f1OpensAndClosesTheHelp_data();
    void f1OpensAndClosesTheHelp();
    void f10ThenEscapeLeavesTheEntry_data();
    void f10ThenEscapeLeavesTheEntry();
    void accessLettersShowOnlyForTheKeyboard();
    void altAloneMarksTheFirstTitle();
    void accessLettersOpenTheirMenus_data();
    void accessLettersOpenTheirMenus();
    void aCharacterInAnOpenMenuIsTheMenus_data();
    void aCharacterInAnOpenMenuIsTheMenus();
    void altHThenAOpensAbout();
    void arrowsMoveAmongTheButtons_data();
    void arrowsMoveAmongTheButtons();
    void clearBehindABoxDoesNothing();

private:
    QMenuBar *bar() const { return calculator_->findChild<QMenuBar *>(QStringLiteral("mMenu")); }
    static QMenu *openMenu() { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); }
    QMenu *menuOf(const char *name) const
    {
        return calculator_->findChild<QMenu *>(QString::fromLatin1(name));
    }
};

void MenuKeysTest::f1OpensAndClosesTheHelp_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("a button") << QStringLiteral("btResult");
    QTest::newRow("the entry line") << QStringLiteral("edResult");
    QTest::newRow("the history line") << QStringLiteral("edCalc");
}

// F1 edits no text: from a button or a line it opens the help, and in the help it closes it.
void MenuKeysTest::f1OpensAndClosesTheHelp()
{
    QFETCH(QString, focus);
    auto *from = calculator_->findChild<QWidget *>(focus);
    QVERIFY(from);
    from->setFocus();
    QTest::keyClick(from, Qt::Key_F1);
    QTRY_VERIFY(help_->isVisible());
    QCOMPARE(entry(), QStringLiteral("0"));
    QVERIFY(activate(help_.get()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QTRY_VERIFY(!help_->isVisible());
}

void MenuKeysTest::f10ThenEscapeLeavesTheEntry_data()
{
    QTest::addColumn<bool>("alt");
    QTest::newRow("F10") << false;
    QTest::newRow("Alt alone") << true;
}

// The Escape that leaves the menu is not CA.
void MenuKeysTest::f10ThenEscapeLeavesTheEntry()
{
    QFETCH(bool, alt);
    click(QStringLiteral("bt4 btImPlus bt2"));
    QPushButton *equals = button("btResult");
    equals->setFocus();
    if (alt) {
        // As the platform does: Alt pressed and let go with no other key.
        QTest::keyPress(equals, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(equals, Qt::Key_Alt);
        QTRY_VERIFY(bar()->hasFocus());
        QTest::keyClick(bar(), Qt::Key_Down);
    } else {
        QTest::keyClick(equals, Qt::Key_F10);
    }
    QTRY_VERIFY(openMenu());
    QCOMPARE(openMenu()->objectName(), QStringLiteral("mFile"));
    QTest::keyClick(openMenu(), Qt::Key_Escape);
    QTRY_VERIFY(!openMenu());
    QCOMPARE(entry(), QStringLiteral("4+2i"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);  // leaves the bar
    QCOMPARE(entry(), QStringLiteral("4+2i"));
}

void MenuKeysTest::accessLettersShowOnlyForTheKeyboard()
{
    const auto underlined = [this] {
        return bar()->style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, bar()) != 0;
    };
    QVERIFY(!underlined());
    QPushButton *equals = button("btResult");
    QTest::keyClick(equals, Qt::Key_F10);
    QTRY_VERIFY(openMenu());
    QVERIFY(underlined());
    QCOMPARE(openMenu()->style(), bar()->style());
    QTest::keyClick(openMenu(), Qt::Key_Escape);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!underlined());
}

// The title is drawn as chosen, in the highlight colour, though no menu is open yet.
void MenuKeysTest::altAloneMarksTheFirstTitle()
{
    const auto fileTitleColour = [this] {
        const QRect title = bar()->actionGeometry(menuOf("mFile")->menuAction());
        return bar()->grab().toImage().pixelColor(title.left() + 2, title.center().y());
    };
    const QColor before = fileTitleColour();
    QPushButton *equals = button("btResult");
    QTest::keyPress(equals, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(equals, Qt::Key_Alt);
    QTRY_VERIFY(bar()->hasFocus());
    QVERIFY(!openMenu());
    QCOMPARE(bar()->activeAction(), menuOf("mFile")->menuAction());
    QVERIFY(fileTitleColour() != before);
    QCOMPARE(fileTitleColour(), bar()->palette().color(QPalette::Highlight));
    QTest::keyClick(bar(), Qt::Key_Escape);
}

void MenuKeysTest::accessLettersOpenTheirMenus_data()
{
    QTest::addColumn<int>("letter");
    QTest::addColumn<QString>("menu");
    QTest::newRow("Alt+F") << int(Qt::Key_F) << QStringLiteral("mFile");
    QTest::newRow("Alt+V") << int(Qt::Key_V) << QStringLiteral("mView");
    QTest::newRow("Alt+H") << int(Qt::Key_H) << QStringLiteral("mHelp");
}

void MenuKeysTest::accessLettersOpenTheirMenus()
{
    QFETCH(int, letter);
    QFETCH(QString, menu);
    QTest::keyClick(button("btResult"), Qt::Key(letter), Qt::AltModifier);
    QTRY_VERIFY(openMenu());
    QCOMPARE(openMenu()->objectName(), menu);
    QTest::keyClick(openMenu(), Qt::Key_Escape);
    QCOMPARE(entry(), QStringLiteral("0"));
}

void MenuKeysTest::aCharacterInAnOpenMenuIsTheMenus_data()
{
    QTest::addColumn<int>("menuLetter");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("openAfter");  // the menu open after the key, "" for none
    QTest::addColumn<QString>("entryAfter");
    const auto row = [](const char *name, Qt::Key menu, Qt::Key key,
                        Qt::KeyboardModifiers modifiers, const char *text, const char *openAfter,
                        const char *entryAfter) {
        QTest::newRow(name) << int(menu) << int(key) << int(modifiers) << QString::fromUtf8(text)
                            << QString::fromLatin1(openAfter) << QString::fromLatin1(entryAfter);
    };
    const Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
    // A, arg a's key, is Copy as's access letter in Edit.
    row("Alt+E then A opens Copy as", Qt::Key_E, Qt::Key_A, {}, "a", "mEditCopyAs", "4");
    // Q, a\u00b2's key, is no letter of Help's items.
    row("Alt+H then Q does nothing", Qt::Key_H, Qt::Key_Q, {}, "q", "mHelp", "4");
    row("Alt+H then @ does nothing", Qt::Key_H, Qt::Key_At, Qt::ShiftModifier, "@", "mHelp", "4");
    row("Alt+H then @ as one key does nothing", Qt::Key_H, Qt::Key_At, {}, "@", "mHelp", "4");
    row("Alt+H then AltGr+Q, @ on Windows, does nothing", Qt::Key_H, Qt::Key_At, ctrlAlt, "@",
        "mHelp", "4");
    row("Alt+U then M chooses Modulus", Qt::Key_U, Qt::Key_M, {}, "m", "", "4");
    row("Alt+U then @, shown beside Square root, chooses it", Qt::Key_U, Qt::Key_At,
        Qt::ShiftModifier, "@", "", "2");
    row("Alt+U then AltGr+Q chooses Square root", Qt::Key_U, Qt::Key_At, ctrlAlt, "@", "", "2");
}

// Once the menu is closed, the keypad's keys work again.
void MenuKeysTest::aCharacterInAnOpenMenuIsTheMenus()
{
    QFETCH(int, menuLetter);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, openAfter);
    QFETCH(QString, entryAfter);
    click(QStringLiteral("bt4"));
    QTest::keyClick(button("btResult"), Qt::Key(menuLetter), Qt::AltModifier);
    QTRY_VERIFY(openMenu());
    // As the platform sends them: the modifier keys pressed first (AltGr on Windows as Ctrl,
    // then Alt), then the key.
    QTest::sendKeyEvent(QTest::Click, openMenu(), Qt::Key(key), text,
                        Qt::KeyboardModifiers(modifiers));
    QTest::qWait(20);
    QCOMPARE(openMenu() ? openMenu()->objectName() : QString(), openAfter);
    QCOMPARE(entry(), entryAfter);
    while (openMenu())
        QTest::keyClick(openMenu(), Qt::Key_Escape);
    if (bar()->hasFocus())
        QTest::keyClick(bar(), Qt::Key_Escape);  // leaves the bar
    QVERIFY(activate(calculator_.get()));
    QTest::keyClick(button("btResult"), Qt::Key_Q);
    QCOMPARE(entry(), QString::number(entryAfter.toInt() * entryAfter.toInt()));
}

// A is arg a's key, and About's access letter.
void MenuKeysTest::altHThenAOpensAbout()
{
    click(QStringLiteral("bt4"));
    boxes_->expect([](QMessageBox *box) {
        QCOMPARE(box->windowTitle(), QStringLiteral("About \"Ambrel\""));
        box->accept();
    });
    QTest::keyClick(button("btResult"), Qt::Key_H, Qt::AltModifier);
    QTRY_VERIFY(openMenu());
    QTest::keyClick(openMenu(), Qt::Key_A);
    QTRY_VERIFY(boxes_->answered());
    QCOMPARE(entry(), QStringLiteral("4"));
}

void MenuKeysTest::arrowsMoveAmongTheButtons_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("arrow");
    QTest::addColumn<QString>("to");
    // = stands at the bottom right, below :, beside nothing to its right.
    QTest::newRow("Up from =") << "btResult" << int(Qt::Key_Up) << "btDiv";
    QTest::newRow("Left from =") << "btResult" << int(Qt::Key_Left) << "btImPlus";
    QTest::newRow("Right from =") << "btResult" << int(Qt::Key_Right) << "btResult";
    QTest::newRow("Down from =") << "btResult" << int(Qt::Key_Down) << "btResult";
    QTest::newRow("Up from MC, the top row") << "btMC" << int(Qt::Key_Up) << "btMC";
    QTest::newRow("Down from MR") << "btMR" << int(Qt::Key_Down) << "btCA";
    QTest::newRow("Right from 5") << "bt5" << int(Qt::Key_Right) << "bt6";
    QTest::newRow("Up from 1") << "bt1" << int(Qt::Key_Up) << "btCA";
    QTest::newRow("Up from a², beside no button above") << "btSquare" << int(Qt::Key_Up) << "btMC";
}

// The arrow keys never take the focus into a line, where the next keys would be typed.
void MenuKeysTest::arrowsMoveAmongTheButtons()
{
    QFETCH(QString, from);
    QFETCH(int, arrow);
    QFETCH(QString, to);
    QPushButton *start = button(from.toLatin1().constData());
    start->setFocus();
    QTest::keyClick(start, Qt::Key(arrow));
    QCOMPARE(QApplication::focusWidget(), button(to.toLatin1().constData()));
    QCOMPARE(entry(), QStringLiteral("0"));
}

// The mouse cannot reach Clear behind the About box, and a screen reader's Press does nothing
// there either: Clear cannot be undone.
void MenuKeysTest::clearBehindABoxDoesNothing()
{
    click(QStringLiteral("bt3 btPlus bt4 btResult"));
    choose("mViewTape");
    QTRY_VERIFY(tapeWindow() && tapeWindow()->isVisible());
    auto *clear = tapeWindow()->findChild<QPushButton *>(QStringLiteral("btClear"));
    QVERIFY(clear);
    boxes_->expect([clear](QMessageBox *box) {
        QAccessible::queryAccessibleInterface(clear)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        QTest::qWait(250);  // longer than the press's animation
        box->accept();
    });
    choose("mHelpAbout");
    QTRY_VERIFY(boxes_->answered());
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QTest::qWait(250);
    QCOMPARE(tapeWindow()->findChild<QListView *>(QStringLiteral("lvTape"))->model()->rowCount(),
             1);
}

QTEST_MAIN(MenuKeysTest)
#include "menu_keys_test.moc"

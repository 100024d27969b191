// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The calculator's menu: its items, File > Exit, View > Tape and Help > About, also as a
// screen reader chooses them.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTest>

#include "ui/tape/tape_window.h"
#include "ui/window_placement.h"
#include "window_fixture.h"

class MenuTest : public WindowFixture {
    Q_OBJECT

private slots:
    void menusHoldTheirItems();
    void itemHasItsCaptionAndNoShortcut_data();
    void itemHasItsCaptionAndNoShortcut();
    void exitClosesTheWindow();
    void tapeOpensAndClosesTheTapeWindow();
    void aboutBox();
    void screenReaderAboutReturnsBeforeTheBoxOpens();
    void nothingRunsBehindTheAboutBox_data();
    void nothingRunsBehindTheAboutBox();

private:
    QMenu *menu(const char *name) const
    {
        return calculator_->findChild<QMenu *>(QString::fromLatin1(name));
    }
};

void MenuTest::menusHoldTheirItems()
{
    auto *bar = calculator_->findChild<QMenuBar *>(QStringLiteral("mMenu"));
    QVERIFY(bar);
    QCOMPARE(bar->actions(),
             (QList<QAction *>{menu("mFile")->menuAction(), menu("mEdit")->menuAction(),
                               menu("mView")->menuAction(), menu("mHelp")->menuAction()}));
    QCOMPARE(menu("mFile")->title(), QStringLiteral("File"));
    QCOMPARE(menu("mEdit")->title(), QStringLiteral("Edit"));
    QCOMPARE(menu("mView")->title(), QStringLiteral("View"));
    QCOMPARE(menu("mHelp")->title(), QStringLiteral("Help"));
    QCOMPARE(menu("mFile")->actions(), QList<QAction *>{action("mFileExit")});
    QCOMPARE(menu("mEdit")->actions(), QList<QAction *>{menu("mEditCopyAs")->menuAction()});
    QCOMPARE(menu("mEditCopyAs")->actions(),
             (QList<QAction *>{action("mEditCopyAsShown"), action("mEditCopyWithJ"),
                               action("mEditCopyPolar")}));
    QCOMPARE(menu("mView")->actions(), QList<QAction *>{action("mViewTape")});
    QCOMPARE(menu("mHelp")->actions(),
             (QList<QAction *>{action("mHelpHelp"), action("mHelpAbout")}));
}

void MenuTest::itemHasItsCaptionAndNoShortcut_data()
{
    QTest::addColumn<QString>("caption");
    QTest::newRow("mFileExit") << QStringLiteral("Exit");
    QTest::newRow("mViewTape") << QStringLiteral("Tape");
    QTest::newRow("mHelpHelp") << QStringLiteral("Help");
    QTest::newRow("mHelpAbout") << QStringLiteral("About");
}

void MenuTest::itemHasItsCaptionAndNoShortcut()
{
    QFETCH(QString, caption);
    QAction *item = action(QTest::currentDataTag());
    QVERIFY(item);
    QCOMPARE(item->text(), caption);
    QVERIFY(item->shortcut().isEmpty());
}

void MenuTest::exitClosesTheWindow()
{
    choose("mFileExit");
    QVERIFY(!calculator_->isVisible());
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
    QCOMPARE(tape->frameGeometry().topLeft(),
             BesidePosition(calculator_->frameGeometry(), tape->frameGeometry().size(),
                            calculator_->screen()->availableGeometry()));
    choose("mViewTape");
    QVERIFY(!tape->isVisible());
    choose("mViewTape");
    QCOMPARE(tapeWindow(), tape);
    QVERIFY(tape->isVisible());
    QVERIFY(calculator_->isVisible());
}

void MenuTest::aboutBox()
{
    boxes_->expect([](QMessageBox *box) {
        QCOMPARE(box->windowTitle(), QStringLiteral("About \"Ambrel\""));
        QVERIFY(box->text().startsWith(
            QStringLiteral("Basic arithmetic operations with complex numbers.\nVersion 1.1, ")));
        QCOMPARE(box->icon(), QMessageBox::Information);
        QCOMPARE(box->standardButtons(), QMessageBox::Ok);
        box->accept();
    });
    choose("mHelpAbout");
    QVERIFY(boxes_->answered());
    QCOMPARE(entry(), QStringLiteral("0"));
}

// The Press comes through the accessibility bus, whose caller waits for its answer: were
// the box opened inside it, the screen reader would hang until the box closed.
void MenuTest::screenReaderAboutReturnsBeforeTheBoxOpens()
{
    boxes_->expect([](QMessageBox *box) { box->accept(); });
    screenReaderChoose("mHelpAbout");
    QVERIFY(!boxes_->answered());
    QTRY_VERIFY(boxes_->answered());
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
    boxes_->expect([&](QMessageBox *box) {
        if (pressed.startsWith(QLatin1String("bt")))
            screenReaderPress(name.constData());
        else
            screenReaderChoose(name.constData());
        QTest::qWait(50);  // long enough for anything deferred to run
        QCOMPARE(QApplication::activeModalWidget(), box);
        box->accept();
    });
    choose("mHelpAbout");
    QVERIFY(boxes_->answered());
    QTest::qWait(50);
    QCOMPARE(entry(), QStringLiteral("0"));
    QVERIFY(!help_->isVisible());
    QVERIFY(calculator_->isVisible());
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(MenuTest)
#include "menu_test.moc"

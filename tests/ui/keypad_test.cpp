// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keypad clicked: every button presses its key, for the mouse and for a screen reader,
// and the error box leaves the calculator as the key left it, whatever tries to reach the
// calculator behind it.

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <stdexcept>

#include "app/error_box.h"
#include "window_fixture.h"

class KeypadTest : public WindowFixture {
    Q_OBJECT

private slots:
    void chainThroughTheButtons();
    void everyButtonRunsItsKey_data();
    void everyButtonRunsItsKey();
    void screenReaderPressIsNeverLost();
    void errorBoxOkKeepsTheState();
    void nothingRunsBehindTheErrorBox_data();
    void nothingRunsBehindTheErrorBox();
    void aSecondErrorOpensNoSecondBox();

private:
    void act(const QString &how, const QString &target);
};

void KeypadTest::chainThroughTheButtons()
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

void KeypadTest::everyButtonRunsItsKey_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("history");
    QTest::addColumn<QString>("recalled");  // the entry after MR, where the memory keys show
    const auto row = [](const char *button, const char *entry, const char *history,
                        const char *recalled) {
        QTest::newRow(button) << QString::fromLatin1(entry) << QString::fromLatin1(history)
                              << QString::fromLatin1(recalled);
    };
    // clang-format off
    row("btMC", "2+3i", "1 + ", "0");
    row("btMR", "7", "1 + ", "7");
    row("btMMinus", "2+3i", "1 + ", "5-3i");
    row("btMPlus", "2+3i", "1 + ", "9+3i");
    row("btMS", "2+3i", "1 + ", "2+3i");
    row("btCA", "0", "", "7");
    row("btCE", "0", "1 + ", "7");
    row("btC1", "2+i", "1 + ", "7");
    row("btSquare", "-5+12i", "1 + ", "7");
    row("bt1", "2+31i", "1 + ", "7");
    row("bt2", "2+32i", "1 + ", "7");
    row("bt3", "2+33i", "1 + ", "7");
    row("btPlus", "3+3i", "1 + 2+3i + ", "7");
    row("btCube", "-46+9i", "1 + ", "7");
    row("bt4", "2+34i", "1 + ", "7");
    row("bt5", "2+35i", "1 + ", "7");
    row("bt6", "2+36i", "1 + ", "7");
    row("btMinus", "3+3i", "1 + 2+3i - ", "7");
    row("btInverse", "0.1538462-0.2307692i", "1 + ", "7");
    row("bt7", "2+37i", "1 + ", "7");
    row("bt8", "2+38i", "1 + ", "7");
    row("bt9", "2+39i", "1 + ", "7");
    row("btMult", "3+3i", "1 + 2+3i x ", "7");
    row("btConjugate", "2-3i", "1 + ", "7");
    row("btSgn", "2+3i", "1 + ", "7");
    row("bt0", "2+30i", "1 + ", "7");
    row("btDS", "2+3.i", "1 + ", "7");
    row("btDiv", "3+3i", "1 + 2+3i : ", "7");
    row("btImMinus", "2+3i", "1 + ", "7");
    row("btImPlus", "2+3i", "1 + ", "7");
    row("btResult", "3+3i", "", "7");
    // clang-format on
}

// From a state where every key shows a different effect: 7 in memory, a chain 1 + pending,
// 2+3i typed.
void KeypadTest::everyButtonRunsItsKey()
{
    QFETCH(QString, entry);
    QFETCH(QString, history);
    QFETCH(QString, recalled);
    click(QStringLiteral("bt7 btMS bt1 btPlus bt2 btImPlus bt3"));
    button(QTest::currentDataTag())->click();
    QCOMPARE(this->entry(), entry);
    QCOMPARE(this->history(), history);
    click(QStringLiteral("btMR"));
    QCOMPARE(this->entry(), recalled);
}

// Qt's own Press action clicks only after 100 ms and drops a second press within them.
void KeypadTest::screenReaderPressIsNeverLost()
{
    QAccessibleInterface *one = QAccessible::queryAccessibleInterface(button("bt1"));
    QVERIFY(one && one->actionInterface());
    QCOMPARE(one->role(), QAccessible::Button);
    QCOMPARE(one->text(QAccessible::Name), QStringLiteral("1"));
    QCOMPARE(one->text(QAccessible::Description), QStringLiteral("Digit 1. Keys 1"));
    one->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    one->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(entry(), QStringLiteral("11"));
    QCOMPARE(
        one->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
        QStringList{QStringLiteral("1")});
}

void KeypadTest::errorBoxOkKeepsTheState()
{
    click(QStringLiteral("bt1 bt0 btSquare btSquare btSquare btSquare btSquare btSquare btSquare"));
    const QString seventhSquare = entry();
    QCOMPARE(seventhSquare.size(), 129);
    QCoreApplication::processEvents();  // as between two clicks
    boxes_->expect([this](QMessageBox *box) {
        // The window behind the box shows what the key left, the history line too.
        QVERIFY(line("edCalc")->updatesEnabled());
        QCOMPARE(box->windowTitle(), QStringLiteral("Ambrel"));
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
    QCOMPARE(entry(), seventhSquare);
    click(QStringLiteral("btCA bt2 btPlus bt3 btResult"));
    QCOMPARE(entry(), QStringLiteral("5"));
}

void KeypadTest::nothingRunsBehindTheErrorBox_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("target");
    const auto row = [](const char *name, const char *how, const char *target) {
        QTest::newRow(name) << QString::fromLatin1(how) << QString::fromLatin1(target);
    };
    row("a screen reader's Press on 5", "Press", "bt5");
    row("a screen reader's Press on a3, which overflows again", "Press", "btCube");
    row("click() on a3 from code", "click", "btCube");
    row("5 sent to the window", "keys", "5");
    row("Ctrl+Z sent to the window, three times", "keys", "Ctrl+Z, Ctrl+Z, Ctrl+Z");
    row("a screen reader's Help > About", "Press", "mHelpAbout");
    row("a screen reader's File > Exit", "Press", "mFileExit");
}

// Qt keeps the mouse and the keyboard from a window behind a modal box, but not a screen
// reader's actions, nor a click() or an event sent from code. None of them may run a key,
// open a second box, or act later, once the box has closed.
void KeypadTest::nothingRunsBehindTheErrorBox()
{
    QFETCH(QString, how);
    QFETCH(QString, target);
    click(QStringLiteral("bt2 btPlus bt1 bt0 btSquare btSquare btSquare btSquare btSquare btSquare "
                         "btSquare"));
    const QString entry = this->entry();
    const QString history = this->history();
    boxes_->expect([&](QMessageBox *box) {
        act(how, target);
        QTest::qWait(50);  // long enough for anything deferred to run
        QCOMPARE(QApplication::activeModalWidget(), box);
        QCOMPARE(this->entry(), entry);
        QCOMPARE(this->history(), history);
        box->button(QMessageBox::Ok)->click();
    });
    click(QStringLiteral("btCube"));
    QVERIFY(boxes_->answered());
    QTest::qWait(50);
    QCOMPARE(this->entry(), entry);
    QCOMPARE(this->history(), history);
    QVERIFY(calculator_->isVisible());
}

// However an error comes while a box is open, it opens no box over it.
void KeypadTest::aSecondErrorOpensNoSecondBox()
{
    boxes_->expect([](QMessageBox *box) {
        ReportError(std::runtime_error("A second error"));  // returns at once
        QCOMPARE(QApplication::activeModalWidget(), box);
        box->button(QMessageBox::Ok)->click();
    });
    ReportError(std::runtime_error("An error"));
    QVERIFY(boxes_->answered());
}

void KeypadTest::act(const QString &how, const QString &target)
{
    const QByteArray name = target.toLatin1();
    if (how == QLatin1String("Press") && target.startsWith(QLatin1String("bt")))
        screenReaderPress(name.constData());
    else if (how == QLatin1String("Press"))
        screenReaderChoose(name.constData());
    else if (how == QLatin1String("click"))
        button(name.constData())->click();
    else
        QTest::keySequence(calculator_.get(), QKeySequence(target));
}

QTEST_MAIN(KeypadTest)
#include "keypad_test.moc"

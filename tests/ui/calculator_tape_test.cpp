// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The tape window with the calculator: its lines after keys, undo and redo, a result chosen
// there coming back into the entry line, and Clear.

#include <QAbstractItemModel>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include "event_log.h"
#include "ui/tape/tape_window.h"
#include "window_fixture.h"

class CalculatorTapeTest : public WindowFixture {
    Q_OBJECT

private slots:
    void followsKeysUndoAndRedo();
    void chosenResultIsTheEntryUntilAKeyReadsIt_data();
    void chosenResultIsTheEntryUntilAKeyReadsIt();
    void clearEmptiesTheList();
    void aReusedResultIsAnOperand_data();
    void aReusedResultIsAnOperand();
    void theEntryIsPaintedBeforeTheTapeCatchesUp();

private:
    // Opens the tape window through the menu and waits until it is on the screen.
    TapeWindow *openTape();
    QListView *list() const
    {
        return tapeWindow()->findChild<QListView *>(QStringLiteral("lvTape"));
    }
    QStringList lines() const;
    void ctrl(Qt::Key key) { QTest::keyClick(button("btResult"), key, Qt::ControlModifier); }
};

TapeWindow *CalculatorTapeTest::openTape()
{
    choose("mViewTape");
    TapeWindow *tape = tapeWindow();
    if (tape && !QTest::qWaitForWindowExposed(tape))
        return nullptr;
    return tape;
}

// The window catches up with the tape after the key, as the event loop goes on.
QStringList CalculatorTapeTest::lines() const
{
    QCoreApplication::processEvents();
    QStringList read;
    const QAbstractItemModel *model = list()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        read.append(model->index(row, 0).data().toString());
    return read;
}

// Lines typed before the window first opens are there; the open window gains each new line
// at once, keeps it when the key is undone, and gains it again when redo presses the key.
void CalculatorTapeTest::followsKeysUndoAndRedo()
{
    click(QStringLiteral("bt3 btPlus bt4 btMult bt5 btResult"));
    QVERIFY(openTape());
    QCOMPARE(lines(), QStringList{QStringLiteral("3 + 4 x 5 = 35")});
    click(QStringLiteral("bt3 btImPlus bt4 btSquare"));
    QCOMPARE(lines(),
             (QStringList{QStringLiteral("3 + 4 x 5 = 35"), QStringLiteral("sqr(3+4i) = -7+24i")}));
    ctrl(Qt::Key_Z);
    QCOMPARE(entry(), QStringLiteral("3+4i"));
    QCOMPARE(lines().size(), 2);
    ctrl(Qt::Key_Y);
    QCOMPARE(entry(), QStringLiteral("-7+24i"));
    QCOMPARE(lines(),
             (QStringList{QStringLiteral("3 + 4 x 5 = 35"), QStringLiteral("sqr(3+4i) = -7+24i"),
                          QStringLiteral("sqr(3+4i) = -7+24i")}));
}

void CalculatorTapeTest::chosenResultIsTheEntryUntilAKeyReadsIt_data()
{
    QTest::addColumn<bool>("doubleClick");
    QTest::newRow("Enter on the line") << false;
    QTest::newRow("double click on the line") << true;
}

// The result replaces the entry line as pasted text does: the chain typed since goes on, the
// calculator has the keypad's focus, and = reads the result.
void CalculatorTapeTest::chosenResultIsTheEntryUntilAKeyReadsIt()
{
    QFETCH(bool, doubleClick);
    click(QStringLiteral("bt3 btImPlus bt4 btMult bt2 btImMinus bt1 btResult bt7 btMinus"));
    line("edCalc")->setFocus();  // the calculator's focus was last in a line
    TapeWindow *tape = openTape();
    QVERIFY(tape);
    QVERIFY(activate(tape));
    const QModelIndex product = list()->model()->index(0, 0);
    QCOMPARE(product.data().toString(), QStringLiteral("(3+4i) x (2-1i) = 10+5i"));
    list()->setCurrentIndex(product);
    if (doubleClick) {
        const QPoint centre = list()->visualRect(product).center();
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, centre);
    } else {
        QTest::keyClick(list(), Qt::Key_Return);
    }
    QCOMPARE(entry(), QStringLiteral("10+5i"));
    QCOMPARE(history(), QStringLiteral("7 - "));
    QTRY_COMPARE(QApplication::activeWindow(), calculator_.get());
    QCOMPARE(QApplication::focusWidget(), button("btResult"));
    QVERIFY(tape->isVisible());
    QCOMPARE(lines().size(), 1);
    QTest::keyClick(button("btResult"), Qt::Key_Return);
    QCOMPARE(entry(), QStringLiteral("-3-5i"));
    QCOMPARE(lines().last(), QStringLiteral("7 - (10+5i) = -3-5i"));
}

// The lines go, the calculator's lines and its undo stay, and the next calculation is the
// only line.
void CalculatorTapeTest::clearEmptiesTheList()
{
    click(QStringLiteral("bt6 btDiv bt0 btResult bt2 btSquare"));
    TapeWindow *tape = openTape();
    QVERIFY(tape);
    QCOMPARE(lines().size(), 2);
    QTest::mouseClick(tape->findChild<QPushButton *>(QStringLiteral("btClear")), Qt::LeftButton);
    QCOMPARE(lines(), QStringList{});
    QCOMPARE(entry(), QStringLiteral("4"));
    ctrl(Qt::Key_Z);
    QCOMPARE(entry(), QStringLiteral("2"));
    QCOMPARE(lines(), QStringList{});
    click(QStringLiteral("btCube"));
    QCOMPARE(lines(), QStringList{QStringLiteral("cube(2) = 8")});
}

void CalculatorTapeTest::aReusedResultIsAnOperand_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("line");
    QTest::newRow("6 x, the 3 from the tape, + 1 =")
        << QStringLiteral("bt6 btMult") << QStringLiteral("btPlus bt1 btResult")
        << QStringLiteral("19") << QStringLiteral("6 x 3 + 1 = 19");
    QTest::newRow("the 3 the entry shows already")
        << QStringLiteral("bt3 btMult") << QStringLiteral("btPlus bt1 btResult")
        << QStringLiteral("10") << QStringLiteral("3 x 3 + 1 = 10");
    QTest::newRow("a digit after it appends")
        << QStringLiteral("bt6 btMult") << QStringLiteral("bt5 btResult") << QStringLiteral("210")
        << QStringLiteral("6 x 35 = 210");
}

// A result taken from the tape inside a chain is the next operand, as if typed with the keys;
// Ctrl+Z then takes the reuse back first.
void CalculatorTapeTest::aReusedResultIsAnOperand()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, entry);
    QFETCH(QString, line);
    click(QStringLiteral("bt1 btPlus bt2 btResult"));
    click(before);
    const QString entryBefore = this->entry();
    const QString historyBefore = history();
    TapeWindow *tape = openTape();
    QVERIFY(tape);
    QVERIFY(activate(tape));
    list()->setCurrentIndex(list()->model()->index(0, 0));
    QTest::keyClick(list(), Qt::Key_Return);
    QCOMPARE(this->entry(), QStringLiteral("3"));
    ctrl(Qt::Key_Z);
    QCOMPARE(this->entry(), entryBefore);
    QCOMPARE(history(), historyBefore);
    ctrl(Qt::Key_Y);
    QCOMPARE(this->entry(), QStringLiteral("3"));
    click(after);
    QCOMPARE(this->entry(), entry);
    QCOMPARE(lines().last(), line);
}

QTEST_MAIN(CalculatorTapeTest)
#include "calculator_tape_test.moc"

// The new entry reaches the screen before the tape window catches up, which with a full tape
// lays out all its lines again and moves every line it shows.
void CalculatorTapeTest::theEntryIsPaintedBeforeTheTapeCatchesUp()
{
    QVERIFY(openTape());
    click(QStringLiteral("bt3"));
    QCoreApplication::processEvents();
    QStringList happened;
    const EventLog paints(line("edResult"), QEvent::Paint, QStringLiteral("entry painted"),
                          happened);
    connect(list()->model(), &QAbstractItemModel::rowsInserted, this,
            [&happened] { happened.append(QStringLiteral("line added")); });
    click(QStringLiteral("btSquare"));
    QCoreApplication::processEvents();
    QCOMPARE(happened.value(0), QStringLiteral("entry painted"));
    QVERIFY(happened.contains(QStringLiteral("line added")));
    QCOMPARE(lines().constLast(), QStringLiteral("sqr(3) = 9"));
}

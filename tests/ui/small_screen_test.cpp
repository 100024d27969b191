// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows on a screen smaller than they are: 1920 x 1080 at scale 2, which leaves them
// 960 x 540. The calculator fits it and scrolls, so that every button can be reached; the
// help window fits it with Close in view, and the tape window with Clear in view.

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "ui/tape/tape_window.h"
#include "window_fixture.h"

class SmallScreenTest : public WindowFixture {
    Q_OBJECT

public:
    static void initMain() { UseAnOffscreenScreen({1920, 1080}, "2"); }

private slots:
    void calculatorFitsAndScrolls();
    void tabScrollsTheFocusIntoView();
    void helpWindowFitsWithCloseInView();
    void tapeWindowFitsWithClearInView();

private:
    QScrollArea *area() const { return qobject_cast<QScrollArea *>(calculator_->centralWidget()); }
    QWidget *client() const { return calculator_->findChild<QWidget *>(QStringLiteral("client")); }
    // The part of the client area that the window shows.
    QRect shown() const
    {
        return {client()->mapFrom(area()->viewport(), QPoint(0, 0)), area()->viewport()->size()};
    }
};

void SmallScreenTest::calculatorFitsAndScrolls()
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(available, QRect(0, 0, 960, 540));
    QVERIFY(available.contains(calculator_->frameGeometry()));
    QCOMPARE(calculator_->size(), QSize(503, 538));  // the offscreen frame is 1 px wide
    QCOMPARE(button("btResult")->geometry(), QRect(400, 480, 75, 50));
    QVERIFY(area()->verticalScrollBar()->isVisible());
    QVERIFY(!area()->horizontalScrollBar()->isVisible());  // the window is wider by the bar
    QVERIFY(shown().contains(line("edResult")->geometry()));
    QVERIFY(!shown().contains(button("btResult")->geometry()));
    area()->verticalScrollBar()->setValue(area()->verticalScrollBar()->maximum());
    QVERIFY(shown().contains(button("btResult")->geometry()));
    QTest::mouseClick(button("bt7"), Qt::LeftButton);
    QCOMPARE(entry(), QStringLiteral("7"));
}

// The focus goes round: from the history line at the top, Tab comes to = at the bottom.
void SmallScreenTest::tabScrollsTheFocusIntoView()
{
    QCOMPARE(QApplication::focusWidget(), button("btResult"));
    QTest::keyClick(button("btResult"), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), line("edCalc"));
    QVERIFY(shown().contains(line("edCalc")->geometry()));
    QTest::keyClick(line("edCalc"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), button("btResult"));
    QVERIFY(shown().contains(button("btResult")->geometry()));
}

void SmallScreenTest::helpWindowFitsWithCloseInView()
{
    choose("mHelpHelp");
    QVERIFY(QTest::qWaitForWindowExposed(help_.get()));
    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(help_->frameGeometry()));
    QCOMPARE(help_->size(), QSize(958, 501));  // the offscreen frame is 1 px wide
    auto *memo = help_->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
    auto *close = help_->findChild<QPushButton *>(QStringLiteral("btClose"));
    QCOMPARE(memo->geometry(), QRect(9, 10, 939, 438));
    QCOMPARE(close->geometry(), QRect(854, 464, 94, 31));
}

void SmallScreenTest::tapeWindowFitsWithClearInView()
{
    choose("mViewTape");
    TapeWindow *tape = tapeWindow();
    QVERIFY(tape);
    QVERIFY(QTest::qWaitForWindowExposed(tape));
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(available.contains(tape->frameGeometry()));
    auto *clear = tape->findChild<QPushButton *>(QStringLiteral("btClear"));
    QVERIFY(clear->isVisible());
    QVERIFY(tape->rect().contains(clear->geometry()));
    const QRect lines(
        line("edCalc")->mapToGlobal(QPoint(0, 0)),
        line("edResult")
            ->mapToGlobal(QPoint(line("edResult")->width(), line("edResult")->height())));
    QVERIFY(!tape->frameGeometry().intersects(lines));
}

QTEST_MAIN(SmallScreenTest)
#include "small_screen_test.moc"

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The tape window on its own, over a calculator without a window: its list, copying, choosing
// a line, Clear, and the rules it shares with the help window.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QListView>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <sstream>
#include <string>

#include "engine/calculator.h"
#include "engine/keys.h"
#include "engine/memory_display.h"
#include "ui/shared/window_placement.h"
#include "ui/shared/windows.h"
#include "ui/tape/tape_window.h"

// Drives a real TapeWindow over a Calculator that writes to a MemoryDisplay instead of a window.
// init() builds the three anew for each test and data row, press() sends keys to the calculator
// and then refreshes the window, and showTape() puts the window on the screen. The tests then read
// the list's model, the clipboard, the signals, the painted pixels or the accessible names.
// Placement is mostly checked without windows, by giving rectangles to BesidePosition and
// BesideAndClear.
class TapeWindowTest : public QObject {
    Q_OBJECT

public:
    // QTEST_MAIN calls this before it creates the application, which is when Qt picks its platform
    // plugin. A platform already set in the environment is kept, so the tests can also run on a
    // real screen.
    static void initMain()
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }

private slots:
    void init();
    void cleanup();

    void showsTheLinesNewestInView();
    void followsTheTapeAsLinesComeAndGo();
    void showsWhatAFullRepaintShows_data();
    void showsWhatAFullRepaintShows();
    void copiesTheSelectionOneLinePerLine();
    void longLinesShowTheirResultButCopyInFull();
    void choosingALineSendsItsResult_data();
    void choosingALineSendsItsResult();
    void enterTakesTheNewestResult();
    void clearEmptiesTheTape();
    void clearByKeyboard_data();
    void clearByKeyboard();
    void ctrlZBringsTheClearedLinesBack();
    void escapeAndCtrlTCloseIt_data();
    void escapeAndCtrlTCloseIt();
    void comesBackWhenMinimised();
    void opensBesideTheCalculator_data();
    void opensBesideTheCalculator();
    void opensBesideAWindowOnTheScreen();
    void fitsTheScreenClearOfTheLines_data();
    void fitsTheScreenClearOfTheLines();
    void screenReadersReadEachLine();
    void followsADarkPalette();

private:
    // Presses keys by name, as ambrel-keys reads them, then lets the window catch up.
    void press(const std::string &keys);
    // Looked up by object name on each call, so the widget's name is part of what these tests rely
    // on.
    QListView *list() const { return tape_->findChild<QListView *>(QStringLiteral("lvTape")); }
    // The text as the list shows it, which for a long line is the shortened form.
    QString row(int r) const { return list()->model()->index(r, 0).data().toString(); }
    void showTape();
    QImage shown() const;

    // Each of the three is built from the one before it, so the order here is also the order of
    // creation.
    std::unique_ptr<MemoryDisplay> display_;
    std::unique_ptr<Calculator> calculator_;
    std::unique_ptr<TapeWindow> tape_;
};

// The window reads the calculator's tape but changes it only through the two callbacks. They look
// up calculator_ when they are called, so it must be there as long as the window is.
void TapeWindowTest::init()
{
    display_ = std::make_unique<MemoryDisplay>();
    calculator_ = std::make_unique<Calculator>(*display_);
    calculator_->Init();
    tape_ = std::make_unique<TapeWindow>(
        calculator_->GetTape(), [this] { calculator_->ClearTape(); },
        [this] { return calculator_->BringBackTheTape(); });
}

// Taken down in reverse order: the window goes first, while the calculator behind its tape and
// callbacks still exists.
void TapeWindowTest::cleanup()
{
    tape_.reset();
    calculator_.reset();
    display_.reset();
}

void TapeWindowTest::press(const std::string &keys)
{
    // Names are separated by blanks, so an empty string presses nothing and only refreshes.
    std::istringstream words(keys);
    std::string word;
    while (words >> word)
        calculator_->Press(*FindKey(word));
    // One refresh after the last key: lines from several calculations reach the window together.
    tape_->refresh();
}

// ToggleWindow hides a window that is on the screen, so call this only while the tape is hidden or
// not yet shown. A failed check here leaves this helper only, not the test that called it.
void TapeWindowTest::showTape()
{
    ToggleWindow(tape_.get());
    QVERIFY(QTest::qWaitForWindowExposed(tape_.get()));
}

void TapeWindowTest::showsTheLinesNewestInView()
{
    // The chain is worked from left to right without precedence: 3 + 4 is 7, times 5 is 35. The
    // second makes 6 - 3i + 8i + 4, which is 10+5i, and the last one fails but still leaves a
    // line.
    press("3 + 4 x 5 = 3 +i 4 x 2 -i 1 = 2 a2 6 : 0 =");  // lines before the window opens
    showTape();
    QCOMPARE(list()->model()->rowCount(), 4);
    QCOMPARE(row(0), QStringLiteral("3 + 4 x 5 = 35"));
    QCOMPARE(row(1), QStringLiteral("(3+4i) x (2-1i) = 10+5i"));
    QCOMPARE(row(2), QStringLiteral("sqr(2) = 4"));
    QCOMPARE(row(3), QStringLiteral("6 : 0 = Error: Can't divide by 0"));
    QVERIFY(list()->hasFocus());

    // With the four lines above, the newest of these hundred is row 103.
    for (int i = 0; i < 100; ++i)
        press("2 a3");
    const QModelIndex newest = list()->model()->index(103, 0);
    QCOMPARE(newest.data().toString(), QStringLiteral("cube(2) = 8"));
    // Waited for, since the list may scroll only when events are handled.
    QTRY_VERIFY(list()->viewport()->rect().contains(list()->visualRect(newest)));
}

void TapeWindowTest::followsTheTapeAsLinesComeAndGo()
{
    showTape();
    press("2 a2");
    press("");  // nothing new: nothing changes
    QCOMPARE(list()->model()->rowCount(), 1);
    // These go straight to the calculator, without a refresh between them. With the square before
    // them they make 10005 lines, so the square and the first four inverses drop out, and the
    // fifth, again 1/(4), becomes row 0.
    for (int i = 0; i < 10004; ++i)
        calculator_->Press(Key::Inverse);  // 1/(4) = 0.25, 1/(0.25) = 4, ...
    tape_->refresh();                      // more than the tape keeps came at once
    QCOMPARE(list()->model()->rowCount(), 10000);
    QCOMPARE(row(0), QStringLiteral("1/(4) = 0.25"));  // the first five lines dropped
    // On a full tape a new line pushes out the oldest: the count stays and the newest is still row
    // 9999.
    press("7 a2");
    QCOMPARE(list()->model()->rowCount(), 10000);
    QCOMPARE(row(9999), QStringLiteral("sqr(7) = 49"));

    ToggleWindow(tape_.get());  // hidden, it catches up when shown again
    press("8 a2");
    // The clearing falls between two lines, so only the 9 may be there afterwards; neither the old
    // rows nor the 8 may survive in the model.
    calculator_->ClearTape();
    press("9 a2");
    showTape();
    QCOMPARE(list()->model()->rowCount(), 1);
    QCOMPARE(row(0), QStringLiteral("sqr(9) = 81"));
}

// Pending events are handled first, so that outstanding painting is done. The picture is then
// taken from the screen, because rendering the widget afresh would hide a row left in the wrong
// place.
QImage TapeWindowTest::shown() const
{
    QApplication::processEvents();
    return QGuiApplication::primaryScreen()->grabWindow(tape_->winId()).toImage();
}

void TapeWindowTest::showsWhatAFullRepaintShows_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("scrolledUp");
    QTest::newRow("a few lines") << 3 << false;
    QTest::newRow("more than fit") << 60 << false;
    // At 10000 lines each further one also removes the oldest, so rows leave at the top while
    // others arrive at the bottom.
    QTest::newRow("a full tape, its oldest lines dropped") << 10000 << false;
    QTest::newRow("a full tape scrolled up") << 10000 << true;
}

// The list moves the rows it has painted when lines come and go, and paints only the new ones.
void TapeWindowTest::showsWhatAFullRepaintShows()
{
    QFETCH(int, lines);
    QFETCH(bool, scrolledUp);
    // Every line squares a different number, so a row painted in the wrong place differs from what
    // belongs there.
    for (int i = 0; i < lines; ++i) {
        display_->TypeEntry(std::to_string(i));
        calculator_->Press(Key::Square);
    }
    showTape();
    // Halfway down, neither the oldest nor the newest line is in view, and the view must still be
    // right when rows drop out above it.
    if (scrolledUp)
        list()->verticalScrollBar()->setValue(list()->verticalScrollBar()->maximum() / 2);
    for (int i = 0; i < 5; ++i) {
        display_->TypeEntry(std::to_string(100 + i));
        press("a2");
        // The picture after the ordinary update must match the one after the whole viewport is
        // painted again. It is checked after each line, so a fault cannot be painted over by the
        // next.
        const QImage painted = shown();
        list()->viewport()->repaint();
        QCOMPARE(painted, shown());
    }
}

void TapeWindowTest::copiesTheSelectionOneLinePerLine()
{
    press("2 a2 3 a2 4 a2");
    showTape();
    QItemSelectionModel *selection = list()->selectionModel();
    // The last line is selected before the first, so copying in the order of selection would show.
    selection->select(list()->model()->index(2, 0), QItemSelectionModel::Select);
    selection->select(list()->model()->index(0, 0), QItemSelectionModel::Select);
    QTest::keyClick(list(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("sqr(2) = 4\nsqr(4) = 16"));  // in the tape's order

    QTest::keyClick(list(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(list(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("sqr(2) = 4\nsqr(3) = 9\nsqr(4) = 16"));
}

void TapeWindowTest::longLinesShowTheirResultButCopyInFull()
{
    // The number has 81 characters, and the line holds it twice.
    const QString number = QStringLiteral("1") + QString(80, QLatin1Char('0'));  // 1e80
    display_->TypeEntry(number.toStdString());
    press("conj");
    showTape();
    // Both places marked %1 get the same number, since a conjugate leaves a real number as it is.
    const QString line = QStringLiteral("conj(%1) = %1").arg(number);
    QCOMPARE(row(0), QStringLiteral("conj(1e80) = 1e80"));  // the result kept, exactly
    QTest::keyClick(list(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(list(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), line);
    // A screen reader gets neither the short text nor the 81 digits, but the spoken form of the
    // line.
    QAccessibleInterface *lines = QAccessible::queryAccessibleInterface(list());
    QCOMPARE(lines->child(0)->text(QAccessible::Name),
             QStringLiteral("conjugate of 1 times 10 to the 80, equals 1 times 10 to the 80"));
}

void TapeWindowTest::choosingALineSendsItsResult_data()
{
    // "sent" is a list, so that sending nothing is simply an empty one.
    QTest::addColumn<int>("line");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<QStringList>("sent");
    QTest::newRow("Enter on a chain") << 0 << false << QStringList{QStringLiteral("10+5i")};
    QTest::newRow("double click on a function") << 1 << true << QStringList{QStringLiteral("4")};
    QTest::newRow("Enter on an error sends nothing") << 2 << false << QStringList{};
    QTest::newRow("double click on an error sends nothing") << 2 << true << QStringList{};
}

void TapeWindowTest::choosingALineSendsItsResult()
{
    QFETCH(int, line);
    QFETCH(bool, doubleClick);
    QFETCH(QStringList, sent);
    press("3 +i 4 x 2 -i 1 = 2 a2 6 : 0 =");
    showTape();
    // The spy has to be in place before the line is chosen, as it records only signals sent after
    // it.
    QSignalSpy chosen(tape_.get(), &TapeWindow::resultChosen);
    const QModelIndex index = list()->model()->index(line, 0);
    // Return acts on the current line, so the row is made current first.
    list()->setCurrentIndex(index);
    if (doubleClick) {
        const QPoint centre = list()->visualRect(index).center();
        // A user's double click is a click, then the second press.
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, centre);
    } else {
        QTest::keyClick(list(), Qt::Key_Return);
    }
    // Comparing the whole list also checks the count: a double click, with the single click before
    // it, must send its result just once.
    QStringList results;
    for (const QList<QVariant> &signal : chosen)
        results.append(signal.front().toString());
    QCOMPARE(results, sent);
    // Choosing a line leaves the window open.
    QVERIFY(tape_->isVisible());
}

void TapeWindowTest::enterTakesTheNewestResult()
{
    press("2 a2 3 a2");
    showTape();
    QSignalSpy chosen(tape_.get(), &TapeWindow::resultChosen);
    // No line was picked: the newest is current, so this sends 9. After 4 is squared the current
    // line has moved on, and the keypad's Enter sends 16.
    QTest::keyClick(list(), Qt::Key_Return);
    press("4 a2");  // a line comes while the window is open
    QTest::keyClick(list(), Qt::Key_Enter);
    QCOMPARE(chosen.size(), 2);
    QCOMPARE(chosen.at(0).front().toString(), QStringLiteral("9"));
    QCOMPARE(chosen.at(1).front().toString(), QStringLiteral("16"));
}

void TapeWindowTest::clearEmptiesTheTape()
{
    press("2 a2 3 a2");
    showTape();
    // The click goes through the callback to the calculator, so both the tape itself and the
    // list's rows must be empty.
    tape_->findChild<QPushButton *>(QStringLiteral("btClear"))->click();
    QCOMPARE(calculator_->GetTape().Size(), std::size_t{0});
    QCOMPARE(list()->model()->rowCount(), 0);
    // Recording goes on after a clear, and the new line is row 0.
    press("4 a2");
    QCOMPARE(list()->model()->rowCount(), 1);
    QCOMPARE(row(0), QStringLiteral("sqr(4) = 16"));
}

void TapeWindowTest::clearByKeyboard_data()
{
    // Held as a plain int and turned back into a Qt::Key in the test.
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

// Space and Return on the focused Clear both clear.
void TapeWindowTest::clearByKeyboard()
{
    QFETCH(int, key);
    press("2 a2 3 a2");
    showTape();
    auto *clear = tape_->findChild<QPushButton *>(QStringLiteral("btClear"));
    // The key must reach the button and not the list, where Return would choose a line.
    clear->setFocus();
    QTest::keyClick(clear, Qt::Key(key));
    // Waited for, because the button may do its work after the key event has returned.
    QTRY_COMPARE(calculator_->GetTape().Size(), std::size_t{0});
    QCOMPARE(list()->model()->rowCount(), 0);
}

// From the list or from Clear, in front of the lines recorded since; only once.
void TapeWindowTest::ctrlZBringsTheClearedLinesBack()
{
    press("2 a2 3 a2");
    showTape();
    auto *clear = tape_->findChild<QPushButton *>(QStringLiteral("btClear"));
    clear->click();
    // Recorded after the clear, so it must end up behind the two lines that come back.
    press("4 a2");
    QTest::keyClick(list(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(list()->model()->rowCount(), 3);
    QCOMPARE(row(0), QStringLiteral("sqr(2) = 4"));
    QCOMPARE(row(1), QStringLiteral("sqr(3) = 9"));
    QCOMPARE(row(2), QStringLiteral("sqr(4) = 16"));
    // The newest line is current again, not one of those brought back.
    QCOMPARE(list()->currentIndex().row(), 2);
    QTest::keyClick(list(), Qt::Key_Z, Qt::ControlModifier);  // nothing more to bring back
    QCOMPARE(list()->model()->rowCount(), 3);
    // A new clear can be undone again: the three lines come back, this time with the key sent to
    // the button.
    clear->click();
    clear->setFocus();
    QTest::keyClick(clear, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(list()->model()->rowCount(), 3);
    // The restored tape goes on recording, at its end.
    press("5 a2");
    QCOMPARE(list()->model()->rowCount(), 4);
}

void TapeWindowTest::escapeAndCtrlTCloseIt_data()
{
    // The keys are tried on both widgets, since a key press goes first to the one with the focus
    // and could be used up there.
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    const Qt::KeyboardModifiers none{};
    const Qt::KeyboardModifiers ctrl{Qt::ControlModifier};
    QTest::newRow("Escape in the list") << QStringLiteral("lvTape") << int(Qt::Key_Escape) << none;
    QTest::newRow("Escape on Clear") << QStringLiteral("btClear") << int(Qt::Key_Escape) << none;
    QTest::newRow("Ctrl+T in the list") << QStringLiteral("lvTape") << int(Qt::Key_T) << ctrl;
    QTest::newRow("Ctrl+T on Clear") << QStringLiteral("btClear") << int(Qt::Key_T) << ctrl;
}

void TapeWindowTest::escapeAndCtrlTCloseIt()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    showTape();
    auto *widget = tape_->findChild<QWidget *>(focus);
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key(key), modifiers);
    QVERIFY(!tape_->isVisible());
}

void TapeWindowTest::comesBackWhenMinimised()
{
    showTape();
    tape_->showMinimized();
    // Waited for, as the window system may report the new state later.
    QTRY_VERIFY(tape_->isMinimized());
    // A minimised window counts as not on the screen, so the toggle restores it instead of hiding
    // it.
    ToggleWindow(tape_.get());
    QVERIFY(tape_->isVisible());
    QVERIFY(!tape_->isMinimized());
    ToggleWindow(tape_.get());  // on the screen now: it hides
    QVERIFY(!tape_->isVisible());
}

void TapeWindowTest::opensBesideTheCalculator_data()
{
    QTest::addColumn<QRect>("calculator");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("expected");
    const QRect screen(0, 0, 1920, 1080);
    // The window is 420 x 600 in these rows. It starts where the calculator ends: 617 + 495 =
    // 1112.
    QTest::newRow("right of it") << QRect(617, 90, 495, 605) << screen << QPoint(1112, 90);
    // On the right it would end at 1895 + 420 = 2315, beyond 1920, so it goes to 1400 - 420 = 980.
    QTest::newRow("left of it, no room right")
        << QRect(1400, 90, 495, 605) << screen << QPoint(980, 90);
    // The right side would end at 1215, beyond 1024, and the left would start at -120. It is moved
    // in from the right edge instead, 1024 - 420 = 604, and overlaps the calculator.
    QTest::newRow("no room either side: right of it, moved in")
        << QRect(300, 90, 495, 605) << QRect(0, 0, 1024, 768) << QPoint(604, 90);
    // From 600 it would reach down to 1200, so it moves up to 1080 - 600 = 480.
    QTest::newRow("moved up to fit the screen's height")
        << QRect(617, 600, 495, 605) << screen << QPoint(1112, 480);
}

void TapeWindowTest::opensBesideTheCalculator()
{
    QFETCH(QRect, calculator);
    QFETCH(QRect, screen);
    QFETCH(QPoint, expected);
    QCOMPARE(BesidePosition(calculator, QSize(420, 600), screen), expected);
}

void TapeWindowTest::opensBesideAWindowOnTheScreen()
{
    QWidget calculator;
    calculator.resize(489, 576);
    calculator.move(617, 90);
    calculator.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calculator));
    // Placed before it is shown, so that it opens in the right spot.
    tape_->placeBeside(calculator);
    showTape();
    const QRect available = calculator.screen()->availableGeometry();
    // The frames count on both sides, not just the contents, or the title bars and borders could
    // overlap.
    QCOMPARE(tape_->frameGeometry().topLeft(),
             BesidePosition(calculator.frameGeometry(), tape_->frameGeometry().size(), available));
    QVERIFY(!tape_->frameGeometry().intersects(calculator.frameGeometry()));
}

void TapeWindowTest::fitsTheScreenClearOfTheLines_data()
{
    QTest::addColumn<QRect>("calculator");
    QTest::addColumn<QRect>("lines");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("room on the right: as it is")
        << QRect(617, 90, 489, 576) << QRect(633, 130, 459, 84) << QRect(0, 0, 1920, 1080)
        << QRect(1106, 90, 420, 576);
    // There is room on the right, 505 + 420 = 925 of 960, but the height of 576 is cut to the
    // screen's 540.
    QTest::newRow("scale 2 on 1920 x 1080: the screen's height, beside")
        << QRect(0, 0, 505, 540) << QRect(16, 40, 459, 84) << QRect(0, 0, 960, 540)
        << QRect(505, 0, 420, 540);
    // Neither side has room, so the window is moved in to 910 - 420 = 490, where it would cover
    // the lines. It starts below them instead, at 40 + 84 = 124, with the 388 left of 512.
    QTest::newRow("scale 1.5 on 1366 x 768: below the lines, shorter")
        << QRect(405, 0, 505, 512) << QRect(421, 40, 459, 84) << QRect(0, 0, 910, 512)
        << QRect(490, 124, 420, 388);
    // Below the lines only 300 - 124 = 176 would be left, less than the least height of 200, so it
    // takes the full height and covers part of them.
    QTest::newRow("no room below the lines either: as near as fits")
        << QRect(405, 0, 505, 300) << QRect(421, 40, 459, 84) << QRect(0, 0, 910, 300)
        << QRect(490, 0, 420, 300);
}

// The tape window keeps Clear on the screen and the calculator's lines in view.
void TapeWindowTest::fitsTheScreenClearOfTheLines()
{
    QFETCH(QRect, calculator);
    QFETCH(QRect, lines);
    QFETCH(QRect, screen);
    QFETCH(QRect, expected);
    // The last argument is the least height the window may be cut to when it is placed below the
    // lines.
    QCOMPARE(BesideAndClear(calculator, QSize(420, 576), lines, screen, 200), expected);
}

void TapeWindowTest::screenReadersReadEachLine()
{
    press("3 + 4 = 2 a2");
    showTape();
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(tape_.get());
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Ambrel Tape"));
    QAccessibleInterface *lines = QAccessible::queryAccessibleInterface(list());
    QCOMPARE(lines->text(QAccessible::Name), QStringLiteral("Tape"));
    QStringList read;
    // Only list items are read, so any other child of the list does not disturb the comparison.
    for (int i = 0; i < lines->childCount(); ++i)
        if (lines->child(i)->role() == QAccessible::ListItem)
            read.append(lines->child(i)->text(QAccessible::Name));
    QCOMPARE(read, (QStringList{QStringLiteral("3, plus 4, equals 7"),
                                QStringLiteral("square of 2, equals 4")}));
}

void TapeWindowTest::followsADarkPalette()
{
    // The palette belongs to the whole application, so the old one is kept to be put back at the
    // end.
    const QPalette before = QApplication::palette();
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(20, 20, 20));
    dark.setColor(QPalette::Text, Qt::white);
    QApplication::setPalette(dark);
    showTape();
    // The window and its list must take these colours from the application, with none of their own
    // in the way.
    QCOMPARE(tape_->palette().color(QPalette::Window), QColor(30, 30, 30));
    QCOMPARE(list()->palette().color(QPalette::Base), QColor(20, 20, 20));
    QCOMPARE(list()->palette().color(QPalette::Text), QColor(Qt::white));
    QApplication::setPalette(before);
}

// Windows, focus and the clipboard need a full application, unlike the tests that handle only
// text.
QTEST_MAIN(TapeWindowTest)
#include "tape_window_test.moc"

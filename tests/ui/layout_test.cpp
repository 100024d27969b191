// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The calculator window's layout: its frame, buttons, lines, names, tab order, colours and
// where the windows open.

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOption>
#include <QTest>

#include <utility>

#include "ui/shared/window_placement.h"
#include "window_fixture.h"

// Checks the calculator window against fixed numbers: the geometry of its widgets, their fonts and
// accessible names, the tab order, the colours really painted, and how the window behaves when
// resized, maximised or opened on a small screen. Qt Test runs a slot once for each row that the
// slot of the same name ending in _data adds, and in the widget tests the row's tag doubles as the
// object name to look up. The window tests work on the fixture's calculator_ and expect it as
// first shown, 489 x 576 with the focus on =. The placement and size tests need no window: they
// pass plain rectangles to FitOnScreen and FitInRoom.
class LayoutTest : public WindowFixture {
    Q_OBJECT

private slots:
    void frameIsExact();
    void largerWindowShowsMoreBackground();
    void buttonStandsInItsPlace_data();
    void buttonStandsInItsPlace();
    void thereAre32Buttons();
    void lineStandsInItsPlace_data();
    void lineStandsInItsPlace();
    void panelIsBeneathTheDigits();
    void widgetsAreNamedForScreenReaders_data();
    void widgetsAreNamedForScreenReaders();
    void tabOrderStartsAtResult();
    void focusFrameShowsFromTheStart();
    void smallerWindowScrolls_data();
    void smallerWindowScrolls();
    void refusesMaximise();
    void lightPaletteGetsTheClassicGrey();
    void darkPaletteReachesPanelAndBackground();
    void placementFitsTheScreen_data();
    void placementFitsTheScreen();
    void sizeFitsTheRoom_data();
    void sizeFitsTheRoom();
    void windowsOpenInsideTheScreen();

private:
    // Looked up by object name on each call, not taken as the central widget: once the window has
    // been too small, the central widget is a scroll area and this widget lies inside it. The
    // search is recursive, so it finds the widget in both arrangements.
    QWidget *client() const { return calculator_->findChild<QWidget *>(QStringLiteral("client")); }
    // The background comes first, the panel second; the expected pairs below are written in that
    // order.
    std::pair<QColor, QColor> shownColours() const;
};

void LayoutTest::frameIsExact()
{
    QCOMPARE(calculator_->windowTitle(), QStringLiteral("Ambrel"));
    QCOMPARE(calculator_->size(), QSize(489, 576));
    QCOMPARE(calculator_->menuBar()->height(), 25);
    // The central widget starts right under the menu bar and fills the rest: 25 + 551 = 576, the
    // height of the window. A change to the menu bar's height has to change both numbers here.
    QCOMPARE(calculator_->centralWidget()->geometry(), QRect(0, 25, 489, 551));
    const Qt::WindowFlags flags = calculator_->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
}

void LayoutTest::largerWindowShowsMoreBackground()
{
    // Positions are fixed from the top left, so = must neither move nor stretch with the window.
    calculator_->resize(700, 800);
    QCOMPARE(button("btResult")->geometry(), QRect(400, 480, 75, 50));
}

void LayoutTest::buttonStandsInItsPlace_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");
    // The tag must be the button's object name, since the test finds the button by it. Captions go
    // through fromUtf8 because some lie outside ASCII: a superscript two is two bytes in UTF-8 and
    // would turn into two characters if read as Latin-1. All buttons listed share one size, 75 x
    // 50, so a row gives only the left and top.
    const auto row = [](const char *name, const char *caption, int left, int top) {
        QTest::newRow(name) << QString::fromUtf8(caption) << QRect(left, top, 75, 50);
    };
    // Columns are 96 px apart, from 16 to 400, which leaves 21 px between buttons 75 wide. From
    // the row at 224 down, rows are 64 px apart.
    row("btMC", "MC", 16, 88);
    row("btMR", "MR", 112, 88);
    row("btMMinus", "M-", 208, 88);
    row("btMPlus", "M+", 304, 88);
    row("btMS", "MS", 400, 88);
    row("btCA", "CA", 112, 152);
    row("btCE", "CE", 208, 152);
    row("btC1", "<-", 304, 152);
    row("btSquare", "a\u00b2", 16, 224);
    row("bt1", "1", 112, 224);
    row("bt2", "2", 208, 224);
    row("bt3", "3", 304, 224);
    row("btPlus", "+", 400, 224);
    row("btCube", "a\u00b3", 16, 288);
    row("bt4", "4", 112, 288);
    row("bt5", "5", 208, 288);
    row("bt6", "6", 304, 288);
    row("btMinus", "-", 400, 288);
    row("btInverse", "1/a", 16, 352);
    row("bt7", "7", 112, 352);
    row("bt8", "8", 208, 352);
    row("bt9", "9", 304, 352);
    row("btMult", "x", 400, 352);
    row("btConjugate", "\u0101", 16, 416);
    row("btSgn", "+/-", 112, 416);
    row("bt0", "0", 208, 416);
    row("btDS", ".", 304, 416);
    row("btDiv", ":", 400, 416);
    row("btImMinus", "-i", 112, 480);
    row("btImPlus", "+i", 304, 480);
    row("btResult", "=", 400, 480);
}

void LayoutTest::buttonStandsInItsPlace()
{
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    QPushButton *b = button(QTest::currentDataTag());
    QCOMPARE(b->text(), caption);
    QCOMPARE(b->geometry(), geometry);
    QVERIFY(b->font().bold());
    QCOMPARE(b->font().pixelSize(), 17);
    QVERIFY(!b->isDefault());
    QVERIFY(!b->autoDefault());
    // Nothing clipped: the caption fits the button.
    QVERIFY(b->fontMetrics().horizontalAdvance(b->text()) < 75 - 8);
}

void LayoutTest::thereAre32Buttons()
{
    // One more than the 31 rows of buttonStandsInItsPlace: btAngle has no row there but is a stop
    // in the tab order. The search is recursive, so a push button added anywhere in the window
    // changes this count.
    QCOMPARE(calculator_->findChildren<QPushButton *>().size(), 32);
}

void LayoutTest::lineStandsInItsPlace_data()
{
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    // Both lines end at 16 + 459 = 475, the right edge of the last button column, 400 + 75. The
    // null string of this row compares equal to the empty text of a line.
    QTest::newRow("edCalc") << QRect(16, 16, 459, 28) << QString();
    QTest::newRow("edResult") << QRect(16, 48, 459, 28) << QStringLiteral("0");
}

void LayoutTest::lineStandsInItsPlace()
{
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QLineEdit *edit = line(QTest::currentDataTag());
    QVERIFY(edit);
    QCOMPARE(edit->geometry(), geometry);
    QCOMPARE(edit->text(), text);
    // Tested as a bit, not for equality, because the alignment may carry a vertical flag as well.
    QVERIFY(edit->alignment() & Qt::AlignRight);
    QCOMPARE(edit->font().pixelSize(), 15);
    QVERIFY(!edit->isReadOnly());
}

void LayoutTest::panelIsBeneathTheDigits()
{
    auto *shape = calculator_->findChild<QWidget *>(QStringLiteral("Shape1"));
    QVERIFY(shape);
    QCOMPARE(shape->geometry(), QRect(104, 216, 283, 320));
    // Beneath the buttons: a click on a digit reaches the button.
    QCOMPARE(calculator_->centralWidget()->childAt(150, 250), button("bt1"));
}

void LayoutTest::widgetsAreNamedForScreenReaders_data()
{
    QTest::addColumn<QString>("accessibleName");
    QTest::newRow("edCalc") << QStringLiteral("History");
    QTest::newRow("edResult") << QStringLiteral("Entry");
    // The captions of these two, a superscript and an arrow made of signs, would read badly aloud,
    // so the name is a word. A digit's name is the same as its caption.
    QTest::newRow("btSquare") << QStringLiteral("square");
    QTest::newRow("btC1") << QStringLiteral("backspace");
    QTest::newRow("bt7") << QStringLiteral("7");
}

void LayoutTest::widgetsAreNamedForScreenReaders()
{
    QFETCH(QString, accessibleName);
    auto *widget = calculator_->findChild<QWidget *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(widget);
    QCOMPARE(widget->accessibleName(), accessibleName);
}

void LayoutTest::tabOrderStartsAtResult()
{
    QCOMPARE(QApplication::focusWidget(), button("btResult"));
    // The whole cycle: 32 buttons and the two lines, 34 stops. It begins with the stop after = and
    // ends with = itself, which proves that the order closes into a ring.
    const char *const order[] = {
        "bt1",       "bt2",         "bt3",      "bt4",      "bt5",    "bt6",      "bt7",
        "bt8",       "bt9",         "btSgn",    "bt0",      "btDS",   "btImPlus", "btImMinus",
        "btAngle",   "btPlus",      "btMinus",  "btMult",   "btDiv",  "btSquare", "btCube",
        "btInverse", "btConjugate", "btCE",     "btCA",     "btC1",   "btMC",     "btMPlus",
        "btMS",      "btMR",        "btMMinus", "edResult", "edCalc", "btResult"};
    for (const char *name : order) {
        // The focus widget is asked for anew at each step, as the key must go to the widget that
        // the previous Tab reached.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(name));
    }
}

// As if the user had tabbed to =: the style draws the focus frame where its option says both.
void LayoutTest::focusFrameShowsFromTheStart()
{
    QStyleOptionButton option;
    option.initFrom(button("btResult"));
    // initFrom sets the first flag from the button's own focus, the second from an attribute of
    // its window that Qt normally sets on keyboard navigation. Focus alone would therefore pass
    // the first check and fail the second.
    QVERIFY(option.state & QStyle::State_HasFocus);
    QVERIFY(option.state & QStyle::State_KeyboardFocusChange);
}

// Scroll bars only while the window is smaller than its layout; = can always be scrolled to.
// The window scrolls from the first time it is smaller, also after it has grown again.
void LayoutTest::smallerWindowScrolls_data()
{
    QTest::addColumn<QSize>("smaller");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<bool>("vertical");
    // A default QSize is -1 x -1 and so not valid, which the test reads as no earlier shrinking.
    // QSize(0, 0) would be valid and would resize the window.
    const QSize none;
    QTest::newRow("as laid out: 489 x 576") << none << QSize(489, 576) << false << false;
    QTest::newRow("larger: 700 x 800") << none << QSize(700, 800) << false << false;
    // A bar takes 14 px from the other direction. At 503 = 489 + 14 the vertical bar still leaves
    // the full width, so no horizontal bar follows; 590 = 576 + 14 does the same for the height in
    // the next row.
    QTest::newRow("lower: 503 x 400") << none << QSize(503, 400) << false << true;
    QTest::newRow("narrower: 300 x 590") << none << QSize(300, 590) << true << false;
    QTest::newRow("both: 300 x 300") << none << QSize(300, 300) << true << true;
    QTest::newRow("both, then larger") << QSize(300, 300) << QSize(700, 800) << false << false;
}

void LayoutTest::smallerWindowScrolls()
{
    QFETCH(QSize, smaller);
    QFETCH(QSize, size);
    QFETCH(bool, horizontal);
    QFETCH(bool, vertical);
    // Shrinks first and lets the layout act on it, so that the second resize starts from a window
    // that already scrolls.
    if (smaller.isValid()) {
        calculator_->resize(smaller);
        QCoreApplication::sendPostedEvents();
    }
    calculator_->resize(size);
    QCoreApplication::sendPostedEvents();  // the window's layout follows its new size
    auto *area = qobject_cast<QScrollArea *>(calculator_->centralWidget());
    if (!horizontal && !vertical)  // it grows with the window
        QCOMPARE(client()->size(),
                 area ? area->viewport()->size() : calculator_->centralWidget()->size());
    // The scroll area must exist exactly when the window is or has been too small. In the last row
    // no bar shows, yet the area stays.
    QCOMPARE(area != nullptr, smaller.isValid() || horizontal || vertical);
    QCOMPARE(button("btResult")->geometry(), QRect(400, 480, 75, 50));
    if (!area)
        return;
    // Retried while events run, because the bars may appear or vanish only after further layout
    // events.
    QTRY_COMPARE(area->horizontalScrollBar()->isVisible(), horizontal);
    QTRY_COMPARE(area->verticalScrollBar()->isVisible(), vertical);
    QCOMPARE(QApplication::focusWidget(), button("btResult"));  // kept in the scroll area
    area->ensureWidgetVisible(button("btResult"));
    // The viewport's corner in the client's coordinates is the scrolled distance, so this is the
    // visible part in the same coordinates as the buttons' geometry.
    const QRect shown(client()->mapFrom(area->viewport(), QPoint(0, 0)), area->viewport()->size());
    QVERIFY(shown.contains(button("btResult")->geometry()));
    // Has effect only in the row that shrinks and grows again: with no bars, the entry line must
    // be visible together with =. With a bar, scrolling to = may rightly have moved the line out
    // of sight.
    QVERIFY(shown.contains(line("edResult")->geometry()) || horizontal || vertical);
}

void LayoutTest::refusesMaximise()
{
    calculator_->showMaximized();
    QTRY_VERIFY(!calculator_->isMaximized());
    QTRY_COMPARE(calculator_->size(), QSize(489, 576));
}

void LayoutTest::lightPaletteGetsTheClassicGrey()
{
    QCOMPARE(shownColours(), std::pair(QColor(200, 200, 200), QColor(Qt::white)));
    // The buttons and lines keep the application's palette, under which the style caches
    // their drawing once for all of them.
    const QPalette application = QApplication::palette();
    // Compares cache keys, not colours: a palette set on a widget gets a key of its own even if
    // its colours are the same.
    for (QWidget *widget : client()->findChildren<QWidget *>()) {
        if (qobject_cast<QPushButton *>(widget) || qobject_cast<QLineEdit *>(widget))
            QCOMPARE(widget->palette().cacheKey(), application.cacheKey());
    }
}

void LayoutTest::darkPaletteReachesPanelAndBackground()
{
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    dark.setColor(QPalette::Window, QColor(45, 45, 48));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    QApplication::setPalette(dark);
    // The background must take the Window colour and the panel the Base colour. Setting the light
    // palette again then checks the way back, and leaves the application's palette as it was for
    // the tests that follow.
    QTRY_COMPARE(shownColours(), std::pair(QColor(45, 45, 48), QColor(30, 30, 30)));
    QApplication::setPalette(light);
    QTRY_COMPARE(shownColours(), std::pair(QColor(200, 200, 200), QColor(Qt::white)));
}

// The colours on the screen: the background above the lines and the panel's corner, which
// no button covers.
std::pair<QColor, QColor> LayoutTest::shownColours() const
{
    const QImage shown = client()->grab().toImage();
    // The first point is above and left of the lines, which start at (16, 16). The second is 2 px
    // inside the panel's corner at (104, 216) and clear of bt1, which starts at (112, 224). Image
    // pixels match layout coordinates at a device pixel ratio of 1.
    return {shown.pixelColor(4, 4), shown.pixelColor(106, 218)};
}

void LayoutTest::placementFitsTheScreen_data()
{
    QTest::addColumn<QPoint>("preferred");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("placed");
    const QRect screen(0, 0, 1280, 1024);
    const QSize calculator(489, 600);
    const QSize help(1117, 530);
    // clang-format off
    QTest::newRow("fits") << QPoint(617, 90) << calculator << screen << QPoint(617, 90);
    QTest::newRow("82 px too far right") << QPoint(249, 143) << help << screen << QPoint(163, 143);
    // Both directions are pulled back until the frame ends at the screen's edge: 853 - 489 = 364
    // and 682 - 600 = 82.
    QTest::newRow("1280 x 1024 at 1.5")
        << QPoint(617, 90) << calculator << QRect(0, 0, 853, 682) << QPoint(364, 82);
    // 640 - 489 = 151 fits, but 512 - 600 is negative, so the top is held at 0: the title bar
    // stays reachable and the bottom is cut off.
    QTest::newRow("at 2: taller than the screen")
        << QPoint(617, 90) << calculator << QRect(0, 0, 640, 512) << QPoint(151, 0);
    QTest::newRow("larger: top-left inside")
        << QPoint(249, 143) << help << QRect(0, 0, 640, 512) << QPoint(0, 0);
    QTest::newRow("a panel at the top")
        << QPoint(617, 90) << calculator << QRect(0, 30, 1280, 994) << QPoint(617, 90);
    // The available area need not start at 0. Here it spans 1280 to 3200, and 1300 is kept because
    // it is measured against that span.
    QTest::newRow("a second screen")
        << QPoint(1300, 90) << calculator << QRect(1280, 0, 1920, 1080) << QPoint(1300, 90);
    // clang-format on
}

void LayoutTest::placementFitsTheScreen()
{
    QFETCH(QPoint, preferred);
    QFETCH(QSize, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, placed);
    QCOMPARE(FitOnScreen(preferred, frame, available), placed);
}

// room: the available area less the frame; the calculator scrolls, the help window does not.
void LayoutTest::sizeFitsTheRoom_data()
{
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QSize>("room");
    QTest::addColumn<int>("scrollBarExtent");
    QTest::addColumn<QSize>("fitted");
    const QSize calculator(489, 576);
    const QSize help(1111, 501);
    // clang-format off
    QTest::newRow("fits: as it is") << calculator << QSize(1920, 1050) << 14 << calculator;
    // The height is cut from 576 to 517, which calls for a vertical bar, so the width grows by the
    // bar to 489 + 14 = 503. The room is half the screen, 960 x 540, less 4 x 23 for the frame.
    QTest::newRow("calculator at 2 on 1920 x 1080: lower, wider by the bar")
        << calculator << QSize(956, 517) << 14 << QSize(503, 517);
    QTest::newRow("calculator at 1.5 on 1366 x 768")
        << calculator << QSize(906, 489) << 14 << QSize(503, 489);
    QTest::newRow("calculator, narrower only: lower by the bar")
        << calculator << QSize(400, 1000) << 14 << QSize(400, 590);
    QTest::newRow("calculator on a tiny screen: both sides cut")
        << calculator << QSize(300, 200) << 14 << QSize(300, 200);
    // The height is cut, so 503 is wanted again, but the room's width of 495 is the limit.
    QTest::newRow("the bar as far as the room allows")
        << calculator << QSize(495, 500) << 14 << QSize(495, 500);
    // With an extent of 0, cutting the width adds nothing to the height, which stays 501.
    QTest::newRow("help at 2 on 1920 x 1080: narrower only")
        << help << QSize(956, 517) << 0 << QSize(956, 501);
    QTest::newRow("help at 1.5 on 1366 x 768: both")
        << help << QSize(906, 489) << 0 << QSize(906, 489);
    // clang-format on
}

void LayoutTest::sizeFitsTheRoom()
{
    QFETCH(QSize, wanted);
    QFETCH(QSize, room);
    QFETCH(int, scrollBarExtent);
    QFETCH(QSize, fitted);
    QCOMPARE(FitInRoom(wanted, room, scrollBarExtent), fitted);
}

// The offscreen platform's screen, 800 x 800, is narrower than both windows' places.
void LayoutTest::windowsOpenInsideTheScreen()
{
    // The positions below hold only for this screen, so another platform fails here first, with a
    // clear reason.
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 800, 800));
    // 307 leaves 493 px up to the right edge, 489 for the window and 4 for its frame.
    QCOMPARE(calculator_->frameGeometry().topLeft(), QPoint(307, 90));
    choose("mHelpHelp");
    // The frame's margins are reliable only once the window is on the screen, so the wait comes
    // before its position is read.
    QVERIFY(QTest::qWaitForWindowExposed(help_.get()));
    // The help window wants 1111 px, more than the screen has, so it starts at the left edge; its
    // top needs no correction.
    QCOMPARE(help_->frameGeometry().topLeft(), QPoint(0, 143));
}

// Supplies a main with a QApplication, which widgets, focus and palettes need. The moc output is
// included below because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(LayoutTest)
#include "layout_test.moc"

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window announces to an assistive technology: one notification per key that the
// reader's echo does not say, and the warning mark as it appears; nothing while no assistive
// technology is active. What each kind of key says, key_announcement_test checks.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "ui/shared/announcer.h"
#include "ui/tape/tape_window.h"
#include "window_fixture.h"

namespace {

// The texts announced since the last clear. The offscreen platform has no accessibility bridge,
// so Qt sends no accessibility events here. Before Qt 6.8 the recorder watches the announcers'
// show events instead, each of which becomes an ObjectShow, a "showing" state change on the
// accessibility bus; from Qt 6.8 on, the announcers' watcher, called where an announcement
// goes to the bus. The end-to-end tests listen there.
class NotificationRecorder final : public QObject {
public:
    QStringList announced;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<Announcer *>(watched)) {
            QAccessibleInterface *shown = QAccessible::queryAccessibleInterface(watched);
            if (shown && shown->role() == QAccessible::Notification)
                announced << shown->text(QAccessible::Name);
        }
        return false;
    }
};

}  // namespace

class AnnouncementTest : public WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void aKeySaysWhatItDid_data();
    void aKeySaysWhatItDid();
    void aKeyWithoutAButtonSaysItsResult_data();
    void aKeyWithoutAButtonSaysItsResult();
    void undoSaysTheRestoredEntry();
    void afterTheErrorBoxTheEntryIsSaid();
    void typingIntoTheLineIsNotRepeated();
    void returnInTheLineSaysTheResult_data();
    void returnInTheLineSaysTheResult();
    void theWarningMarkIsSaidOnce();
    void nothingWithoutAnAssistiveTechnology();
    void aPasteOnAButtonSaysTheEntry_data();
    void aPasteOnAButtonSaysTheEntry();
    void theTapeSaysItsNewestLineAndWhatIsTaken();
    void theTapeBroughtForwardSaysItsNewestLine();
    void homeAndEndInTheHelpSayWhere();
    void headingKeysInTheHelpSayTheHeading();

private:
    void pressOnTheKeyboard(QKeyCombination keys);

    NotificationRecorder recorder_;
    QStringList &announced = recorder_.announced;
};

void AnnouncementTest::initTestCase()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    WatchAnnouncements([this](const QString &text) { announced << text; });
#else
    qApp->installEventFilter(&recorder_);
#endif
}

void AnnouncementTest::init()
{
    AssumeAnAssistiveTechnology(true);
    WindowFixture::init();
    announced.clear();
}

void AnnouncementTest::aKeySaysWhatItDid_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("said");
    const auto row = [](const char *name, const char *before, const char *key,
                        const QStringList &said) {
        QTest::newRow(name) << QString::fromLatin1(before) << QString::fromLatin1(key) << said;
    };
    row("3 +i 4 + 2 =", "bt3 btImPlus bt4 btPlus bt2", "btResult", {"5 plus 4 i"});
    row("+i", "bt3", "btImPlus", {"3 plus 0 i"});
    row("an operator", "bt3 btImPlus bt4", "btPlus", {"3 plus 4 i"});
    row("a function", "bt2 btImPlus bt3", "btSquare", {"minus 5 plus 12 i"});
    row("5 : 0 =", "bt5 btDiv bt0", "btResult", {"Error, can't divide by 0"});
    row("MS", "bt5 btImPlus bt4", "btMS", {"memory 5 plus 4 i"});
    row("MC", "bt5 btMS", "btMC", {"memory cleared"});
    row("MR", "bt5 btMS btCA", "btMR", {"5"});
    row("a digit", "bt3", "bt4", {});
    row("\u221aa from the Functions menu", "bt4 btSgn", "mFunctionsSqrt", {"2 i"});
    row("|a| from the Functions menu", "bt3 btImPlus bt4", "mFunctionsAbs", {"5"});
    row("arg a from the Functions menu", "bt1 btSgn", "mFunctionsArg", {"180 degrees"});
    row("CE on 0 changes nothing", "", "btCE", {});
    // Copy as says what it copied.
    row("Copy as > As shown", "bt3 btImPlus bt4", "mEditCopyAsShown",
        {"copied as shown, 3 plus 4 i"});
    row("Copy as > With j", "bt3 btImPlus bt4", "mEditCopyWithJ", {"copied with j, 3 plus 4 i"});
    row("Copy as > Polar in degrees", "bt3 btImPlus bt4", "mEditCopyPolar",
        {"copied polar in degrees, modulus 5, argument 53 point 1 3 degrees"});
}

void AnnouncementTest::aKeySaysWhatItDid()
{
    QFETCH(QString, before);
    QFETCH(QString, key);
    QFETCH(QStringList, said);
    click(before);
    announced.clear();
    if (key.startsWith(QLatin1String("m")))
        choose(key.toLatin1().constData());
    else
        click(key);
    QCOMPARE(announced, said);
}

void AnnouncementTest::pressOnTheKeyboard(QKeyCombination keys)
{
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(qobject_cast<QPushButton *>(focused));
    QTest::keyClick(focused, keys.key(), keys.keyboardModifiers());
}

void AnnouncementTest::aKeyWithoutAButtonSaysItsResult_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QKeyCombination>("keys");
    QTest::addColumn<QStringList>("said");
    QTest::newRow("@ after 4 +/-")
        << QStringLiteral("bt4 btSgn") << (Qt::ShiftModifier | Qt::Key_At) << QStringList{"2 i"};
    QTest::newRow("| after 3 +i 4") << QStringLiteral("bt3 btImPlus bt4")
                                    << (Qt::ShiftModifier | Qt::Key_Bar) << QStringList{"5"};
    QTest::newRow("A after 1 +/-")
        << QStringLiteral("bt1 btSgn") << QKeyCombination(Qt::Key_A) << QStringList{"180 degrees"};
}

void AnnouncementTest::aKeyWithoutAButtonSaysItsResult()
{
    QFETCH(QString, before);
    QFETCH(QKeyCombination, keys);
    QFETCH(QStringList, said);
    click(before);
    announced.clear();
    pressOnTheKeyboard(keys);
    QCOMPARE(announced, said);
}

void AnnouncementTest::undoSaysTheRestoredEntry()
{
    click(QStringLiteral("bt3 btImPlus bt4 btSquare"));
    announced.clear();
    pressOnTheKeyboard(Qt::ControlModifier | Qt::Key_Z);
    QCOMPARE(announced, QStringList{"3 plus 4 i"});
    pressOnTheKeyboard(Qt::ControlModifier | Qt::Key_Y);
    QCOMPARE(announced, (QStringList{"3 plus 4 i", "minus 7 plus 24 i"}));
}

// The box speaks for itself; after OK, the entry that the key left is said.
void AnnouncementTest::afterTheErrorBoxTheEntryIsSaid()
{
    click(QStringLiteral("bt1 bt0 btSquare btSquare btSquare btSquare btSquare btSquare btSquare"));
    announced.clear();
    boxes_->expect([](QMessageBox *box) { box->button(QMessageBox::Ok)->click(); });
    click(QStringLiteral("btCube"));
    QVERIFY(boxes_->answered());
    QCOMPARE(announced, QStringList{QStringLiteral("1 times 10 to the 128")});
}

// The reader speaks what is typed into the focused line, and the line's new text after a
// key pressed there.
void AnnouncementTest::typingIntoTheLineIsNotRepeated()
{
    click(QStringLiteral("bt3 btPlus"));
    announced.clear();
    type("edResult", QStringLiteral("2+i"));
    QCOMPARE(announced, QStringList{});
}

// The result that Return in the line leaves there is said in words, as a key's result is,
// not left to be read as the line's raw text.
void AnnouncementTest::returnInTheLineSaysTheResult_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("said");
    QTest::newRow("3 + 2+i") << QStringLiteral("2+i") << QStringLiteral("5 plus i");
    QTest::newRow("3 + 5\u222030")
        << QStringLiteral("5\u222030") << QStringLiteral("7 point 3 3 0 1 2 7 plus 2 point 5 i");
}

void AnnouncementTest::returnInTheLineSaysTheResult()
{
    QFETCH(QString, typed);
    QFETCH(QString, said);
    click(QStringLiteral("bt3 btPlus"));
    type("edResult", typed);
    announced.clear();
    QTest::keyClick(line("edResult"), Qt::Key_Return);
    QCOMPARE(announced, QStringList{said});
}

// Once per mistake, as soon as typing on cannot make the text a number.
void AnnouncementTest::theWarningMarkIsSaidOnce()
{
    type("edResult", QStringLiteral("1,5"));
    QCOMPARE(announced, QStringList{"not a number, write the decimal point, not a comma"});
    QTest::keyClicks(line("edResult"), QStringLiteral("55"));  // the mark stays
    QCOMPARE(announced.size(), 1);
    type("edResult", QStringLiteral("-2+4"));  // marked on the way, but no mistake yet
    QCOMPARE(announced.size(), 1);
    QTest::keyClick(line("edResult"), Qt::Key_Q);  // k would be a prefix: -2+4ki is a number
    QCOMPARE(announced.last(), QStringLiteral("not a number, write i or j"));
    line("edResult")->clear();
    line("edResult")->insert(QStringLiteral("x+2i"));  // at once, as a paste puts it
    QCOMPARE(announced.last().left(29), QStringLiteral("not a number, write numbers l"));
    QCOMPARE(announced.size(), 3);
}

void AnnouncementTest::nothingWithoutAnAssistiveTechnology()
{
    AssumeAnAssistiveTechnology(false);
    click(QStringLiteral("bt3 btImPlus bt4 btPlus bt2 btResult btMS"));
    type("edResult", QStringLiteral("1,5"));
    QCOMPARE(announced, QStringList{});
}

void AnnouncementTest::aPasteOnAButtonSaysTheEntry_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QStringList>("said");
    QTest::newRow("a number") << QStringLiteral(" (3 + 4j)\n") << QStringList{"3 plus 4 i"};
    QTest::newRow("a long number")
        << QStringLiteral("0.333333333333") << QStringList{"0 point 3 3 3 3 3 3 3"};
    // The warning mark says what to write instead of a text that is no number.
    QTest::newRow("no number") << QStringLiteral("2+3q")
                               << QStringList{"not a number, write i or j"};
}

void AnnouncementTest::aPasteOnAButtonSaysTheEntry()
{
    QFETCH(QString, clipboard);
    QFETCH(QStringList, said);
    QGuiApplication::clipboard()->setText(clipboard);
    button("btResult")->setFocus();
    pressOnTheKeyboard(Qt::ControlModifier | Qt::Key_V);
    QCOMPARE(announced, said);
}

// Opening, the tape says its newest line; a result taken from it is said with where it came
// from, and a line with no result says so.
void AnnouncementTest::theTapeSaysItsNewestLineAndWhatIsTaken()
{
    click(QStringLiteral("bt1 bt5 btDiv bt4 btResult"));
    announced.clear();
    choose("mViewTape");
    TapeWindow *tape = tapeWindow();
    QTRY_VERIFY(tape && tape->isVisible());
    QVERIFY(activate(tape));
    QTRY_COMPARE(announced, QStringList{"15, divided by 4, equals 3 point 7 5"});
    auto *lines = tape->findChild<QListView *>(QStringLiteral("lvTape"));
    QTest::keyClick(lines, Qt::Key_Return);
    QVERIFY(activate(calculator_.get()));
    QTRY_COMPARE(announced.size(), 2);
    QCOMPARE(announced.last(), QStringLiteral("3 point 7 5 from the tape"));
    QCOMPARE(entry(), QStringLiteral("3.75"));

    click(QStringLiteral("bt5 btDiv bt0 btResult"));
    QTRY_COMPARE(lines->model()->rowCount(), 2);  // the window catches up after the key
    QVERIFY(activate(tape));
    lines->setCurrentIndex(lines->model()->index(1, 0));
    announced.clear();
    QTest::keyClick(lines, Qt::Key_Return);
    QCOMPARE(announced, QStringList{"This line has no result"});
}

// Behind the calculator, the tape is still shown: coming forward, it says the line that came
// meanwhile, once.
void AnnouncementTest::theTapeBroughtForwardSaysItsNewestLine()
{
    click(QStringLiteral("bt1 bt5 btDiv bt4 btResult"));
    choose("mViewTape");
    TapeWindow *tape = tapeWindow();
    QTRY_VERIFY(tape && tape->isVisible());
    QVERIFY(activate(tape));
    auto *lines = tape->findChild<QListView *>(QStringLiteral("lvTape"));
    QTest::keyClick(lines, Qt::Key_Return);
    QVERIFY(activate(calculator_.get()));
    click(QStringLiteral("btCA bt2 btPlus bt3 btResult"));
    QTRY_COMPARE(lines->model()->rowCount(), 2);
    QVERIFY(tape->isVisible());
    announced.clear();
    choose("mViewTape");
    QVERIFY(activate(tape));
    QTRY_COMPARE(announced, QStringList{"2, plus 3, equals 5"});
    QTest::qWait(50);
    QCOMPARE(announced, QStringList{"2, plus 3, equals 5"});
}

// A screen reader would read only the character at the caret.
void AnnouncementTest::homeAndEndInTheHelpSayWhere()
{
    choose("mHelpHelp");
    QVERIFY(QTest::qWaitForWindowExposed(help_.get()));
    auto *text = help_->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
    QTest::keyClick(text, Qt::Key_End);
    QTest::keyClick(text, Qt::Key_Home);
    QCOMPARE(announced, (QStringList{"End of the help", "Start of the help"}));
}

// Without a colon or a closing point, which speech would spell out or pause on.
void AnnouncementTest::headingKeysInTheHelpSayTheHeading()
{
    choose("mHelpHelp");
    QVERIFY(QTest::qWaitForWindowExposed(help_.get()));
    auto *text = help_->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
    QTest::keyClick(text, Qt::Key_H, Qt::ShiftModifier);
    QTest::keyClick(text, Qt::Key_H);
    QTest::keyClick(text, Qt::Key_H);
    QTest::keyClick(text, Qt::Key_H);
    QTest::keyClick(text, Qt::Key_End);
    QTest::keyClick(text, Qt::Key_H);
    QCOMPARE(announced,
             (QStringList{"No more headings", "How to enter a complex number a = x+yi, heading",
                          "Digits, decimal separator and sign buttons, heading",
                          "Arithmetic operations buttons, heading", "End of the help",
                          "No more headings"}));
}

QTEST_MAIN(AnnouncementTest)
#include "announcement_test.moc"

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The calculator window's keyboard: the keys of the buttons, their tooltips, copy, undo and
// redo, the tape window's key, and the keys in a line.

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include "event_log.h"
#include "ui/calculator/entry_line.h"
#include "ui/tape/tape_window.h"
#include "window_fixture.h"

namespace {

// Drives the calculator window with synthetic key events and checks what its lines, buttons,
// tooltips, clipboard and tape window then show. A table pairs keys with button object names; it
// feeds both the test that sends each key and the one that counts the buttons reached. Keys sent
// to a focused button act as calculator keys, while most keys sent to one of the two lines edit
// its text. The tests set up state with click() and type() and read it back with entry() and
// history(). Where an effect may come later, the QTRY macros keep the event loop running until it
// shows or time runs out.
struct Binding {
    // Becomes the QTest row tag, so it is what a failure report shows.
    const char *row;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // The object name that button() looks up, so renaming a button in the window means changing it
    // here too.
    const char *button;
};

// Every keyboard key of every button, as the events a keyboard sends: Shift where the
// character needs it, the numeric keypad's modifier on its keys.
// clang-format off
const Binding kBindings[] = {
    {"0 presses 0", Qt::Key_0, {}, "bt0"},
    {"1 presses 1", Qt::Key_1, {}, "bt1"},
    {"2 presses 2", Qt::Key_2, {}, "bt2"},
    {"3 presses 3", Qt::Key_3, {}, "bt3"},
    {"4 presses 4", Qt::Key_4, {}, "bt4"},
    {"5 presses 5", Qt::Key_5, {}, "bt5"},
    {"6 presses 6", Qt::Key_6, {}, "bt6"},
    {"7 presses 7", Qt::Key_7, {}, "bt7"},
    {"8 presses 8", Qt::Key_8, {}, "bt8"},
    {"keypad 9 presses 9", Qt::Key_9, Qt::KeypadModifier, "bt9"},
    {". presses .", Qt::Key_Period, {}, "btDS"},
    {", presses .", Qt::Key_Comma, {}, "btDS"},
    {"F9 presses +/-", Qt::Key_F9, {}, "btSgn"},
    {"I presses +i", Qt::Key_I, {}, "btImPlus"},
    {"J presses +i", Qt::Key_J, {}, "btImPlus"},
    {"Shift+I presses -i", Qt::Key_I, Qt::ShiftModifier, "btImMinus"},
    {"Shift+J presses -i", Qt::Key_J, Qt::ShiftModifier, "btImMinus"},
    {"Backspace presses <-", Qt::Key_Backspace, {}, "btC1"},
    {"Delete presses CE", Qt::Key_Delete, {}, "btCE"},
    {"Escape presses CA", Qt::Key_Escape, {}, "btCA"},
    {"+ presses +", Qt::Key_Plus, Qt::ShiftModifier, "btPlus"},
    {"- presses -", Qt::Key_Minus, {}, "btMinus"},
    {"* presses x", Qt::Key_Asterisk, {}, "btMult"},
    {"X presses x", Qt::Key_X, {}, "btMult"},
    {"Shift+X presses x", Qt::Key_X, Qt::ShiftModifier, "btMult"},
    {"/ presses :", Qt::Key_Slash, {}, "btDiv"},
    {"colon presses :", Qt::Key_Colon, Qt::ShiftModifier, "btDiv"},
    {"Return presses =", Qt::Key_Return, {}, "btResult"},
    {"keypad Enter presses =", Qt::Key_Enter, Qt::KeypadModifier, "btResult"},
    {"= presses =", Qt::Key_Equal, {}, "btResult"},
    {"Q presses a\u00b2", Qt::Key_Q, {}, "btSquare"},
    {"Shift+Q presses a\u00b2", Qt::Key_Q, Qt::ShiftModifier, "btSquare"},
    {"# presses a\u00b3", Qt::Key_NumberSign, Qt::ShiftModifier, "btCube"},
    {"R presses 1/a", Qt::Key_R, {}, "btInverse"},
    {"Shift+R presses 1/a", Qt::Key_R, Qt::ShiftModifier, "btInverse"},
    {"~ presses \u0101", Qt::Key_AsciiTilde, Qt::ShiftModifier, "btConjugate"},
    {"Ctrl+M presses MS", Qt::Key_M, Qt::ControlModifier, "btMS"},
    {"Ctrl+R presses MR", Qt::Key_R, Qt::ControlModifier, "btMR"},
    {"Ctrl+P presses M+", Qt::Key_P, Qt::ControlModifier, "btMPlus"},
    {"Ctrl+Q presses M-", Qt::Key_Q, Qt::ControlModifier, "btMMinus"},
    {"Ctrl+L presses MC", Qt::Key_L, Qt::ControlModifier, "btMC"},
};
// clang-format on

}  // namespace

class KeyboardTest : public WindowFixture {
    Q_OBJECT

public:
    // Wide enough for the tape window beside the calculator.
    static void initMain() { UseAnOffscreenScreen({1920, 1080}, "1"); }

private slots:
    // Qt Test runs the private slots as tests in the order declared. A slot ending in _data is no
    // test itself: it runs once before the slot of the same name and fills its table, so the two
    // names have to match.
    void keyPressesItsButton_data();
    void keyPressesItsButton();
    void bindingsReachEveryButton();
    void keyWithoutAButtonRunsItsKey_data();
    void keyWithoutAButtonRunsItsKey();
    void theShownTextIsTheOperand();
    void keysWithAltOrCtrlPressNothing_data();
    void keysWithAltOrCtrlPressNothing();
    void altGrCharactersPressTheirKeys_data();
    void altGrCharactersPressTheirKeys();
    void typedKeysCalculate_data();
    void typedKeysCalculate();
    void pressShowsOnlyForAMoment();
    void theResultIsPaintedFirst();
    void tooltipNamesTheKeys_data();
    void tooltipNamesTheKeys();
    void everyTooltipIsAlsoTheDescription();
    void copyTakesTheEntry();
    void undoAndRedoEveryKey();
    void ctrlTOpensAndClosesTheTape_data();
    void ctrlTOpensAndClosesTheTape();
    void ctrlTInALineOpensTheTape_data();
    void ctrlTInALineOpensTheTape();
    void keysOnALineEditIt_data();
    void keysOnALineEditIt();
    void undoInALineIsTheLinesOwn();
    void enterInALineLeavesTheResultSelected_data();
    void enterInALineLeavesTheResultSelected();
    void enterKeepsATextThatIsNoNumber_data();
    void enterKeepsATextThatIsNoNumber();
    void equalsRefusesATextThatIsNoNumber();

private:
    QPushButton *focusedButton();
};

// The first button in the tab order, with the focus, as the window opens.
QPushButton *KeyboardTest::focusedButton()
{
    // A button has to hold the focus here: with the focus in a line, the same digits and Backspace
    // would edit that line's text. Callers that keep the pointer also check that the focus is
    // still on it afterwards.
    QPushButton *result = button("btResult");
    result->setFocus();
    return result;
}

void KeyboardTest::keyPressesItsButton_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("button");
    // The key is stored as an int and cast back to Qt::Key in the test. QFETCH needs the very type
    // named in addColumn, so the two casts belong together.
    for (const Binding &b : kBindings)
        QTest::newRow(b.row) << int(b.key) << b.modifiers << QString::fromLatin1(b.button);
}

void KeyboardTest::keyPressesItsButton()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, button);
    // The fetched local named button hides the member function, hence this->. The spy has to exist
    // before the key is sent, or it would miss the click.
    QSignalSpy clicked(this->button(button.toLatin1().constData()), &QPushButton::clicked);
    QTest::keyClick(focusedButton(), Qt::Key(key), modifiers);
    // Exactly one click: a key handled twice, say by a shortcut and again by a key handler, would
    // fail here as surely as a key that does nothing.
    QCOMPARE(clicked.count(), 1);
}

// Guards the table itself: the test above checks only the rows that are there, so a button whose
// last row was deleted would go unnoticed without this count.
void KeyboardTest::bindingsReachEveryButton()
{
    QSet<QString> reached;
    for (const Binding &b : kBindings)
        reached << QString::fromLatin1(b.button);
    // Ten digits and 21 other buttons. The set folds repeated names, so the three rows for
    // btResult count once. The number is fixed here, so a row for a new button means raising it.
    QCOMPARE(reached.size(), 31);
}

void KeyboardTest::keyWithoutAButtonRunsItsKey_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("result");
    const auto row = [](const char *name, const char *shown, Qt::Key key,
                        Qt::KeyboardModifiers modifiers, const char *result) {
        QTest::newRow(name) << QString::fromLatin1(shown) << int(key) << modifiers
                            << QString::fromLatin1(result);
    };
    // The rows are chosen for exact results: the root of -4 is 2i, and the modulus of 3+4i is the
    // root of 9 + 16, so 5. Arguments are in degrees, 180 for -1 and -90 for -i, which also pins
    // the sign below the real axis.
    row("@ takes the square root", "-4", Qt::Key_At, Qt::ShiftModifier, "2i");
    row("| takes the modulus", "3+4i", Qt::Key_Bar, Qt::ShiftModifier, "5");
    row("A takes the argument", "-1", Qt::Key_A, {}, "180");
    row("Shift+A takes the argument", "-i", Qt::Key_A, Qt::ShiftModifier, "-90");
    row("Ctrl+A takes nothing", "-1", Qt::Key_A, Qt::ControlModifier, "-1");
}

// The result replaces the typed entry, and the next digit starts a new number.
void KeyboardTest::keyWithoutAButtonRunsItsKey()
{
    QFETCH(QString, shown);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, result);
    // The text is typed before focusedButton() moves the focus away, so the key that follows
    // reaches a button and not the line.
    type("edResult", shown);
    QTest::keyClick(focusedButton(), Qt::Key(key), modifiers);
    QCOMPARE(entry(), result);
    // Skipped for Ctrl+A, which leaves -1 in place: with no result there is nothing for a digit to
    // replace. In the other rows 7 must give "7", not "2i7".
    if (result != shown) {
        QTest::keyClick(focusedButton(), Qt::Key_7);
        QCOMPARE(entry(), QStringLiteral("7"));
    }
}

// The entry line's text is the operand: -4 made by ā of -4 (an imaginary part of -0) has
// the root 2i, as a typed -4 has.
void KeyboardTest::theShownTextIsTheOperand()
{
    // The conjugate turns an imaginary part of 0 into -0. Taken as it is, -4 - 0i lies on the
    // lower side of the square root's branch cut and would give -2i, although the line shows a
    // plain -4.
    click(QStringLiteral("bt4 btSgn btConjugate"));
    QCOMPARE(entry(), QStringLiteral("-4"));
    QTest::keyClick(focusedButton(), Qt::Key_At, Qt::ShiftModifier);
    QCOMPARE(entry(), QStringLiteral("2i"));
}

void KeyboardTest::keysWithAltOrCtrlPressNothing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    // The explicit conversion makes the value a Qt::KeyboardModifiers, as the column declares. A
    // bare Qt::AltModifier is of the enum type and would not match it.
    QTest::newRow("Alt+1") << QStringLiteral("1") << Qt::KeyboardModifiers(Qt::AltModifier);
    QTest::newRow("Ctrl+2, Ctrl+3")
        << QStringLiteral("23") << Qt::KeyboardModifiers(Qt::ControlModifier);
}

void KeyboardTest::keysWithAltOrCtrlPressNothing()
{
    QFETCH(QString, typed);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    // keyClicks holds the modifiers for each character, so "23" with Ctrl is Ctrl+2, then Ctrl+3.
    // The window starts with the entry 0 and no chain, so finding both unchanged shows that no
    // digit got through.
    QTest::keyClicks(focusedButton(), typed, modifiers);
    QCOMPARE(entry(), QStringLiteral("0"));
    QCOMPARE(history(), QString());
}

void KeyboardTest::altGrCharactersPressTheirKeys_data()
{
    QTest::addColumn<int>("altGr");  // the key AltGr is reported as, pressed first
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    const Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
    QTest::newRow("Windows: Ctrl+Alt, @") << int(Qt::Key_Alt) << int(Qt::Key_At) << ctrlAlt;
    // Here the event carries Q's key code and only its text says @. Going by code and modifiers
    // alone would miss the character, and Ctrl+Q by itself is the key for M-.
    QTest::newRow("Windows: Ctrl+Alt, Q's key code, @")
        << int(Qt::Key_Alt) << int(Qt::Key_Q) << ctrlAlt;
}

// AltGr+Q on a German keyboard types @, which is \u221aa.
void KeyboardTest::altGrCharactersPressTheirKeys()
{
    QFETCH(int, altGr);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QPushButton *focused = focusedButton();
    QTest::keyClicks(focused, QStringLiteral("3i4"));
    // sendKeyEvent takes the text separately from the key code, which these rows need, and sends
    // press and release apart, so the AltGr key stays down around the character. Its own release
    // carries no modifiers, since nothing is held by then.
    QTest::sendKeyEvent(QTest::Press, focused, Qt::Key(altGr), QString(), modifiers);
    QTest::sendKeyEvent(QTest::Press, focused, Qt::Key(key), QStringLiteral("@"), modifiers);
    QTest::sendKeyEvent(QTest::Release, focused, Qt::Key(key), QStringLiteral("@"), modifiers);
    QTest::sendKeyEvent(QTest::Release, focused, Qt::Key(altGr), QString(), {});
    // The entry was 3+4i, and (2+i) squared is 4 - 1 + 4i, so the root is 2+i.
    QCOMPARE(entry(), QStringLiteral("2+i"));
}

void KeyboardTest::typedKeysCalculate_data()
{
    QTest::addColumn<QString>("typed");  // each character a key, as QTest::keyClicks sends it
    QTest::addColumn<int>("special");    // then this key, unless Qt::Key_unknown
    QTest::addColumn<QString>("typedAfter");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("history");
    const auto row = [](const char *name, const char *typed, Qt::Key special,
                        const char *typedAfter, Qt::KeyboardModifiers modifiers, const char *entry,
                        const char *history) {
        QTest::newRow(name) << QString::fromLatin1(typed) << int(special)
                            << QString::fromLatin1(typedAfter) << modifiers
                            << QString::fromLatin1(entry) << QString::fromLatin1(history);
    };
    // Operators work from left to right without precedence: 3 + 4 is 7, times 5 is 35. With
    // precedence it would be 23.
    row("a chain", "3+4*5", Qt::Key_Return, "", {}, "35", "");
    // Each operator first completes the one before it: 8 x 6 is 48, and 48 : 4 is 12. The last /
    // leaves the chain open, so the history stays, and it shows there as ":" like the colon key.
    row("x, : and /", "8x6:4/", Qt::Key_unknown, "", {}, "12", "8 x 6 : 4 : ");
    row("=", "2+3=", Qt::Key_unknown, "", {}, "5", "");
    row("the same digit again at once", "1121", Qt::Key_unknown, "", {}, "1121", "");
    // A comma with no digit before it starts 0.5, so this is 1.5 - 0.5 = 1.
    row("point, comma, minus, Enter", "1.5-,5", Qt::Key_Enter, "", {}, "1", "");
    // Backspace takes back only the 4 and leaves the imaginary part open, so the 5 that follows
    // gives 3+5i.
    row("i and Backspace", "3i4", Qt::Key_Backspace, "5", {}, "3+5i", "");
    row("Delete clears the entry", "2+3", Qt::Key_Delete, "", {}, "0", "2 + ");
    row("Escape clears all", "2+3", Qt::Key_Escape, "", {}, "0", "");
    row("Escape right after =, its button still shown pressed", "2+3=", Qt::Key_Escape, "", {}, "0",
        "");
    row("the numeric keypad", "7,5+1", Qt::Key_Enter, "", Qt::KeypadModifier, "8.5", "");
    // The modifiers go with all the keys of a row, so 4, 2 and = are sent with Shift here as well
    // and must still work.
    row("Shift+X multiplies: 4, Shift+X, 2, =", "4", Qt::Key_X, "2=", Qt::ShiftModifier, "8", "");
}

void KeyboardTest::typedKeysCalculate()
{
    QFETCH(QString, typed);
    QFETCH(int, special);
    QFETCH(QString, typedAfter);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, entry);
    QFETCH(QString, history);
    QPushButton *focus = focusedButton();
    QTest::keyClicks(focus, typed, modifiers);
    // Qt::Key_unknown marks a row whose typed characters are the whole input.
    if (special != Qt::Key_unknown)
        QTest::keyClick(focus, Qt::Key(special), modifiers);
    QTest::keyClicks(focus, typedAfter, modifiers);
    QTRY_COMPARE(this->entry(), entry);
    QCOMPARE(this->history(), history);
    // Keys must press buttons without moving the focus to them, or Return and the keys after it
    // would go to a different widget.
    QCOMPARE(QApplication::focusWidget(), focus);
}

void KeyboardTest::pressShowsOnlyForAMoment()
{
    QTest::keyClick(focusedButton(), Qt::Key_1);
    // A key press shows its button as down, and nothing here releases it: the button has to come
    // up by itself while the event loop runs.
    QTRY_VERIFY(!button("bt1")->isDown());
}

// The result reaches the screen first, in a paint of its own; the chain and the pressed
// button follow in the paint after.
void KeyboardTest::theResultIsPaintedFirst()
{
    QPushButton *focus = focusedButton();
    QTest::keyClicks(focus, QStringLiteral("12+3"));
    // Lets the button of the last digit come up and the pending events run before the logs are
    // attached. A leftover paint would otherwise land in the list and upset the order checked
    // below.
    QTRY_VERIFY(!button("bt3")->isDown());
    QCoreApplication::processEvents();
    // One list shared by all the logs, so it holds the order of events across widgets. It is
    // declared before them because they write to it for as long as they live.
    QStringList painted;
    const EventLog windowPaints(calculator_.get(), QEvent::UpdateRequest, QStringLiteral("window"),
                                painted);
    const EventLog entryPaints(line("edResult"), QEvent::Paint, QStringLiteral("entry"), painted);
    const EventLog historyPaints(line("edCalc"), QEvent::Paint, QStringLiteral("history"), painted);
    const EventLog buttonPaints(button("btPlus"), QEvent::Paint, QStringLiteral("button"), painted);
    QTest::keyClick(focus, Qt::Key_Plus);
    QTRY_VERIFY(painted.contains(QStringLiteral("history")) &&
                painted.contains(QStringLiteral("button")));
    // An UpdateRequest on the window starts a paint pass. The first pass may paint only the entry;
    // the second "window" has to come before any history or button paint. The order within that
    // second pass is left open.
    QCOMPARE(painted.mid(0, 3), QStringList({"window", "entry", "window"}));
    QCOMPARE(entry(), QStringLiteral("15"));
    QCOMPARE(history(), QStringLiteral("12 + 3 + "));
    QVERIFY(button("btPlus")->isDown());
    // A digit leaves the chain as it is, and unpainted.
    const EventLog digitButtonPaints(button("bt4"), QEvent::Paint, QStringLiteral("button"),
                                     painted);
    // Drops the paints caused by +, so that a "history" entry found later can only come from the
    // digit.
    painted.clear();
    QTest::keyClick(focus, Qt::Key_4);
    QTRY_VERIFY(painted.contains(QStringLiteral("button")));
    QCOMPARE(entry(), QStringLiteral("4"));
    QVERIFY2(!painted.contains(QStringLiteral("history")), qPrintable(painted.join(' ')));
}

void KeyboardTest::tooltipNamesTheKeys_data()
{
    QTest::addColumn<QString>("tooltip");
    // The row tags are button object names, which the test passes to button(), so they cannot be
    // free text.
    QTest::newRow("btSquare") << QStringLiteral("Square (Q)");
    QTest::newRow("btMult") << QStringLiteral("Multiply (* or X)");
    QTest::newRow("btResult") << QStringLiteral("Result (Return, Enter or =)");
    QTest::newRow("btImMinus") << QStringLiteral(
        "Start a negative imaginary part (Shift+I or Shift+J)");
    QTest::newRow("btMS") << QStringLiteral("Store the number in the memory (Ctrl+M)");
    QTest::newRow("bt7") << QStringLiteral("Digit 7 (7)");
}

void KeyboardTest::tooltipNamesTheKeys()
{
    QFETCH(QString, tooltip);
    QCOMPARE(hoverTip(button(QTest::currentDataTag())), tooltip);
}

// A screen reader gets the tooltip in words, without brackets or signs its symbol settings
// would spell out.
void KeyboardTest::everyTooltipIsAlsoTheDescription()
{
    // Goes through all push buttons found in the window, so a new button needs a tooltip ending in
    // its keys in brackets and a matching description before this passes.
    for (QPushButton *b : calculator_->findChildren<QPushButton *>()) {
        const QString tip = hoverTip(b);
        QVERIFY2(tip.endsWith(QLatin1Char(')')), qPrintable(b->objectName()));
        // Cuts at the last " (", which opens the list of keys: "Multiply (* or X)" leaves
        // "Multiply". A bracket earlier in the text would stay part of the purpose.
        const QString purpose = tip.left(tip.lastIndexOf(QStringLiteral(" (")));
        const QString description = screenReaderDescription(b);
        QVERIFY2(description.startsWith(purpose + QStringLiteral(". Keys ")),
                 qPrintable(description));
        static const QRegularExpression signs(QStringLiteral("[()=:*/+#~@|]"));
        QVERIFY2(!description.contains(signs), qPrintable(description));
    }
    QCOMPARE(screenReaderDescription(button("btResult")),
             QStringLiteral("Result. Keys Return, Enter or equals"));
}

void KeyboardTest::copyTakesTheEntry()
{
    click(QStringLiteral("bt4 bt2"));
    QTest::keyClick(focusedButton(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("42"));
}

void KeyboardTest::undoAndRedoEveryKey()
{
    // Leaves six steps to undo: the chain 3 + 4, then 4 stored in the memory, all cleared, and the
    // memory emptied. The last two are undone and redone below, once with each redo key.
    click(QStringLiteral("bt3 btPlus bt4 btMS btCA btMC"));
    QPushButton *focus = focusedButton();
    QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);  // MC
    QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);  // CA
    QCOMPARE(entry(), QStringLiteral("4"));
    QCOMPARE(history(), QStringLiteral("3 + "));
    QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);  // CA again
    QCOMPARE(entry(), QStringLiteral("0"));
    QTest::keyClick(focus, Qt::Key_Y, Qt::ControlModifier);  // MC again
    // The memory is checked only by recalling it: 0 shows that the redone MC emptied it. The
    // recall is a step of its own, which is why it needs the first of the two undos that follow.
    click(QStringLiteral("btMR"));
    QCOMPARE(entry(), QStringLiteral("0"));
    QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);  // MR
    QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);  // MC
    click(QStringLiteral("btMR"));
    // With MC undone the memory holds the 4 again, although the entry was still cleared before
    // this recall.
    QCOMPARE(entry(), QStringLiteral("4"));
}

void KeyboardTest::ctrlTOpensAndClosesTheTape_data()
{
    QTest::addColumn<bool>("secondFromTheTape");
    QTest::newRow("Ctrl+T on a button, then again on a button") << false;
    QTest::newRow("Ctrl+T on a button, then in the tape window") << true;
}

// The same key closes the tape window from either window; it presses no button.
void KeyboardTest::ctrlTOpensAndClosesTheTape()
{
    QFETCH(bool, secondFromTheTape);
    QWidget *first = focusedButton();
    QTest::keyClick(first, Qt::Key_T, Qt::ControlModifier);
    QTRY_VERIFY(tapeWindow());
    TapeWindow *tape = tapeWindow();
    QVERIFY(QTest::qWaitForWindowExposed(tape));
    QCOMPARE(entry(), QStringLiteral("0"));
    // The tape's own focus widget gets the key, as it would from a keyboard. It may be null if
    // nothing there has the focus, hence the check before it is used.
    QWidget *second = secondFromTheTape ? tape->focusWidget() : first;
    QVERIFY(second);
    QVERIFY(activate(second->window()));
    QTest::keyClick(second, Qt::Key_T, Qt::ControlModifier);
    // Uses the pointer taken before the window closed, so the test counts on closing to hide the
    // tape window and not delete it at once.
    QTRY_VERIFY(!tape->isVisible());
}

// Ctrl+T edits no text, so it opens the tape from either line too, and leaves the text alone.
void KeyboardTest::ctrlTInALineOpensTheTape_data()
{
    QTest::addColumn<QString>("line");
    QTest::newRow("entry line") << QStringLiteral("edResult");
    QTest::newRow("history line") << QStringLiteral("edCalc");
}

void KeyboardTest::ctrlTInALineOpensTheTape()
{
    QFETCH(QString, line);
    QLineEdit *edit = this->line(line.toLatin1().constData());
    edit->setFocus();
    const QString before = edit->text();
    QTest::keyClick(edit, Qt::Key_T, Qt::ControlModifier);
    // Both parts are needed: tapeWindow() can be null until the window has been made, and a window
    // that exists need not be shown.
    QTRY_VERIFY(tapeWindow() && tapeWindow()->isVisible());
    QCOMPARE(edit->text(), before);
    QCOMPARE(entry(), QStringLiteral("0"));
}

void KeyboardTest::keysOnALineEditIt_data()
{
    QTest::addColumn<QString>("line");
    QTest::newRow("entry line") << QStringLiteral("edResult");
    QTest::newRow("history line") << QStringLiteral("edCalc");
}

void KeyboardTest::keysOnALineEditIt()
{
    QFETCH(QString, line);
    const QByteArray name = line.toLatin1();
    type(name.constData(), QStringLiteral("2+3i"));
    QLineEdit *edit = this->line(name.constData());
    // Backspace takes the i off "2+3i". Escape must then not clear the calculator, and Delete
    // finds nothing to the right of the cursor, so "2+3" remains.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Escape);
    QTest::keyClick(edit, Qt::Key_Delete);
    QCOMPARE(edit->text(), QStringLiteral("2+3"));
    QCOMPARE(QApplication::focusWidget(), edit);
}

void KeyboardTest::undoInALineIsTheLinesOwn()
{
    click(QStringLiteral("bt4"));
    QLineEdit *edResult = line("edResult");
    edResult->setFocus();
    // The window now has a step of its own to undo, the 4, and the line has the typed 7. Ctrl+Z
    // may take back only the 7: undoing the window's step would not leave 4 in the entry.
    QTest::keyClicks(edResult, QStringLiteral("7"));
    QTest::keyClick(edResult, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(entry(), QStringLiteral("4"));
    QCOMPARE(history(), QString());
}

void KeyboardTest::enterInALineLeavesTheResultSelected_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("key");
    QTest::newRow("Return in the entry line") << QStringLiteral("edResult") << int(Qt::Key_Return);
    QTest::newRow("Return in the history line") << QStringLiteral("edCalc") << int(Qt::Key_Return);
    QTest::newRow("Enter in the entry line") << QStringLiteral("edResult") << int(Qt::Key_Enter);
}

// = reads the typed entry; the next key typed replaces the result.
void KeyboardTest::enterInALineLeavesTheResultSelected()
{
    QFETCH(QString, line);
    QFETCH(int, key);
    // Opens 2 + and types 3 into the entry, so = gives 5. In the history line's row the key is
    // pressed elsewhere, yet the result and the focus must still end up in the entry line.
    click(QStringLiteral("bt2 btPlus"));
    type("edResult", QStringLiteral("3"));
    QLineEdit *edit = this->line(line.toLatin1().constData());
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key(key));
    QTRY_COMPARE(entry(), QStringLiteral("5"));
    QCOMPARE(history(), QString());
    QCOMPARE(this->line("edResult")->selectedText(), QStringLiteral("5"));
    QCOMPARE(QApplication::focusWidget(), this->line("edResult"));
    // The 5 is selected, so typing replaces it and gives 7, not 57.
    QTest::keyClicks(this->line("edResult"), QStringLiteral("7"));
    QCOMPARE(entry(), QStringLiteral("7"));
}

void KeyboardTest::enterKeepsATextThatIsNoNumber_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("typed");
    QTest::newRow("Return in the entry line: 7+1")
        << QStringLiteral("edResult") << int(Qt::Key_Return) << QStringLiteral("7+1");
    QTest::newRow("Enter in the entry line: 3 + 4k")
        << QStringLiteral("edResult") << int(Qt::Key_Enter) << QStringLiteral("3 + 4k");
    // A comma typed as text makes 1,5 no number, although the comma key on a button enters the
    // decimal point. This row also shows that Return in the history line checks the entry, not the
    // line it was pressed in.
    QTest::newRow("Return in the history line, the entry 1,5")
        << QStringLiteral("edCalc") << int(Qt::Key_Return) << QStringLiteral("1,5");
}

// = would read the text as 0 and lose it: Enter leaves it, with its mark, and says why.
void KeyboardTest::enterKeepsATextThatIsNoNumber()
{
    QFETCH(QString, line);
    QFETCH(int, key);
    QFETCH(QString, typed);
    click(QStringLiteral("bt2 btPlus"));
    type("edResult", typed);
    QLineEdit *edit = this->line(line.toLatin1().constData());
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key(key));
    QCOMPARE(entry(), typed);
    QCOMPARE(history(), QStringLiteral("2 + "));
    // line() returns a QLineEdit pointer, and static_cast does not check the type: edResult has to
    // be an EntryLine for this call to be valid.
    QVERIFY(static_cast<EntryLine *>(this->line("edResult"))->showsWarning());
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY(QToolTip::text().startsWith(QStringLiteral("Not a number")));
    QCOMPARE(QApplication::focusWidget(), edit);
    // The tooltip belongs to the whole application. Left open, it could satisfy the visibility
    // check of the next row before that row's key had shown anything.
    QToolTip::hideText();
}

// The = button refuses the text, with its reason below the line, and the chain goes on.
void KeyboardTest::equalsRefusesATextThatIsNoNumber()
{
    click(QStringLiteral("bt2 btPlus"));
    type("edResult", QStringLiteral("7+1"));
    click(QStringLiteral("btResult"));
    QCOMPARE(entry(), QStringLiteral("7+1"));
    QCOMPARE(history(), QStringLiteral("2 + "));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("The entry is no number: use the + key to add"));
    QToolTip::hideText();
    // CE removes the refused text, then 7 and = give 9. That is 2 + 7, so the refusal kept both
    // the 2 and the waiting +.
    click(QStringLiteral("btCE bt7 btResult"));
    QCOMPARE(entry(), QStringLiteral("9"));
}

// The generated main() calls initMain() before it creates the QApplication, so the screen is set
// up before any window exists. The .moc file is included because a Q_OBJECT class declared in a
// .cpp file needs its moc output compiled in the same file.
QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"

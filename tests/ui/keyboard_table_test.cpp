// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard without a window: where a keyboard event goes, that the tables bind each
// keyboard key and access letter once, the captions that ambrel-keys reads, and the documents
// that list the keyboard keys of every key and command.

#include <QAction>
#include <QFile>
#include <QKeySequence>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QTest>

#include <optional>
#include <string_view>
#include <utility>

#include "offscreen_default.h"
#include "ui/calculator/menus.h"
#include "ui/keys/keyboard.h"
#include "ui/keys/keyboard_route.h"
#include "ui/keys/keypad_table.h"

Q_DECLARE_METATYPE(KeyboardRoute)
Q_DECLARE_METATYPE(std::optional<Key>)

class KeyboardTableTest : public QObject {
    Q_OBJECT

public:
    // Runs before the application object is made, the last moment at which the platform can still
    // be chosen.
    static void initMain() { UseTheOffscreenPlatformByDefault(); }

private slots:
    void routes_data();
    void routes();
    void everyKeyboardKeyIsBoundOnce_data();
    void everyKeyboardKeyIsBoundOnce();
    void accessLettersDifferWithinEachMenu();
    void theCharacterTypedDecides_data();
    void theCharacterTypedDecides();
    void captionsAreTheOnesAmbrelKeysReads();
    void documentsNameEveryButtonsKeys_data();
    void documentsNameEveryButtonsKeys();
    void documentsNameEveryCommandsKeys_data();
    void documentsNameEveryCommandsKeys();
    void manPageMenusListEveryMenuItem();
};

namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A command by its menu item: "Edit > Undo".
QString itemOf(const CommandRow &row)
{
    return QStringLiteral("%1 > %2").arg(QString::fromStdString(MenuPath(row.menu)),
                                         QString::fromLatin1(row.caption));
}

// The rows of the keypad and command tables whose keys keys are, as the route compares them:
// a key by its name, a command by its menu item.
QStringList rowsTaking(QKeyCombination keys)
{
    QStringList rows;
    for (const KeypadRow &row : kKeypad)
        if (AreTheKeysOf(row.key, keys))
            rows << fromUtf8(Describe(row.key).name);
    for (const CommandRow &row : kCommands)
        if (AreTheKeysOf(row, keys))
            rows << itemOf(row);
    return rows;
}

}  // namespace

void KeyboardTableTest::routes_data()
{
    using Action = KeyboardRoute::Action;
    QTest::addColumn<QKeyCombination>("keys");
    QTest::addColumn<bool>("aLineHasTheFocus");
    QTest::addColumn<KeyboardRoute>("route");
    // An empty route, {}, stands both for a key that does nothing and for one left to the line
    // that has the focus; routes() compares only the action of such rows.
    const auto row = [](const char *name, Qt::KeyboardModifiers modifiers, Qt::Key key,
                        bool inALine, KeyboardRoute route) {
        QTest::newRow(name) << QKeyCombination(modifiers, key) << inALine << route;
    };
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    row("Q presses a\u00b2", {}, Qt::Key_Q, false, {Action::Press, Key::Square});
    row("Ctrl+Q presses M-", ctrl, Qt::Key_Q, false, {Action::Press, Key::MMinus});
    // Shift changes the meaning of J but not of Q, A or Ctrl+R: the rows with "too" expect the
    // same key with Shift as without it.
    row("Shift+J presses -i", Qt::ShiftModifier, Qt::Key_J, false, {Action::Press, Key::ImMinus});
    row("J presses +i", {}, Qt::Key_J, false, {Action::Press, Key::ImPlus});
    row("Shift+Q presses a\u00b2 too", Qt::ShiftModifier, Qt::Key_Q, false,
        {Action::Press, Key::Square});
    row("Ctrl+Shift+R presses MR too", ctrlShift, Qt::Key_R, false, {Action::Press, Key::MR});
    // Qt marks keys of the number pad with a modifier of their own, which must not keep the key
    // from being recognised.
    row("keypad 7 presses 7", Qt::KeypadModifier, Qt::Key_7, false, {Action::Press, Key::Digit7});
    row("Return presses =", {}, Qt::Key_Return, false, {Action::Press, Key::Result});
    // On many layouts this character is typed with Shift, so Shift arrives along with it.
    row("@ presses \u221aa", Qt::ShiftModifier, Qt::Key_At, false, {Action::Press, Key::Sqrt});
    row("| presses |a|", Qt::ShiftModifier, Qt::Key_Bar, false, {Action::Press, Key::Abs});
    row("A presses arg a", {}, Qt::Key_A, false, {Action::Press, Key::Arg});
    row("Shift+A presses arg a too", Qt::ShiftModifier, Qt::Key_A, false,
        {Action::Press, Key::Arg});
    row("Ctrl+A does nothing", ctrl, Qt::Key_A, false, {});
    row("A in a line is the line's", {}, Qt::Key_A, true, {});
    row("Alt+1 does nothing", Qt::AltModifier, Qt::Key_1, false, {});
    row("Ctrl+7 does nothing", ctrl, Qt::Key_7, false, {});
    // Key::Result only fills the place before the command. For a Run route, routes() never looks
    // at the key.
    const auto run = [](Command command) {
        return KeyboardRoute{Action::Run, Key::Result, command};
    };
    row("Ctrl+C copies", ctrl, Qt::Key_C, false, run(Command::Copy));
    row("Ctrl+Insert copies, as the platform does", ctrl, Qt::Key_Insert, false,
        run(Command::Copy));
    row("Ctrl+V pastes", ctrl, Qt::Key_V, false, run(Command::Paste));
    row("keypad Ctrl+V pastes", ctrl | Qt::KeypadModifier, Qt::Key_V, false, run(Command::Paste));
    row("Ctrl+Z undoes", ctrl, Qt::Key_Z, false, run(Command::Undo));
    row("Ctrl+Shift+Z redoes", ctrlShift, Qt::Key_Z, false, run(Command::Redo));
    row("Ctrl+Y redoes", ctrl, Qt::Key_Y, false, run(Command::Redo));
    // Of the two redo keys, only Ctrl+Shift+Z takes Shift; here Shift is not ignored as it is for
    // Q.
    row("Ctrl+Shift+Y does nothing", ctrlShift, Qt::Key_Y, false, {});
    row("Ctrl+T opens or closes the tape", ctrl, Qt::Key_T, false, run(Command::Tape));
    row("T does nothing", {}, Qt::Key_T, false, {});
    row("Ctrl+Shift+T does nothing", ctrlShift, Qt::Key_T, false, {});
    row("F1 opens or closes the help", {}, Qt::Key_F1, false, run(Command::Help));
    row("F1 in a line does too", {}, Qt::Key_F1, true, run(Command::Help));
    // From here on, most rows have a line with the focus. Editing keys and characters stay with
    // the line, while F1, Ctrl+T, Return and Enter still reach the calculator.
    row("Return in a line gives the result", {}, Qt::Key_Return, true, {Action::ResultFromALine});
    row("keypad Enter in a line gives the result", Qt::KeypadModifier, Qt::Key_Enter, true,
        {Action::ResultFromALine});
    row("= in a line is the line's", {}, Qt::Key_Equal, true, {});
    row("Q in a line is the line's", {}, Qt::Key_Q, true, {});
    row("Ctrl+Z in a line is the line's", ctrl, Qt::Key_Z, true, {});
    row("Ctrl+V in a line is the line's", ctrl, Qt::Key_V, true, {});
    row("Ctrl+T in a line, which edits no text, opens the tape", ctrl, Qt::Key_T, true,
        run(Command::Tape));
    row("Ctrl+C in a line is the line's", ctrl, Qt::Key_C, true, {});
}

void KeyboardTableTest::routes()
{
    QFETCH(QKeyCombination, keys);
    QFETCH(bool, aLineHasTheFocus);
    QFETCH(KeyboardRoute, route);
    const KeyboardRoute routed = RouteKeyboard(keys, aLineHasTheFocus);
    QCOMPARE(routed.action, route.action);
    // The key means something only for Press and the command only for Run, so each is compared
    // only there.
    if (route.action == KeyboardRoute::Action::Press)
        QCOMPARE(Describe(routed.key).name, Describe(route.key).name);
    if (route.action == KeyboardRoute::Action::Run)
        QCOMPARE(CommandRowOf(routed.command).name, CommandRowOf(route.command).name);
}

// A row for each keyboard key that a row of the tables binds, the platform's own for a
// command included: "Square: Q", "Edit > Copy: Ctrl+Ins".
void KeyboardTableTest::everyKeyboardKeyIsBoundOnce_data()
{
    QTest::addColumn<QKeyCombination>("keys");
    const auto add = [](const QString &row, QKeyCombination keys) {
        QTest::addRow("%s: %s", qPrintable(row), qPrintable(QKeySequence(keys).toString())) << keys;
    };
    for (const KeypadRow &row : kKeypad)
        for (const QKeyCombination keys : KeyboardKeys(row.keyboard))
            add(fromUtf8(Describe(row.key).name), keys);
    for (const CommandRow &row : kCommands) {
        const QList<QKeyCombination> keys = KeyboardKeys(row.keys);
        for (const QKeyCombination k : keys)
            add(itemOf(row), k);
        if (row.standard == QKeySequence::UnknownKey)
            continue;
        for (const QKeySequence &standard : QKeySequence::keyBindings(row.standard))
            if (standard.count() == 1 && !keys.contains(standard[0]))
                add(itemOf(row), standard[0]);
    }
}

// The window routes the keys itself, so Qt cannot tell it of keys bound twice: a key event
// that two rows take reaches only the first. Shift added to a key counts as well, since a
// letter bound in one case takes both ("Q" presses a² also with Shift).
void KeyboardTableTest::everyKeyboardKeyIsBoundOnce()
{
    QFETCH(QKeyCombination, keys);
    const auto takenBy = [](QKeyCombination k, const QStringList &rows) {
        return QStringLiteral("%1 is taken by %2")
            .arg(QKeySequence(k).toString(),
                 rows.isEmpty() ? QStringLiteral("no row") : rows.join(QStringLiteral(" and ")));
    };
    const QStringList rows = rowsTaking(keys);
    QVERIFY2(rows.size() == 1, qPrintable(takenBy(keys, rows)));
    const QKeyCombination shifted(keys.keyboardModifiers() | Qt::ShiftModifier, keys.key());
    const QStringList shiftedRows = rowsTaking(shifted);
    QVERIFY2(shiftedRows.size() <= 1, qPrintable(takenBy(shifted, shiftedRows)));
}

// Qt takes an item's access letter from the & in its text, in either case; two items of one
// menu with the same letter make the letter move between them instead of choosing.
void KeyboardTableTest::accessLettersDifferWithinEachMenu()
{
    QMenuBar bar;
    QObject context;
    CreateMenuTitles(&bar);
    FillMenus(
        &bar, &context, [](Command) {}, [](Key) {});
    QList<QWidget *> menus{&bar};
    for (QMenu *menu : bar.findChildren<QMenu *>())
        menus << menu;
    for (const QWidget *menu : menus) {
        QMap<QKeySequence, QString> itemOfLetter;
        for (const QAction *item : menu->actions()) {
            const QKeySequence letter = QKeySequence::mnemonic(item->text());
            QVERIFY2(!letter.isEmpty(),
                     qPrintable(item->text() + QStringLiteral(" has no letter")));
            QVERIFY2(!itemOfLetter.contains(letter),
                     qPrintable(QStringLiteral("%1 and %2 in %3 share %4")
                                    .arg(itemOfLetter.value(letter), item->text(),
                                         menu->objectName(), letter.toString())));
            itemOfLetter.insert(letter, item->text());
        }
    }
}

void KeyboardTableTest::theCharacterTypedDecides_data()
{
    QTest::addColumn<QKeyCombination>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<Key>>("key");
    const Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
    const auto row = [](const char *name, Qt::KeyboardModifiers modifiers, Qt::Key key,
                        const char *text, std::optional<Key> pressed) {
        QTest::newRow(name) << QKeyCombination(modifiers, key) << QString::fromUtf8(text)
                            << pressed;
    };
    // Qt on Windows: AltGr is Ctrl+Alt, the key code that of the character, or of the key
    // pressed, or none.
    row("Windows' AltGr+Q typing @ presses \u221aa", ctrlAlt, Qt::Key_At, "@", Key::Sqrt);
    row("the key code of Q does not count", ctrlAlt, Qt::Key_Q, "@", Key::Sqrt);
    row("no key code, ~ typed, presses \u0101", ctrlAlt, Qt::Key_unknown, "~", Key::Conjugate);
    row("AltGr+< typing | presses |a|", ctrlAlt, Qt::Key_Less, "|", Key::Abs);
    row("French AltGr+3 typing # presses a\u00b3", ctrlAlt, Qt::Key_3, "#", Key::Cube);
    row("X11's AltGr as group switch", Qt::GroupSwitchModifier, Qt::Key_At, "@", Key::Sqrt);
    row("Ctrl+Alt+Q typing nothing does nothing", ctrlAlt, Qt::Key_Q, "", std::nullopt);
    row("AltGr typing \u20ac does nothing", ctrlAlt, Qt::Key_E, "\u20ac", std::nullopt);
    row("Alt+Q typing q does nothing", Qt::AltModifier, Qt::Key_Q, "q", std::nullopt);
    row("Ctrl+Q still presses M-", Qt::ControlModifier, Qt::Key_Q, "\x11", Key::MMinus);
    // The character, not the key code, which Wine can leave from an earlier press.
    row("@'s code, q typed, presses a\u00b2", {}, Qt::Key_At, "q", Key::Square);
    row("Q's code, @ typed, presses \u221aa", {}, Qt::Key_Q, "@", Key::Sqrt);
    row("Shift+I typing I presses -i", Qt::ShiftModifier, Qt::Key_I, "I", Key::ImMinus);
    row("I typing I, as with Caps Lock, presses +i", {}, Qt::Key_I, "I", Key::ImPlus);
    row("keypad 7 presses 7", Qt::KeypadModifier, Qt::Key_7, "7", Key::Digit7);
}

void KeyboardTableTest::theCharacterTypedDecides()
{
    QFETCH(QKeyCombination, keys);
    QFETCH(QString, text);
    QFETCH(std::optional<Key>, key);
    const KeyboardRoute routed = RouteKeyboard(keys, false, text);
    QCOMPARE(routed.action, key ? KeyboardRoute::Action::Press : KeyboardRoute::Action::Nothing);
    if (key)
        QCOMPARE(Describe(routed.key).name, Describe(*key).name);
}

// What a button or menu item shows, ambrel-keys takes for the same key.
void KeyboardTableTest::captionsAreTheOnesAmbrelKeysReads()
{
    for (const KeypadRow &row : kKeypad) {
        const std::optional<Key> found = FindKey(Describe(row.key).caption);
        QVERIFY2(found && *found == row.key, Describe(row.key).name.data());
    }
}

namespace {

using Listing = QList<std::pair<QString, QString>>;  // a button and its keys

QStringList linesOf(const char *relativePath)
{
    QFile file(QStringLiteral(AMBREL_SOURCE_DIR "/") + QString::fromLatin1(relativePath));
    // QVERIFY cannot be used in a function that returns a value, so an unreadable document ends
    // the whole program at once.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read %s", relativePath);
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

// Each pair of neighbouring cells, the first at an even place: button, keys, button, keys.
void addPairs(const QStringList &cells, Listing &listing)
{
    // A last cell without a partner is dropped: "Edit > Undo", "Ctrl+Z" and a description give one
    // pair. Empty cells are kept, so a command without keys pairs with an empty string.
    for (qsizetype i = 0; i + 1 < cells.size(); i += 2)
        listing.append({cells[i].trimmed(), cells[i + 1].trimmed()});
}

// README.md's tables, "| x (multiply) | `*` or `X` |" and "| Edit > Undo | Ctrl+Z | ... |",
// without the code marks; "\|" is a | in a cell.
Listing readmeListing()
{
    const QChar bar(0xfffc);  // stands for an escaped | while the line is split
    Listing listing;
    for (QString line : linesOf("README.md")) {
        // Escaped bars are swapped out before the split, or a cell holding |a| would be cut into
        // pieces and shift the pairs after it.
        line = line.trimmed().remove(QLatin1Char('`')).replace(QStringLiteral("\\|"), bar);
        if (!line.startsWith(QLatin1Char('|')) || !line.endsWith(QLatin1Char('|')))
            continue;
        QStringList cells = line.mid(1, line.size() - 2).split(QLatin1Char('|'));
        for (QString &cell : cells)
            cell.replace(bar, QLatin1Char('|'));
        addPairs(cells, listing);
    }
    return listing;
}

// ambrel(1)'s tables, "a\(S2 (square)<tab>Q", as they print: "a² (square)", "Q"; those of one
// section (".SH MENUS"), or of all.
Listing manPageListing(const QString &section = {})
{
    Listing listing;
    QString inSection;
    for (QString line : linesOf("docs/ambrel.1.in")) {
        if (line.startsWith(QStringLiteral(".SH ")))
            inSection = line.mid(4);
        if (!section.isEmpty() && inSection != section)
            continue;
        line.replace(QStringLiteral("\\-"), QStringLiteral("-"))
            .replace(QStringLiteral("\\&"), QString())
            .replace(QStringLiteral("\\(S2"), QStringLiteral("\u00b2"))
            .replace(QStringLiteral("\\(S3"), QStringLiteral("\u00b3"))
            .replace(QStringLiteral("\\[u0101]"), QStringLiteral("\u0101"))
            .replace(QStringLiteral("\\[u221A]"), QStringLiteral("\u221a"))
            .replace(QStringLiteral("\\[u2220]"), QStringLiteral("\u2220"));
        if (line.contains(QLatin1Char('\t')))
            addPairs(line.split(QLatin1Char('\t')), listing);
    }
    return listing;
}

}  // namespace

// A row for each button and document; a binding dropped from the keypad table, or added to
// it, fails the row of its button until both documents list it.
void KeyboardTableTest::documentsNameEveryButtonsKeys_data()
{
    QTest::addColumn<Listing>("listing");
    QTest::addColumn<QString>("buttons");
    QTest::addColumn<QString>("keys");
    // Each document is read once, and all of its rows share the listing.
    const Listing readme = readmeListing();
    const Listing manPage = manPageListing();
    for (const KeyboardListRow &row : KeyboardList()) {
        QTest::addRow("README.md lists %s", qPrintable(row.buttons))
            << readme << row.buttons << row.keys;
        QTest::addRow("ambrel(1) lists %s", qPrintable(row.buttons))
            << manPage << row.buttons << row.keys;
    }
}

void KeyboardTableTest::documentsNameEveryButtonsKeys()
{
    QFETCH(Listing, listing);
    QFETCH(QString, buttons);
    QFETCH(QString, keys);
    // Both halves must match exactly, wording included: (x, * or X) does not match a cell that
    // says "X or *".
    QVERIFY2(listing.contains(std::pair(buttons, keys)),
             qPrintable(QStringLiteral("no \"%1\" beside \"%2\"").arg(keys, buttons)));
}

// A row for each command and document: "Edit > Undo" beside "Ctrl+Z", "Help > About" beside
// nothing; a key dropped from the command table, or added to it, fails its row.
void KeyboardTableTest::documentsNameEveryCommandsKeys_data()
{
    QTest::addColumn<Listing>("listing");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("keys");
    const Listing readme = readmeListing();
    const Listing manPage = manPageListing();
    for (const CommandRow &row : kCommands) {
        const QString item = itemOf(row);
        const QString keys = KeysInWords(KeyboardKeys(row.keys));
        QTest::addRow("README.md lists %s", qPrintable(item)) << readme << item << keys;
        QTest::addRow("ambrel(1) lists %s", qPrintable(item)) << manPage << item << keys;
    }
}

void KeyboardTableTest::documentsNameEveryCommandsKeys()
{
    QFETCH(Listing, listing);
    QFETCH(QString, item);
    QFETCH(QString, keys);
    // The two-argument arg() fills both places in one pass, so a % in a name or key cannot be
    // taken for a place to fill.
    QVERIFY2(listing.contains(std::pair(item, keys)),
             qPrintable(QStringLiteral("no \"%1\" beside \"%2\"").arg(keys, item)));
}

// ambrel(1)'s MENUS lists each menu item, and no other, beside its keys: a command as
// "Edit > Undo" beside "Ctrl+Z", a key of the Functions menu as "Functions > √a" beside "@".
void KeyboardTableTest::manPageMenusListEveryMenuItem()
{
    const auto entry = [](const QString &item, const QString &keys) {
        return QStringLiteral("\"%1\" beside \"%2\"").arg(item, keys);
    };
    QStringList items;
    for (const CommandRow &row : kCommands)
        items << entry(itemOf(row), KeysInWords(KeyboardKeys(row.keys)));
    for (const KeypadRow &row : kKeypad)
        if (!row.button)
            items << entry(
                QStringLiteral("%1 > %2").arg(QString::fromStdString(MenuPath(Menu::Functions)),
                                              fromUtf8(Describe(row.key).caption)),
                KeyboardKeysOf(row.key));
    QStringList listed;
    for (const auto &[item, keys] : manPageListing(QStringLiteral("MENUS")))
        listed << entry(item, keys);
    const auto notIn = [](const QStringList &these, const QStringList &others) {
        QStringList left;
        for (const QString &one : these)
            if (!others.contains(one))
                left << one;
        return left.join(QStringLiteral(", "));
    };
    const QString unlisted = notIn(items, listed);
    const QString noItem = notIn(listed, items);
    QVERIFY2(
        unlisted.isEmpty() && noItem.isEmpty(),
        qPrintable(
            QStringLiteral("not in MENUS: %1; in MENUS, but no item: %2").arg(unlisted, noItem)));
    QCOMPARE(listed.size(), items.size());  // no item listed twice
}

// The class is declared in a .cpp file, so the output of moc has to be included after it.
QTEST_MAIN(KeyboardTableTest)
#include "keyboard_table_test.moc"

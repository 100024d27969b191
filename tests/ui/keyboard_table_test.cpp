// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard without a window: where a keyboard event goes, and the documents that list
// the keyboard keys of every button.

#include <QFile>
#include <QStringList>
#include <QTest>

#include <utility>

#include "offscreen_default.h"
#include "ui/calculator/keyboard.h"
#include "ui/calculator/keyboard_route.h"

Q_DECLARE_METATYPE(KeyboardRoute)

class KeyboardTableTest : public QObject {
    Q_OBJECT

public:
    static void initMain() { UseTheOffscreenPlatformByDefault(); }

private slots:
    void routes_data();
    void routes();
    void documentsNameEveryButtonsKeys_data();
    void documentsNameEveryButtonsKeys();
};

void KeyboardTableTest::routes_data()
{
    using Action = KeyboardRoute::Action;
    QTest::addColumn<QKeyCombination>("keys");
    QTest::addColumn<bool>("aLineHasTheFocus");
    QTest::addColumn<KeyboardRoute>("route");
    const auto row = [](const char *name, Qt::KeyboardModifiers modifiers, Qt::Key key,
                        bool inALine, KeyboardRoute route) {
        QTest::newRow(name) << QKeyCombination(modifiers, key) << inALine << route;
    };
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    row("Q presses a\u00b2", {}, Qt::Key_Q, false, {Action::Press, Key::Square});
    row("Ctrl+Q presses M-", ctrl, Qt::Key_Q, false, {Action::Press, Key::MMinus});
    row("Shift+J presses -i", Qt::ShiftModifier, Qt::Key_J, false, {Action::Press, Key::ImMinus});
    row("J presses +i", {}, Qt::Key_J, false, {Action::Press, Key::ImPlus});
    row("Shift+Q presses a\u00b2 too", Qt::ShiftModifier, Qt::Key_Q, false,
        {Action::Press, Key::Square});
    row("Ctrl+Shift+R presses MR too", ctrlShift, Qt::Key_R, false, {Action::Press, Key::MR});
    row("keypad 7 presses 7", Qt::KeypadModifier, Qt::Key_7, false, {Action::Press, Key::Digit7});
    row("Return presses =", {}, Qt::Key_Return, false, {Action::Press, Key::Result});
    row("Alt+1 does nothing", Qt::AltModifier, Qt::Key_1, false, {});
    row("Ctrl+7 does nothing", ctrl, Qt::Key_7, false, {});
    row("Ctrl+C copies", ctrl, Qt::Key_C, false, {Action::Copy});
    row("Ctrl+V pastes", ctrl, Qt::Key_V, false, {Action::Paste});
    row("keypad Ctrl+V pastes", ctrl | Qt::KeypadModifier, Qt::Key_V, false, {Action::Paste});
    row("Ctrl+Z undoes", ctrl, Qt::Key_Z, false, {Action::Undo});
    row("Ctrl+Shift+Z redoes", ctrlShift, Qt::Key_Z, false, {Action::Redo});
    row("Ctrl+Y redoes", ctrl, Qt::Key_Y, false, {Action::Redo});
    row("Ctrl+Shift+Y does nothing", ctrlShift, Qt::Key_Y, false, {});
    row("Ctrl+T is the menu's", ctrl, Qt::Key_T, false, {});
    row("T does nothing", {}, Qt::Key_T, false, {});
    row("Ctrl+Shift+T does nothing", ctrlShift, Qt::Key_T, false, {});
    row("F1 does nothing", {}, Qt::Key_F1, false, {});
    row("Return in a line gives the result", {}, Qt::Key_Return, true, {Action::ResultFromALine});
    row("keypad Enter in a line gives the result", Qt::KeypadModifier, Qt::Key_Enter, true,
        {Action::ResultFromALine});
    row("= in a line is the line's", {}, Qt::Key_Equal, true, {});
    row("Q in a line is the line's", {}, Qt::Key_Q, true, {});
    row("Ctrl+Z in a line is the line's", ctrl, Qt::Key_Z, true, {});
    row("Ctrl+V in a line is the line's", ctrl, Qt::Key_V, true, {});
    row("Ctrl+T in a line does nothing", ctrl, Qt::Key_T, true, {});
}

void KeyboardTableTest::routes()
{
    QFETCH(QKeyCombination, keys);
    QFETCH(bool, aLineHasTheFocus);
    QFETCH(KeyboardRoute, route);
    const KeyboardRoute routed = RouteKeyboard(keys, aLineHasTheFocus);
    QCOMPARE(routed.action, route.action);
    if (route.action == KeyboardRoute::Action::Press)
        QCOMPARE(Describe(routed.key).name, Describe(route.key).name);
}

namespace {

using Listing = QList<std::pair<QString, QString>>;  // a button and its keys

QStringList linesOf(const char *relativePath)
{
    QFile file(QStringLiteral(AMBREL_SOURCE_DIR "/") + QString::fromLatin1(relativePath));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read %s", relativePath);
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

// Each pair of neighbouring cells, the first at an even place: button, keys, button, keys.
void addPairs(const QStringList &cells, Listing &listing)
{
    for (qsizetype i = 0; i + 1 < cells.size(); i += 2)
        listing.append({cells[i].trimmed(), cells[i + 1].trimmed()});
}

// README.md's keyboard table, "| x | `*` or `X` | a² | `Q` |", without the code marks.
Listing readmeListing()
{
    Listing listing;
    for (QString line : linesOf("README.md")) {
        line = line.trimmed().remove(QLatin1Char('`'));
        if (line.startsWith(QLatin1Char('|')) && line.endsWith(QLatin1Char('|')))
            addPairs(line.mid(1, line.size() - 2).split(QLatin1Char('|')), listing);
    }
    return listing;
}

// ambrel(1)'s keyboard table, "a\(S2<tab>Q<tab>a\(S3<tab>#", as it prints: "a²", "Q", "a³", "#".
Listing manPageListing()
{
    Listing listing;
    for (QString line : linesOf("docs/ambrel.1.in")) {
        line.replace(QStringLiteral("\\-"), QStringLiteral("-"))
            .replace(QStringLiteral("\\&"), QString())
            .replace(QStringLiteral("\\(S2"), QStringLiteral("\u00b2"))
            .replace(QStringLiteral("\\(S3"), QStringLiteral("\u00b3"))
            .replace(QStringLiteral("\\[u0101]"), QStringLiteral("\u0101"));
        if (line.contains(QLatin1Char('\t')))
            addPairs(line.split(QLatin1Char('\t')), listing);
    }
    return listing;
}

}  // namespace

// A row for each button and document; a binding dropped from the keyboard table, or added to
// it, fails the row of its button until both documents list it.
void KeyboardTableTest::documentsNameEveryButtonsKeys_data()
{
    QTest::addColumn<Listing>("listing");
    QTest::addColumn<QString>("buttons");
    QTest::addColumn<QString>("keys");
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
    QVERIFY2(listing.contains(std::pair(buttons, keys)),
             qPrintable(QStringLiteral("no \"%1\" beside \"%2\"").arg(keys, buttons)));
}

QTEST_MAIN(KeyboardTableTest)
#include "keyboard_table_test.moc"

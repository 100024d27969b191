// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/calculator/menus.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <map>
#include <string>

#include "ui/keys/keyboard.h"
#include "ui/keys/keypad_table.h"
#include "ui/shared/menu_item_in_words.h"
#include "ui/shared/modal_guard.h"
#include "ui/shared/windows.h"

namespace {

// The keys show in the menu and reach a screen reader as the item's key bindings; as a
// widget shortcut of a menu they fire only while the menu bar itself has the focus, and
// there they do what the item does.
// The caption with its access letter marked: "E&xit".
QString withAccessLetter(const QString &caption, QChar access)
{
    QString text = caption;
    text.replace(QLatin1Char('&'), QStringLiteral("&&"));
    const qsizetype at = text.indexOf(access);
    return at < 0 ? text : text.insert(at, QLatin1Char('&'));
}

QAction *addItem(QMenu *menu, const char *name, const QString &text, const char *keys)
{
    QAction *item = menu->addAction(text);
    item->setObjectName(QString::fromLatin1(name));
    // The context first: an action grabs its keys anew at each change of either.
    item->setShortcutContext(Qt::WidgetShortcut);
    if (*keys == '\0')
        return item;
    QList<QKeySequence> shortcuts;
    for (const QKeyCombination k : KeyboardKeys(keys))
        shortcuts.append(QKeySequence(k));
    item->setShortcuts(shortcuts);
    return item;
}

// A command of the menu, or of a menu within it.
bool isIn(Menu menu, const MenuRow &menuRow)
{
    return menu == menuRow.menu || MenuRowOf(menu).within == menuRow.menu;
}

// No empty menu is made.
bool holdsAnItem(const MenuRow &menuRow)
{
    const bool holdsAKey =
        std::ranges::any_of(kKeypad, [](const KeypadRow &row) { return !row.button; });
    const bool holdsACommand = std::ranges::any_of(
        kCommands, [&](const CommandRow &row) { return isIn(row.menu, menuRow); });
    return holdsACommand || (menuRow.menu == Menu::Functions && holdsAKey);
}

// A Functions item is heard in its words alone, "Square root": a speech engine reads the sign
// after them as the same words again.
QAccessibleInterface *functionItemInWords(QObject *object)
{
    auto *item = static_cast<QAction *>(object);
    const std::string name = item->objectName().toStdString();
    for (const KeypadRow &row : kKeypad)
        if (!row.button && ObjectNameOf(row.key) == name)
            return MenuItemInWords(item, QString::fromUtf8(row.purpose));
    return nullptr;
}

}  // namespace

void CreateMenuTitles(QMenuBar *bar)
{
    bar->setObjectName(QStringLiteral("mMenu"));
    for (const MenuRow &menuRow : kMenus) {
        if (menuRow.within || !holdsAnItem(menuRow))
            continue;  // made in its menu, or empty
        QMenu *menu = bar->addMenu(
            withAccessLetter(QString::fromLatin1(menuRow.caption), QLatin1Char(menuRow.access)));
        menu->setObjectName(QString::fromLatin1(menuRow.name));
    }
}

void FillMenus(QMenuBar *bar, QObject *context, const std::function<void(Command)> &run,
               const std::function<void(Key)> &press)
{
    for (const MenuRow &menuRow : kMenus) {
        auto *menu =
            bar->findChild<QMenu *>(QString::fromLatin1(menuRow.name), Qt::FindDirectChildrenOnly);
        if (menuRow.within || !menu)
            continue;
        std::map<Menu, QMenu *> within;
        for (const CommandRow &row : kCommands) {
            if (!isIn(row.menu, menuRow))
                continue;
            QMenu *into = menu;
            if (row.menu != menuRow.menu) {
                QMenu *&submenu = within[row.menu];
                if (!submenu) {
                    const MenuRow &submenuRow = MenuRowOf(row.menu);
                    submenu = menu->addMenu(withAccessLetter(
                        QString::fromLatin1(submenuRow.caption), QLatin1Char(submenuRow.access)));
                    submenu->setObjectName(QString::fromLatin1(submenuRow.name));
                    if (submenuRow.choiceOfOne)
                        new QActionGroup(submenu);  // exclusive
                }
                into = submenu;
            }
            QAction *item =
                addItem(into, row.name,
                        withAccessLetter(QString::fromLatin1(row.caption), QLatin1Char(row.access)),
                        row.keys);
            if (auto *choice =
                    into->findChild<QActionGroup *>(QString(), Qt::FindDirectChildrenOnly)) {
                item->setCheckable(true);
                choice->addAction(item);
            }
            OnMenuItem(item, context, [run, command = row.command] { run(command); });
        }
        if (menuRow.menu != Menu::Functions)
            continue;
        menu->setToolTipsVisible(true);
        UseAccessibleInterface(QAction::staticMetaObject, functionItemInWords);
        for (const KeypadRow &row : kKeypad)
            if (!row.button) {
                // "&Square root √a": the words give the access letter, and a screen reader
                // hears them alone.
                const QString purpose = QString::fromUtf8(row.purpose);
                QAction *item = addItem(menu, ObjectNameOf(row.key).c_str(),
                                        withAccessLetter(purpose, purpose.front()) +
                                            QLatin1Char(' ') + CaptionOf(row.key),
                                        row.keyboard);
                item->setToolTip(QString::fromUtf8(row.purpose));
                OnMenuItem(item, context, [press, key = row.key] { press(key); });
            }
    }
}

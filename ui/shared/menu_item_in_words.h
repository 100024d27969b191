// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QAccessibleInterface;
class QAction;
class QString;

// A menu item as a screen reader meets it, named in words that differ from its text: the
// Functions menu shows "Square root √a", whose sign a speech engine reads as words again
// ("square root square root a"), and a screen reader hears "Square root". All else is as Qt's
// own item has it: a menu item of the menu that shows it, focused while it is that menu's
// active item, enabled, checkable and checked as the action is, its shortcut as its
// accelerator (which the bridges give as its key binding), and Press triggers it.
//
// For an item that runs something, not a submenu's title, from a factory
// (UseAccessibleInterface, windows.h): a menu asks for each item's interface before it makes
// Qt's own, once, when a screen reader first asks for the item. An item that no menu shows
// gets nullptr, which leaves it to Qt.
QAccessibleInterface *MenuItemInWords(QAction *item, const QString &words);

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

#include "engine/keys.h"
#include "ui/keys/command_table.h"

class QMenuBar;
class QObject;

// The menu bar from the tables: a menu for each row of kMenus that holds something, made in
// two steps, the titles and then the items, so that the items need not be made before the
// window is first painted.
void CreateMenuTitles(QMenuBar *bar);
// The items of the titles' menus: the commands of each menu (command_table.h) and, in
// Functions, the keys without a button (keypad_table.h), each with its access letter (a key's
// is the first of its tooltip's words, "&Square root √a", which a screen reader hears as
// those words alone, "Square root"); a menu within another stands in it where its first command
// comes, and the items of a choice of one (MenuRow::choiceOfOne) are radio items of an exclusive
// group, which the window checks. Each item shows its keys, which work only where the window routes
// them (keyboard_route.h): typed into a line, they stay the line's. Choosing an item runs its
// command or presses its key through WhenNoModalBox (modal_guard.h). Call it once.
void FillMenus(QMenuBar *bar, QObject *context, const std::function<void(Command)> &run,
               const std::function<void(Key)> &press);

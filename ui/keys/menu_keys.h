// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QMenuBar;
class QWidget;

// The menu bar by keyboard. Alt alone, as the platform does, and F10 open its first menu, where
// the arrow keys move and the access letters choose; Escape closes the menu and nothing else.
// The access letters are underlined only while the keyboard is at the menus: Alt held down,
// or the bar or one of its menus reached by Alt or F10. Menus may be added before or after;
// the bar costs least to set up while it is empty.
void ReachTheMenuBarByKeyboard(QWidget *window, QMenuBar *bar);

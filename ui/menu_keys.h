// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QMenuBar;
class QWidget;

// The menu bar by keyboard. Alt alone, as the platform does, and F10 open its first menu, where
// the arrow keys move and the access letters choose; Escape closes the menu and nothing else.

// F10 anywhere in the window opens the bar's first menu.
void OpenTheMenuBarByF10(QWidget *window, QMenuBar *bar);

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QAction;
class QObject;

// A modal box (the error box, the About box) takes all input for itself. Qt keeps the mouse
// and the keyboard from the windows behind it, but an assistive technology's action reaches a
// widget through the accessibility bus all the same: whatever such an action would start
// behind a box looks for one first.

// Whether a modal box is open.
bool AModalBoxIsOpen();

// Whether a modal box is open; if so, with a beep, as the platform refuses a click behind it.
bool RefusedBehindAModalBox();

// Runs action once the event loop has control again, unless a modal box is open now or then
// (then it beeps).
// A screen reader's action returns at once this way, even one that opens a box, and a box
// never opens inside the action that asked for it.
void WhenNoModalBox(QObject *context, std::function<void()> action);

// Connects a menu item to what choosing it does, run through WhenNoModalBox.
void OnMenuItem(QAction *item, QObject *context, std::function<void()> action);

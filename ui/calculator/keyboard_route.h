// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QKeyCombination>

#include "engine/keys.h"

// What a keyboard event that the focused widget left alone does in the calculator window.
// While a button has the focus: the platform's copy and paste keys (Ctrl+C, Ctrl+V) copy and
// replace the entry line, Ctrl+Z undoes the last key, Ctrl+Shift+Z and Ctrl+Y redo it, and the
// keypad's keyboard keys (keyboard.h) press their button. (The menu's keys, Ctrl+T and F1, are
// its items' shortcuts, in the lines too.) While a line has the focus,
// only Enter and Return do something: they press = and leave the result selected.
struct KeyboardRoute {
    enum class Action { Nothing, Press, Undo, Redo, Copy, Paste, ResultFromALine };

    Action action = Action::Nothing;
    Key key = Key::Result;  // the key that Press presses

    bool operator==(const KeyboardRoute &) const = default;
};

KeyboardRoute RouteKeyboard(QKeyCombination keys, bool aLineHasTheFocus);

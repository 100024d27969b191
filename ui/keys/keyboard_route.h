// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QKeyCombination>
#include <QString>

#include "engine/keys.h"
#include "ui/keys/command_table.h"

// What a keyboard event that the focused widget left alone does in the calculator window.
// While a button has the focus: a command's keys (command_table.h: Ctrl+Z undoes the last
// key, Ctrl+T opens or closes the tape window, F1 the help, ...) run the command, and the
// keypad's keyboard keys (keyboard.h) press their key. While a line has the focus, the keys of
// the commands that edit no text (those outside the Edit menu: Ctrl+T, F1) run them too; of
// the others, only Enter and Return do something: they press = and leave the result selected.
struct KeyboardRoute {
    enum class Action { Nothing, Press, Run, ResultFromALine };

    Action action = Action::Nothing;
    Key key = Key::Result;             // the key that Press presses
    Command command = Command::About;  // the command that Run runs

    bool operator==(const KeyboardRoute &) const = default;
};

// text is what the event types, for a character typed with AltGr (keyboard.h).
KeyboardRoute RouteKeyboard(QKeyCombination keys, bool aLineHasTheFocus, const QString &text = {});

// Whether keys are one of the command's keys, or of the platform's own for it; the numeric
// keypad and group switch make no difference, as in QKeyEvent::matches().
bool AreTheKeysOf(const CommandRow &command, QKeyCombination keys);

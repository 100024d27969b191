// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include <QList>
#include <QString>
#include <Qt>

#include "engine/keys.h"

// The keyboard keys of the keypad, while a button has the focus, from one table in
// keyboard.cpp: a row binds a keyboard key and its modifiers to a key, as
// {Qt::Key_M, kCtrl, Key::MS} binds Ctrl+M to MS. Every key has at least one row; the
// numeric keypad's keys act like their twins. Shift counts only for a letter bound in both
// cases (Shift+I is -i, I is +i); a letter bound in one case works in both (X and Shift+X
// multiply). Alt and Meta make any key none. The tooltips, the help window and the
// keyboard_table test take the keys from the table, and that test holds README.md and
// ambrel(1) to it.
std::optional<Key> KeyForKeyboard(int key, Qt::KeyboardModifiers modifiers);

// The keyboard keys of a key, as its tooltip names them: "Q", "* or X", "Return, Enter or =".
QString KeyboardKeysOf(Key key);

// The keyboard as a list names it, a row for each button in the order of the keys: "a²" and
// "Q". The ten digits, each on its own keyboard key alone, share one row: "0 to 9".
struct KeyboardListRow {
    QString buttons;
    QString keys;
};
QList<KeyboardListRow> KeyboardList();

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include <QString>
#include <Qt>

#include "engine/keys.h"

// The keyboard keys of the keypad, while a button has the focus. Every key has at least one;
// the numeric keypad's keys act like their twins. Shift counts only for letters (Shift+I is
// -i, I is +i); Alt and Meta make any key none.
//   digits   . and , -> .   + and -   * and X -> x   / and : -> :   Enter, Return and = -> =
//   I and J -> +i   Shift+I and Shift+J -> -i   F9 -> +/-   Backspace -> <-   Delete -> CE
//   Escape -> CA   Q -> a²   # -> a³   R -> 1/a   ~ -> ā
//   Ctrl+M -> MS   Ctrl+R -> MR   Ctrl+P -> M+   Ctrl+Q -> M-   Ctrl+L -> MC
std::optional<Key> KeyForKeyboard(int key, Qt::KeyboardModifiers modifiers);

// The keyboard keys of a key, as its tooltip names them: "Q", "* or X", "Return, Enter or =".
QString KeyboardKeysOf(Key key);

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include <Qt>

#include "engine/keys.h"

// The key a keyboard key presses while a button has the focus, or none. Keys with Ctrl, Alt
// or Meta held are none; the numeric keypad's keys act like their twins.
//   7 -> 7   . and , -> .   * and x -> x   / and : -> :   i -> +i
//   Enter, Return and = -> =   Backspace -> <-   Delete -> CE   Escape -> CA
std::optional<Key> KeyForKeyboard(int key, Qt::KeyboardModifiers modifiers);

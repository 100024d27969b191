// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/calculator/keyboard.h"

namespace {

struct KeyboardKey {
    int keyboard;
    Key key;
};

// clang-format off
constexpr KeyboardKey kKeyboard[] = {
    {Qt::Key_0, Key::Digit0}, {Qt::Key_1, Key::Digit1}, {Qt::Key_2, Key::Digit2},
    {Qt::Key_3, Key::Digit3}, {Qt::Key_4, Key::Digit4}, {Qt::Key_5, Key::Digit5},
    {Qt::Key_6, Key::Digit6}, {Qt::Key_7, Key::Digit7}, {Qt::Key_8, Key::Digit8},
    {Qt::Key_9, Key::Digit9},
    {Qt::Key_Period, Key::DS}, {Qt::Key_Comma, Key::DS},
    {Qt::Key_Plus, Key::Plus}, {Qt::Key_Minus, Key::Minus},
    {Qt::Key_Asterisk, Key::Mult}, {Qt::Key_X, Key::Mult},
    {Qt::Key_Slash, Key::Div}, {Qt::Key_Colon, Key::Div},
    {Qt::Key_Enter, Key::Result}, {Qt::Key_Return, Key::Result}, {Qt::Key_Equal, Key::Result},
    {Qt::Key_Backspace, Key::C1}, {Qt::Key_Delete, Key::CE}, {Qt::Key_Escape, Key::CA},
    {Qt::Key_I, Key::ImPlus},
};
// clang-format on

}  // namespace

std::optional<Key> KeyForKeyboard(int key, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    for (const KeyboardKey &k : kKeyboard)
        if (k.keyboard == key)
            return k.key;
    return std::nullopt;
}

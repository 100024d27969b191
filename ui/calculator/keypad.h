// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <functional>

#include <QString>

#include "engine/keys.h"

class KeypadButton;
class QWidget;

// The buttons of the keypad, made from the keypad table (keypad_table.h) on the client area:
// each named, placed, captioned and described as its row says, in the tab order of the rows,
// its click calling press with its key; its tooltip and description are made when asked. A key
// without a button has none here.
class Keypad {
public:
    Keypad(QWidget *client, const std::function<void(Key)> &press);

    KeypadButton *button(Key key) const;
    // The button first in the tab order (=) and the one last in it.
    KeypadButton *first() const { return first_; }
    KeypadButton *last() const { return last_; }

    // A button's tooltip and description, with more and spokenMore (keypad_button.h).
    void describe(Key key, const QString &more = {}, const QString &spokenMore = {});

private:
    std::array<KeypadButton *, kKeyCount> buttons_{};  // by Key
    KeypadButton *first_ = nullptr;
    KeypadButton *last_ = nullptr;
};

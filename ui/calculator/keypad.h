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
// its click calling press with its key. A key without a button has none here.
class Keypad {
public:
    Keypad(QWidget *client, const std::function<void(Key)> &press);

    KeypadButton *button(Key key) const;
    // The button first in the tab order (=) and the one last in it.
    KeypadButton *first() const { return first_; }
    KeypadButton *last() const { return last_; }

    // A button's tooltip: what the key does and its keyboard keys, "Square (Q)", then more on a
    // line of its own where more is given; and its description for a screen reader, the same
    // in words (entry_speech.h), "Square. Keys Q", then spokenMore.
    void describe(Key key, const QString &more = {}, const QString &spokenMore = {});

private:
    std::array<KeypadButton *, kKeyCount> buttons_{};  // by Key
    KeypadButton *first_ = nullptr;
    KeypadButton *last_ = nullptr;
};

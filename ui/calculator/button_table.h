// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "engine/keys.h"

// One button of the keypad: the key it presses (its caption and spoken name come from the
// key's KeyInfo), its object name, top-left corner and place in the tab order. Every button
// is 75 x 50.
struct ButtonRow {
    Key key;
    const char *name;
    int left;
    int top;
    int tabOrder;
};

// The keys without a button (the functions of the Functions menu) come after these.
inline constexpr std::size_t kButtonCount = 31;

extern const std::array<ButtonRow, kButtonCount> kButtonTable;

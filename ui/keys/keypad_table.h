// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <QString>

#include "engine/keys.h"

// Where a key's button stands, and its place in the tab order. Every button is 75 x 50.
struct ButtonPlace {
    int left;
    int top;
    int tabOrder;
};

// A key as the window shows it, one row a key: its button's place (a key without one is an
// item of the Functions menu), the name a screen reader says, the words of its tooltip, and
// its keyboard keys as Qt writes them, separated by "; " ("*; X", "Shift+I; Shift+J",
// "Ctrl+M"); a function key adds what it computes, for the help. Its caption and name are the
// engine's (engine/keys.h). The buttons, the Functions menu, the keyboard, the tooltips, the
// help's key list and the documentation checks all read this table.
struct KeypadRow {
    Key key;
    std::optional<ButtonPlace> button;
    const char *spokenName;  // the accessible name
    const char *purpose;     // the tooltip's words, before the keys
    const char *keyboard;    // QKeySequence::listFromString() reads it
    const char *meaning = "";
};

constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 50;

// Columns at x = 16, 112, 208, 304, 400; rows at y = 88, 152, 224, 288, 352, 416, 480.
// The digit block's last row holds -i, ∠ and +i.
// clang-format off
inline constexpr std::array<KeypadRow, kKeyCount> kKeypad{{
    {Key::Digit0, ButtonPlace{208, 416, 11}, "0", "Digit 0", "0"},
    {Key::Digit1, ButtonPlace{112, 224, 1}, "1", "Digit 1", "1"},
    {Key::Digit2, ButtonPlace{208, 224, 2}, "2", "Digit 2", "2"},
    {Key::Digit3, ButtonPlace{304, 224, 3}, "3", "Digit 3", "3"},
    {Key::Digit4, ButtonPlace{112, 288, 4}, "4", "Digit 4", "4"},
    {Key::Digit5, ButtonPlace{208, 288, 5}, "5", "Digit 5", "5"},
    {Key::Digit6, ButtonPlace{304, 288, 6}, "6", "Digit 6", "6"},
    {Key::Digit7, ButtonPlace{112, 352, 7}, "7", "Digit 7", "7"},
    {Key::Digit8, ButtonPlace{208, 352, 8}, "8", "Digit 8", "8"},
    {Key::Digit9, ButtonPlace{304, 352, 9}, "9", "Digit 9", "9"},
    {Key::DS, ButtonPlace{304, 416, 12}, "decimal point", "Decimal point", ".; ,"},
    {Key::Sgn, ButtonPlace{112, 416, 10}, "change sign", "Change the sign of the real part", "F9"},
    {Key::ImPlus, ButtonPlace{304, 480, 13}, "plus i", "Start a positive imaginary part", "I; J"},
    {Key::ImMinus, ButtonPlace{112, 480, 14}, "minus i", "Start a negative imaginary part", "Shift+I; Shift+J"},
    {Key::C1, ButtonPlace{304, 152, 26}, "backspace", "Remove the last character", "Backspace"},
    {Key::CE, ButtonPlace{208, 152, 24}, "clear entry", "Clear the entry", "Del"},
    {Key::CA, ButtonPlace{112, 152, 25}, "clear all", "Clear all but the memory", "Esc"},
    {Key::Plus, ButtonPlace{400, 224, 16}, "plus", "Add", "+"},
    {Key::Minus, ButtonPlace{400, 288, 17}, "minus", "Subtract", "-"},
    {Key::Mult, ButtonPlace{400, 352, 18}, "multiply", "Multiply", "*; X"},
    {Key::Div, ButtonPlace{400, 416, 19}, "divide", "Divide", "/; :"},
    {Key::Result, ButtonPlace{400, 480, 0}, "equals", "Result", "Return; Enter; ="},
    {Key::Square, ButtonPlace{16, 224, 20}, "square", "Square", "Q", "a x a"},
    {Key::Cube, ButtonPlace{16, 288, 21}, "cube", "Cube", "#", "a x a x a"},
    {Key::Inverse, ButtonPlace{16, 352, 22}, "inverse", "Inverse, 1 divided by the number", "R", "1 : a"},
    {Key::Conjugate, ButtonPlace{16, 416, 23}, "conjugate", "Conjugate, the imaginary sign turned", "~", "x-yi for a = x+yi, so the sign of Im(a) changes"},
    {Key::MS, ButtonPlace{400, 88, 29}, "memory store", "Store the number in the memory", "Ctrl+M"},
    {Key::MPlus, ButtonPlace{304, 88, 28}, "memory add", "Add the number to the memory", "Ctrl+P"},
    {Key::MMinus, ButtonPlace{208, 88, 31}, "memory subtract", "Subtract the number from the memory", "Ctrl+Q"},
    {Key::MR, ButtonPlace{112, 88, 30}, "memory recall", "Recall the memory", "Ctrl+R"},
    {Key::MC, ButtonPlace{16, 88, 27}, "memory clear", "Clear the memory", "Ctrl+L"},
    {Key::Sqrt, std::nullopt, "square root", "Square root", "@", "the root whose real part is 0 or more: \u221a(-4) = 2i, \u221a(3+4i) = 2+i"},
    {Key::Abs, std::nullopt, "modulus", "Modulus", "|", "\u221a(x\u00b2 + y\u00b2) for a = x+yi, the distance from 0"},
    {Key::Arg, std::nullopt, "argument", "Argument", "A", "the angle of a from the positive real axis, in the unit of View > Angles: in degrees above -180 up to 180, arg(-1) = 180, arg(-i) = -90, arg 0 = 0; in radians above -π up to π"},
    {Key::Angle, ButtonPlace{208, 480, 15}, "angle", "Start the angle of a polar number", "<"},
}};
// clang-format on

constexpr const KeypadRow &KeypadRowOf(Key key) { return kKeypad[static_cast<std::size_t>(key)]; }

// A key's caption, which its button or menu item shows.
inline QString CaptionOf(Key key)
{
    const std::string_view caption = Describe(key).caption;
    return QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
}

// The object name of a key's button, "btSquare", or of its Functions menu item,
// "mFunctionsSqrt": the key's name after the widget's kind.
inline std::string ObjectNameOf(Key key)
{
    return (KeypadRowOf(key).button ? "bt" : "mFunctions") + std::string(Describe(key).name);
}

namespace keypad_table_detail {
constexpr bool followsTheEnum()
{
    for (std::size_t i = 0; i < kKeyCount; ++i)
        if (static_cast<std::size_t>(kKeypad[i].key) != i)
            return false;
    return true;
}
}  // namespace keypad_table_detail
static_assert(keypad_table_detail::followsTheEnum(),
              "kKeypad must have a row for every key, in the order of enum Key");

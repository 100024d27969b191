// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// The 31 keys of the calculator, one per button, in the order of kKeys.
enum class Key {
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    DS,
    Sgn,
    ImPlus,
    ImMinus,
    C1,
    CE,
    CA,
    Plus,
    Minus,
    Mult,
    Div,
    Result,
    Square,
    Cube,
    Inverse,
    Conjugate,
    MS,
    MPlus,
    MMinus,
    MR,
    MC,
};

// What a key is called: by ambrel-keys and the tests (name), on its button (caption, UTF-8),
// in ASCII where the caption is not (alias), and by a screen reader (spokenName); and what
// it does, in a few words for its tooltip (purpose).
struct KeyInfo {
    Key key;
    std::string_view name;
    std::string_view caption;
    std::string_view alias;
    std::string_view spokenName;
    std::string_view purpose;
};

inline constexpr std::size_t kKeyCount = 31;

// clang-format off
inline constexpr std::array<KeyInfo, kKeyCount> kKeys{{
    {Key::Digit0, "0", "0", {}, "0", "Digit 0"},
    {Key::Digit1, "1", "1", {}, "1", "Digit 1"},
    {Key::Digit2, "2", "2", {}, "2", "Digit 2"},
    {Key::Digit3, "3", "3", {}, "3", "Digit 3"},
    {Key::Digit4, "4", "4", {}, "4", "Digit 4"},
    {Key::Digit5, "5", "5", {}, "5", "Digit 5"},
    {Key::Digit6, "6", "6", {}, "6", "Digit 6"},
    {Key::Digit7, "7", "7", {}, "7", "Digit 7"},
    {Key::Digit8, "8", "8", {}, "8", "Digit 8"},
    {Key::Digit9, "9", "9", {}, "9", "Digit 9"},
    {Key::DS, "DS", ".", {}, "decimal point", "Decimal point"},
    {Key::Sgn, "Sgn", "+/-", {}, "change sign", "Change the sign of the real part"},
    {Key::ImPlus, "ImPlus", "+i", {}, "plus i", "Start a positive imaginary part"},
    {Key::ImMinus, "ImMinus", "-i", {}, "minus i", "Start a negative imaginary part"},
    {Key::C1, "C1", "<-", {}, "backspace", "Remove the last character"},
    {Key::CE, "CE", "CE", {}, "clear entry", "Clear the entry"},
    {Key::CA, "CA", "CA", {}, "clear all", "Clear all but the memory"},
    {Key::Plus, "Plus", "+", {}, "plus", "Add"},
    {Key::Minus, "Minus", "-", {}, "minus", "Subtract"},
    {Key::Mult, "Mult", "x", {}, "multiply", "Multiply"},
    {Key::Div, "Div", ":", {}, "divide", "Divide"},
    {Key::Result, "Result", "=", {}, "equals", "Result"},
    {Key::Square, "Square", "a\u00b2", "a2", "square", "Square"},
    {Key::Cube, "Cube", "a\u00b3", "a3", "cube", "Cube"},
    {Key::Inverse, "Inverse", "1/a", {}, "inverse", "Inverse, 1 divided by the number"},
    {Key::Conjugate, "Conjugate", "\u0101", "conj", "conjugate", "Conjugate, the imaginary sign turned"},
    {Key::MS, "MS", "MS", {}, "memory store", "Store the number in the memory"},
    {Key::MPlus, "MPlus", "M+", {}, "memory add", "Add the number to the memory"},
    {Key::MMinus, "MMinus", "M-", {}, "memory subtract", "Subtract the number from the memory"},
    {Key::MR, "MR", "MR", {}, "memory recall", "Recall the memory"},
    {Key::MC, "MC", "MC", {}, "memory clear", "Clear the memory"},
}};
// clang-format on

constexpr const KeyInfo &Describe(Key key) { return kKeys[static_cast<std::size_t>(key)]; }

constexpr bool IsDigit(Key key) { return key >= Key::Digit0 && key <= Key::Digit9; }

// The keys that build the number being typed, as opposed to those that write a result or
// clear; a line too narrow for the number keeps the end of what is typed in view.
constexpr bool BuildsTheEntry(Key key)
{
    switch (key) {
    case Key::DS:
    case Key::Sgn:
    case Key::ImPlus:
    case Key::ImMinus:
    case Key::C1:
    case Key::CE: return true;
    default: return IsDigit(key);
    }
}

// The keys that read the shown number, the sign key included: a number typed in a common
// notation (common_notation.h) becomes the calculator's own text before them. The other keys
// edit the entry as text, or replace it.
constexpr bool ReadsTheNumber(Key key)
{
    switch (key) {
    case Key::Sgn:
    case Key::Plus:
    case Key::Minus:
    case Key::Mult:
    case Key::Div:
    case Key::Result:
    case Key::Square:
    case Key::Cube:
    case Key::Inverse:
    case Key::Conjugate:
    case Key::MS:
    case Key::MPlus:
    case Key::MMinus: return true;
    default: return false;
    }
}

// The key with this name, caption or alias ("Plus", "+", "a2"); names are case-sensitive.
std::optional<Key> FindKey(std::string_view nameCaptionOrAlias);

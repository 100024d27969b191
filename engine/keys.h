// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

class CalculatorEngine;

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
// in ASCII where the caption is not (alias), and by a screen reader (spokenName).
struct KeyInfo {
    Key key;
    std::string_view name;
    std::string_view caption;
    std::string_view alias;
    std::string_view spokenName;
};

inline constexpr std::size_t kKeyCount = 31;

// clang-format off
inline constexpr std::array<KeyInfo, kKeyCount> kKeys{{
    {Key::Digit0, "0", "0", {}, "0"},
    {Key::Digit1, "1", "1", {}, "1"},
    {Key::Digit2, "2", "2", {}, "2"},
    {Key::Digit3, "3", "3", {}, "3"},
    {Key::Digit4, "4", "4", {}, "4"},
    {Key::Digit5, "5", "5", {}, "5"},
    {Key::Digit6, "6", "6", {}, "6"},
    {Key::Digit7, "7", "7", {}, "7"},
    {Key::Digit8, "8", "8", {}, "8"},
    {Key::Digit9, "9", "9", {}, "9"},
    {Key::DS, "DS", ".", {}, "decimal point"},
    {Key::Sgn, "Sgn", "+/-", {}, "change sign"},
    {Key::ImPlus, "ImPlus", "+i", {}, "plus i"},
    {Key::ImMinus, "ImMinus", "-i", {}, "minus i"},
    {Key::C1, "C1", "<-", {}, "backspace"},
    {Key::CE, "CE", "CE", {}, "clear entry"},
    {Key::CA, "CA", "CA", {}, "clear all"},
    {Key::Plus, "Plus", "+", {}, "plus"},
    {Key::Minus, "Minus", "-", {}, "minus"},
    {Key::Mult, "Mult", "x", {}, "multiply"},
    {Key::Div, "Div", ":", {}, "divide"},
    {Key::Result, "Result", "=", {}, "equals"},
    {Key::Square, "Square", "a\u00b2", "a2", "square"},
    {Key::Cube, "Cube", "a\u00b3", "a3", "cube"},
    {Key::Inverse, "Inverse", "1/a", {}, "inverse"},
    {Key::Conjugate, "Conjugate", "\u0101", "conj", "conjugate"},
    {Key::MS, "MS", "MS", {}, "memory store"},
    {Key::MPlus, "MPlus", "M+", {}, "memory add"},
    {Key::MMinus, "MMinus", "M-", {}, "memory subtract"},
    {Key::MR, "MR", "MR", {}, "memory recall"},
    {Key::MC, "MC", "MC", {}, "memory clear"},
}};
// clang-format on

constexpr const KeyInfo &Describe(Key key) { return kKeys[static_cast<std::size_t>(key)]; }

// The key with this name, caption or alias ("Plus", "+", "a2"); names are case-sensitive.
std::optional<Key> FindKey(std::string_view nameCaptionOrAlias);

// Runs the key's engine operation. A key's FloatingPointError passes through.
void PressKey(CalculatorEngine &engine, Key key);

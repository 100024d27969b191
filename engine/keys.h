// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

class CalculatorEngine;

// The keys of the calculator, in the order of kKeys: the 31 of the keypad, the functions
// that have no button, then ∠, the keypad's 32nd.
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
    Sqrt,
    Abs,
    Arg,
    Angle,
};

// What a key does, which decides how the rest of the program treats it: the tape, the
// announcements and the entry line's view read the kind, never a list of keys.
enum class KeyKind {
    Digit,     // 0 to 9: types a digit of the number
    Point,     // .: types the decimal point
    Entry,     // +/-, +i, -i, ∠, <-, CE: edits the number being typed
    Clear,     // CA: clears all but the memory
    Operator,  // + - x : apply the pending operator, then become it
    Result,    // =: ends the chain
    Function,  // replaces the shown number by a function of it, a line of the tape
    Memory,    // MS, M+, M-, MC: change the memory only
    Recall,    // MR: shows the memory
};

// What a key is and is called: its kind and the engine's operation for it; its name for
// ambrel-keys and the tests (name), its caption (UTF-8), a name in ASCII where the caption is
// not or a second name helps (alias); and, for a function key, the name its lines on the
// tape start with (tapeName: "sqr(3+4i) = -7+24i"). How the window shows, binds and speaks a
// key is its row in the window's keypad table.
struct KeyInfo {
    Key key;
    KeyKind kind;
    void (CalculatorEngine::*press)();  // the engine's key; the digits share Digit instead
    std::string_view name;
    std::string_view caption;
    std::string_view alias;
    std::string_view tapeName;
};

inline constexpr std::size_t kKeyCount = 35;

// The table, in keys.cpp with the engine's operations.
extern const std::array<KeyInfo, kKeyCount> kKeys;

inline const KeyInfo &Describe(Key key) { return kKeys[static_cast<std::size_t>(key)]; }

inline KeyKind KindOf(Key key) { return Describe(key).kind; }

inline bool IsDigit(Key key) { return KindOf(key) == KeyKind::Digit; }

// The keys that build the number being typed, as opposed to those that write a result or
// clear; a line too narrow for the number keeps the end of what is typed in view.
inline bool BuildsTheEntry(Key key)
{
    switch (KindOf(key)) {
    case KeyKind::Digit:
    case KeyKind::Point:
    case KeyKind::Entry: return true;
    case KeyKind::Clear:
    case KeyKind::Operator:
    case KeyKind::Result:
    case KeyKind::Function:
    case KeyKind::Memory:
    case KeyKind::Recall: return false;
    }
    return false;
}

// The keys that change a part of the shown number, the sign, +i and -i, before which a number
// typed in a common notation (common_notation.h) becomes the calculator's own text; the keys
// that read its value read it as typed, and the others edit the entry as text or replace it.
inline bool TakesTheOwnNotation(Key key)
{
    return key == Key::Sgn || key == Key::ImPlus || key == Key::ImMinus;
}

// The keys that need the value of the shown number, which refuse a text that is no number
// (no_number.h): the operators, =, the functions and the memory keys but MC. The entry keys,
// CA, MR and MC go on with such a text.
inline bool NeedsTheValue(Key key)
{
    switch (KindOf(key)) {
    case KeyKind::Operator:
    case KeyKind::Result:
    case KeyKind::Function: return true;
    case KeyKind::Memory: return key != Key::MC;
    case KeyKind::Digit:
    case KeyKind::Point:
    case KeyKind::Entry:
    case KeyKind::Clear:
    case KeyKind::Recall: return false;
    }
    return false;
}

// The key with this name, caption or alias ("Plus", "+", "a2"); names are case-sensitive.
std::optional<Key> FindKey(std::string_view nameCaptionOrAlias);

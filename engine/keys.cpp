// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/keys.h"

#include "engine/calculator_engine.h"

// clang-format off
constexpr std::array<KeyInfo, kKeyCount> kKeys{{
    {Key::Digit0, KeyKind::Digit, nullptr, "0", "0", {}, {}},
    {Key::Digit1, KeyKind::Digit, nullptr, "1", "1", {}, {}},
    {Key::Digit2, KeyKind::Digit, nullptr, "2", "2", {}, {}},
    {Key::Digit3, KeyKind::Digit, nullptr, "3", "3", {}, {}},
    {Key::Digit4, KeyKind::Digit, nullptr, "4", "4", {}, {}},
    {Key::Digit5, KeyKind::Digit, nullptr, "5", "5", {}, {}},
    {Key::Digit6, KeyKind::Digit, nullptr, "6", "6", {}, {}},
    {Key::Digit7, KeyKind::Digit, nullptr, "7", "7", {}, {}},
    {Key::Digit8, KeyKind::Digit, nullptr, "8", "8", {}, {}},
    {Key::Digit9, KeyKind::Digit, nullptr, "9", "9", {}, {}},
    {Key::DS, KeyKind::Point, &CalculatorEngine::DS, "DS", ".", {}, {}},
    {Key::Sgn, KeyKind::Entry, &CalculatorEngine::Sgn, "Sgn", "+/-", {}, {}},
    {Key::ImPlus, KeyKind::Entry, &CalculatorEngine::ImPlus, "ImPlus", "+i", {}, {}},
    {Key::ImMinus, KeyKind::Entry, &CalculatorEngine::ImMinus, "ImMinus", "-i", {}, {}},
    {Key::C1, KeyKind::Entry, &CalculatorEngine::C1, "C1", "<-", {}, {}},
    {Key::CE, KeyKind::Entry, &CalculatorEngine::CE, "CE", "CE", {}, {}},
    {Key::CA, KeyKind::Clear, &CalculatorEngine::CA, "CA", "CA", {}, {}},
    {Key::Plus, KeyKind::Operator, &CalculatorEngine::Plus, "Plus", "+", {}, {}},
    {Key::Minus, KeyKind::Operator, &CalculatorEngine::Minus, "Minus", "-", {}, {}},
    {Key::Mult, KeyKind::Operator, &CalculatorEngine::Mult, "Mult", "x", {}, {}},
    {Key::Div, KeyKind::Operator, &CalculatorEngine::Div, "Div", ":", {}, {}},
    {Key::Result, KeyKind::Result, &CalculatorEngine::Result, "Result", "=", {}, {}},
    {Key::Square, KeyKind::Function, &CalculatorEngine::Square, "Square", "a\u00b2", "a2", "sqr"},
    {Key::Cube, KeyKind::Function, &CalculatorEngine::Cube, "Cube", "a\u00b3", "a3", "cube"},
    {Key::Inverse, KeyKind::Function, &CalculatorEngine::Inverse, "Inverse", "1/a", {}, "1/"},
    {Key::Conjugate, KeyKind::Function, &CalculatorEngine::Conjugate, "Conjugate", "\u0101", "conj", "conj"},
    {Key::MS, KeyKind::Memory, &CalculatorEngine::MS, "MS", "MS", {}, {}},
    {Key::MPlus, KeyKind::Memory, &CalculatorEngine::MPlus, "MPlus", "M+", {}, {}},
    {Key::MMinus, KeyKind::Memory, &CalculatorEngine::MMinus, "MMinus", "M-", {}, {}},
    {Key::MR, KeyKind::Recall, &CalculatorEngine::MR, "MR", "MR", {}, {}},
    {Key::MC, KeyKind::Memory, &CalculatorEngine::MC, "MC", "MC", {}, {}},
    {Key::Sqrt, KeyKind::Function, &CalculatorEngine::Sqrt, "Sqrt", "\u221aa", "sqrt", "sqrt"},
    {Key::Abs, KeyKind::Function, &CalculatorEngine::Abs, "Abs", "|a|", "abs", "abs"},
    {Key::Arg, KeyKind::Function, &CalculatorEngine::Arg, "Arg", "arg a", "arg", "arg"},
    {Key::Angle, KeyKind::Entry, &CalculatorEngine::Angle, "Angle", "\u2220", "<", {}},
}};
// clang-format on

namespace {

// Describe() indexes kKeys with the enum's value, with no search, so a row out of place would hand
// one key the kind, operation and names of another. Key::DS, after the ten digits, has the value
// 10 and must be row 10.
constexpr bool tableFollowsTheEnum()
{
    // A table one row short still compiles, its last element zeroed: that key reads as Digit0, and
    // 0 is not 34, so the loop refuses it.
    for (std::size_t i = 0; i < kKeyCount; ++i)
        if (static_cast<std::size_t>(kKeys[i].key) != i)
            return false;
    return true;
}
// A new key needs its enumerator, a row at the same position and kKeyCount raised by one.
static_assert(tableFollowsTheEnum(), "kKeys must list the keys in the order of enum Key");

// The function keys, and only they, have a name on the tape. (That every key but the digits
// has its operation, keys_test checks: a sanitizer build cannot compare member pointers here.)
constexpr bool functionsAndOnlyThemHaveTapeNames()
{
    // The two tests must differ in each row, so equality is the failure: Square has a name and is
    // a Function (false, true), Plus has none and is an Operator (true, false). A Function without
    // a name gives true twice, an Operator with one false twice.
    for (const KeyInfo &info : kKeys)
        if (info.tapeName.empty() == (info.kind == KeyKind::Function))
            return false;
    return true;
}
static_assert(functionsAndOnlyThemHaveTapeNames(), "a row of kKeys has a wrong tape name");

}  // namespace

// Scans the rows in table order, and the first match wins. The tape name is not searched: "sqr"
// finds nothing, while "sqrt" finds Sqrt by its alias.
std::optional<Key> FindKey(std::string_view nameCaptionOrAlias)
{
    for (const KeyInfo &info : kKeys) {
        // Many rows have an empty alias, Digit0 the first of them; without the guard an empty text
        // would match there and return Digit0.
        if (nameCaptionOrAlias == info.name || nameCaptionOrAlias == info.caption ||
            (!info.alias.empty() && nameCaptionOrAlias == info.alias))
            return info.key;
    }
    // An unknown text is an ordinary outcome, "plus" for example, so the caller has to test the
    // result before using the key.
    return std::nullopt;
}

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/keys.h"

#include "engine/calculator_engine.h"

namespace {

constexpr bool tableFollowsTheEnum()
{
    for (std::size_t i = 0; i < kKeyCount; ++i)
        if (static_cast<std::size_t>(kKeys[i].key) != i)
            return false;
    return true;
}
static_assert(tableFollowsTheEnum(), "kKeys must list the keys in the order of enum Key");

}  // namespace

std::optional<Key> FindKey(std::string_view nameCaptionOrAlias)
{
    for (const KeyInfo &info : kKeys) {
        if (nameCaptionOrAlias == info.name || nameCaptionOrAlias == info.caption ||
            (!info.alias.empty() && nameCaptionOrAlias == info.alias))
            return info.key;
    }
    return std::nullopt;
}

void PressKey(CalculatorEngine &engine, Key key)
{
    switch (key) {
    case Key::Digit0:
    case Key::Digit1:
    case Key::Digit2:
    case Key::Digit3:
    case Key::Digit4:
    case Key::Digit5:
    case Key::Digit6:
    case Key::Digit7:
    case Key::Digit8:
    case Key::Digit9: engine.Digit(Describe(key).name.front()); break;  // "0" to "9"
    case Key::DS: engine.DS(); break;
    case Key::Sgn: engine.Sgn(); break;
    case Key::ImPlus: engine.ImPlus(); break;
    case Key::ImMinus: engine.ImMinus(); break;
    case Key::C1: engine.C1(); break;
    case Key::CE: engine.CE(); break;
    case Key::CA: engine.CA(); break;
    case Key::Plus: engine.Plus(); break;
    case Key::Minus: engine.Minus(); break;
    case Key::Mult: engine.Mult(); break;
    case Key::Div: engine.Div(); break;
    case Key::Result: engine.Result(); break;
    case Key::Square: engine.Square(); break;
    case Key::Cube: engine.Cube(); break;
    case Key::Inverse: engine.Inverse(); break;
    case Key::Conjugate: engine.Conjugate(); break;
    case Key::MS: engine.MS(); break;
    case Key::MPlus: engine.MPlus(); break;
    case Key::MMinus: engine.MMinus(); break;
    case Key::MR: engine.MR(); break;
    case Key::MC: engine.MC(); break;
    }
}

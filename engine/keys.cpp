// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/keys.h"

namespace {

constexpr bool tableFollowsTheEnum()
{
    for (std::size_t i = 0; i < kKeyCount; ++i)
        if (static_cast<std::size_t>(kKeys[i].key) != i)
            return false;
    return true;
}
static_assert(tableFollowsTheEnum(), "kKeys must list the keys in the order of enum Key");

// Each key but the digits has its engine operation; the function keys, and only they, have a
// name on the tape.
constexpr bool everyRowIsComplete()
{
    for (const KeyInfo &info : kKeys) {
        const bool digit = info.kind == KeyKind::Digit;
        const bool function = info.kind == KeyKind::Function;
        if ((info.press == nullptr) != digit || info.tapeName.empty() == function)
            return false;
    }
    return true;
}
static_assert(everyRowIsComplete(), "a row of kKeys lacks its operation or its tape name");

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

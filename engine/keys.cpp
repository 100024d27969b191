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

// The function keys, and only they, have a name on the tape. (That every key but the digits
// has its operation, keys_test checks: a sanitizer build cannot compare member pointers here.)
constexpr bool functionsAndOnlyThemHaveTapeNames()
{
    for (const KeyInfo &info : kKeys)
        if (info.tapeName.empty() == (info.kind == KeyKind::Function))
            return false;
    return true;
}
static_assert(functionsAndOnlyThemHaveTapeNames(), "a row of kKeys has a wrong tape name");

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

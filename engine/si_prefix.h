// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string_view>

// An SI prefix at the start of a text, as a number's part may end in one: f p n µ m k M G T
// (u, and the Greek small mu that some keyboards give, for µ). size is the prefix's bytes, 0
// where the text starts with none; exponent the power of ten it stands for.
struct SiPrefix {
    std::size_t size = 0;
    int exponent = 0;
};

constexpr SiPrefix SiPrefixAt(std::string_view s)
{
    if (s.empty())
        return {};
    switch (s.front()) {
    case 'f': return {1, -15};
    case 'p': return {1, -12};
    case 'n': return {1, -9};
    case 'u': return {1, -6};
    case 'm': return {1, -3};
    case 'k': return {1, 3};
    case 'M': return {1, 6};
    case 'G': return {1, 9};
    case 'T': return {1, 12};
    default: break;
    }
    if (s.starts_with("\u00b5") || s.starts_with("\u03bc"))
        return {2, -6};
    return {};
}

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/chain_text.h"

#include <algorithm>

#include "engine/number_text.h"

namespace {

// The longest part a text reads as written (a longer one reads as 0).
constexpr std::size_t kLongestPart = 255;

bool hasNonZeroDigit(std::string_view digits)
{
    return std::any_of(digits.begin(), digits.end(), [](char c) { return c >= '1' && c <= '9'; });
}

// Each part reads as what it says: not too long, and not 0 where it has digits beyond 0 (a
// magnitude beyond the range).
bool readsAsWritten(const NumberParts &parts, Complex value)
{
    return std::all_of(parts.begin(), parts.end(), [value](const NumberPart &part) {
        const double read = part.imaginary ? value.im : value.re;
        const bool zeroFromDigits = read == 0.0 && (hasNonZeroDigit(part.integerDigits) ||
                                                    hasNonZeroDigit(part.fractionDigits));
        return part.text.size() <= kLongestPart && !zeroFromDigits;
    });
}

}  // namespace

ShownOperand OperandAsShown(std::string_view entry, const NumberReading &read)
{
    const NumberParts &parts = read.parts;
    if (!entry.empty() && parts.AllNumbers() && readsAsWritten(parts, read.value))
        return {std::string(entry), parts.count == 2};
    std::string text = ComplexToText(read.value);
    const bool twoParts = ReadNumberText(text).count == 2;
    return {std::move(text), twoParts};
}

void AppendOperand(std::string &chain, std::string_view operand, bool twoParts)
{
    if (twoParts)
        chain += '(';
    chain += operand;
    if (twoParts)
        chain += ')';
}

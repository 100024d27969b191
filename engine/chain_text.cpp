// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/chain_text.h"

#include "engine/number_text.h"

namespace {

// A sign after the first character that does not follow an exponent's "e" starts the
// imaginary part.
bool hasTwoParts(std::string_view operand)
{
    if (!operand.ends_with('i'))
        return false;
    for (std::size_t i = 1; i < operand.size(); ++i) {
        const char c = operand[i];
        const char before = operand[i - 1];
        if ((c == '+' || c == '-') && before != 'e' && before != 'E')
            return true;
    }
    return false;
}

}  // namespace

std::string OperandAsShown(std::string_view entry, Complex value)
{
    if (!entry.empty() && FindTextProblem(entry) == TextProblem::None)
        return std::string(entry);
    return ComplexToText(value);
}

void AppendOperand(std::string &chain, std::string_view operand)
{
    const bool twoParts = hasTwoParts(operand);
    if (twoParts)
        chain += '(';
    chain += operand;
    if (twoParts)
        chain += ')';
}

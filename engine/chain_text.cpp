// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/chain_text.h"

#include "engine/number_text.h"

std::string OperandAsShown(std::string_view entry, Complex value)
{
    if (!entry.empty() && FindTextProblem(entry) == TextProblem::None)
        return std::string(entry);
    return ComplexToText(value);
}

void AppendOperand(std::string &chain, std::string_view operand)
{
    const bool twoParts = ReadNumberText(operand).count == 2;
    if (twoParts)
        chain += '(';
    chain += operand;
    if (twoParts)
        chain += ')';
}

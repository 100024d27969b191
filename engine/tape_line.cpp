// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/tape_line.h"

#include "engine/chain_text.h"

std::string TapeCalculationText(const TapeLine &line)
{
    std::string text;
    if (KindOf(line.key) == KeyKind::Function) {
        // A function's operand is in parentheses whether it has one part or two, so
        // operandHasTwoParts matters only for a chain.
        text.append(Describe(line.key).tapeName).append("(").append(line.operand).append(")");
    } else {
        text = line.chain;
        // "3 + 4 x " and "5" give "3 + 4 x 5".
        AppendOperand(text, line.operand, line.operandHasTwoParts);
    }
    return text;
}

std::string TapeLineText(const TapeLine &line)
{
    return TapeCalculationText(line).append(" = ").append(line.outcomeText);
}

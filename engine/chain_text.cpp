// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/chain_text.h"

#include "engine/common_notation.h"
#include "engine/number_text.h"

// Turns the entry line into a value and its text for the chain. ReadOperand tries the calculator's
// own notation, then a common one, and otherwise falls back on OperandAsShown; AppendOperand
// writes the text.
ShownOperand OperandAsShown(std::string_view entry, const NumberReading &read)
{
    const NumberParts &parts = read.parts;
    if (!entry.empty() && parts.AllNumbers())
        return {std::string(entry), parts.count == 2};
    std::string text = ComplexToText(read.value);
    // Counted again from the new text, since read.parts describes the entry it replaces.
    const bool twoParts = ReadNumberText(text).count == 2;
    return {std::move(text), twoParts};
}

Operand ReadOperand(std::string_view entry, AngleUnit angles)
{
    const NumberReading read = ReadNumber(entry);
    if (!read.parts.AllNumbers()) {
        if (const CommonNotation common = FromCommonNotation(entry, angles); common.text)
            return {common.value, {AsWritten(entry), common.needsParentheses}};
    }
    return {read.value, OperandAsShown(entry, read)};
}

void AppendOperand(std::string &chain, std::string_view operand, bool twoParts)
{
    if (twoParts)
        chain += '(';
    chain += operand;
    if (twoParts)
        chain += ')';
}

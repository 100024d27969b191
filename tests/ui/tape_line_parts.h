// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMetaType>

#include <string>
#include <utility>

#include "engine/number_text.h"
#include "engine/tape_line.h"

// A tape line's parts held by the test, for rows of data: what the tape keeps of a line.
struct TapeLineParts {
    Key key = Key::Result;
    std::string chain;
    std::string operand;
    TapeOutcome outcome = TapeOutcome::Result;
    std::string outcomeText;

    TapeLine line() const
    {
        return {key, chain, operand, ReadNumberText(operand).count == 2, outcome, outcomeText};
    }
};
Q_DECLARE_METATYPE(TapeLineParts)

// "3 + 4 x " and "5", ending in = with 35.
inline TapeLineParts ChainLine(std::string chain, std::string operand, std::string result)
{
    return {Key::Result, std::move(chain), std::move(operand), TapeOutcome::Result,
            std::move(result)};
}

inline TapeLineParts FunctionLine(Key key, std::string operand, std::string result)
{
    return {key, {}, std::move(operand), TapeOutcome::Result, std::move(result)};
}

inline TapeLineParts Failed(TapeLineParts parts, TapeOutcome outcome, std::string text)
{
    parts.outcome = outcome;
    parts.outcomeText = std::move(text);
    return parts;
}

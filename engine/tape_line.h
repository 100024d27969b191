// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include "engine/keys.h"

// What a finished calculation's line on the tape is made of. Its text (TapeLineText), the
// shortened form a narrow list shows and the spoken form a screen reader reads are each
// made from these parts, so that none of them reads another's text.
enum class TapeOutcome {
    Result,              // a number, as a display text
    DividedByZero,       // the division message
    FloatingPointError,  // "Error: " and what the arithmetic raised
};

struct TapeLine {
    Key key;  // = or the operator key that ended a chain, else the function key
    // A chain's operands and operators before its last operand, as the engine's chain
    // writes them ("6 x 3 : "); empty for a function.
    std::string_view chain;
    // The last operand of a chain, or the function's, as the entry line showed it.
    std::string_view operand;
    bool operandHasTwoParts;  // so that in a chain it stands in parentheses
    TapeOutcome outcome;
    std::string outcomeText;
};

// The line as the tape shows and copies it:
//   "3 + 4 x 5 = 35"   "(3+4i) x (2-i) = 10+5i"   "6 : 0 = Error: Can't divide by 0"
//   "sqr(3+4i) = -7+24i"   "1/(4) = 0.25"   "sqr(1e256) = Error: Floating point overflow"
// A function's line starts with its tape name from the key table.
std::string TapeLineText(const TapeLine &line);
// What a line computed, without its outcome: "3 + 4 x 5", "sqr(3+4i)".
std::string TapeCalculationText(const TapeLine &line);

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/calculator_engine.h"
#include "engine/keys.h"
#include "engine/shown_lines.h"
#include "engine/tape.h"
#include "engine/undo_history.h"

class CalculatorDisplay;

// The calculator on a display: the one way to press a key, to undo it and to redo it. The
// window, ambrel-keys, the tests and the fuzzers all drive the engine through this object.
//
// Where the engine's parts live:
//   keys.h               the key table: for each key its kind, its engine operation, its
//                        name, caption, alias and tape name (the operations in keys.cpp)
//   calculator_engine.h  the state, the calculate step, the operator keys and = (.cpp)
//   entry_keys.cpp       digits, point, +/-, +i, -i, ∠, <- (a whole character, utf8.h), CE
//   function_keys.cpp    a², a³, 1/a, ā, √a, |a|, arg a and the memory keys
//   undo_history.h       what undo restores
//   shown_lines.h        the lines as the keys left them, the change each key made, and
//                        the length limit of line_limit.h
//   tape.h               the finished calculations of the session, each line in its
//                        parts (tape_line.h)
//   division_message.h   what the entry shows after a division by zero
//   number_text.h        the display text of a number, written and read
//   number_format.h      the formats of a result (Fixed, Engineering, Polar) and the
//                        unit of angles
//   common_notation.h    numbers as others write them (polar, j, Python), made the own text
//   complex.h            the complex arithmetic
//   memory_display.h     the lines held in memory, for running without a window
//
// Text put into a line other than by a key (typed, pasted, dropped, taken from the tape) is
// held by the display until the next key, undo or redo; the calculator notices it then,
// comparing the lines with what it left there unless the display counts its typing. It is a
// step of its own, which undo takes back and redo puts back; text put into the entry line is
// a number being entered, which the next key goes on from (CalculatorEngine::EntryPut).
// A key that reads the number takes a number typed in a common notation as it is, and the
// history line and the tape write it as typed (ReadOperand, chain_text.h); a key that changes
// a part of it (TakesTheOwnNotation) first writes it as the calculator's own text
// (common_notation.h), as part of the key's change, and goes on in the part that text ends
// in.
//
// Every = on a chain, every function key and every error of these and of the operator keys
// (not of the memory keys) adds a line to the tape, Redo included; Undo takes nothing off it.
// The tape writes what was computed (the engine's Chain()), never the text of the history
// line.
class Calculator {
public:
    explicit Calculator(CalculatorDisplay &display);

    // Shows the start state (0, an empty history); the display must be ready for it.
    void Init();

    // A key's FloatingPointError passes through; what the key changed before it stays, and
    // the key can still be taken back. A key that would make the entry line longer than
    // kLineLimit throws EntryLineFull instead, with the lines, the state and the undo and
    // redo as they were before it. A key that needs the entry's value (NeedsTheValue) throws
    // EntryIsNoNumber, changing nothing, when the entry is no number (no_number.h).
    void Press(Key key);
    // Both return false, changing nothing, when there is nothing to undo or redo. Redo
    // throws what its key throws.
    bool Undo();
    bool Redo();
    bool CanUndo() const { return undo_.CanUndo(); }
    bool CanRedo() const { return undo_.CanRedo(); }
    std::size_t UndoTextBytes() const { return undo_.TextBytes(); }

    const CalculatorState &State() const { return engine_.State(); }

    // The format the keys write results in and the unit of angles (number_format.h): a
    // setting, not a step, so Undo and Redo leave it; the next key follows it. A result
    // shown is written again in the new style, as a step of its own that Undo takes back
    // (CalculatorEngine::ShowTheResultInTheStyle); text typed since the last key is taken as
    // typed first, and stays.
    NumberStyle Style() const { return engine_.Style(); }
    void SetNumberStyle(NumberStyle style);

    const Tape &GetTape() const { return tape_; }
    void ClearTape() { tape_.Clear(); }
    bool BringBackTheTape() { return tape_.BringBack(); }

private:
    using Record = void (UndoHistory::*)(UndoHistory::Before);

    void takeTyping();
    void refuseNoNumber(Key key) const;
    void takeCommonNotation(Key key);
    void put(std::string_view entry, std::string_view history, bool entryPut, Record record);
    void run(Key key, Record record);
    void finish(Key key, const CalculatorState &before, Record record,
                std::optional<FloatingPointCondition> failure);
    void recordOnTape(Key key, const CalculatorState &before, const LineChange &chain,
                      std::optional<FloatingPointCondition> failure);

    CalculatorDisplay &display_;
    ShownLines lines_{display_};
    CalculatorEngine engine_{lines_};
    UndoHistory undo_;
    Tape tape_;
    std::optional<std::uint64_t> typingSeen_;
    std::optional<std::uint64_t> entryTypingSeen_;
    bool followTheShownText_ = false;  // the sign key converted the entry
};

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/calculator_engine.h"
#include "engine/keys.h"
#include "engine/tape.h"
#include "engine/undo_history.h"

class CalculatorDisplay;

// The calculator on a display: the one way to press a key, to undo it and to redo it. The
// window, ambrel-keys, the tests and the fuzzers all drive the engine through this object.
//
// Where the engine's parts live:
//   keys.h               the 31 keys: names, captions, spoken names, and which kind each is
//   calculator_engine.h  the state, the calculate step, the operator keys and = (.cpp)
//   entry_keys.cpp       digits, point, +/-, +i, -i, <-, CE
//   function_keys.cpp    a², a³, 1/a, ā and the memory keys
//   undo_history.h       what undo restores
//   tape.h               the finished calculations of the session
//   number_text.h        the display text of a number, written and read
//   complex.h            the complex arithmetic
//
// Text typed into a line is no key: the display holds it until a key reads it.
//
// Every = on a chain, every function key and every error adds a line to the tape, Redo
// included; Undo takes nothing off it.
class Calculator {
public:
    explicit Calculator(CalculatorDisplay &display);

    // Shows the start state (0, an empty history); the display must be ready for it.
    void Init();

    // A key's FloatingPointError passes through; what the key changed before it stays, and
    // the key can still be taken back.
    void Press(Key key);
    // Both return false, changing nothing, when there is nothing to undo or redo.
    bool Undo();
    bool Redo();
    bool CanUndo() const { return undo_.CanUndo(); }
    bool CanRedo() const { return undo_.CanRedo(); }

    const CalculatorState &State() const { return engine_.State(); }

    const Tape &GetTape() const { return tape_; }
    void ClearTape() { tape_.Clear(); }

private:
    void run(Key key);
    void recordOnTape(Key key, std::optional<FloatingPointCondition> failure);

    CalculatorDisplay &display_;
    CalculatorEngine engine_;
    UndoHistory undo_;
    Tape tape_;
};

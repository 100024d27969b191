// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/calculator.h"

#include "engine/calculator_display.h"
#include "engine/floating_point_error.h"

namespace {

// The engine operation of each key.
void runOn(CalculatorEngine &engine, Key key)
{
    switch (key) {
    case Key::Digit0:
    case Key::Digit1:
    case Key::Digit2:
    case Key::Digit3:
    case Key::Digit4:
    case Key::Digit5:
    case Key::Digit6:
    case Key::Digit7:
    case Key::Digit8:
    case Key::Digit9: engine.Digit(Describe(key).name.front()); break;  // "0" to "9"
    case Key::DS: engine.DS(); break;
    case Key::Sgn: engine.Sgn(); break;
    case Key::ImPlus: engine.ImPlus(); break;
    case Key::ImMinus: engine.ImMinus(); break;
    case Key::C1: engine.C1(); break;
    case Key::CE: engine.CE(); break;
    case Key::CA: engine.CA(); break;
    case Key::Plus: engine.Plus(); break;
    case Key::Minus: engine.Minus(); break;
    case Key::Mult: engine.Mult(); break;
    case Key::Div: engine.Div(); break;
    case Key::Result: engine.Result(); break;
    case Key::Square: engine.Square(); break;
    case Key::Cube: engine.Cube(); break;
    case Key::Inverse: engine.Inverse(); break;
    case Key::Conjugate: engine.Conjugate(); break;
    case Key::MS: engine.MS(); break;
    case Key::MPlus: engine.MPlus(); break;
    case Key::MMinus: engine.MMinus(); break;
    case Key::MR: engine.MR(); break;
    case Key::MC: engine.MC(); break;
    }
}

bool isFunctionKey(Key key)
{
    return key == Key::Square || key == Key::Cube || key == Key::Inverse || key == Key::Conjugate;
}

}  // namespace

Calculator::Calculator(CalculatorDisplay &display) : display_(display), engine_(display) {}

void Calculator::Init() { engine_.Init(); }

void Calculator::Press(Key key)
{
    undo_.ForgetRedo();
    run(key);
}

bool Calculator::Undo()
{
    const std::optional<UndoHistory::Before> before = undo_.TakeBack();
    if (!before)
        return false;
    engine_.Restore(before->state);
    display_.SetEntry(before->entry);
    display_.SetHistory(before->history);
    return true;
}

bool Calculator::Redo()
{
    const std::optional<Key> key = undo_.TakeRedo();
    if (!key)
        return false;
    run(*key);
    return true;
}

void Calculator::run(Key key)
{
    undo_.Record({key, engine_.State(), display_.GetEntry(), display_.GetHistory()});
    try {
        runOn(engine_, key);
    } catch (const FloatingPointError &error) {
        recordOnTape(key, error.condition());
        throw;
    }
    recordOnTape(key, std::nullopt);
}

// An operator key's step is a line only when it fails: the chain goes on. An = without a
// chain (nothing pending, nothing on the history line) only shows the number again.
void Calculator::recordOnTape(Key key, std::optional<FloatingPointCondition> failure)
{
    const std::optional<Calculation> calculation = engine_.TakeCalculation();
    if (!calculation)
        return;
    const UndoHistory::Before &before = undo_.Last();
    const bool chain = !isFunctionKey(key);
    const bool failed = failure || calculation->dividedByZero;
    if (key != Key::Result && chain && !failed)
        return;
    if (key == Key::Result && !failed && before.history.empty() && before.state.PendingOp == "+" &&
        isExactZero(before.state.Accumulator))
        return;
    tape_.Record(key, chain ? std::string_view(before.history) : std::string_view(), *calculation,
                 failure);
}

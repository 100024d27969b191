// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/calculator.h"

#include "engine/calculator_display.h"
#include "engine/common_notation.h"
#include "engine/floating_point_error.h"
#include "engine/line_limit.h"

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

Calculator::Calculator(CalculatorDisplay &display) : display_(display) {}

void Calculator::Init()
{
    engine_.Init();
    typingSeen_ = display_.TypingCount();
    lines_.Take(display_.GetEntry(), display_.GetHistory());
}

void Calculator::Press(Key key) { run(key, &UndoHistory::Pressed); }

bool Calculator::Undo()
{
    const std::optional<UndoHistory::Before> before = undo_.TakeBack();
    if (!before)
        return false;
    engine_.Restore(before->state);
    lines_.Undo(before->entry, before->history);
    return true;
}

bool Calculator::Redo()
{
    const std::optional<Key> key = undo_.RedoKey();
    if (!key)
        return false;
    run(*key, &UndoHistory::Redone);
    return true;
}

void Calculator::takeTyping()
{
    const std::optional<std::uint64_t> typing = display_.TypingCount();
    if (typing && typing == typingSeen_)
        return;
    typingSeen_ = typing;
    const std::string entry = display_.GetEntry();
    const std::string history = display_.GetHistory();
    if (entry == lines_.Entry().Text() && history == lines_.History().Text())
        return;
    undo_.Retype(lines_.Entry().Text(), entry, lines_.History().Text(), history);
    lines_.Take(entry, history);
}

// Part of the key's change, so that undoing the key brings back the text as it was typed.
void Calculator::takeCommonNotation(Key key)
{
    if (!ReadsTheNumber(key))
        return;
    if (const CommonNotation common = FromCommonNotation(lines_.Entry().Text()); common.text)
        lines_.SetEntry(*common.text);
}

void Calculator::run(Key key, Record record)
{
    takeTyping();
    const CalculatorState state = engine_.State();
    lines_.Begin();
    try {
        takeCommonNotation(key);
        runOn(engine_, key);
    } catch (const EntryLineFull &) {
        lines_.Undo(lines_.TakeEntryChange(), lines_.TakeHistoryChange());
        engine_.Restore(state);
        engine_.TakeCalculation();
        throw;
    } catch (const FloatingPointError &error) {
        finish(key, state, record, error.condition());
        throw;
    } catch (...) {
        // What the key changed stays and can be taken back, so the lines go on from where
        // the key left them.
        finish(key, state, record, std::nullopt);
        throw;
    }
    finish(key, state, record, std::nullopt);
}

void Calculator::finish(Key key, const CalculatorState &before, Record record,
                        std::optional<FloatingPointCondition> failure)
{
    LineChange entry = lines_.TakeEntryChange();
    LineChange history = lines_.TakeHistoryChange();
    recordOnTape(key, before, history, failure);
    (undo_.*record)({key, before, std::move(entry), std::move(history)});
}

// An operator key's step is a line only when it fails: the chain goes on. An = without a
// chain (nothing pending, nothing on the history line) only shows the number again.
void Calculator::recordOnTape(Key key, const CalculatorState &before, const LineChange &history,
                              std::optional<FloatingPointCondition> failure)
{
    const std::optional<Calculation> calculation = engine_.TakeCalculation();
    if (!calculation)
        return;
    const bool chain = !isFunctionKey(key);
    const bool failed = failure || calculation->dividedByZero;
    if (key != Key::Result && chain && !failed)
        return;
    // The history line before the key, from the line now and the change the key made.
    const std::string &now = lines_.History().Text();
    const std::string historyBefore = now.substr(0, history.kept) + history.removed;
    if (key == Key::Result && !failed && historyBefore.empty() && before.PendingOp == "+" &&
        isExactZero(before.Accumulator))
        return;
    tape_.Record(key, chain ? std::string_view(historyBefore) : std::string_view(), *calculation,
                 failure);
}

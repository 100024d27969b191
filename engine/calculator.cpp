// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/calculator.h"

#include "engine/calculator_display.h"
#include "engine/common_notation.h"
#include "engine/floating_point_error.h"
#include "engine/line_limit.h"

namespace {

// The engine operation of each key; the ten digits share Digit.
void runOn(CalculatorEngine &engine, Key key)
{
    const KeyInfo &info = Describe(key);
    if (info.kind == KeyKind::Digit)
        engine.Digit(info.name.front());  // "0" to "9"
    else
        (engine.*info.press)();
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
    const bool chain = KindOf(key) != KeyKind::Function;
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

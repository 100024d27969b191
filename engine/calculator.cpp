// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/calculator.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/calculator_display.h"
#include "engine/common_notation.h"
#include "engine/division_message.h"
#include "engine/floating_point_error.h"
#include "engine/line_limit.h"
#include "engine/no_number.h"
#include "engine/number_format.h"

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

// The change that leads from the text `from` to the text `to`.
LineChange changeTo(std::string_view from, std::string_view to)
{
    const std::size_t common =
        std::mismatch(from.begin(), from.end(), to.begin(), to.end()).first - from.begin();
    return {common, std::string(to.substr(common))};
}

std::string changed(std::string_view text, const LineChange &change)
{
    std::string result(text.substr(0, change.kept));
    return result.append(change.removed);
}

}  // namespace

Calculator::Calculator(CalculatorDisplay &display) : display_(display) {}

void Calculator::Init()
{
    engine_.Init();
    typingSeen_ = display_.TypingCount();
    entryTypingSeen_ = display_.EntryTypingCount();
    lines_.Take(display_.GetEntry(), display_.GetHistory());
}

void Calculator::Press(Key key) { run(key, &UndoHistory::Done); }

bool Calculator::Undo()
{
    takeTyping();
    std::optional<UndoHistory::Before> before = undo_.TakeBack();
    if (!before)
        return false;
    UndoHistory::Again again{before->key, engine_.State(), {}, {}};
    const std::string entryPut = before->key ? std::string() : lines_.Entry().Text();
    const std::string historyPut = before->key ? std::string() : lines_.History().Text();
    engine_.Restore(before->state);
    lines_.Undo(before->entry, before->history);
    engine_.UndoChain(before->chain);
    if (!before->key) {
        again.entry = changeTo(lines_.Entry().Text(), entryPut);
        again.history = changeTo(lines_.History().Text(), historyPut);
    }
    undo_.KeepForRedo(std::move(again));
    return true;
}

bool Calculator::Redo()
{
    takeTyping();
    const UndoHistory::Again *again = undo_.NextRedo();
    if (!again)
        return false;
    if (again->key) {
        run(*again->key, &UndoHistory::Redone);
        return true;
    }
    const CalculatorState state = again->state;
    const std::string entry = changed(lines_.Entry().Text(), again->entry);
    const std::string history = changed(lines_.History().Text(), again->history);
    put(entry, history, false, &UndoHistory::Redone);
    engine_.Restore(state);
    lines_.Show();
    return true;
}

void Calculator::SetNumberStyle(NumberStyle style)
{
    takeTyping();
    engine_.SetStyle(style);
    const CalculatorState before = engine_.State();
    const std::string entry = lines_.Entry().Text();
    lines_.Begin();
    engine_.ShowTheResultInTheStyle();
    LineChange entryChange = lines_.TakeEntryChange();
    LineChange historyChange = lines_.TakeHistoryChange();
    if (lines_.Entry().Text() == entry)
        return;
    undo_.Done({std::nullopt, before, std::move(entryChange), std::move(historyChange),
                engine_.TakeChainChange()});
}

// Text put into the lines since the last step becomes a step of its own.
void Calculator::takeTyping()
{
    const std::optional<std::uint64_t> typing = display_.TypingCount();
    if (typing && typing == typingSeen_)
        return;
    typingSeen_ = typing;
    const std::optional<std::uint64_t> entryTyping = display_.EntryTypingCount();
    const std::string entry = display_.GetEntry();
    const std::string history = display_.GetHistory();
    const bool entryPut = entry != lines_.Entry().Text() || entryTyping != entryTypingSeen_;
    entryTypingSeen_ = entryTyping;
    if (!entryPut && history == lines_.History().Text())
        return;
    put(entry, history, entryPut, &UndoHistory::Done);
}

void Calculator::put(std::string_view entry, std::string_view history, bool entryPut, Record record)
{
    const CalculatorState before = engine_.State();
    lines_.Begin();
    lines_.Put(entry, history);
    if (entryPut)
        engine_.EntryPut(entry);
    LineChange entryChange = lines_.TakeEntryChange();
    LineChange historyChange = lines_.TakeHistoryChange();
    (undo_.*record)({std::nullopt, before, std::move(entryChange), std::move(historyChange),
                     engine_.TakeChainChange()});
}

// Part of the key's change, so that undoing the key brings back the text as it was typed.
// The entry keys go on in the part that the new text ends in: +i and -i from the start, and
// after the sign key, which changes the sign of the real part the typed text was in.
void Calculator::takeCommonNotation(Key key)
{
    // While ∠ builds an angle, the sign key changes the angle's sign and +i and -i do nothing.
    if (!TakesTheOwnNotation(key) || engine_.State().EntryPart == Part::Angle)
        return;
    const NumberStyle style = engine_.Style();
    if (CommonNotation common = FromCommonNotation(lines_.Entry().Text(), style.angles);
        common.text) {
        // In a format of significant digits, with the digits it shows.
        if (style.format != NumberFormat::Fixed)
            common.text = NumberToText(common.value, {NumberFormat::Engineering, style.angles});
        lines_.SetEntry(*common.text);
        if (key != Key::Sgn)
            engine_.EntryPut(*common.text);
        else
            followTheShownText_ = true;
    }
}

// A key after the division message goes on from 0, as the message's recovery.
void Calculator::refuseNoNumber(Key key) const
{
    if (!NeedsTheValue(key))
        return;
    const std::string &entry = lines_.Entry().Text();
    if (engine_.State().ErrorShown && IsDivideByZeroMessage(entry))
        return;
    if (const std::optional<std::string_view> why = WhyNoNumber(entry))
        throw EntryIsNoNumber(*why);
}

void Calculator::run(Key key, Record record)
{
    takeTyping();
    refuseNoNumber(key);
    const CalculatorState state = engine_.State();
    lines_.Begin();
    try {
        takeCommonNotation(key);
        runOn(engine_, key);
        if (std::exchange(followTheShownText_, false))
            engine_.EntryPut(lines_.Entry().Text());
    } catch (const EntryLineFull &) {
        lines_.Undo(lines_.TakeEntryChange(), lines_.TakeHistoryChange());
        engine_.UndoChain(engine_.TakeChainChange());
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
    LineChange chain = engine_.TakeChainChange();
    recordOnTape(key, before, chain, failure);
    (undo_.*record)({key, before, std::move(entry), std::move(history), std::move(chain)});
}

// An operator key's step is a line only when it fails: the chain goes on. An = without a
// chain (nothing pending, nothing computed) only shows the number again, and an = on the
// division message only clears it.
void Calculator::recordOnTape(Key key, const CalculatorState &before, const LineChange &chain,
                              std::optional<FloatingPointCondition> failure)
{
    const std::optional<Calculation> calculation = engine_.TakeCalculation();
    if (!calculation)
        return;
    const bool isChain = KindOf(key) != KeyKind::Function;
    const bool failed = failure || calculation->dividedByZero;
    if (key != Key::Result && isChain && !failed)
        return;
    // The chain before the key, from the chain now and the change the key made.
    const std::string chainBefore = changed(engine_.Chain(), chain);
    if (key == Key::Result && !failed &&
        (before.ErrorShown ||
         (chainBefore.empty() && before.PendingOp == "+" && isExactZero(before.Accumulator))))
        return;
    tape_.Record(key, isChain ? std::string_view(chainBefore) : std::string_view(), *calculation,
                 failure);
}

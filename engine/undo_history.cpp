// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/undo_history.h"

#include "engine/calculator_display.h"

UndoHistory::UndoHistory(CalculatorEngine &engine, CalculatorDisplay &display)
    : engine_(engine), display_(display)
{
}

void UndoHistory::Press(Key key)
{
    redo_.clear();
    record(key);
    PressKey(engine_, key);
}

bool UndoHistory::Undo()
{
    if (undo_.empty())
        return false;
    const Before &before = undo_.back();
    engine_.Restore(before.state);
    display_.SetEntry(before.entry);
    display_.SetHistory(before.history);
    redo_.push_back(before.key);
    undo_.pop_back();
    return true;
}

bool UndoHistory::Redo()
{
    if (redo_.empty())
        return false;
    const Key key = redo_.back();
    redo_.pop_back();
    record(key);
    PressKey(engine_, key);
    return true;
}

void UndoHistory::record(Key key)
{
    if (undo_.size() == kDepth)
        undo_.pop_front();
    undo_.push_back({key, engine_.State(), display_.GetEntry(), display_.GetHistory()});
}

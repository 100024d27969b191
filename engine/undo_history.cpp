// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/undo_history.h"

#include <utility>

void UndoHistory::Record(Before before)
{
    if (undo_.size() == kDepth)
        undo_.pop_front();
    undo_.push_back(std::move(before));
}

std::optional<UndoHistory::Before> UndoHistory::TakeBack()
{
    if (undo_.empty())
        return std::nullopt;
    Before before = std::move(undo_.back());
    undo_.pop_back();
    redo_.push_back(before.key);
    return before;
}

std::optional<Key> UndoHistory::TakeRedo()
{
    if (redo_.empty())
        return std::nullopt;
    const Key key = redo_.back();
    redo_.pop_back();
    return key;
}

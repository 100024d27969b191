// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/undo_history.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

std::size_t textBytes(const UndoHistory::Before &before)
{
    return before.entry.removed.size() + before.history.removed.size();
}

// The change from `shown` back to what `change` led to, now from `typed`.
LineChange retyped(const LineChange &change, std::string_view shown, std::string_view typed)
{
    std::string earlier(shown.substr(0, change.kept));
    earlier += change.removed;
    const std::size_t common =
        std::mismatch(earlier.begin(), earlier.end(), typed.begin(), typed.end()).first -
        earlier.begin();
    return {common, earlier.substr(common)};
}

}  // namespace

void UndoHistory::Pressed(Before before)
{
    redo_.clear();
    record(std::move(before));
}

void UndoHistory::Redone(Before before)
{
    if (!redo_.empty())
        redo_.pop_back();
    record(std::move(before));
}

void UndoHistory::record(Before before)
{
    textBytes_ += textBytes(before);
    undo_.push_back(std::move(before));
    while (undo_.size() > kDepth || (textBytes_ > kTextBytes && undo_.size() > 1)) {
        textBytes_ -= textBytes(undo_.front());
        undo_.pop_front();
    }
}

void UndoHistory::Retype(std::string_view entryShown, std::string_view entryTyped,
                         std::string_view historyShown, std::string_view historyTyped)
{
    if (undo_.empty())
        return;
    Before &last = undo_.back();
    textBytes_ -= textBytes(last);
    last.entry = retyped(last.entry, entryShown, entryTyped);
    last.history = retyped(last.history, historyShown, historyTyped);
    textBytes_ += textBytes(last);
}

std::optional<UndoHistory::Before> UndoHistory::TakeBack()
{
    if (undo_.empty())
        return std::nullopt;
    Before before = std::move(undo_.back());
    undo_.pop_back();
    textBytes_ -= textBytes(before);
    redo_.push_back(before.key);
    return before;
}

std::optional<Key> UndoHistory::RedoKey() const
{
    if (redo_.empty())
        return std::nullopt;
    return redo_.back();
}

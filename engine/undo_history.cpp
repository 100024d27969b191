// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/undo_history.h"

#include <string>
#include <utility>

namespace {

// What a string holds in memory: a short one lives inside the object.
std::size_t heldBytes(const std::string &text)
{
    return text.capacity() > std::string().capacity() ? text.capacity() + 1 : 0;
}

std::size_t heldBytes(const UndoHistory::Before &before)
{
    return heldBytes(before.entry.removed) + heldBytes(before.history.removed) +
           heldBytes(before.chain.removed);
}

std::size_t heldBytes(const UndoHistory::Again &again)
{
    return heldBytes(again.entry.removed) + heldBytes(again.history.removed);
}

}  // namespace

void UndoHistory::Done(Before before)
{
    // The bytes leave the total before clear() destroys the strings they are counted from.
    for (const Again &again : redo_)
        textBytes_ -= heldBytes(again);
    redo_.clear();
    record(std::move(before));
}

void UndoHistory::Redone(Before before)
{
    // Only the step just done again leaves the list, so the ones after it can still be redone,
    // whereas Done forgets them all.
    if (!redo_.empty()) {
        textBytes_ -= heldBytes(redo_.back());
        redo_.pop_back();
    }
    record(std::move(before));
}

void UndoHistory::record(Before before)
{
    textBytes_ += heldBytes(before);
    undo_.push_back(std::move(before));
    keepWithinBounds();
}

void UndoHistory::keepWithinBounds()
{
    // Steps to undo go from the front, down to one if need be, and only then steps to redo, also
    // from the front, where those are that redo would reach last. With 1001 small records to undo,
    // one is dropped.
    while (undo_.size() > kDepth || (textBytes_ > kTextBytes && undo_.size() > 1)) {
        textBytes_ -= heldBytes(undo_.front());
        undo_.pop_front();
    }
    while (textBytes_ > kTextBytes && !redo_.empty()) {
        textBytes_ -= heldBytes(redo_.front());
        redo_.pop_front();
    }
}

std::optional<UndoHistory::Before> UndoHistory::TakeBack()
{
    if (undo_.empty())
        return std::nullopt;
    Before before = std::move(undo_.back());
    undo_.pop_back();
    // Counted on the moved-out record, as the one in the deque is gone; the move carried its heap
    // blocks along.
    textBytes_ -= heldBytes(before);
    return before;
}

void UndoHistory::KeepForRedo(Again again)
{
    // Shrunk before they are counted, so that spare capacity is not charged against kTextBytes.
    again.entry.removed.shrink_to_fit();
    again.history.removed.shrink_to_fit();
    textBytes_ += heldBytes(again);
    redo_.push_back(std::move(again));
    keepWithinBounds();
}

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/tracked_line.h"

#include <algorithm>
#include <utility>

void TrackedLine::Begin() { change_ = {text_.size(), {}}; }

void TrackedLine::Replace(std::string_view text)
{
    const std::size_t common =
        std::mismatch(text_.begin(), text_.end(), text.begin(), text.end()).first - text_.begin();
    cutTo(common);
    text_.append(text.substr(common));
}

void TrackedLine::ReplaceEnd(std::size_t count, std::string_view text)
{
    cutTo(text_.size() - std::min(count, text_.size()));
    text_.append(text);
}

LineChange TrackedLine::TakeChange()
{
    LineChange change = std::move(change_);
    change.removed.shrink_to_fit();  // a record holds only what it needs
    Begin();
    return change;
}

void TrackedLine::Undo(const LineChange &change)
{
    text_.resize(change.kept);
    text_.append(change.removed);
    Begin();
}

// Bytes that Begin() saw go into the change before they are overwritten.
void TrackedLine::cutTo(std::size_t size)
{
    if (size < change_.kept) {
        change_.removed.insert(0, text_, size, change_.kept - size);
        change_.kept = size;
    }
    text_.resize(size);
}

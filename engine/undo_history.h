// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/calculator_engine.h"
#include "engine/keys.h"

// What undo and redo need: for each key pressed, the engine state, the memory included, and
// both lines exactly as they were just before it, whatever the key did, an error box or the
// divide-by-zero message included; so a text typed into a line before the key comes back as
// it was. Undo hands back the last record and keeps its key for redo, which presses it again
// as if it were pressed now. A new key forgets what could be redone. Typing into a line is no
// key: it is neither recorded nor forgets the redo.
class UndoHistory {
public:
    // How many keys can be taken back; older ones are forgotten.
    static constexpr std::size_t kDepth = 1000;

    struct Before {
        Key key;
        CalculatorState state;
        std::string entry;
        std::string history;
    };

    void Record(Before before);
    void ForgetRedo() { redo_.clear(); }
    // The last key's record, its key kept for redo; nothing when no key is left.
    std::optional<Before> TakeBack();
    // The last key undone; nothing when there is none.
    std::optional<Key> TakeRedo();

    // The record of the key pressed last; only while CanUndo().
    const Before &Last() const { return undo_.back(); }

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }

private:
    std::deque<Before> undo_;
    std::vector<Key> redo_;
};

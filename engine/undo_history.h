// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/calculator_engine.h"
#include "engine/keys.h"
#include "engine/tracked_line.h"

// What undo and redo need: for each key pressed, the engine state, the memory included, and
// how to get both lines back exactly as they were just before it, whatever the key did, an
// error box or the divide-by-zero message included; so a text typed into a line before the
// key comes back as it was. Undo hands back the last record and keeps its key for redo,
// which presses it again as if it were pressed now. A new key forgets what could be redone.
// Typing into a line is no key: it is neither recorded nor forgets the redo.
//
// A record keeps only the text its key removed from a line, so a key that appends to a long
// history costs a few bytes. The records together keep at most kTextBytes of such text;
// older keys are forgotten first.
class UndoHistory {
public:
    // How many keys can be taken back at most.
    static constexpr std::size_t kDepth = 1000;
    static constexpr std::size_t kTextBytes = std::size_t{16} << 20;

    struct Before {
        Key key;
        CalculatorState state;
        LineChange entry;  // from the lines as the key left them
        LineChange history;
    };

    // A key pressed now; what could be redone is forgotten.
    void Pressed(Before before);
    // The key that Redo pressed again; it leaves the keys to redo.
    void Redone(Before before);
    // The user typed over the lines that the last key left (shown): its record leads back
    // from the typed ones instead.
    void Retype(std::string_view entryShown, std::string_view entryTyped,
                std::string_view historyShown, std::string_view historyTyped);

    // The last key's record, its key kept for redo; nothing when no key is left.
    std::optional<Before> TakeBack();
    // The key Redo presses next; nothing when there is none.
    std::optional<Key> RedoKey() const;

    // The record of the key pressed last; only while CanUndo().
    const Before &Last() const { return undo_.back(); }

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }

private:
    void record(Before before);

    std::deque<Before> undo_;
    std::vector<Key> redo_;
    std::size_t textBytes_ = 0;
};

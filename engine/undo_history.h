// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <deque>
#include <optional>

#include "engine/calculator_engine.h"
#include "engine/keys.h"
#include "engine/tracked_line.h"

// What undo and redo need. A step is a key pressed, or text put into the lines other than
// by a key (typed, pasted, taken from the tape). For each, the engine state, the memory
// included, and how to get both lines and the computed chain back exactly as they were just
// before it, whatever the step did, an error box or the divide-by-zero message included.
// Undo hands back the last step and keeps what redo needs: a key, which redo presses again
// as if it were pressed now, or the text that was put, which redo puts back. A new step
// forgets what could be redone.
//
// A record keeps only the text its step removed from a line, so a key that appends to a
// long history costs a few bytes. The records to undo and to redo together hold at most
// kTextBytes of such text, counted as the memory their strings hold; the oldest steps are
// forgotten first, then the last ones to redo, the step done last always kept.
class UndoHistory {
public:
    // How many steps can be taken back at most.
    static constexpr std::size_t kDepth = 1000;
    static constexpr std::size_t kTextBytes = std::size_t{16} << 20;

    struct Before {
        std::optional<Key> key;  // nothing for text put into the lines
        CalculatorState state;
        LineChange entry;  // from the lines as the step left them
        LineChange history;
        LineChange chain;
    };

    // What redo does again: the key, or, for text put, the state it left and the changes
    // that lead from the lines before it to the lines it put.
    struct Again {
        std::optional<Key> key;
        CalculatorState state;
        LineChange entry;
        LineChange history;
    };

    // A step done now; what could be redone is forgotten.
    void Done(Before before);
    // The step that redo did again; it leaves the steps to redo.
    void Redone(Before before);

    // The last step's record; nothing when no step is left. The caller hands what redo
    // needs for it to KeepForRedo.
    std::optional<Before> TakeBack();
    void KeepForRedo(Again again);
    // What redo does next; nothing when there is none.
    const Again *NextRedo() const { return redo_.empty() ? nullptr : &redo_.back(); }

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    // The bytes of text the records hold, as counted against kTextBytes.
    std::size_t TextBytes() const { return textBytes_; }

private:
    void record(Before before);
    void keepWithinBounds();

    std::deque<Before> undo_;
    std::deque<Again> redo_;  // the next one last
    std::size_t textBytes_ = 0;
};

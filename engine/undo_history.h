// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "engine/calculator_engine.h"
#include "engine/keys.h"

class CalculatorDisplay;

// Presses keys on an engine so that each can be taken back. Undo restores the engine state,
// the memory included, and both lines exactly as they were just before the last key, whatever
// that key did, an error box or the divide-by-zero message included; so a text typed into a
// line before the key comes back as it was. Redo presses the undone key again, as if it were
// pressed now. A new key clears what could be redone. Typing into a line is no key: it is
// neither recorded nor clears the redo.
class UndoHistory {
public:
    // How many keys can be taken back; older ones are forgotten.
    static constexpr std::size_t kDepth = 1000;

    UndoHistory(CalculatorEngine &engine, CalculatorDisplay &display);

    // A key's FloatingPointError passes through; the key can still be taken back.
    void Press(Key key);
    // Both return false, changing nothing, when there is nothing to undo or redo.
    bool Undo();
    bool Redo();

private:
    struct Before {
        Key key;
        CalculatorState state;
        std::string entry;
        std::string history;
    };

    void record(Key key);

    CalculatorEngine &engine_;
    CalculatorDisplay &display_;
    std::deque<Before> undo_;
    std::vector<Key> redo_;
};

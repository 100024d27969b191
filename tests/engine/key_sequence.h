// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>

#include "engine/calculator.h"
#include "engine/keys.h"
#include "engine/memory_display.h"

// A calculator on an in-memory display, as at program start, driven by key sequences written
// the way a user types them: "3 + 4 x 5 =". A word is a key name or caption as ambrel-keys
// reads it, "Undo" or "Redo", or "entry:TEXT" and "history:TEXT" for TEXT typed into that
// line. The calculator compares the display's lines before each key, unless a test asks
// for a display that counts its typing (MemoryDisplay::Typing::Counted).
struct KeySequence {
    MemoryDisplay display;
    Calculator calculator{display};

    explicit KeySequence(MemoryDisplay::Typing typing = MemoryDisplay::Typing::Compared)
        : display(typing)
    {
        calculator.Init();
    }

    void press(std::string_view keys)
    {
        std::istringstream words{std::string(keys)};
        std::string word;
        while (words >> word) {
            if (word.starts_with("entry:"))
                display.TypeEntry(std::string_view(word).substr(6));
            else if (word.starts_with("history:"))
                display.TypeHistory(std::string_view(word).substr(8));
            else if (word == "Undo")
                calculator.Undo();
            else if (word == "Redo")
                calculator.Redo();
            else if (const std::optional<Key> key = FindKey(word))
                calculator.Press(*key);
            else
                FAIL() << "no key named " << word;
        }
    }

    const std::string &entry() const { return display.Entry(); }
    const std::string &history() const { return display.History(); }
    const CalculatorState &state() const { return calculator.State(); }
};

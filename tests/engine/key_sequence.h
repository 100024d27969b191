// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>

#include "engine/calculator.h"
#include "engine/keys.h"
#include "engine/script_display.h"
#include "engine/text_display.h"

// The lines of both in-memory displays, read and typed the same way.
inline const std::string &entryOf(const TextDisplay &display) { return display.entry; }
inline const std::string &historyOf(const TextDisplay &display) { return display.history; }
inline void typeEntry(TextDisplay &display, std::string_view text)
{
    display.entry = text;
    ++display.entryTypings;
}
inline void typeHistory(TextDisplay &display, std::string_view text) { display.history = text; }
inline const std::string &entryOf(const ScriptDisplay &display) { return display.Entry(); }
inline const std::string &historyOf(const ScriptDisplay &display) { return display.History(); }
inline void typeEntry(ScriptDisplay &display, std::string_view text) { display.TypeEntry(text); }
inline void typeHistory(ScriptDisplay &display, std::string_view text)
{
    display.TypeHistory(text);
}

// A calculator on an in-memory display, as at program start, driven by key sequences written
// the way a user types them: "3 + 4 x 5 =". A word is a key name or caption as ambrel-keys
// reads it, "Undo" or "Redo", or "entry:TEXT" and "history:TEXT" for TEXT typed into that
// line. The display is TextDisplay, which the calculator compares before each key, unless
// a test asks for ScriptDisplay, which counts its typing.
template <typename Display>
struct KeySequenceOn {
    Display display;
    Calculator calculator{display};

    KeySequenceOn() { calculator.Init(); }

    void press(std::string_view keys)
    {
        std::istringstream words{std::string(keys)};
        std::string word;
        while (words >> word) {
            if (word.starts_with("entry:"))
                typeEntry(display, std::string_view(word).substr(6));
            else if (word.starts_with("history:"))
                typeHistory(display, std::string_view(word).substr(8));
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

    const std::string &entry() const { return entryOf(display); }
    const std::string &history() const { return historyOf(display); }
    const CalculatorState &state() const { return calculator.State(); }
};

using KeySequence = KeySequenceOn<TextDisplay>;

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The engine's view of the calculator's two text lines. The engine keeps no copy of them:
// whatever the user typed into a line is what the next key reads.
class CalculatorDisplay {
public:
    virtual ~CalculatorDisplay() = default;

    virtual std::string GetEntry() const = 0;
    virtual void SetEntry(const std::string &text) = 0;
    virtual std::string GetHistory() const = 0;
    virtual void SetHistory(const std::string &text) = 0;

    // Replaces the last count bytes of the history line (all of it when it is shorter) by
    // text. A display that holds the line as a string overrides it, so that a key costs
    // the same on a long chain as on a short one.
    virtual void ReplaceHistoryEnd(std::size_t count, std::string_view text)
    {
        std::string history = GetHistory();
        history.erase(history.size() - std::min(count, history.size()));
        SetHistory(history.append(text));
    }
    void AppendHistory(std::string_view text) { ReplaceHistoryEnd(0, text); }

    // The same for the entry line, where a digit replaces at most its last two bytes.
    virtual void ReplaceEntryEnd(std::size_t count, std::string_view text)
    {
        std::string entry = GetEntry();
        entry.erase(entry.size() - std::min(count, entry.size()));
        SetEntry(entry.append(text));
    }

    // How many times the user has typed into either line, for a display that counts it;
    // the calculator then reads the lines before a key only when the count has changed.
    // Without a count it reads and compares them before every key.
    virtual std::optional<std::uint64_t> TypingCount() const { return std::nullopt; }
    // Of those, how many times text was put into the entry line, for a display that counts
    // it: the next key then reads the entry as a number being entered even when the text is
    // the one it showed. Without a count, only a changed entry line is such a number.
    virtual std::optional<std::uint64_t> EntryTypingCount() const { return std::nullopt; }
};

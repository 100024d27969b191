// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/calculator_display.h"

// The two lines as plain strings, for running the engine without a window. Assigning a
// line is typing into it; the calculator compares the lines before each key to notice. Text
// put into the entry that may be the one it shows is counted in entryTypings.
struct TextDisplay final : CalculatorDisplay {
    std::string entry = "0";
    std::string history;
    std::uint64_t entryTypings = 0;

    std::optional<std::uint64_t> EntryTypingCount() const override { return entryTypings; }

    std::string GetEntry() const override { return entry; }
    void SetEntry(const std::string &text) override { entry = text; }
    std::string GetHistory() const override { return history; }
    void SetHistory(const std::string &text) override { history = text; }
    void ReplaceEntryEnd(std::size_t count, std::string_view text) override
    {
        entry.erase(entry.size() - std::min(count, entry.size())).append(text);
    }
    void ReplaceHistoryEnd(std::size_t count, std::string_view text) override
    {
        history.erase(history.size() - std::min(count, history.size())).append(text);
    }
};

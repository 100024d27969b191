// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/calculator_display.h"

// The two lines held as strings, for running the calculator without a window: ambrel-keys,
// the tests, the benchmarks and the fuzzers. Text typed into a line goes through TypeEntry
// and TypeHistory. The display counts it, so that a key on a long history line never reads
// the whole line; made with Typing::Compared it counts nothing, and the calculator then
// compares the lines with what it left there before every key, as on a display that cannot
// count.
class MemoryDisplay final : public CalculatorDisplay {
public:
    enum class Typing { Counted, Compared };

    explicit MemoryDisplay(Typing typing = Typing::Counted) : typing_(typing) {}

    const std::string &Entry() const { return entry_; }
    const std::string &History() const { return history_; }

    void TypeEntry(std::string_view text)
    {
        type(entry_, text);
        ++entryTypings_;
    }
    void TypeHistory(std::string_view text) { type(history_, text); }

    std::string GetEntry() const override { return entry_; }
    void SetEntry(const std::string &text) override { entry_ = text; }
    std::string GetHistory() const override { return history_; }
    void SetHistory(const std::string &text) override { history_ = text; }
    void ReplaceEntryEnd(std::size_t count, std::string_view text) override
    {
        entry_.erase(entry_.size() - std::min(count, entry_.size())).append(text);
    }
    void ReplaceHistoryEnd(std::size_t count, std::string_view text) override
    {
        history_.erase(history_.size() - std::min(count, history_.size())).append(text);
    }
    std::optional<std::uint64_t> TypingCount() const override
    {
        if (typing_ == Typing::Compared)
            return std::nullopt;
        return typings_;
    }
    // Counted either way: a text typed into the entry that is the one it shows is a number
    // entered all the same, which no comparison can see.
    std::optional<std::uint64_t> EntryTypingCount() const override { return entryTypings_; }

private:
    void type(std::string &line, std::string_view text)
    {
        line = text;
        ++typings_;
    }

    Typing typing_;
    std::string entry_ = "0";
    std::string history_;
    std::uint64_t typings_ = 0;
    std::uint64_t entryTypings_ = 0;
};

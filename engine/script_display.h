// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/calculator_display.h"

// The two lines of a scripted run (ambrel-keys, the benchmarks): text is typed through
// Type, which counts it, so a key on a long history line never reads the whole line.
class ScriptDisplay final : public CalculatorDisplay {
public:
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
    std::optional<std::uint64_t> TypingCount() const override { return typings_; }
    std::optional<std::uint64_t> EntryTypingCount() const override { return entryTypings_; }

private:
    void type(std::string &line, std::string_view text)
    {
        line = text;
        ++typings_;
    }

    std::string entry_ = "0";
    std::string history_;
    std::uint64_t typings_ = 0;
    std::uint64_t entryTypings_ = 0;
};

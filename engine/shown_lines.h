// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/calculator_display.h"
#include "engine/tracked_line.h"

// What the engine writes through: each write goes on to the display and into a copy of
// both lines as the calculator left them, which records the change for undo and keeps
// the lines within kLineLimit. A key that would grow the entry line past it throws
// EntryLineFull before the display sees the text; a history line that would grow past it
// drops its oldest part.
class ShownLines final : public CalculatorDisplay {
public:
    explicit ShownLines(CalculatorDisplay &display) : display_(display) {}

    const TrackedLine &Entry() const { return entry_; }
    const TrackedLine &History() const { return history_; }

    // Takes the lines as the display shows them at start.
    void Take(std::string_view entry, std::string_view history);
    void Begin();
    // Takes text put into the display's lines other than by a key, as a change since Begin().
    void Put(std::string_view entry, std::string_view history);
    // Shows the lines as they are on the display, after Put.
    void Show();
    LineChange TakeEntryChange() { return entry_.TakeChange(); }
    LineChange TakeHistoryChange() { return history_.TakeChange(); }
    // Puts both lines back as they were before the changes, on the display too.
    void Undo(const LineChange &entry, const LineChange &history);

    std::string GetEntry() const override { return entry_.Text(); }
    void SetEntry(const std::string &text) override;
    void ReplaceEntryEnd(std::size_t count, std::string_view text) override;
    std::string GetHistory() const override { return history_.Text(); }
    void SetHistory(const std::string &text) override;
    void ReplaceHistoryEnd(std::size_t count, std::string_view text) override;

private:
    CalculatorDisplay &display_;
    TrackedLine entry_;
    TrackedLine history_;
};

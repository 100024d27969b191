// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/shown_lines.h"

#include "engine/line_limit.h"

// Each edit goes to the tracked copy first and the display second, so an entry refused by the
// limit leaves both as they were. Take and Put change the copies alone, and Show sends them out.
void ShownLines::Take(std::string_view entry, std::string_view history)
{
    entry_.Replace(entry);
    history_.Replace(history);
    // Comes after both replacements, so the starting lines don't count as a change to undo; Put
    // leaves this out to keep its change.
    Begin();
}

void ShownLines::Put(std::string_view entry, std::string_view history)
{
    entry_.Replace(entry);
    history_.Replace(history);
}

void ShownLines::Show()
{
    display_.SetEntry(entry_.Text());
    display_.SetHistory(history_.Text());
}

void ShownLines::Begin()
{
    entry_.Begin();
    history_.Begin();
}

void ShownLines::Undo(const LineChange &entry, const LineChange &history)
{
    entry_.Undo(entry);
    history_.Undo(history);
    display_.SetEntry(entry_.Text());
    display_.SetHistory(history_.Text());
}

void ShownLines::SetEntry(const std::string &text)
{
    // A line the user typed past the limit may still get shorter.
    if (text.size() > kLineLimit && text.size() > entry_.Text().size())
        throw EntryLineFull();
    entry_.Replace(text);
    display_.SetEntry(text);
}

void ShownLines::ReplaceEntryEnd(std::size_t count, std::string_view text)
{
    const std::size_t size = entry_.Text().size();
    const std::size_t replaced = size - std::min(count, size) + text.size();
    // A 99,999-byte line losing 1 byte and gaining 3 would reach 100,001 and throws; one already
    // at 100,005 may still swap 1 byte for 1.
    if (replaced > kLineLimit && replaced > size)
        throw EntryLineFull();
    entry_.ReplaceEnd(count, text);
    display_.SetEntry(entry_.Text());
}

void ShownLines::SetHistory(const std::string &text)
{
    history_.Replace(LimitedHistory(text));
    display_.SetHistory(history_.Text());
}

void ShownLines::ReplaceHistoryEnd(std::size_t count, std::string_view text)
{
    const std::size_t kept = history_.Text().size() - std::min(count, history_.Text().size());
    // Trimming rewrites the front of the line, which replacing its end cannot do, so the whole
    // line goes through SetHistory.
    if (kept + text.size() > kLineLimit) {
        std::string history = history_.Text().substr(0, kept);
        SetHistory(history.append(text));
        return;
    }
    history_.ReplaceEnd(count, text);
    // Sends the tail alone, which is right only while the display's history matches the copy.
    display_.ReplaceHistoryEnd(count, text);
}

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// How to get a line's text back from a later one: keep its first `kept` bytes and append
// `removed`. A key that appends to a line removes nothing, so its change costs no text
// however long the line is.
struct LineChange {
    std::size_t kept = 0;
    std::string removed;
};

// One line's text as the calculator last left it on the display, and the change that
// takes it back to how it was when Begin() was last called.
class TrackedLine {
public:
    const std::string &Text() const { return text_; }

    void Begin();
    void Replace(std::string_view text);
    void ReplaceEnd(std::size_t count, std::string_view text);
    void Append(std::string_view text) { text_.append(text); }  // removes nothing
    void Clear() { cutTo(0); }
    // The change since Begin(); the line goes on from its text as it is.
    LineChange TakeChange();
    // Gives the line back its text from before a change.
    void Undo(const LineChange &change);

private:
    void cutTo(std::size_t size);

    std::string text_;
    LineChange change_;
};

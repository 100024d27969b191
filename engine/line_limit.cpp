// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/line_limit.h"

namespace {

bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xc0) == 0x80; }

// Where a UTF-8 sequence starts, at or before position.
std::size_t sequenceStart(std::string_view text, std::size_t position)
{
    while (position > 0 && position < text.size() && isContinuation(text[position]))
        --position;
    return position;
}

bool isOperator(char c) { return c == '+' || c == '-' || c == 'x' || c == ':'; }

}  // namespace

std::string_view FitToLine(std::string_view text)
{
    if (text.size() <= kLineLimit)
        return text;
    return text.substr(0, sequenceStart(text, kLineLimit));
}

std::string LimitedHistory(std::string_view history)
{
    if (history.size() <= kLineLimit)
        return std::string(history);
    std::size_t start = history.size() - kLineLimit / 2;
    // Numbers hold no blanks: the first " op " from there on ends an operator, and a
    // number follows it.
    for (std::size_t i = start; i + 3 <= history.size(); ++i) {
        if (history[i] == ' ' && isOperator(history[i + 1]) && history[i + 2] == ' ') {
            start = i + 3;
            break;
        }
    }
    start = sequenceStart(history, start);
    std::string limited(kDroppedHistoryMark);
    return limited.append(history.substr(start));
}

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/tape.h"

#include <algorithm>
#include <stdexcept>

#include "engine/number_text.h"

namespace {

// A number with a real and an imaginary part reads as two operands in a chain unless it is
// in parentheses: "3+4i x 2-i" becomes "(3+4i) x (2-i)".
void appendOperand(std::string &line, std::string_view word)
{
    const bool twoParts = ReadNumberText(word).count == 2;
    if (twoParts)
        line += '(';
    line += word;
    if (twoParts)
        line += ')';
}

bool isOperator(std::string_view word)
{
    return word == "+" || word == "-" || word == "x" || word == ":";
}

// The chain as the history line showed it, each complex operand in parentheses; the blanks
// stay as they were.
void appendChain(std::string &line, std::string_view chain)
{
    while (!chain.empty()) {
        const std::size_t blank = chain.find(' ');
        const std::string_view word = chain.substr(0, blank);
        if (isOperator(word))
            line += word;
        else
            appendOperand(line, word);
        if (blank == std::string_view::npos)
            return;
        line += ' ';
        chain.remove_prefix(blank + 1);
    }
}

}  // namespace

void Tape::Record(Key key, std::string_view chain, const Calculation &calculation,
                  std::optional<FloatingPointCondition> failure)
{
    Line *line = nullptr;
    if (lines_.size() < kLength) {
        if (lines_.size() == lines_.capacity())
            lines_.reserve(std::min(2 * lines_.size() + 16, kLength));  // never beyond the ring
        line = &lines_.emplace_back();
    } else {
        line = &lines_[first_];
        first_ = (first_ + 1) % kLength;
        ++dropped_;
    }
    line->key = key;
    line->chain.assign(chain);
    line->calculation = calculation;
    line->failure = failure;
}

void Tape::Clear()
{
    dropped_ += lines_.size();
    lines_.clear();
    first_ = 0;
}

const Tape::Line &Tape::at(std::size_t position) const
{
    if (position >= lines_.size())
        throw std::out_of_range("no such line on the tape");
    return lines_[(first_ + position) % lines_.size()];
}

std::string Tape::Text(std::size_t position) const
{
    const Line &l = at(position);
    const std::string operand = ComplexToText(l.calculation.operand);
    std::string text;
    if (KindOf(l.key) != KeyKind::Function) {
        appendChain(text, l.chain);
        appendOperand(text, operand);
    } else {
        text.append(Describe(l.key).tapeName).append("(").append(operand).append(")");
    }
    text += " = ";
    if (l.failure)
        text.append("Error: ").append(FloatingPointError(*l.failure).what());
    else if (l.calculation.dividedByZero)
        text += kDivideByZeroMessage;
    else
        text += ComplexToText(l.calculation.result);
    return text;
}

std::optional<std::string> Tape::Result(std::size_t position) const
{
    const Line &l = at(position);
    if (l.failure || l.calculation.dividedByZero)
        return std::nullopt;
    return ComplexToText(l.calculation.result);
}

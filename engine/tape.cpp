// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/tape.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/number_format.h"

namespace {

// What a string holds in memory: a short one lives inside the object.
std::size_t heldBytes(const std::string &text)
{
    // A capacity above an empty string's means a separate block on the heap, and the + 1 counts
    // the terminating null in it.
    return text.capacity() > std::string().capacity() ? text.capacity() + 1 : 0;
}

std::size_t heldBytes(const std::string &chain, const Calculation &calculation)
{
    return heldBytes(chain) + heldBytes(calculation.operandText);
}

}  // namespace

void Tape::Record(Key key, std::string_view chain, const Calculation &calculation,
                  std::optional<FloatingPointCondition> failure)
{
    if (size_ == kLength)
        dropOldest();
    // The ring grows only while every place in it is taken. Places freed by the text limit are
    // used again first. Growing needs the newest line to stand last: with places d b c and first_
    // = 1, the rotation gives b c d, and the new place follows d.
    if (lines_.size() < kLength && size_ == lines_.size()) {
        // The ring grows at its end: the oldest line goes first.
        std::rotate(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(first_),
                    lines_.end());
        first_ = 0;
        if (lines_.size() == lines_.capacity())
            lines_.reserve(std::min(2 * lines_.size() + 16, kLength));  // never beyond the ring
        lines_.emplace_back();
    }
    // The place may still hold a dropped line, so every field is written. assign lets the strings
    // keep the memory they have.
    Kept &line = lines_[wrapped(first_ + size_)];
    ++size_;
    line.key = key;
    line.chain.assign(chain);
    line.calculation.operand = calculation.operand;
    line.calculation.result = calculation.result;
    line.calculation.dividedByZero = calculation.dividedByZero;
    line.calculation.operandText.assign(calculation.operandText);
    line.calculation.operandHasTwoParts = calculation.operandHasTwoParts;
    line.calculation.style = calculation.style;
    line.failure = failure;
    // Counted after the texts are written, because a reused string can have more capacity than its
    // new text needs.
    textBytes_ += heldBytes(line.chain, line.calculation);
    // The check on size_ keeps the new line even when it exceeds the limit alone.
    while (textBytes_ > kTextBytes && size_ > 1)
        dropOldest();
}

// The line's memory stays for the next line written over it, but a long one is given back.
void Tape::dropOldest()
{
    Kept &oldest = lines_[first_];
    // Subtracted before the swaps below, which change the capacities that were counted.
    textBytes_ -= heldBytes(oldest.chain, oldest.calculation);
    if (oldest.chain.capacity() > 4096)
        std::string().swap(oldest.chain);
    if (oldest.calculation.operandText.capacity() > 4096)
        std::string().swap(oldest.calculation.operandText);
    first_ = wrapped(first_ + 1);
    --size_;
    ++dropped_;
}

void Tape::Clear()
{
    cleared_ = std::make_unique<Tape>();
    cleared_->takeLinesOf(*this);
    // dropped_ goes on counting over a Clear: with 2 lines dropped and 5 kept, it becomes 7. The
    // cleared tape keeps its own 2 for BringBack.
    dropped_ = cleared_->dropped_ + cleared_->size_;
}

bool Tape::BringBack()
{
    if (!cleared_)
        return false;
    // Moved out of the member, so that a second call finds nothing to bring back.
    const std::unique_ptr<Tape> cleared = std::move(cleared_);
    Tape since;
    since.takeLinesOf(*this);
    // This also restores the dropped count from before the Clear. The newer lines are then
    // recorded again one by one, so that both limits apply and any line pushed out is counted.
    takeLinesOf(*cleared);
    for (std::size_t i = 0; i < since.size_; ++i) {
        const Kept &line = since.at(i);
        Record(line.key, line.chain, line.calculation, line.failure);
    }
    return true;
}

// Leaves the other tape empty, with the lines it dropped counted as before.
void Tape::takeLinesOf(Tape &other)
{
    lines_ = std::move(other.lines_);
    first_ = std::exchange(other.first_, 0);
    size_ = std::exchange(other.size_, 0);
    dropped_ = other.dropped_;
    textBytes_ = std::exchange(other.textBytes_, 0);
    // A moved-from vector may hold anything, so it is emptied to agree with size_ = 0.
    other.lines_.clear();
}

const Tape::Kept &Tape::at(std::size_t position) const
{
    // Checked against size_, not the ring's length, since the ring may have places whose lines
    // were dropped.
    if (position >= size_)
        throw std::out_of_range("no such line on the tape");
    return lines_[wrapped(first_ + position)];
}

TapeLine Tape::Line(std::size_t position) const
{
    const Kept &l = at(position);
    const bool chain = KindOf(l.key) != KeyKind::Function;
    TapeLine line{l.key,
                  chain ? std::string_view(l.chain) : std::string_view(),
                  l.calculation.operandText,
                  l.calculation.operandHasTwoParts,
                  TapeOutcome::Result,
                  {}};
    // A failure is looked at first, so the stored result is not shown for arithmetic that threw.
    if (l.failure) {
        line.outcome = TapeOutcome::FloatingPointError;
        // The exception is built only for its message and is not thrown.
        line.outcomeText.append("Error: ").append(FloatingPointError(*l.failure).what());
    } else if (l.calculation.dividedByZero) {
        line.outcome = TapeOutcome::DividedByZero;
        line.outcomeText = kDivideByZeroMessage;
    } else {
        line.outcomeText = NumberToText(l.calculation.result, l.calculation.style);
    }
    return line;
}

std::optional<std::string> Tape::Result(std::size_t position) const
{
    const Kept &l = at(position);
    if (l.failure || l.calculation.dividedByZero)
        return std::nullopt;
    return NumberToText(l.calculation.result, l.calculation.style);
}

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/calculator_engine.h"
#include "engine/floating_point_error.h"
#include "engine/keys.h"
#include "engine/tape_line.h"

// One line per finished calculation of the session, oldest first, the way a printing desk
// calculator keeps its paper tape. A line keeps its parts (tape_line.h): what was computed,
// each operand as the entry line showed it when its key read it (chain_text.h), and the
// result, which it writes as a display text in the style it was shown in (NumberToText), so
// that it reads back as shown.
// A line keeps the result as a value, written out when read, and a full tape writes a new
// line over the oldest, reusing its memory. The last kLength lines are kept, and of them only
// as many as hold at most kTextBytes of text (the memory their strings hold), the oldest
// dropped first; the line recorded last is always kept. Clear keeps the lines it took, for
// BringBack, until the next Clear.
class Tape {
public:
    static constexpr std::size_t kLength = 10000;
    static constexpr std::size_t kTextBytes = std::size_t{16} << 20;

    // chain is the engine's chain before the key, for = and the operator keys.
    void Record(Key key, std::string_view chain, const Calculation &calculation,
                std::optional<FloatingPointCondition> failure);
    // Empties the tape, keeping the lines until the next Clear, so that BringBack can put
    // them back.
    void Clear();
    // The lines the last Clear took, back in front of those recorded since, within the
    // limits; false, changing nothing, when there are none. Lines go back only once.
    bool BringBack();

    std::size_t Size() const { return size_; }
    // How many lines were dropped or cleared before the first one kept.
    std::size_t Dropped() const { return dropped_; }
    // The bytes of text the lines hold, as counted against kTextBytes.
    std::size_t TextBytes() const { return textBytes_; }

    // The line at position (0 is the oldest kept, below Size()) in its parts, which stay
    // valid until the next Record() or Clear().
    TapeLine Line(std::size_t position) const;
    // Its text, as the tape shows it (TapeLineText).
    std::string Text(std::size_t position) const { return TapeLineText(Line(position)); }
    // Its result's display text, or nothing for an error.
    std::optional<std::string> Result(std::size_t position) const;

private:
    struct Kept {
        Key key;            // = or an operator key for a chain, else the function key
        std::string chain;  // what was computed before the key, for a chain
        Calculation calculation;
        std::optional<FloatingPointCondition> failure;  // the arithmetic threw
    };

    const Kept &at(std::size_t position) const;
    void dropOldest();
    void takeLinesOf(Tape &other);
    // A place in the ring from one up to twice its size.
    std::size_t wrapped(std::size_t index) const
    {
        return index < lines_.size() ? index : index - lines_.size();
    }

    std::vector<Kept> lines_;  // a ring of up to kLength lines
    std::size_t first_ = 0;    // where the oldest line is
    std::size_t size_ = 0;
    std::size_t dropped_ = 0;
    std::size_t textBytes_ = 0;
    std::unique_ptr<Tape> cleared_;  // the lines the last Clear took
};

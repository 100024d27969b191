// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/no_number.h"

#include "engine/common_notation.h"
#include "engine/number_text.h"

namespace {

constexpr std::string_view kEmpty = "type a number";
constexpr std::string_view kComma = "write the decimal point, not a comma";
constexpr std::string_view kNoNumber = "write numbers like 3.5-2i or 5\u222030";

}  // namespace

std::optional<std::string_view> WhyNoNumber(std::string_view text)
{
    if (text.empty())
        return kEmpty;
    // The calculator's own notation is tried first; the common notations are consulted only for a
    // text it cannot read.
    if (FindTextProblem(text) == TextProblem::None)
        return std::nullopt;
    const CommonNotation common = FromCommonNotation(text);
    if (common.text)
        return std::nullopt;
    // A refusal specific to the text goes before the two general hints below, so a text with a
    // comma may still get this one.
    if (!common.refusal.empty())
        return common.refusal;
    if (text.find(',') != std::string_view::npos)
        return kComma;
    return kNoNumber;
}

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

// What the entry line shows after a division by zero, in place of a number.
inline constexpr const char *kDivideByZeroMessage = "Error: Can't divide by 0";

// Whether a line shows that message: it reads as no number, yet it is the calculator's own
// text, not a mistake of the user's.
constexpr bool IsDivideByZeroMessage(std::string_view text) { return text == kDivideByZeroMessage; }

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/floating_point_error.h"

// Turns the stored condition into a string literal, so the pointer stays valid after the exception
// is gone; overflow leaves the switch for the final return.
const char *FloatingPointError::what() const noexcept
{
    switch (condition_) {
    case FloatingPointCondition::InvalidOperation: return "Invalid floating point operation";
    case FloatingPointCondition::DivisionByZero: return "Floating point division by zero";
    case FloatingPointCondition::Overflow: break;
    }
    return "Floating point overflow";
}

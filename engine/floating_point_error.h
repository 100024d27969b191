// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <exception>

// The one error the arithmetic raises: a step whose result would be an infinity or a NaN.
// The engine lets it pass; the application reports it to the user with what().

enum class FloatingPointCondition { InvalidOperation, DivisionByZero, Overflow };

class FloatingPointError : public std::exception {
public:
    explicit FloatingPointError(FloatingPointCondition condition) : condition_(condition) {}

    FloatingPointCondition condition() const noexcept { return condition_; }

    // "Invalid floating point operation", "Floating point division by zero" or
    // "Floating point overflow".
    const char *what() const noexcept override;

private:
    FloatingPointCondition condition_;
};

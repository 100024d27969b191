// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The function keys replace the shown number; the memory keys keep one number. None of them
// touches the chain (accumulator, pending operator, history) except the inverse of zero.

#include "engine/calculator_display.h"
#include "engine/calculator_engine.h"
#include "engine/number_text.h"

void CalculatorEngine::ShowResult(Complex value)
{
    display_.SetEntry(ComplexToText(value));
    state_.LastKey = '=';
}

void CalculatorEngine::Square() { ShowResult(square(ShownNumber())); }
void CalculatorEngine::Cube() { ShowResult(cube(ShownNumber())); }
void CalculatorEngine::Conjugate() { ShowResult(conjugate(ShownNumber())); }

void CalculatorEngine::Inverse()
{
    const Complex z = ShownNumber();
    if (isExactZero(z)) {
        ShowDivideByZero();  // LastKey stays as it was
        return;
    }
    ShowResult(inverse(z));
}

void CalculatorEngine::MS()
{
    state_.Memory = ShownNumber();
    state_.LastKey = '=';
}

void CalculatorEngine::MPlus()
{
    state_.Memory = add(state_.Memory, ShownNumber());
    state_.LastKey = '=';
}

void CalculatorEngine::MMinus()
{
    state_.Memory = subtract(state_.Memory, ShownNumber());
    state_.LastKey = '=';
}

void CalculatorEngine::MR() { ShowResult(state_.Memory); }

void CalculatorEngine::MC() { state_.Memory = {0.0, 0.0}; }

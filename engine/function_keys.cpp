// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The function keys replace the shown number (a², a³, 1/a, ā, √a, |a|, arg a); the memory
// keys keep one number. None of them touches the chain (accumulator, pending operator,
// history) except the inverse of zero.

#include "engine/calculator_display.h"
#include "engine/calculator_engine.h"
#include "engine/chain_text.h"
#include "engine/number_format.h"

// Returns the number shown, which in a format of significant digits is the value rounded.
Complex CalculatorEngine::ShowResult(Complex value)
{
    const std::string shown = NumberToText(value, style_);
    display_.SetEntry(shown);
    state_.LastKey = '=';
    return style_.format == NumberFormat::Fixed ? value : ValueOf(shown);
}

Complex CalculatorEngine::FunctionOperand()
{
    Operand read = ReadOperand(display_.GetEntry(), style_.angles);
    calculation_ = Calculation{read.value,          {0.0, 0.0}, false, std::move(read.shown.text),
                               read.shown.twoParts, style_};
    return read.value;
}

void CalculatorEngine::ShowFunctionResult(Complex value)
{
    calculation_->result = ShowResult(value);
}

void CalculatorEngine::Square() { ShowFunctionResult(square(FunctionOperand())); }
void CalculatorEngine::Cube() { ShowFunctionResult(cube(FunctionOperand())); }
void CalculatorEngine::Conjugate() { ShowFunctionResult(conjugate(FunctionOperand())); }
void CalculatorEngine::Sqrt() { ShowFunctionResult(squareRoot(FunctionOperand())); }
void CalculatorEngine::Abs() { ShowFunctionResult({modulus(FunctionOperand()), 0.0}); }
// In the unit chosen; the entry shows the number alone.
void CalculatorEngine::Arg()
{
    const Complex z = FunctionOperand();
    const double angle =
        style_.angles == AngleUnit::Degrees ? argumentInDegrees(z) : argumentInRadians(z);
    ShowFunctionResult({angle, 0.0});
}

void CalculatorEngine::Inverse()
{
    const Complex z = FunctionOperand();
    if (isExactZero(z)) {
        ShowDivideByZero();  // LastKey stays as it was
        AppendToChain(std::string{' ', state_.PendingOp.front(), ' '});
        calculation_->dividedByZero = true;
        return;
    }
    ShowFunctionResult(inverse(z));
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

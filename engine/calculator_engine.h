// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/complex.h"
#include "engine/division_message.h"
#include "engine/number_format.h"
#include "engine/tracked_line.h"

class CalculatorDisplay;

// The calculator's state and its keys.
//
// One Calculator (calculator.h) owns the engine and presses its keys; the engine sees the
// two lines through the CalculatorDisplay it is given, which the calculator puts between it
// and the window's or ambrel-keys' display. Each key reads the entry line through the display
// when it needs the number shown, updates the state below, and writes the entry and history
// lines back. Operators chain strictly left to right: an operator key
// applies the operator pending before it to the accumulator and the shown number, then
// becomes the pending operator itself.
//
// A key whose arithmetic overflows or is invalid throws FloatingPointError at that step;
// what the key changed before it stays, nothing after it happens. The engine never catches
// it: the caller reports it and may go on pressing keys.

// The part of the number that the entry keys are building; while it is Im, the entry line
// ends in "i"; while it is Angle, the entry line is r∠ and the angle's digits.
enum class Part { Re, Im, Angle };

struct CalculatorState {
    Part EntryPart = Part::Re;
    std::string PendingOp = "+";  // "+", "-", "x" or ":"
    std::string LastKey;          // "", an operator or "=": not empty, a new entry starts
    bool RePointSet = false;
    bool ImPointSet = false;
    bool AnglePointSet = false;
    bool ErrorShown = false;  // the entry line shows kDivideByZeroMessage
    Complex Accumulator{0.0, 0.0};
    Complex Memory{0.0, 0.0};
};

// The step of arithmetic a key made: = or an operator key applying the operator pending
// before it, or a function key. The operand stays set when the arithmetic throws.
struct Calculation {
    Complex operand{0.0, 0.0};
    Complex result{0.0, 0.0};
    bool dividedByZero = false;  // the entry line shows kDivideByZeroMessage instead
    std::string operandText;     // as the tape writes it (chain_text.h)
    bool operandHasTwoParts = false;
    NumberStyle style{};  // the result is written in it
};

class CalculatorEngine {
public:
    explicit CalculatorEngine(CalculatorDisplay &display);

    const CalculatorState &State() const { return state_; }
    // The format results are written in and the unit of angles; a setting, which Restore
    // leaves as it is.
    NumberStyle Style() const { return style_; }
    void SetStyle(NumberStyle style) { style_ = style; }
    // Writes the entry's number again in the style when the entry shows a result (a number
    // the next digit replaces); a number being entered and the division message stay. After
    // an operator key the entry shows the accumulator, which in a format of significant
    // digits then goes on from the number shown, as after the key itself.
    void ShowTheResultInTheStyle();
    // Puts back a state that State() returned, as undo does; the lines are the caller's.
    void Restore(const CalculatorState &state) { state_ = state; }
    // The calculation of the keys since the last call, if one made any; the tape reads it.
    std::optional<Calculation> TakeCalculation() { return std::exchange(calculation_, {}); }
    // The chain computed since the last result or CA, as the tape writes it: each operand as
    // the entry line showed it when its key read it, and the operators applied, "6 x 3 : ".
    // It reads like the history line but follows no text typed there.
    const std::string &Chain() const { return chain_.Text(); }
    LineChange TakeChainChange() { return chain_.TakeChange(); }
    void UndoChain(const LineChange &change) { chain_.Undo(change); }

    // Text was put into the entry line other than by a key (typed, pasted, dropped, taken
    // from the tape): the next key sees it as a number being entered, built as the keys
    // would have built it (put_entry.h).
    void EntryPut(std::string_view text);

    void Init();
    void CA();
    // Applies op with the operand's value to the accumulator; used by the operator keys
    // and Result.
    void Calculate(const std::string &op, const std::string &operand);

    void Plus();
    void Minus();
    void Mult();
    void Div();
    void Result();

    void Digit(char digit);
    void DS();
    void Sgn();
    void ImPlus();
    void ImMinus();
    void Angle();
    void C1();
    void CE();

    void Square();
    void Cube();
    void Inverse();
    void Conjugate();
    void Sqrt();
    void Abs();
    void Arg();
    void MS();
    void MPlus();
    void MMinus();
    void MR();
    void MC();

private:
    void OperatorKey(char symbol);
    void ImaginaryKey(char sign);
    Complex ShowResult(Complex value);
    Complex ValueOf(std::string_view text) const;
    void ShowDivideByZero();
    bool RecoverFromError();
    void StartNewEntry();
    void ResetEntryState();
    Complex ShownNumber() const;
    Complex FunctionOperand();
    void ShowFunctionResult(Complex value);

    void AppendToChain(std::string_view text);

    CalculatorDisplay &display_;
    CalculatorState state_;
    NumberStyle style_;
    TrackedLine chain_;
    std::string word_;  // the operand being appended to chain_, its memory kept
    std::optional<Calculation> calculation_;
};

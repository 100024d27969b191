// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/calculator_engine.h"

#include <utility>

#include "engine/calculator_display.h"
#include "engine/chain_text.h"
#include "engine/line_limit.h"
#include "engine/no_number.h"
#include "engine/number_format.h"
#include "engine/number_text.h"
#include "engine/utf8.h"

// Carries a chain of operators from left to right. Operator keys and Result go through Calculate,
// which reads the entry, updates the accumulator and writes the result and operand to the display
// and chain_. The calling key then adds its symbol to the history and chain, or clears both.
// LastKey decides whether an operator key computes or only replaces the operator before it.
CalculatorEngine::CalculatorEngine(CalculatorDisplay &display) : display_(display) {}

void CalculatorEngine::Init()
{
    state_ = CalculatorState{};
    chain_.Clear();
    chain_.Begin();
}

void CalculatorEngine::CA()
{
    display_.SetEntry("0");
    display_.SetHistory("");
    chain_.Clear();
    ResetEntryState();
    // Adding to a zero accumulator makes the first operand the start of the chain: 6 x 3 computes
    // 0 + 6, then 6 x 3. Memory is kept.
    state_.PendingOp = '+';
    state_.LastKey.clear();
    state_.Accumulator = {0.0, 0.0};
}

void CalculatorEngine::Calculate(const std::string &op, const std::string &operand)
{
    Operand read = ReadOperand(operand, style_.angles);
    const Complex z = read.value;
    const char opCharacter = op.empty() ? '\0' : op.front();
    // Filled in before the arithmetic, which may throw, so that the operand is still there to
    // report. z was copied out before the text is moved.
    calculation_ =
        Calculation{z, {0.0, 0.0}, false, std::move(read.shown.text), read.shown.twoParts, style_};
    if (opCharacter == ':' && isExactZero(z)) {
        ShowDivideByZero();
        calculation_->dividedByZero = true;
    } else {
        state_.ErrorShown = false;
        Complex &acc = state_.Accumulator;
        switch (opCharacter) {
        case '+': acc = add(acc, z); break;
        case '-': acc = subtract(acc, z); break;
        case 'x': acc = multiply(acc, z); break;
        case ':': acc = divide(acc, z); break;
        default: break;
        }
        // In a format of significant digits the chain goes on from the number shown.
        const std::string shown = NumberToText(acc, style_);
        if (style_.format != NumberFormat::Fixed)
            acc = ValueOf(shown);
        calculation_->result = acc;
        display_.SetEntry(shown);
        // The history takes the bare operand, the chain the one in parentheses: "3+4i" against
        // "(3+4i)".
        display_.AppendHistory(calculation_->operandText);
        word_.clear();
        AppendOperand(word_, calculation_->operandText, calculation_->operandHasTwoParts);
        AppendToChain(word_);
    }
    ResetEntryState();
}

void CalculatorEngine::Plus() { OperatorKey('+'); }
void CalculatorEngine::Minus() { OperatorKey('-'); }
void CalculatorEngine::Mult() { OperatorKey('x'); }
void CalculatorEngine::Div() { OperatorKey(':'); }

void CalculatorEngine::OperatorKey(char symbol)
{
    const std::string spacedSymbol{' ', symbol, ' '};
    if (state_.LastKey.empty() || state_.LastKey == "=") {
        // LastKey takes the operator being applied, not the key pressed; it only has to be neither
        // empty nor "=" for the next operator key to replace this one.
        state_.LastKey = state_.PendingOp;
        state_.PendingOp = symbol;
        Calculate(state_.LastKey, display_.GetEntry());
        display_.AppendHistory(spacedSymbol);
        AppendToChain(spacedSymbol);
        return;
    }
    // An operator key came last: the new one only replaces it, also in the history, whose
    // last three characters it replaces whole however the user wrote them.
    state_.PendingOp = symbol;
    // ReplaceHistoryEnd counts bytes, so three characters the user may have typed are converted to
    // their size first.
    display_.ReplaceHistoryEnd(LastCharactersSize(display_.GetHistory(), 3), spacedSymbol);
    chain_.ReplaceEnd(3, spacedSymbol);
}

// A chain of more than kLineLimit bytes keeps its newest part, as the history line does.
void CalculatorEngine::AppendToChain(std::string_view text)
{
    chain_.Append(text);
    if (chain_.Text().size() > kLineLimit)
        chain_.Replace(LimitedHistory(chain_.Text()));
}

void CalculatorEngine::Result()
{
    state_.LastKey = state_.PendingOp;
    Calculate(state_.LastKey, display_.GetEntry());
    display_.SetHistory("");
    chain_.Clear();
    // With 0 and a pending +, the next operator key takes the number shown as its first operand:
    // after 18, it computes 0 + 18.
    state_.Accumulator = {0.0, 0.0};
    state_.LastKey = '=';
    state_.PendingOp = '+';
}

void CalculatorEngine::ShowDivideByZero()
{
    state_.Accumulator = {0.0, 0.0};
    display_.SetEntry(kDivideByZeroMessage);
    display_.SetHistory("");
    chain_.Replace("0");  // the accumulator the chain goes on from
    state_.ErrorShown = true;
}

void CalculatorEngine::ResetEntryState()
{
    state_.EntryPart = Part::Re;
    state_.RePointSet = false;
    state_.ImPointSet = false;
    state_.AnglePointSet = false;
}

void CalculatorEngine::ShowTheResultInTheStyle()
{
    const std::string entry = display_.GetEntry();
    if (state_.LastKey.empty() || state_.ErrorShown || WhyNoNumber(entry))
        return;
    // Starts from the entry's text, not the accumulator, so digits already rounded away do not
    // come back.
    const std::string shown = NumberToText(ValueOf(entry), style_);
    display_.SetEntry(shown);
    // After "=" the accumulator must stay 0: set to a shown 18 with + pending, the next operator
    // key would give 36.
    if (state_.LastKey != "=" && style_.format != NumberFormat::Fixed)
        state_.Accumulator = ValueOf(shown);
}

Complex CalculatorEngine::ShownNumber() const { return ValueOf(display_.GetEntry()); }

Complex CalculatorEngine::ValueOf(std::string_view text) const
{
    return ReadOperand(text, style_.angles).value;
}

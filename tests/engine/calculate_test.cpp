// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "engine/calculator_engine.h"
#include "engine/floating_point_error.h"
#include "engine/memory_display.h"
#include "engine/number_text.h"
#include "key_sequence.h"

namespace {

// The calculate step is the engine's own: these tests call it, and the keys, on a bare engine.
struct Engine {
    // Declared before the engine, which is built on it: members are initialised in this order.
    MemoryDisplay display;
    CalculatorEngine engine{display};

    Engine() { engine.Init(); }
    const CalculatorState &state() const { return engine.State(); }
};

TEST(Init, StartsWithAnEmptyChain)
{
    KeySequence calc;
    const CalculatorState &s = calc.state();
    EXPECT_EQ(s.EntryPart, Part::Re);
    EXPECT_EQ(s.PendingOp, "+");
    EXPECT_EQ(s.LastKey, "");
    EXPECT_FALSE(s.RePointSet || s.ImPointSet || s.ErrorShown);
    EXPECT_EQ(s.Accumulator, (Complex{0, 0}));
    EXPECT_EQ(s.Memory, (Complex{0, 0}));

    // Nothing was entered, so = leaves 0 in the entry and writes no history.
    calc.press("=");
    EXPECT_EQ(calc.display.Entry(), "0");
    EXPECT_EQ(calc.display.History(), "");
}

// The history line writes the operand as the entry showed it; the entry, the result.
TEST(Calculate, AddsTheOperandAndRecordsItAsShown)
{
    Engine calc;
    // The trailing zero tells the two lines apart: the entry gets the result 3.5, the history the
    // operand's own text.
    calc.display.TypeEntry("3.50");
    calc.engine.Calculate("+", calc.display.Entry());
    EXPECT_EQ(calc.display.Entry(), "3.5");
    EXPECT_EQ(calc.display.History(), "3.50");
    EXPECT_EQ(calc.state().Accumulator, (Complex{3.5, 0}));

    // Calculate itself writes no operator into the history, so "3.50" and "0i" run together as
    // "3.500i".
    calc.engine.Calculate("x", "0i");
    EXPECT_EQ(calc.display.Entry(), "0");
    EXPECT_EQ(calc.display.History(), "3.500i");
}

TEST(Calculate, ZeroDivisorShowsTheMessageAndResetsTheChain)
{
    Engine calc;
    calc.engine.Digit('7');
    calc.engine.Plus();
    calc.engine.Digit('1');
    calc.engine.DS();  // a point typed, to see the entry state reset
    calc.display.TypeHistory("7 + ");
    // A zero written as an imaginary part is a zero divisor too.
    calc.engine.Calculate(":", "0i");
    EXPECT_EQ(calc.display.Entry(), "Error: Can't divide by 0");
    EXPECT_EQ(calc.display.History(), "");
    EXPECT_EQ(calc.state().Accumulator, (Complex{0, 0}));
    EXPECT_TRUE(calc.state().ErrorShown);
    EXPECT_FALSE(calc.state().RePointSet);

    // A tiny divisor is no zero: 0 : 1e-8.
    calc.engine.Calculate("+", "5");
    // The next calculation that succeeds takes the error flag back. The chain restarted from 0, so
    // the accumulator is now 5, and 5 : 0.00000001 gives the 500000000 below.
    EXPECT_FALSE(calc.state().ErrorShown);
    calc.engine.Calculate(":", "0.00000001");
    EXPECT_EQ(calc.display.Entry(), "500000000");
}

TEST(Calculate, AnOverflowLeavesEntryHistoryAccumulatorAndEntryState)
{
    Engine calc;
    calc.display.TypeEntry("1e200");
    calc.engine.Mult();
    // The entry becomes 1+2i with its imaginary part being typed, a state unlike the initial one,
    // so that a reset by the failed calculation would show.
    calc.engine.Digit('1');
    calc.engine.ImPlus();
    calc.engine.Digit('2');
    const std::string history = calc.display.History();
    ASSERT_EQ(history, "1e200 x ");
    // 1e200 x 1e200 would be 1e400, beyond the largest double of about 1.8e308.
    EXPECT_THROW(calc.engine.Calculate("x", "1e200"), FloatingPointError);
    EXPECT_EQ(calc.display.Entry(), "1+2i");
    EXPECT_EQ(calc.display.History(), history);
    EXPECT_EQ(calc.state().Accumulator, (Complex{1e200, 0}));
    EXPECT_EQ(calc.state().EntryPart, Part::Im);
}

TEST(CA, ClearsTheChainButNotTheMemoryNorTheErrorFlag)
{
    KeySequence calc;
    // 5 goes to the memory, then the + makes the engine work out 6 : 0, which raises the error
    // flag before CA is pressed.
    calc.press("5 MS 6 : 0 + CA");
    EXPECT_EQ(calc.display.Entry(), "0");
    EXPECT_EQ(calc.display.History(), "");
    // The operator a fresh engine starts with, as in the Init test.
    EXPECT_EQ(calc.state().PendingOp, "+");
    EXPECT_EQ(calc.state().LastKey, "");
    EXPECT_EQ(calc.state().Memory, (Complex{5, 0}));
    // CA leaves the flag set, unlike the successful Calculate in the zero divisor test.
    EXPECT_TRUE(calc.state().ErrorShown);
}

}  // namespace

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/floating_point_error.h"
#include "engine/tape.h"
#include "key_sequence.h"

namespace {

// The script run word by word, going on after a floating-point error as the window does.
void pressAll(KeySequence &calc, const std::string &script)
{
    std::istringstream words(script);
    std::string word;
    while (words >> word) {
        try {
            calc.press(word);
        } catch (const FloatingPointError &) {
        }
    }
}

// The tape's lines, each ended by a newline.
std::string tapeText(const Tape &tape)
{
    std::string text;
    for (std::size_t i = 0; i < tape.Size(); ++i)
        text += tape.Text(i) + '\n';
    return text;
}

TEST(Tape, HoldsEachFinishedCalculation)
{
    // clang-format off
    const struct {
        const char *keys;
        const char *tape;
    } cases[] = {
        {"3 + 4 x 5 =", "3 + 4 x 5 = 35\n"},
        {"3 +i 4 x 2 -i 1 =", "(3+4i) x (2-1i) = 10+5i\n"},  // as the entry showed it
        {"-i 1 x +i 2 - 1 =", "-1i x 2i - 1 = 1\n"},       // one part only: no parentheses
        {"3 Sgn -i 4 + 1 =", "(-3-4i) + 1 = -2-4i\n"},
        {"entry:3.50 + entry:2. =", "3.50 + 2. = 5.5\n"},  // the numbers as the entry showed them
        {"1 : 3 =", "1 : 3 = 0.3333333\n"},
        {"3 + =", "3 + 3 = 6\n"},                          // = right after an operator
        {"3 + x 4 =", "3 x 4 = 12\n"},                     // the operator replaced
        {"3 + 4 = =", "3 + 4 = 7\n"},                      // = again: no chain, no line
        {"5 =", ""},
        {"=", ""},
        {"0 + 5 =", "0 + 5 = 5\n"},
        {"3 + 4 =  x 2 =", "3 + 4 = 7\n7 x 2 = 14\n"},     // going on from a result
        {"3 +i 4 a2", "sqr(3+4i) = -7+24i\n"},
        {"2 a3", "cube(2) = 8\n"},
        {"4 1/a", "1/(4) = 0.25\n"},
        {"3 +i 4 conj", "conj(3+4i) = 3-4i\n"},
        {"entry:3+4i sqrt", "sqrt(3+4i) = 2+i\n"},
        {"entry:3+4i abs", "abs(3+4i) = 5\n"},
        {"1 +/- arg", "arg(-1) = 180\n"},
        {"4 +/- Sqrt 2 + 3 Sqrt =", "sqrt(-4) = 2i\nsqrt(3) = 1.7320508\n2 + 1.7320508 = 3.7320508\n"},
        {"entry:1.5e308+1.5e308i abs", "abs(1.5e308+1.5e308i) = Error: Floating point overflow\n"},
        {"entry:3.+4.i a2", "sqr(3.+4.i) = -7+24i\n"},
        {"3 + 2 a2 =", "sqr(2) = 4\n3 + 4 = 7\n"},
        {"2 a2 a2", "sqr(2) = 4\nsqr(4) = 16\n"},
        {"6 : 0 =", "6 : 0 = Error: Can't divide by 0\n"},
        {"6 : 0 +", "6 : 0 = Error: Can't divide by 0\n"},  // the operator key ends the chain
        {"6 : 0 + 5 =", "6 : 0 = Error: Can't divide by 0\n"},   // 5 clears all: no chain
        {"0 1/a", "1/(0) = Error: Can't divide by 0\n"},
        {"0 1/a =", "1/(0) = Error: Can't divide by 0\n"},        // = only clears the message
        {"6 : 0 + =", "6 : 0 = Error: Can't divide by 0\n"},
        {"entry:1e-999 + 1 =", "1e-999 + 1 = 1\n"},             // too small for a double: as typed
        {"6 : 0 = a2", "6 : 0 = Error: Can't divide by 0\nsqr(0) = 0\n"},
        {"entry:1e256 a2", "sqr(1e256) = Error: Floating point overflow\n"},
        {"entry:1e-200 1/a", "1/(1e-200) = Error: Floating point division by zero\n"},
        {"entry:1e256 x entry:1e256 =", "1e256 x 1e256 = Error: Floating point overflow\n"},
        {"entry:1e256 x 2 entry:1e256 x", "1e256 x 1e256 = Error: Floating point overflow\n"},
        {"entry:1e256 x entry:1e256 = 1 =", "1e256 x 1e256 = Error: Floating point overflow\n"
                                            "1e256 x 1 = 1e256\n"},  // the chain goes on
        {"entry:2e250 x 1 =", "2e250 x 1 = 2e250\n"},  // the fewest digits, not 1.99...98e250
        {"entry:1.5e300 x 2 : 2 =", "1.5e300 x 2 : 2 = 1.5e300\n"},
        // Other notations as the user wrote them, blanks and outer parentheses dropped.
        {"entry:5\u222090 a2", "sqr(5\u222090) = -25\n"},
        {"entry:(3+4j) x 2 =", "(3+4j) x 2 = 6+8i\n"},
        {"entry:(3+4j) sqrt", "sqrt(3+4j) = 2+i\n"},
        {"entry:4\u2220180 sqrt", "sqrt(4\u2220180) = 2i\n"},
        {"entry:50\u2220-30\u00b0 + entry:40i =", "50\u2220-30\u00b0 + 40i = 43.3012702+15i\n"},
        {"entry:1\u22200.5rad x 2 =", "1\u22200.5rad x 2 = 1.7551651+0.9588511i\n"},
        {"3 + 4 + 5 MS M+ M- MR MC CE CA 1 <- 2 . +/- +i", ""},  // no calculation
        {"entry:1e308 MS M+", ""},                         // a memory key's error neither
        {"3 + 4 = Undo", "3 + 4 = 7\n"},                   // undo takes nothing off
        {"3 + 4 = Undo Redo", "3 + 4 = 7\n3 + 4 = 7\n"},   // redo computes again
        {"2 a2 Undo Undo Redo Redo", "sqr(2) = 4\nsqr(2) = 4\n"},
        {"3 + 4 = Undo Redo Undo Redo", "3 + 4 = 7\n3 + 4 = 7\n3 + 4 = 7\n"},
        {"3 + history:abc 4 =", "3 + 4 = 7\n"},           // what was computed, not the history line
        {"3 + history: 4 =", "3 + 4 = 7\n"},
    };
    // clang-format on
    for (const auto &c : cases) {
        KeySequence calc;
        pressAll(calc, c.keys);
        EXPECT_EQ(tapeText(calc.calculator.GetTape()), c.tape) << c.keys;
    }
}

TEST(Tape, GivesTheResultOfEachLineAndNoneForAnError)
{
    KeySequence calc;
    pressAll(calc, "3 +i 4 x 2 -i 1 = 6 : 0 = entry:1e256 a2 entry:4 1/a");
    const Tape &tape = calc.calculator.GetTape();
    ASSERT_EQ(tape.Size(), 4u);
    EXPECT_EQ(tape.Result(0), "10+5i");
    EXPECT_EQ(tape.Result(1), std::nullopt);
    EXPECT_EQ(tape.Result(2), std::nullopt);
    EXPECT_EQ(tape.Result(3), "0.25");
}

TEST(Tape, KeepsTheLastTenThousandLines)
{
    KeySequence calc;
    for (int i = 0; i < 10002; ++i)
        calc.press(i % 2 ? "2 a2" : "3 a3");
    const Tape &tape = calc.calculator.GetTape();
    EXPECT_EQ(tape.Size(), 10000u);
    EXPECT_EQ(tape.Dropped(), 2u);
    EXPECT_EQ(tape.Text(0), "cube(3) = 27");
    EXPECT_EQ(tape.Text(9999), "sqr(2) = 4");
}

// Lines of long chains: the tape keeps as many as its byte bound allows, the newest, and
// grows again in order after dropping by bytes.
TEST(Tape, IsBoundedInBytes)
{
    Tape tape;
    const std::string chain(100'000, '1');
    Calculation calculation{{2, 0}, {3, 0}, false, "2"};
    for (int i = 0; i < 500; ++i) {
        calculation.result = {static_cast<double>(i), 0};
        tape.Record(Key::Result, chain, calculation, std::nullopt);
        ASSERT_LE(tape.TextBytes(), Tape::kTextBytes);
    }
    EXPECT_LT(tape.Size(), 500u);
    EXPECT_GE(tape.Size(), Tape::kTextBytes / 200'000);
    EXPECT_EQ(tape.Result(tape.Size() - 1), "499");
    EXPECT_EQ(tape.Dropped() + tape.Size(), 500u);
    for (int i = 0; i < 3; ++i)  // short lines after the long ones, in order
        tape.Record(Key::Square, {}, {{2, 0}, {4, 0}, false, std::to_string(i)}, std::nullopt);
    EXPECT_EQ(tape.Text(tape.Size() - 3), "sqr(0) = 4");
    EXPECT_EQ(tape.Text(tape.Size() - 1), "sqr(2) = 4");
    EXPECT_EQ(tape.Result(tape.Size() - 4), "499");
}

TEST(Tape, BringBackPutsTheClearedLinesInFrontOfTheNewOnesOnce)
{
    KeySequence calc;
    EXPECT_FALSE(calc.calculator.BringBackTheTape());
    calc.press("2 a2 3 a2");
    calc.calculator.ClearTape();
    calc.press("4 a2");
    EXPECT_TRUE(calc.calculator.BringBackTheTape());
    EXPECT_EQ(tapeText(calc.calculator.GetTape()), "sqr(2) = 4\nsqr(3) = 9\nsqr(4) = 16\n");
    EXPECT_EQ(calc.calculator.GetTape().Dropped(), 0u);
    EXPECT_FALSE(calc.calculator.BringBackTheTape());
    calc.calculator.ClearTape();
    calc.calculator.ClearTape();  // the second Clear took nothing: nothing comes back
    EXPECT_TRUE(calc.calculator.BringBackTheTape());
    EXPECT_EQ(calc.calculator.GetTape().Size(), 0u);
}

// Lines brought back in front of a full tape make room as new ones would: the oldest go.
TEST(Tape, LinesBroughtBackKeepTheLimit)
{
    Tape tape;
    const Calculation calculation{{2, 0}, {4, 0}, false, "2"};
    for (std::size_t i = 0; i < Tape::kLength; ++i)
        tape.Record(Key::Square, {}, calculation, std::nullopt);
    tape.Clear();
    for (int i = 0; i < 3; ++i)
        tape.Record(Key::Cube, {}, {{2, 0}, {8, 0}, false, "2"}, std::nullopt);
    EXPECT_TRUE(tape.BringBack());
    EXPECT_EQ(tape.Size(), Tape::kLength);
    EXPECT_EQ(tape.Dropped(), 3u);
    EXPECT_EQ(tape.Text(0), "sqr(2) = 4");
    EXPECT_EQ(tape.Text(Tape::kLength - 1), "cube(2) = 8");
}

TEST(Tape, ClearEmptiesItAndCountsTheLinesCleared)
{
    KeySequence calc;
    calc.press("2 a2 3 a2");
    calc.calculator.ClearTape();
    EXPECT_EQ(calc.calculator.GetTape().Size(), 0u);
    EXPECT_EQ(calc.calculator.GetTape().Dropped(), 2u);
    calc.press("Undo Redo");  // the key pressed again is a new line
    EXPECT_EQ(tapeText(calc.calculator.GetTape()), "sqr(3) = 9\n");
}

}  // namespace

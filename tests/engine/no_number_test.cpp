// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "engine/division_message.h"
#include "engine/keys.h"
#include "engine/no_number.h"
#include "engine/tape.h"
#include "key_sequence.h"

namespace {

std::string tapeText(const Tape &tape)
{
    std::string text;
    for (std::size_t i = 0; i < tape.Size(); ++i)
        text += tape.Text(i) + '\n';
    return text;
}

TEST(WhyNoNumber, SaysWhatToWrite)
{
    // clang-format off
    const struct {
        std::string_view text;
        std::optional<std::string_view> why;
    } cases[] = {
        {"3+4i", std::nullopt},
        {"-0.5", std::nullopt},
        {"5\u222030", std::nullopt},            // a common notation is a number
        {"2+3j", std::nullopt},
        {"3+4I", std::nullopt},                 // as MATLAB writes it
        {"", "type a number"},
        {"2+3k", "write i or j"},
        {"1,5", "write the decimal point, not a comma"},
        {"abc", "write numbers like 3.5-2i or 5\u222030"},
        {"3+4*i", "write the imaginary part without *, as in 3+4i"},
        {"50\u2220-30+j40", "use the + key to add"},
        {"7+1", "use the + key to add"},
        {"5\u2220", "an angle is missing: write it after \u2220, as in 5\u222030"},
        {kDivideByZeroMessage, "write numbers like 3.5-2i or 5\u222030"},
        // One pair of parentheses goes, as the window's paste leaves them.
        {"(3+4j)", std::nullopt},
        {"((3+4j))", "write numbers like 3.5-2i or 5\u222030"},
    };
    // clang-format on
    for (const auto &c : cases)
        EXPECT_EQ(WhyNoNumber(c.text), c.why) << c.text;
}

// Each key that needs the entry's value refuses a text that is no number and changes
// nothing: the lines, the state, the tape and what undo takes back stay as they were.
TEST(NoNumber, KeysThatNeedItsValueRefuseItAndChangeNothing)
{
    for (const KeyInfo &info : kKeys) {
        KeySequence calc;
        calc.press("6 x 5 MS entry:2+3k");
        const CalculatorState before = calc.state();
        if (!NeedsTheValue(info.key)) {
            EXPECT_NO_THROW(calc.calculator.Press(info.key)) << info.name;
            continue;
        }
        try {
            calc.calculator.Press(info.key);
            ADD_FAILURE() << info.name << " took 2+3k";
        } catch (const EntryIsNoNumber &refusal) {
            EXPECT_STREQ(refusal.what(), "The entry is no number: write i or j") << info.name;
        }
        EXPECT_EQ(calc.entry(), "2+3k") << info.name;
        EXPECT_EQ(calc.history(), "6 x ") << info.name;
        EXPECT_EQ(calc.state().Memory, before.Memory) << info.name;
        EXPECT_EQ(calc.state().Accumulator, before.Accumulator) << info.name;
        EXPECT_EQ(calc.state().PendingOp, before.PendingOp) << info.name;
        EXPECT_EQ(calc.calculator.GetTape().Size(), 0U) << info.name;
        calc.press("Undo");  // takes back the typing, the step before the key
        EXPECT_EQ(calc.entry(), "5") << info.name;
    }
}

TEST(NoNumber, TheChainGoesOnOnceTheEntryIsANumber)
{
    // clang-format off
    const struct {
        const char *keys;
        const char *entry;
        const char *tape;
    } cases[] = {
        {"6 x entry:2+3k", "2+3k", ""},
        {"6 x entry:2+3k entry:3 =", "18", "6 x 3 = 18\n"},
        {"6 x entry:2+3k <- <- <- 5 =", "150", "6 x 25 = 150\n"},  // the entry keys edit it
        {"6 x entry:2+3k CE 3 =", "18", "6 x 3 = 18\n"},
        {"entry:7+1 +/-", "-7+1", ""},
        {"5 MS entry:abc MR", "5", ""},
        {"5 MS entry:abc MC MR", "0", ""},
        {"entry:abc CA 2 =", "2", ""},
        // After the division message, a key goes on from 0.
        {"6 : 0 = + 4 =", "4", "6 : 0 = Error: Can't divide by 0\n0 + 4 = 4\n"},
        {"1/a a2", "0", "1/(0) = Error: Can't divide by 0\nsqr(0) = 0\n"},
    };
    // clang-format on
    for (const auto &c : cases) {
        KeySequence calc;
        calc.press(c.keys);
        EXPECT_EQ(calc.entry(), c.entry) << c.keys;
        EXPECT_EQ(tapeText(calc.calculator.GetTape()), c.tape) << c.keys;
    }
}

// The message typed over itself is the user's text, not the calculator's: no number.
TEST(NoNumber, TheDivisionMessageTypedIsRefused)
{
    KeySequence calc;
    calc.press("6 x");
    calc.display.TypeEntry(kDivideByZeroMessage);
    EXPECT_THROW(calc.press("="), EntryIsNoNumber);
}

}  // namespace

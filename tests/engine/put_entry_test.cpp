// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Text put into the entry line other than by a key: the keys go on from it as from a number
// they built, the tape writes what was computed with it, and undo takes it back.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/floating_point_error.h"
#include "engine/line_limit.h"
#include "engine/no_number.h"
#include "engine/put_entry.h"
#include "engine/tape.h"
#include "engine/utf8.h"
#include "key_sequence.h"

namespace {

TEST(PutEntry, IsBuiltAsTheKeysWouldHaveBuiltIt)
{
    // clang-format off
    const struct {
        const char *text;
        Part part;
        bool rePoint;
        bool imPoint;
    } cases[] = {
        {"35", Part::Re, false, false},
        {"3.5", Part::Re, true, false},
        {"3+4i", Part::Im, false, false},
        {"3.5-0.2i", Part::Im, true, true},
        {"-3.5-2i", Part::Im, true, false},   // the leading minus is the real part's
        {"2.5i", Part::Im, false, true},
        {"-i", Part::Im, false, false},
        {"i", Part::Im, false, false},
        {"3+", Part::Re, false, false},
        {"", Part::Re, false, false},
        {"1e-5", Part::Re, false, false},
        {"abc", Part::Re, false, false},
        {"a.bi", Part::Im, false, true},
        {"Error: Can't divide by 0", Part::Re, false, false},
    };
    // clang-format on
    for (const auto &c : cases) {
        const EntryBuilding building = EntryBuildingOf(c.text);
        EXPECT_EQ(building.part, c.part) << c.text;
        EXPECT_EQ(building.rePointSet, c.rePoint) << c.text;
        EXPECT_EQ(building.imPointSet, c.imPoint) << c.text;
    }
}

std::string tapeText(const Tape &tape)
{
    std::string text;
    for (std::size_t i = 0; i < tape.Size(); ++i)
        text += tape.Text(i) + '\n';
    return text;
}

// Each kind of key after a text put into the entry, on a display compared and one counted.
void checkKeysAfterPutText(MemoryDisplay::Typing typing)
{
    // clang-format off
    const struct {
        const char *keys;
        const char *entry;
        const char *history;
        const char *tape;
    } cases[] = {
        {"6 x entry:3 : 2 =", "9", "", "6 x 3 : 2 = 9\n"},
        {"6 x entry:3 + 1 =", "19", "", "6 x 3 + 1 = 19\n"},
        {"6 x entry:6 + 1 =", "37", "", "6 x 6 + 1 = 37\n"},   // the text the entry showed
        {"6 x entry:3 a2 =", "54", "", "sqr(3) = 9\n6 x 9 = 54\n"},
        {"6 x entry:3 MS CE MR =", "18", "", "6 x 3 = 18\n"},
        {"entry:35 5", "355", "", ""},                          // a digit appends
        {"3 = entry:35 5", "355", "", ""},                      // also after a result
        {"entry:0 5", "5", "", ""},                             // or replaces the placeholder
        {"entry:3+4i 5", "3+45i", "", ""},
        {"entry:2.5i 5", "2.55i", "", ""},
        {"entry:3.5 . 5", "3.55", "", ""},                      // a second point is ignored
        {"entry:3+4.5i . 1", "3+4.51i", "", ""},
        {"entry:3+4i .", "3+4.i", "", ""},
        {"entry:3 +i 4", "3+4i", "", ""},
        {"entry:3+4i +i", "3+4i", "", ""},                      // already imaginary
        {"entry:3+4i <- <-", "3", "", ""},
        {"entry:3.5 <- <- 7", "37", "", ""},                    // the point went, and its flag
        {"entry:5 +/-", "-5", "", ""},
        {"entry:3+4i +/-", "3+4i", "", ""},                     // the sign of the real part only
        {"entry:3+4i CE 5", "5", "", ""},
        {"6 : 0 = entry:5 5", "55", "", "6 : 0 = Error: Can't divide by 0\n"},
        {"6 : 0 + entry:5 =", "5", "", "6 : 0 = Error: Can't divide by 0\n0 + 5 = 5\n"},
        {"6 x entry:1e20 =", "600000000000000000000", "", "6 x 1e20 = 600000000000000000000\n"},
        {"entry:62.83185307i a2", "-3947.8417602", "", "sqr(62.83185307i) = -3947.8417602\n"},
        {"1 + 2 + history:foo 3 =", "6", "", "1 + 2 + 3 = 6\n"},  // typed history: no operand
        {"history:1+2+ 4 =", "4", "", ""},                     // nothing computed, no line
    };
    // clang-format on
    for (const auto &c : cases) {
        KeySequence calc(typing);
        calc.press(c.keys);
        EXPECT_EQ(calc.entry(), c.entry) << c.keys;
        EXPECT_EQ(calc.history(), c.history) << c.keys;
        EXPECT_EQ(tapeText(calc.calculator.GetTape()), c.tape) << c.keys;
    }
}

TEST(PutEntry, KeysGoOnFromItOnADisplayThatIsCompared)
{
    checkKeysAfterPutText(MemoryDisplay::Typing::Compared);
}
TEST(PutEntry, KeysGoOnFromItOnADisplayThatCounts)
{
    checkKeysAfterPutText(MemoryDisplay::Typing::Counted);
}

// A key that converts a number typed in a common notation goes on in the part the
// calculator's text ends in; +i and -i convert it first, as +/- does.
TEST(PutEntry, EntryKeysAfterAConversionFollowTheShownText)
{
    // clang-format off
    const struct {
        const char *keys;
        const char *entry;
    } cases[] = {
        // +/- converts and changes the sign of the real part; the text then ends in its
        // imaginary part.
        {"entry:5\u222030 +/-", "-4.330127018922194+2.4999999999999996i"},
        {"entry:5\u222030 +/- <-", "-4.330127018922194+2.499999999999999i"},  // a digit of it
        {"entry:5\u222030 +/- <- =", "-4.330127+2.5i"},
        {"entry:5\u222030 +/- +/-", "-4.330127018922194+2.4999999999999996i"},
        {"entry:5\u222030 -i", "4.330127018922194+2.4999999999999996i"},
        {"entry:5\u222030 -i + 1 =", "5.330127+2.5i"},
        {"entry:2+3j +i 4", "2+34i"},                      // already imaginary: no +0i added
        {"entry:1e-5 -i +/- .", "0.00001"},  // +/- in the imaginary part: no sign; then real
        {"entry:5\u22200 -i 4", "5-4i"},                    // a real number: -i starts its part
    };
    // clang-format on
    for (const auto &c : cases) {
        KeySequence calc;
        calc.press(c.keys);
        EXPECT_EQ(calc.entry(), c.entry) << c.keys;
    }
}

TEST(PutEntry, IsAnUndoStepOfItsOwn)
{
    // clang-format off
    const struct {
        const char *keys;
        const char *entry;
        const char *history;
        const char *lastKey;
    } cases[] = {
        {"6 x entry:3 Undo", "6", "6 x ", "+"},             // back to just after x
        {"6 x entry:3 Undo +", "6", "6 + ", "+"},           // so + replaces the operator
        {"6 x entry:3 Undo Redo", "3", "6 x ", ""},         // the number being entered again
        {"6 x entry:3 : Undo", "3", "6 x ", ""},
        {"6 x entry:3 : Undo Undo", "6", "6 x ", "+"},
        {"6 x entry:3 : Undo Undo Redo Redo", "18", "6 x 3 : ", "x"},
        {"1 2 entry:99 Undo", "12", "", ""},
        {"1 2 entry:99 Undo Undo", "1", "", ""},
        {"3 + history:abc Undo", "3", "3 + ", "+"},
        {"3 + history:abc Undo Redo", "3", "abc", "+"},
        {"3 + history:abc 4 Undo Undo", "3", "3 + ", "+"},
        {"3 entry:5 history:ab Undo", "3", "", ""},          // both lines put at once: one step
        {"6 : 0 = entry:4 Undo", "Error: Can't divide by 0", "", "="},
        {"entry:7 Undo 1 Redo", "1", "", ""},               // a key forgets the redo
    };
    // clang-format on
    for (const auto &c : cases) {
        KeySequence calc;
        calc.press(c.keys);
        EXPECT_EQ(calc.entry(), c.entry) << c.keys;
        EXPECT_EQ(calc.history(), c.history) << c.keys;
        EXPECT_EQ(calc.state().LastKey, c.lastKey) << c.keys;
    }
}

TEST(PutEntry, NonAsciiTextLosesOnlyWholeCharacters)
{
    // clang-format off
    const struct {
        const char *keys;
        const char *entry;
    } cases[] = {
        {"entry:\xc3\xa9 5", "5"},                            // é reads as 0: the digit replaces it
        {"entry:5\xc3\xa9 5", "55"},
        {"entry:\xc3\xa9 .", "\xc3\xa9."},
        {"entry:3+4\xc3\xa9 .", "3+4\xc3\xa9."},
        {"entry:\xc3\xa9+i 5", "\xc3\xa9+5i"},
        {"entry:\xc3\xa9+i .", "\xc3\xa9+.i"},
        {"entry:\xf0\x9f\x98\x80i 5", "5i"},                    // an emoji as imaginary digits
        {"entry:5\xf0\x9f\x98\x80 <-", "5"},
        {"entry:\xe2\x82\xac +/-", "-\xe2\x82\xac"},
    };
    // clang-format on
    for (const auto &c : cases) {
        KeySequence calc;
        calc.press(c.keys);
        EXPECT_EQ(calc.entry(), c.entry) << c.keys;
    }
}

TEST(PutEntry, AtTheLimitADigitFitsWhereACharacterWasCut)
{
    KeySequence calc;
    const std::string digits(kLineLimit - 1, '1');
    calc.display.TypeEntry(FitToLine(digits + "\xf0\x9f\x98\x80"));
    EXPECT_TRUE(calc.entry() == digits);
    calc.press(".");
    EXPECT_TRUE(calc.entry() == digits + ".");
    EXPECT_THROW(calc.press("3"), EntryLineFull);
}

// Random scripts of keys and texts of valid UTF-8: every line stays valid UTF-8.
TEST(PutEntry, ValidUtf8InIsValidUtf8Out)
{
    std::mt19937 random(20261225);
    const char *const pieces[] = {
        "\xc3\xa9", "\xe2\x82\xac", "\xf0\x9f\x98\x80", "1", "+", "-", "i", ".", "0", "e"};
    std::uniform_int_distribution<std::size_t> anyKey(0, kKeyCount - 1);
    std::uniform_int_distribution<std::size_t> anyPiece(0, std::size(pieces) - 1);
    std::uniform_int_distribution<int> percent(0, 99);
    for (int run = 0; run < 2000; ++run) {
        KeySequence calc;
        std::string script;
        for (int step = 0; step < 30; ++step) {
            if (percent(random) < 20) {
                std::string text;
                for (int n = percent(random) % 5; n >= 0; --n)
                    text += pieces[anyPiece(random)];
                script += "entry:" + text + ' ';
                calc.display.TypeEntry(text);
            } else {
                const KeyInfo &key = kKeys[anyKey(random)];
                script += std::string(key.name) + ' ';
                try {
                    calc.calculator.Press(key.key);
                } catch (const FloatingPointError &) {
                } catch (const EntryIsNoNumber &) {
                }
            }
            ASSERT_TRUE(IsValidUtf8(calc.entry())) << script;
            ASSERT_TRUE(IsValidUtf8(calc.history())) << script;
        }
    }
}

}  // namespace

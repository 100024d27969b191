// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "engine/floating_point_error.h"
#include "engine/keys.h"
#include "engine/no_number.h"
#include "engine/number_text.h"
#include "key_sequence.h"

namespace {

struct KeysCase {
    const char *keys;
    std::string entry;
    std::string history;
};

void expectLines(const KeysCase &c)
{
    KeySequence calc;
    calc.press(c.keys);
    EXPECT_EQ(calc.display.Entry(), c.entry) << c.keys;
    EXPECT_EQ(calc.display.History(), c.history) << c.keys;
}

TEST(OperatorKeys, ChainLeftToRight)
{
    // clang-format off
    const KeysCase cases[] = {
        {"3", "3", ""},
        {"3 +", "3", "3 + "},
        {"3 + 4", "4", "3 + "},
        {"3 + 4 x", "7", "3 + 4 x "},
        {"3 + 4 x 5", "5", "3 + 4 x "},
        {"3 + 4 x 5 =", "35", ""},
        {"2 + 3 x 5 =", "25", ""},
        {"3 + -", "3", "3 - "},
        {"3 + - 2 =", "1", ""},
        {"3 + =", "6", ""},
        {"2 + 3 = x 4 =", "20", ""},
        {"+", "0", "0 + "},
        {"1 + +i 2 =", "1+2i", ""},
        {"6 : 0 +", "Error: Can't divide by 0", " + "},
        {"6 : 0 =", "Error: Can't divide by 0", ""},
        {"6 : 0 = =", "0", ""},
        {"1 : 3 =", "0.3333333", ""},
        {"entry:1+1.00000004i = =", "1+i", ""},
        {"3 + 1 entry:3.50 x", "6.5", "3 + 3.50 x "},  // as typed
        {"3 + entry:9 -", "12", "3 + 9 - "},  // a typed number after an operator is an operand
        {"3 + history:ab -", "3", " - "},  // shorter than the operator it replaces
        // The three characters it replaces are whole, however many bytes they take.
        {"1 + history:12+\xf0\x9f\x98\x80 -", "1", "1 - "},
        {"1 + history:1\xc3\xa9\xf0\x9f\x98\x80 -", "1", " - "},
        {"history:abcd 1 +", "1", "abcd1 + "},
    };
    // clang-format on
    for (const KeysCase &c : cases)
        expectLines(c);
}

TEST(OperatorKeys, StateAfterResultAndReplacement)
{
    KeySequence calc;
    calc.press("3 + -");
    EXPECT_EQ(calc.state().PendingOp, "-");
    EXPECT_EQ(calc.state().LastKey, "+");
    calc.press("2 =");
    EXPECT_EQ(calc.state().PendingOp, "+");
    EXPECT_EQ(calc.state().LastKey, "=");
    EXPECT_EQ(calc.state().Accumulator, (Complex{0, 0}));
}

TEST(EntryKeys, BuildNumbers)
{
    // clang-format off
    const KeysCase cases[] = {
        {"1 2 . 5", "12.5", ""},
        {"0 0", "0", ""},
        {". 5", "0.5", ""},
        {"+/-", "-0", ""},
        {"+/- 5", "-5", ""},
        {"+/- +/-", "0", ""},
        {"1 . 5 +/-", "-1.5", ""},
        {"3 +i", "3+0i", ""},
        {"3 +i 4 5", "3+45i", ""},
        {"3 -i 4", "3-4i", ""},
        {"+i", "0i", ""},
        {"+i 2", "2i", ""},
        {"-i", "-0i", ""},
        {"-i 2", "-2i", ""},
        {"3 +/- -i 5 7", "-3-57i", ""},
        {"3 +i . 5", "3+0.5i", ""},
        {"3 +i . 5 . 1", "3+0.51i", ""},
        {"1 . 5 . 2", "1.52", ""},
        {"3 +i +i -i", "3+0i", ""},
        {"3 +i 4 <-", "3+i", ""},
        {"3 +i 4 +/-", "3+4i", ""},  // the sign key leaves an imaginary entry alone
        {"entry: <-", "", ""},
        {"3 +i 4 <- 7", "3+7i", ""},
        {"3 +i 4 <- <-", "3", ""},
        {"5 +/- <-", "-", ""},
        {"5 +/- <- 7", "-7", ""},
        {"5 +/- <- +i", "-", ""},
        {"+i 5 <-", "0i", ""},
        {"-i <-", "-i", ""},
        {"-i <- <-", "0", ""},
        {"1 . <- . 5", "1.5", ""},
        {"3 +i . <- . 5", "3+0.5i", ""},
        {"1 2 CE", "0", ""},
        {"1 + 2 CE 5 =", "6", ""},
        {"3 + 4 CA", "0", ""},
        {"3 + 4 x 5 = . 5", "0.5", ""},
        {"3 + 4 x 5 = 3 + . 5 =", "3.5", ""},
        {"1 . 5 MS 2 . 5", "2.5", ""},
        {"+i 2 a2 5", "5", ""},
        {"3 + 4 = +/-", "-7", ""},
        {"3 +i 4 = +/-", "-3+4i", ""},
        {"+i 2 = +/-", "-2i", ""},
        {"entry:abc 7", "ab7", ""},
        {"entry: 1", "1", ""},
    };
    // clang-format on
    for (const KeysCase &c : cases)
        expectLines(c);
}

// Typed text may hold any character; <- takes the last one whole, as the window shows it,
// and a byte that ends no well-formed UTF-8 sequence alone.
TEST(EntryKeys, BackspaceRemovesAWholeCharacter)
{
    // clang-format off
    const KeysCase cases[] = {
        {"entry:5\xc3\xa9 <-", "5", ""},                          // 5é: 2 bytes
        {"entry:5\xc3\xa9 <- <-", "0", ""},
        {"entry:\xc3\xa9 <-", "0", ""},                           // the only character
        {"entry:5\xe2\x82\xac <-", "5", ""},                      // €: 3 bytes
        {"entry:5\xf0\x9f\x98\x80 <-", "5", ""},                  // an emoji: 4 bytes
        {"entry:5\xc3\xa9\xe2\x82\xac <- <-", "5", ""},
        {"entry:56\xa9 <-", "56", ""},                            // a lone continuation byte
        {"entry:56\xc3 <-", "56", ""},                            // a lead byte cut short
        {"entry:5\xc3\xa9\xa9 <-", "5\xc3\xa9", ""},               // one continuation too many
        {"entry:5\xe2\x82 <-", "5\xe2", ""},                       // a 3-byte sequence cut short
        {"entry:5\xe0\x80\x80 <-", "5\xe0\x80", ""},               // overlong: no character
        {"entry:5\xed\xa0\x80 <-", "5\xed\xa0", ""},               // a surrogate
        {"entry:5\xf4\x90\x80\x80 <-", "5\xf4\x90\x80", ""},       // beyond U+10FFFF
        {"entry:5\xff <-", "5", ""},
        {"entry:\x80\x80\x80\x80 <-", "\x80\x80\x80", ""},
    };
    // clang-format on
    for (const KeysCase &c : cases)
        expectLines(c);
}

TEST(EntryKeys, EntryPartFollowsTheImaginarySign)
{
    KeySequence calc;
    calc.press("3 +i 4 <- <-");
    EXPECT_EQ(calc.state().EntryPart, Part::Re);
    calc.press("CA -i");
    EXPECT_EQ(calc.state().EntryPart, Part::Im);
    calc.press("<- <-");
    EXPECT_EQ(calc.display.Entry(), "0");
    EXPECT_EQ(calc.state().EntryPart, Part::Re);
}

TEST(EntryKeys, RecoverFromTheDivideByZeroMessage)
{
    // clang-format off
    const KeysCase cases[] = {
        {"6 : 0 = 5", "5", ""},
        {"6 : 0 = +i", "0i", ""},
        {"6 : 0 = -i 3", "-3i", ""},
        {"6 : 0 = .", "0", ""},
        {"6 : 0 = . .", "0.", ""},
        {"6 : 0 + 2 =", "2", ""},  // the chain starts afresh from CA
        {"6 : 0 = +/-", "0", ""},
        {"6 : 0 = <-", "0", ""},
        {"6 : 0 = CE", "0", ""},
        {"+i 1/a", "Error: Can't divide by 0", ""},
        {"+i 1/a 5", "5", ""},
        {"+i . 1/a 5", "5", ""},
        {"6 : 0 = CA .", "0", ""},  // CA by hand leaves the flag: . only recovers
        {"6 : 0 = CA . .", "0.", ""},
    };
    // clang-format on
    for (const KeysCase &c : cases)
        expectLines(c);

    KeySequence calc;
    calc.press("+i 1/a");
    EXPECT_EQ(calc.state().EntryPart, Part::Im);
    EXPECT_TRUE(calc.state().ErrorShown);
    calc.press("5");
    EXPECT_EQ(calc.state().EntryPart, Part::Re);
    EXPECT_FALSE(calc.state().ErrorShown);
}

TEST(FunctionKeys, ReplaceTheShownNumber)
{
    // clang-format off
    const KeysCase cases[] = {
        {"3 +i 1 a2", "8+6i", ""},
        {"+i 1 a3", "-i", ""},
        {"+i 1 a2", "-1", ""},
        {"+i 2 1/a", "-0.5i", ""},
        {"4 1/a", "0.25", ""},
        {"0 1/a", "Error: Can't divide by 0", ""},
        {"3 + 0 +i 1/a", "Error: Can't divide by 0", ""},
        {"3 +i 4 conj", "3-4i", ""},
        {"4 conj", "4", ""},
        {"3 + 4 a2 =", "19", ""},
        {"3 + 4 a2", "16", "3 + "},
        {"2 a2 a2 a3", "4096", ""},
        {"6 : 0 = a2", "0", ""},
        {"1 0 a2 a2 a2 a2 a2 a2 a2", "10000000000000003" + std::string(112, '0'), ""},
        {"entry:3+4i sqrt", "2+i", ""},
        {"4 +/- Sqrt", "2i", ""},
        {"entry:-3-4i sqrt", "1-2i", ""},
        {"2 sqrt", "1.4142136", ""},
        {"+i 1 sqrt", "0.7071068+0.7071068i", ""},
        {"entry:1e308+1e308i sqrt", ComplexToText({1.09868411346781e+154, 4.5508986056222734e+153}), ""},
        {"entry:3+4i abs", "5", ""},
        {"entry:-5-12i Abs", "13", ""},
        {"entry:1e308+1e308i abs", ComplexToText({1.4142135623730951e+308, 0}), ""},
        {"entry:3+4i arg", "53.1301024", ""},
        {"entry:-1-i Arg", "-135", ""},
        // The axes exactly.
        {"0 arg", "0", ""},
        {"1 arg", "0", ""},
        {"1 +/- arg", "180", ""},
        {"+i 1 arg", "90", ""},
        {"-i 1 arg", "-90", ""},
        // The operand is the shown text: the -0 that ā leaves in the imaginary part of -4 does
        // not show, and a typed -0i counts as 0i.
        {"4 +/- conj sqrt", "2i", ""},
        {"entry:-4-0i sqrt", "2i", ""},
        {"entry:-1-0i arg", "180", ""},
        // As a², the result is the chain's next operand, and a digit starts a new number.
        {"3 + 4 sqrt =", "5", ""},
        {"3 + entry:3+4i abs", "5", "3 + "},
        {"entry:-4 sqrt 5", "5", ""},
        {"entry:-1 arg 5", "5", ""},
        {"6 : 0 = sqrt", "0", ""},
    };
    // clang-format on
    for (const KeysCase &c : cases)
        expectLines(c);
}

TEST(FunctionKeys, InverseOfZeroKeepsLastKey)
{
    KeySequence calc;
    calc.press("3 + 0 1/a");
    EXPECT_EQ(calc.state().LastKey, "");
    EXPECT_EQ(calc.state().Accumulator, (Complex{0, 0}));
    calc.press("5 =");
    EXPECT_EQ(calc.display.Entry(), "5");
}

TEST(MemoryKeys, KeepOneNumber)
{
    // clang-format off
    const KeysCase cases[] = {
        {"5 MS 2 M+", "2", ""},
        {"5 MS 2 M+ MR", "7", ""},
        {"5 MS 2 M- MR", "3", ""},
        {"5 MS 2 M+ MC MR", "0", ""},
        {"3 +i 4 MS CA MR", "3+4i", ""},
        {"5 MS 7", "7", ""},
        {"5 MC 3", "53", ""},  // MC starts no new entry
        {"MR", "0", ""},
        {"2 + 5 MS MR =", "7", ""},
    };
    // clang-format on
    for (const KeysCase &c : cases)
        expectLines(c);

    KeySequence calc;
    calc.press("5 MS MC");
    EXPECT_EQ(calc.state().LastKey, "=");  // from MS: MC changes nothing else
    EXPECT_EQ(calc.state().Memory, (Complex{0, 0}));
}

TEST(FloatingPointErrors, EndTheKeyAndKeepWhatItChangedBefore)
{
    KeySequence calc;
    calc.press("1 0 a2 a2 a2 a2 a2 a2 a2");
    const std::string seventhSquare = calc.display.Entry();
    const std::string lastKey = calc.state().LastKey;
    EXPECT_THROW(calc.press("a3"), FloatingPointError);
    EXPECT_EQ(calc.display.Entry(), seventhSquare);
    EXPECT_EQ(calc.state().LastKey, lastKey);

    // An operator key has already moved the pending operator: the next one only replaces it.
    calc.press("CA entry:1e200 x 1");
    EXPECT_THROW(calc.press("entry:1e200 +"), FloatingPointError);
    EXPECT_EQ(calc.state().LastKey, "x");
    EXPECT_EQ(calc.state().PendingOp, "+");
    calc.press("-");
    EXPECT_EQ(calc.display.History(), "1e200 - ");

    // Result leaves history, accumulator and pending operator; LastKey holds the operator.
    calc.press("CA entry:1e200 x 1");
    EXPECT_THROW(calc.press("entry:1e200 ="), FloatingPointError);
    EXPECT_EQ(calc.state().LastKey, "x");
    EXPECT_EQ(calc.state().PendingOp, "x");
    EXPECT_EQ(calc.state().Accumulator, (Complex{1e200, 0}));

    // Memory stays when M+ overflows.
    calc.press("CA entry:1e308 MS");
    EXPECT_THROW(calc.press("M+"), FloatingPointError);
    EXPECT_EQ(calc.state().Memory, (Complex{1e308, 0}));

    calc.press("CA entry:1e-200");
    EXPECT_THROW(calc.press("1/a"), FloatingPointError);
    EXPECT_EQ(calc.display.Entry(), "1e-200");

    // A modulus beyond the double range; the entry and LastKey stay.
    calc.press("CA entry:1.7e308+1.7e308i");
    EXPECT_THROW(calc.press("abs"), FloatingPointError);
    EXPECT_EQ(calc.display.Entry(), "1.7e308+1.7e308i");
    EXPECT_EQ(calc.state().LastKey, "");
}

TEST(BadInput, EveryKeyCompletesOnAnyText)
{
    // clang-format off
    const std::string texts[] = {"", std::string(10000, '7'), "\xff\xfe\x80", "+-+-", "i",
                                 "++i", "-", "-i-i", "e", ".i", "+", "1e308+1e308i"};
    const char *keys[] = {"0", "7", ".", "+/-", "+i", "-i", "<-", "CE", "CA", "+", "-",
                          "x", ":", "=", "a2", "a3", "1/a", "conj", "MS", "M+", "M-",
                          "MR", "MC", "sqrt", "abs", "arg"};
    // clang-format on
    for (const std::string &entry : texts) {
        for (const std::string &history : texts) {
            for (const char *key : keys) {
                for (const char *part : {"", "+i"}) {  // an entry being built in either part
                    KeySequence calc;
                    calc.press(part);
                    calc.display.TypeEntry(entry);
                    calc.display.TypeHistory(history);
                    try {
                        calc.press(key);
                    } catch (const FloatingPointError &) {
                    } catch (const EntryIsNoNumber &) {
                    }
                    calc.press("CA 2 + 3 =");
                    ASSERT_EQ(calc.display.Entry(), "5") << key << " on " << entry;
                }
            }
        }
    }
}

// Every key but the digits, which share Digit, names its own operation of the engine.
TEST(KeyTable, EveryKeyButTheDigitsHasItsOperation)
{
    for (const KeyInfo &info : kKeys)
        EXPECT_EQ(info.press == nullptr, info.kind == KeyKind::Digit) << info.name;
}

// FindKey() gives the first row with the text as its name, caption or alias, case-sensitively;
// a text that two rows share finds the first of them only.
TEST(KeyTable, EveryNameCaptionAndAliasFindsItsOwnKey)
{
    for (const KeyInfo &info : kKeys)
        for (const std::string_view text : {info.name, info.caption, info.alias}) {
            if (text.empty())
                continue;
            const std::optional<Key> found = FindKey(text);
            EXPECT_EQ(found ? Describe(*found).name : std::string_view("no key"), info.name)
                << '"' << text << "\" finds another key than " << info.name;
        }
}

// The keys after which a line too narrow for the entry keeps its end in view.
TEST(KeyClasses, WhichKeysBuildTheEntry)
{
    // clang-format off
    const struct {
        Key key;
        bool buildsTheEntry;
    } cases[] = {
        {Key::Digit0, true}, {Key::Digit1, true}, {Key::Digit2, true}, {Key::Digit3, true},
        {Key::Digit4, true}, {Key::Digit5, true}, {Key::Digit6, true}, {Key::Digit7, true},
        {Key::Digit8, true}, {Key::Digit9, true}, {Key::DS, true}, {Key::Sgn, true},
        {Key::ImPlus, true}, {Key::ImMinus, true}, {Key::C1, true}, {Key::CE, true},
        {Key::CA, false}, {Key::Plus, false}, {Key::Minus, false}, {Key::Mult, false},
        {Key::Div, false}, {Key::Result, false}, {Key::Square, false}, {Key::Cube, false},
        {Key::Inverse, false}, {Key::Conjugate, false}, {Key::MS, false}, {Key::MPlus, false},
        {Key::MMinus, false}, {Key::MR, false}, {Key::MC, false}, {Key::Sqrt, false},
        {Key::Abs, false}, {Key::Arg, false}, {Key::Angle, true},
    };
    // clang-format on
    static_assert(std::size(cases) == kKeyCount);
    for (const auto &c : cases)
        EXPECT_EQ(BuildsTheEntry(c.key), c.buildsTheEntry) << Describe(c.key).name;
}

}  // namespace

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/floating_point_error.h"
#include "engine/keys.h"
#include "engine/no_number.h"
#include "engine/number_text.h"
#include "key_sequence.h"

namespace {

// A script run as ambrel-keys runs it, word by word, going on after an error.
struct Run {
    std::string lastLine;  // what ambrel-keys prints last: the two lines, or the error
    std::string lines;     // what the two lines and the state read at the end
};

Run runScript(const std::string &script,
              MemoryDisplay::Typing typing = MemoryDisplay::Typing::Compared)
{
    KeySequence calc(typing);
    std::istringstream words(script);
    std::string word;
    Run result{"0\t", {}};
    while (words >> word) {
        try {
            calc.press(word);
            result.lastLine = calc.entry() + '\t' + calc.history();
        } catch (const FloatingPointError &error) {
            result.lastLine = std::string("error\t") + error.what();
        } catch (const EntryIsNoNumber &refusal) {
            result.lastLine = std::string("refused\t") + refusal.what();
        }
    }
    const CalculatorState &s = calc.state();
    result.lines = calc.entry() + '\t' + calc.history() + '\t' + ComplexToText(s.Memory) + '\t' +
                   ComplexToText(s.Accumulator) + '\t' + s.PendingOp + '\t' + s.LastKey + '\t' +
                   (s.EntryPart == Part::Im ? "Im" : "Re") + (s.RePointSet ? " ." : "") +
                   (s.ImPointSet ? " .i" : "") + (s.ErrorShown ? " error" : "");
    return result;
}

TEST(Undo, TakesBackTheLastKeyWhateverItWas)
{
    // clang-format off
    const struct {
        const char *keys;
        const char *entry;
        const char *history;
    } cases[] = {
        {"Undo", "0", ""},
        {"Redo", "0", ""},
        {"3 Undo", "0", ""},
        {"3 + 4 x Undo", "4", "3 + "},
        {"3 + 4 x Undo 5 =", "48", ""},   // back in the entry 4: 3 + 45
        {"3 + 4 x 5 CA Undo", "5", "3 + 4 x "},
        {"3 + 4 x 5 CA Undo =", "35", ""},
        {"1 2 CE Undo 3", "123", ""},
        {"3 +i 4 <- Undo 5", "3+45i", ""},
        {"5 MS MC Undo MR", "5", ""},
        {"5 MS 2 M+ Undo MR", "5", ""},
        {"7 MS Undo MR", "0", ""},
        {"6 : 0 = Undo", "0", "6 : "},
        {"6 : 0 = Undo 2 =", "3", ""},
        {"entry:2+3i a2 Undo", "2+3i", ""},
        {"entry:3+4i sqrt Undo", "3+4i", ""},
        {"entry:3+4i abs Undo", "3+4i", ""},
        {"1 +/- arg Undo", "-1", ""},
        {"1 +/- arg Undo Redo", "180", ""},
        {"entry:3+4i sqrt 5 Undo Undo Redo", "2+i", ""},
        {"3 Undo Undo Undo", "0", ""},   // past the start: nothing more happens
        {"3 + 4 Undo Undo Redo Redo", "4", "3 + "},
        {"3 + 4 Undo Redo Redo", "4", "3 + "},
        {"1 2 Undo 5 Redo", "15", ""},   // a new key clears the redo
        {"3 x Undo entry:7 Redo 2 =", "72", ""},   // typing is a step: it forgets the redo
        {"3 x Undo 7 Redo", "37", ""},
        {"3 + history:abc 4 Undo", "3", "abc"},    // typed before the key: back as typed
        {"3 + history:abc 4 Undo Undo", "3", "3 + "},  // then the typing
        {"3 + history:abc 4 Undo Undo Undo", "3", ""},
        {"1 2 entry:99 Undo", "12", ""},
        {"1 2 entry:5\xc3\xa9 3 Undo Undo", "12", ""},
        {"1 + 2 + 3 = Undo Undo", "3", "1 + 2 + "},
    };
    // clang-format on
    for (const auto &c : cases) {
        KeySequence calc;
        calc.press(c.keys);
        EXPECT_EQ(calc.display.Entry(), c.entry) << c.keys;
        EXPECT_EQ(calc.display.History(), c.history) << c.keys;
    }
}

TEST(Undo, AfterAnErrorRestoresWhatTheKeyHadChangedAndRedoFailsAgain)
{
    KeySequence calc;
    calc.press("CA entry:1e200 x 1");
    EXPECT_THROW(calc.press("entry:1e200 +"), FloatingPointError);
    const std::string history = "1e200 x ";
    calc.press("Undo");
    EXPECT_EQ(calc.display.Entry(), "1e200");  // as typed
    EXPECT_EQ(calc.display.History(), history);
    EXPECT_EQ(calc.state().PendingOp, "x");
    EXPECT_EQ(calc.state().LastKey, "");
    EXPECT_THROW(calc.press("Redo"), FloatingPointError);
    EXPECT_EQ(calc.state().PendingOp, "+");
    calc.press("Undo");
    EXPECT_EQ(calc.display.Entry(), "1e200");
    EXPECT_EQ(calc.state().PendingOp, "x");
}

TEST(Undo, SaysWhetherThereIsSomethingToUndoOrRedo)
{
    KeySequence calc;
    EXPECT_FALSE(calc.calculator.CanUndo());
    EXPECT_FALSE(calc.calculator.CanRedo());
    calc.press("3");
    EXPECT_TRUE(calc.calculator.CanUndo());
    calc.press("Undo");
    EXPECT_FALSE(calc.calculator.CanUndo());
    EXPECT_TRUE(calc.calculator.CanRedo());
    calc.press("entry:5 Redo");  // typing is a step of its own: nothing to redo after it
    EXPECT_EQ(calc.display.Entry(), "5");
    EXPECT_FALSE(calc.calculator.CanRedo());
    EXPECT_TRUE(calc.calculator.CanUndo());
}

TEST(Undo, ReachesBackAThousandKeys)
{
    KeySequence calc;
    calc.press("5 MS CA");
    for (std::size_t i = 0; i < UndoHistory::kDepth - 3; ++i)
        calc.press(i % 2 ? "M+" : "2");
    for (std::size_t i = 0; i < UndoHistory::kDepth - 3; ++i)
        calc.press("Undo");
    EXPECT_EQ(calc.state().Memory, (Complex{5, 0}));
    calc.press("Undo Undo Undo");
    EXPECT_EQ(calc.state().Memory, (Complex{0, 0}));
    EXPECT_EQ(calc.display.Entry(), "0");
}

// Random scripts of keys and typed texts, each ending in a key: undo gives the state without
// the last key, and redo the script's own last line.
TEST(Undo, UndoIsTheScriptWithoutItsLastKeyAndRedoTheScript)
{
    std::mt19937 random(20261222);
    const char *const typed[] = {"entry:2+3i", "entry:1e200", "entry:+1e-200i",
                                 "entry:abc",  "history:x",   "entry:-i"};
    std::uniform_int_distribution<std::size_t> anyKey(0, kKeyCount - 1);
    std::uniform_int_distribution<std::size_t> anyText(0, std::size(typed) - 1);
    std::uniform_int_distribution<int> length(1, 30);
    std::uniform_int_distribution<int> percent(0, 99);
    for (int run = 0; run < 3000; ++run) {
        std::string script;
        const int keys = length(random);
        for (int i = 0; i < keys; ++i) {
            if (percent(random) < 8)
                script += std::string(typed[anyText(random)]) + ' ';
            script += std::string(kKeys[anyKey(random)].name) + ' ';
        }
        const std::size_t lastKey = script.rfind(' ', script.size() - 2);
        const std::string withoutLastKey =
            lastKey == std::string::npos ? "" : script.substr(0, lastKey + 1);
        // Where the script without its last key ends in an error, its lines are the same
        // and only the line printed differs. Where it ends in typed text, the calculator
        // takes it at the next step: Undo Redo is one that changes nothing.
        const std::string takeTheTyping = withoutLastKey.empty() ? "" : "Undo Redo";
        // A key refused on a text that is no number takes no step: Undo takes back the one
        // before it.
        if (runScript(script).lastLine.starts_with("refused")) {
            ASSERT_EQ(runScript(script + "Undo").lines, runScript(withoutLastKey + "Undo").lines)
                << script;
            continue;
        }
        ASSERT_EQ(runScript(script + "Undo").lines, runScript(withoutLastKey + takeTheTyping).lines)
            << script;
        ASSERT_EQ(runScript(script + "Undo Redo").lastLine, runScript(script).lastLine) << script;
        // A display that counts its typing gives the same, without comparing the lines.
        ASSERT_EQ(runScript(script + "Undo Undo Redo", MemoryDisplay::Typing::Counted).lines,
                  runScript(script + "Undo Undo Redo").lines)
            << script;
    }
}

}  // namespace

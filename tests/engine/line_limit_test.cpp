// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/line_limit.h"
#include "engine/undo_history.h"
#include "key_sequence.h"

namespace {

const std::string kFullEntry(kLineLimit, '1');

TEST(LineLimit, TypedTextIsCutAtTheLimitOutsideAUtf8Sequence)
{
    EXPECT_EQ(FitToLine("2+3i"), "2+3i");
    EXPECT_EQ(FitToLine(kFullEntry), kFullEntry);
    EXPECT_EQ(FitToLine(kFullEntry + "2"), kFullEntry);
    const std::string beforeE(kLineLimit - 1, '1');
    EXPECT_EQ(FitToLine(beforeE + "\xc3\xa9"), beforeE);  // é would end past the limit
    EXPECT_EQ(FitToLine(beforeE + "\xc3\xa9" + "5").size(), kLineLimit - 1);
}

TEST(LineLimit, AKeyThatWouldOverfillTheEntryIsRefusedAndChangesNothing)
{
    for (const char *key : {".", "+/-", "+i", "-i"}) {
        KeySequence calc;
        calc.press("5 MS 2 + 4");
        calc.display.TypeEntry(kFullEntry);
        calc.press("<- Undo");  // leaves something to redo, which the refused key keeps
        const CalculatorState before = calc.state();
        EXPECT_THROW(calc.press(key), EntryLineFull) << key;
        EXPECT_TRUE(calc.display.Entry() == kFullEntry) << key;
        EXPECT_EQ(calc.display.History(), "2 + ") << key;
        EXPECT_EQ(calc.state().LastKey, before.LastKey) << key;
        EXPECT_EQ(calc.state().EntryPart, before.EntryPart) << key;
        EXPECT_EQ(calc.state().RePointSet, before.RePointSet) << key;
        EXPECT_TRUE(calc.calculator.CanRedo()) << key;
        calc.press("Undo");  // takes back the typing, not the refused key
        EXPECT_EQ(calc.display.Entry(), "4") << key;
        calc.press("Undo");
        EXPECT_EQ(calc.display.Entry(), "2") << key;
        EXPECT_EQ(calc.display.History(), "2 + ") << key;
        EXPECT_EQ(calc.state().Memory, (Complex{5, 0})) << key;
    }
}

// A text this long reads as 0, so a digit replaces its last one, as it replaces the 0 of an
// empty entry; after a point it is appended.
TEST(LineLimit, AKeyThatFillsTheEntryToTheLimitIsTaken)
{
    KeySequence calc;
    const std::string almostFull(kLineLimit - 2, '1');
    calc.display.TypeEntry(almostFull);
    calc.press(". 7");
    EXPECT_EQ(calc.display.Entry().size(), kLineLimit);
    EXPECT_THROW(calc.press("8"), EntryLineFull);
    calc.press("<- 8");  // shorter again, so the next digit fits
    EXPECT_EQ(calc.display.Entry().size(), kLineLimit);
    EXPECT_TRUE(calc.display.Entry().ends_with(".8"));
    calc.press("Undo Undo Undo Undo");
    EXPECT_TRUE(calc.display.Entry() == almostFull);
}

TEST(LineLimit, AnEntryTypedPastTheLimitCanStillShrink)
{
    KeySequence calc;
    calc.display.TypeEntry(kFullEntry + "23");
    calc.press("<-");
    EXPECT_TRUE(calc.display.Entry() == kFullEntry + "2");
    EXPECT_THROW(calc.press("+/-"), EntryLineFull);
}

// A chain goes on past the limit: the history keeps its newest part behind a mark, and undo
// brings the whole line back.
TEST(LineLimit, ALongChainDropsTheOldestPartOfTheHistory)
{
    KeySequence calc(MemoryDisplay::Typing::Counted);
    const std::size_t terms = kLineLimit / 4;  // "1 + " each: the line is full
    for (std::size_t i = 0; i < terms; ++i)
        calc.press("1 +");
    EXPECT_EQ(calc.history().size(), kLineLimit);
    calc.press("1 x");
    const std::string &history = calc.history();
    EXPECT_TRUE(history.starts_with("... 1 + 1 + ")) << history.substr(0, 20);
    EXPECT_TRUE(history.ends_with("1 + 1 x "));
    EXPECT_LE(history.size(), kLineLimit / 2 + kDroppedHistoryMark.size());
    EXPECT_EQ(calc.entry(), std::to_string(terms + 1));
    calc.press("2 =");
    EXPECT_EQ(calc.entry(), std::to_string(2 * (terms + 1)));
    calc.press("Undo Undo Undo");
    EXPECT_EQ(calc.history().size(), kLineLimit);
    EXPECT_TRUE(calc.history().starts_with("1 + 1 + "));
}

// Keys that each take away a full line, typed differently each time: undo keeps as many as
// fit in its text budget, each typing a step of its own.
TEST(UndoMemory, IsBoundedInBytes)
{
    KeySequence calc(MemoryDisplay::Typing::Counted);
    const std::size_t fullLines = UndoHistory::kTextBytes / kLineLimit;
    for (std::size_t i = 0; i < 2 * fullLines; ++i) {
        calc.display.TypeEntry(std::string(kLineLimit, i % 2 ? '1' : '2'));
        calc.press("CE");
        ASSERT_LE(calc.calculator.UndoTextBytes(), UndoHistory::kTextBytes);
    }
    std::size_t undone = 0;
    while (calc.calculator.Undo())
        ++undone;
    EXPECT_GE(undone, fullLines);  // a typing and a CE each
    EXPECT_LE(undone, 2 * (fullLines + 1));
}

// Undoing typed text keeps it for redo, which counts in the same budget.
TEST(UndoMemory, CountsWhatRedoKeeps)
{
    KeySequence calc(MemoryDisplay::Typing::Counted);
    for (std::size_t i = 0; i < UndoHistory::kDepth / 2; ++i) {
        calc.display.TypeEntry(std::string(kLineLimit, i % 2 ? '1' : '2'));
        calc.press("CE");
    }
    while (calc.calculator.Undo())
        ASSERT_LE(calc.calculator.UndoTextBytes(), UndoHistory::kTextBytes);
    std::size_t redone = 0;
    while (calc.calculator.Redo())
        ++redone;
    EXPECT_GE(redone, UndoHistory::kTextBytes / kLineLimit / 2);
    EXPECT_LE(calc.calculator.UndoTextBytes(), UndoHistory::kTextBytes);
}

// A record counts as the memory its texts hold, not as their length: a text put after a long
// one in the same string keeps the long one's buffer.
TEST(UndoMemory, CountsTheBuffersOfItsTextsNotTheirLength)
{
    UndoHistory undo;
    const auto recordAShortTextInALongBuffer = [&undo] {
        std::string removed(kLineLimit, '1');
        removed = "a short text after a long one";
        ASSERT_GE(removed.capacity(), kLineLimit);
        undo.Done({Key::CE, {}, {0, std::move(removed)}, {}, {}});
    };
    recordAShortTextInALongBuffer();
    EXPECT_GT(undo.TextBytes(), kLineLimit);
    const std::size_t fit = UndoHistory::kTextBytes / kLineLimit;
    for (std::size_t i = 0; i < 2 * fit; ++i)
        recordAShortTextInALongBuffer();
    std::size_t kept = 0;
    while (undo.TakeBack())
        ++kept;
    EXPECT_LE(kept, fit);
}

}  // namespace

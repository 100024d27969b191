// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window does for a key beside what the engine does, on the offscreen platform:
// 1 and + in the calculator and the history line on a chain of 40 numbers against one of 1,
// and the history line on 4000 against 1, timed in turns; the history line's shortened chain on
// chains of 1000 and 10,000 numbers against a short one of 10 (a chain of 1 fits the line and shows
// as it is), and a² with the tape window open on 10,000 lines against 10, apart and in turns.
// Prints the ratios at the end; a long chain or a full tape should cost a key nothing more.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>

#include <cstdio>
#include <string>

#include "bench/median_ratios.h"
#include "engine/calculator.h"
#include "engine/line_limit.h"
#include "engine/memory_display.h"
#include "ui/calculator/calculator.h"
#include "ui/calculator/history_line.h"
#include "ui/tape/tape_window.h"
#include "ui/words/readable_number.h"

namespace {

std::string chainOf(int numbers)
{
    std::string chain;
    for (int i = 0; i < numbers; ++i)
        chain += std::to_string(101 + i) + ".5 + ";
    return chain;
}

// The history line's answer for a line 60 characters wide, as its binary search asks it.
void shortenedChain(benchmark::State &state, int numbers)
{
    const std::string chain = chainOf(numbers);
    for (auto _ : state) {
        for (const qsizetype characters : {60, 30, 45, 52, 56, 58, 59})
            benchmark::DoNotOptimize(ShortenedChain(chain, characters));
    }
}

// The history line on the screen, 459 pixels wide and as long as in the window, as a + on a
// chain of that many numbers leaves it: its new text, and a paint.
class HistoryLineOnAChain {
public:
    explicit HistoryLineOnAChain(int numbers)
        : line_(new HistoryLine(&window_)), chain_(QString::fromStdString(chainOf(numbers))),
          longer_(chain_ + QStringLiteral("1 + "))
    {
        window_.resize(500, 60);
        line_->setGeometry(16, 16, 459, 28);
        line_->setMaxLength(static_cast<int>(kLineLimit + 1));  // as the window's lines
        window_.show();
    }

    void plus()
    {
        line_->setText((odd_ = !odd_) ? longer_ : chain_);
        line_->repaint();
    }

private:
    QWidget window_;
    HistoryLine *line_;
    QString chain_;
    QString longer_;
    bool odd_ = false;
};

void historyLineInTurns(benchmark::State &state, int numbers)
{
    HistoryLineOnAChain longChain(numbers);
    HistoryLineOnAChain shortChain(1);
    MeasureInTurns(
        state, [&] { longChain.plus(); }, [&] { shortChain.plus(); });
}

void BM_HistoryLineOnAChainOf40(benchmark::State &state) { historyLineInTurns(state, 40); }
void BM_HistoryLineOnAChainOf4000(benchmark::State &state) { historyLineInTurns(state, 4000); }

// 1 and + clicked in a calculator window on a chain of that many numbers, painted; between
// rounds the chain is set back to that length every ten keys, so that it stays between that
// many numbers and ten more.
class CalculatorOnAChain {
public:
    explicit CalculatorOnAChain(int numbers)
        : window_([](const std::exception &) {}, MakeTapeWindow), numbers_(numbers),
          one_(window_.findChild<QPushButton *>(QStringLiteral("bt1"))),
          plus_(window_.findChild<QPushButton *>(QStringLiteral("btPlus"))),
          clearAll_(window_.findChild<QPushButton *>(QStringLiteral("btCA")))
    {
        window_.show();
        startTheChain();
    }

    void onePlus()
    {
        one_->click();
        plus_->click();
        window_.repaint();
        ++pressed_;
    }

    void setBack()
    {
        if (pressed_ < 10)
            return;
        startTheChain();
    }

private:
    void startTheChain()
    {
        clearAll_->click();
        for (int i = 0; i < numbers_; ++i) {
            one_->click();
            plus_->click();
        }
        window_.repaint();
        pressed_ = 0;
    }

    TfCalculator window_;
    int numbers_;
    QPushButton *one_;
    QPushButton *plus_;
    QPushButton *clearAll_;
    int pressed_ = 0;
};

void BM_WindowKeysOnAChainOf40(benchmark::State &state)
{
    CalculatorOnAChain longChain(40);
    CalculatorOnAChain shortChain(1);
    MeasureInTurns(
        state, [&] { longChain.onePlus(); }, [&] { shortChain.onePlus(); },
        [&] {
            longChain.setBack();
            shortChain.setBack();
        });
}

void BM_HistoryOfAChainOf1(benchmark::State &state) { shortenedChain(state, 1); }
void BM_HistoryOfAChainOf10(benchmark::State &state) { shortenedChain(state, 10); }
void BM_HistoryOfAChainOf1000(benchmark::State &state) { shortenedChain(state, 1000); }
void BM_HistoryOfAChainOf10000(benchmark::State &state) { shortenedChain(state, 10'000); }

// A calculator whose tape window is open, with that many lines on the tape.
class CalculatorWithATape {
public:
    explicit CalculatorWithATape(int lines)
        : calculator_(display_), window_(
                                     calculator_.GetTape(), [this] { calculator_.ClearTape(); },
                                     [this] { return calculator_.BringBackTheTape(); }),
          lines_(lines)
    {
        calculator_.Init();
        fill();
        window_.show();
        QApplication::processEvents();
    }

    // a²: the key, the window catching up and laying itself out and painting as the event
    // loop would.
    void square()
    {
        display_.TypeEntry("3.25+4.5i");
        calculator_.Press(Key::Square);
        window_.refresh();
        QApplication::processEvents();
    }

    // A short tape set back to its length once it has ten lines more; a full one stays full,
    // its oldest lines dropped.
    void setBack()
    {
        if (calculator_.GetTape().Size() < static_cast<std::size_t>(lines_) + 10)
            return;
        calculator_.ClearTape();
        fill();
        window_.refresh();
        QApplication::processEvents();
    }

private:
    void fill()
    {
        for (int i = 0; i < lines_; ++i) {
            display_.TypeEntry("3.25+4.5i");
            calculator_.Press(Key::Square);
        }
    }

    MemoryDisplay display_;
    Calculator calculator_;
    TapeWindow window_;
    int lines_;
};

void squareWithTheTapeOpen(benchmark::State &state, int lines)
{
    CalculatorWithATape calculator(lines);
    for (auto _ : state)
        calculator.square();
}

void BM_SquareWithATapeOf10(benchmark::State &state) { squareWithTheTapeOpen(state, 10); }
void BM_SquareWithATapeOf10000(benchmark::State &state) { squareWithTheTapeOpen(state, 10'000); }

// The tape window's part of a², a line added at the end of 10,000 against one of 10.
void BM_TapeAppendAt10000(benchmark::State &state)
{
    CalculatorWithATape full(10'000);
    CalculatorWithATape shortTape(10);
    MeasureInTurns(
        state, [&] { full.square(); }, [&] { shortTape.square(); },
        [&] {
            full.setBack();
            shortTape.setBack();
        });
}

AMBREL_BENCHMARK_IN_TURNS(BM_HistoryLineOnAChainOf40);
AMBREL_BENCHMARK_IN_TURNS(BM_HistoryLineOnAChainOf4000);
AMBREL_BENCHMARK_IN_TURNS(BM_WindowKeysOnAChainOf40);
AMBREL_BENCHMARK(BM_HistoryOfAChainOf1);
AMBREL_BENCHMARK(BM_HistoryOfAChainOf10);
AMBREL_BENCHMARK(BM_HistoryOfAChainOf1000);
AMBREL_BENCHMARK(BM_HistoryOfAChainOf10000);
AMBREL_BENCHMARK(BM_SquareWithATapeOf10);
AMBREL_BENCHMARK(BM_SquareWithATapeOf10000);
AMBREL_BENCHMARK_IN_TURNS(BM_TapeAppendAt10000);

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nRatios of medians:\n");
    printRatioInTurns(reporter, "1 + in the window on 40 numbers / on 1",
                      "BM_WindowKeysOnAChainOf40", 1.1);
    printRatioInTurns(reporter, "history line after + on 40 numbers / on 1",
                      "BM_HistoryLineOnAChainOf40", 1.1);
    printRatioInTurns(reporter, "history line after + on 4000 numbers / on 1",
                      "BM_HistoryLineOnAChainOf4000", 1.1);
    printRatio(reporter, "history of a chain of 1000 numbers / of 10", "BM_HistoryOfAChainOf1000",
               "BM_HistoryOfAChainOf10", 1.5);
    printRatio(reporter, "history of a chain of 10000 numbers / of 10", "BM_HistoryOfAChainOf10000",
               "BM_HistoryOfAChainOf10", 1.5);
    printRatio(reporter, "a2 with a 10000-line tape open / 10 lines", "BM_SquareWithATapeOf10000",
               "BM_SquareWithATapeOf10", 1.1);
    printRatioInTurns(reporter, "a2 with the tape at 10000 lines / 10, in turns",
                      "BM_TapeAppendAt10000", 1.2);
    benchmark::Shutdown();
    return 0;
}

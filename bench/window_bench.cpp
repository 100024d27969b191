// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window does for a key beside what the engine does, on the offscreen platform:
// the history line's shortened chain on chains of 1000 and 10,000 numbers against a short
// one of 10 (a chain of 1 fits the line and shows as it is), and a² with the tape window
// open on 10,000 lines against 10. Prints the ratios of the medians at the end; a long chain
// or a full tape should cost a key nothing more.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>

#include <cstdio>
#include <string>

#include "bench/median_ratios.h"
#include "engine/calculator.h"
#include "engine/memory_display.h"
#include "ui/calculator/calculator.h"
#include "ui/calculator/history_line.h"
#include "ui/calculator/readable_number.h"
#include "ui/tape/tape_window.h"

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

// The history line on the screen, 459 pixels wide as in the window, as a + on a chain of
// that many numbers leaves it: its new text, and a paint.
void historyLine(benchmark::State &state, int numbers)
{
    QWidget window;
    window.resize(500, 60);
    auto *line = new HistoryLine(&window);
    line->setGeometry(16, 16, 459, 28);
    window.show();
    const QString chain = QString::fromStdString(chainOf(numbers));
    const QString longer = chain + QStringLiteral("1 + ");
    bool odd = false;
    for (auto _ : state) {
        line->setText((odd = !odd) ? longer : chain);
        line->repaint();
    }
}

void BM_HistoryLineOnAChainOf1(benchmark::State &state) { historyLine(state, 1); }
void BM_HistoryLineOnAChainOf40(benchmark::State &state) { historyLine(state, 40); }

// 1 and + clicked in the calculator window on a chain of that many numbers, painted.
void windowKeys(benchmark::State &state, int numbers)
{
    TfCalculator window([](const std::exception &) {});
    window.show();
    auto *one = window.findChild<QPushButton *>(QStringLiteral("bt1"));
    auto *plus = window.findChild<QPushButton *>(QStringLiteral("btPlus"));
    auto *clearAll = window.findChild<QPushButton *>(QStringLiteral("btCA"));
    const auto startTheChain = [&] {
        clearAll->click();
        for (int i = 0; i < numbers; ++i) {
            one->click();
            plus->click();
        }
        window.repaint();
    };
    int pressed = 0;
    startTheChain();
    for (auto _ : state) {
        one->click();
        plus->click();
        window.repaint();
        if (++pressed % 10 == 0) {  // the chain stays between that many numbers and ten more
            state.PauseTiming();
            startTheChain();
            state.ResumeTiming();
        }
    }
}

void BM_WindowKeysOnAChainOf1(benchmark::State &state) { windowKeys(state, 1); }
void BM_WindowKeysOnAChainOf40(benchmark::State &state) { windowKeys(state, 40); }

void BM_HistoryOfAChainOf1(benchmark::State &state) { shortenedChain(state, 1); }
void BM_HistoryOfAChainOf10(benchmark::State &state) { shortenedChain(state, 10); }
void BM_HistoryOfAChainOf1000(benchmark::State &state) { shortenedChain(state, 1000); }
void BM_HistoryOfAChainOf10000(benchmark::State &state) { shortenedChain(state, 10'000); }

// a² on a calculator whose tape window is open, with that many lines on the tape: the key,
// the window catching up and laying itself out and painting as the event loop would.
void squareWithTheTapeOpen(benchmark::State &state, int lines)
{
    MemoryDisplay display;
    Calculator calculator(display);
    calculator.Init();
    for (int i = 0; i < lines; ++i) {
        display.TypeEntry("3.25+4.5i");
        calculator.Press(Key::Square);
    }
    TapeWindow window(calculator.GetTape(), [&calculator] { calculator.ClearTape(); });
    window.show();
    QApplication::processEvents();
    for (auto _ : state) {
        display.TypeEntry("3.25+4.5i");
        calculator.Press(Key::Square);
        window.refresh();
        QApplication::processEvents();
    }
}

void BM_SquareWithATapeOf10(benchmark::State &state) { squareWithTheTapeOpen(state, 10); }
void BM_SquareWithATapeOf10000(benchmark::State &state) { squareWithTheTapeOpen(state, 10'000); }

AMBREL_BENCHMARK(BM_HistoryLineOnAChainOf1);
AMBREL_BENCHMARK(BM_HistoryLineOnAChainOf40);
AMBREL_BENCHMARK(BM_WindowKeysOnAChainOf1);
AMBREL_BENCHMARK(BM_WindowKeysOnAChainOf40);
AMBREL_BENCHMARK(BM_HistoryOfAChainOf1);
AMBREL_BENCHMARK(BM_HistoryOfAChainOf10);
AMBREL_BENCHMARK(BM_HistoryOfAChainOf1000);
AMBREL_BENCHMARK(BM_HistoryOfAChainOf10000);
AMBREL_BENCHMARK(BM_SquareWithATapeOf10);
AMBREL_BENCHMARK(BM_SquareWithATapeOf10000);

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
    printRatio(reporter, "1 + in the window on 40 numbers / on 1", "BM_WindowKeysOnAChainOf40",
               "BM_WindowKeysOnAChainOf1", 1.1);
    printRatio(reporter, "history line after + on 40 numbers / on 1", "BM_HistoryLineOnAChainOf40",
               "BM_HistoryLineOnAChainOf1", 1.1);
    printRatio(reporter, "history of a chain of 1000 numbers / of 10", "BM_HistoryOfAChainOf1000",
               "BM_HistoryOfAChainOf10", 1.5);
    printRatio(reporter, "history of a chain of 10000 numbers / of 10", "BM_HistoryOfAChainOf10000",
               "BM_HistoryOfAChainOf10", 1.5);
    printRatio(reporter, "a2 with a 10000-line tape open / 10 lines", "BM_SquareWithATapeOf10000",
               "BM_SquareWithATapeOf10", 1.1);
    benchmark::Shutdown();
    return 0;
}

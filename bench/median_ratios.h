// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the benchmark programs share: each benchmark repeated for a median, the medians
// kept, and a measured median printed as a ratio to its baseline's; and two things timed in
// turns, for a ratio that a busy machine leaves alone.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#define AMBREL_BENCHMARK(name)                                                                     \
    BENCHMARK(name)->Repetitions(9)->ReportAggregatesOnly(true)->DisplayAggregatesOnly(true)

// A benchmark that calls MeasureInTurns, 5000 rounds in each of its repetitions.
#define AMBREL_BENCHMARK_IN_TURNS(name) AMBREL_BENCHMARK(name)->Iterations(5000)->UseManualTime()

// Keeps the median time of each benchmark for the ratios, and for those timed in turns the
// median of their ratios.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median")
                continue;
            medians[run.run_name.function_name] = run.GetAdjustedRealTime();
            if (const auto ratio = run.counters.find("ratio"); ratio != run.counters.end())
                ratios[run.run_name.function_name] = ratio->second;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> medians;
    std::map<std::string, double> ratios;
};

inline void printRatioRow(const char *what, double ratio, double limit)
{
    std::printf("%-44s %5.2fx  (limit %.2fx)%s\n", what, ratio, limit,
                ratio > limit ? "  OVER" : "");
}

inline void printRatio(const MedianReporter &reporter, const char *what,
                       const std::string &measured, const std::string &baseline, double limit)
{
    const auto m = reporter.medians.find(measured);
    const auto b = reporter.medians.find(baseline);
    if (m == reporter.medians.end() || b == reporter.medians.end())
        return;
    printRatioRow(what, m->second / b->second, limit);
}

// The ratio of a benchmark that called MeasureInTurns.
inline void printRatioInTurns(const MedianReporter &reporter, const char *what,
                              const std::string &benchmark, double limit)
{
    if (const auto ratio = reporter.ratios.find(benchmark); ratio != reporter.ratios.end())
        printRatioRow(what, ratio->second, limit);
}

// Times `measured` against `baseline` in turns, a batch of calls of each in every round
// (about 10 us of the baseline), the one that goes first changing each round: whatever else
// the machine does then falls on both alike, which medians taken at different times cannot
// promise, and a round that an interruption hit is an outlier the median leaves out. The
// run's time is the measured one's per call; its counter "ratio" is the median of its
// rounds' ratios, and "baseline_ns" the baseline's time per call. `betweenRounds` runs
// after each round, untimed: it sets back what the calls change, such as a chain that would
// grow with every key.
template <typename Measured, typename Baseline, typename BetweenRounds>
void MeasureInTurns(benchmark::State &state, Measured measured, Baseline baseline,
                    BetweenRounds betweenRounds)
{
    using Clock = std::chrono::steady_clock;
    int calls = 1;
    const auto timeBatch = [&calls](auto &f) {
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < calls; ++i)
            f();
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    // Warming up, caches and branch predictors included, while finding the batch's size.
    while (timeBatch(baseline) < 10e-6 && calls < (1 << 20)) {
        calls *= 2;
        betweenRounds();
    }
    for (int i = 0; i < 20; ++i) {
        timeBatch(measured);
        timeBatch(baseline);
        betweenRounds();
    }
    std::vector<double> ratios;
    ratios.reserve(static_cast<std::size_t>(state.max_iterations));
    double baselineTime = 0;
    bool measuredFirst = true;
    for (auto _ : state) {
        const double first = measuredFirst ? timeBatch(measured) : timeBatch(baseline);
        const double second = measuredFirst ? timeBatch(baseline) : timeBatch(measured);
        const double measuredTime = measuredFirst ? first : second;
        const double baseTime = measuredFirst ? second : first;
        measuredFirst = !measuredFirst;
        ratios.push_back(measuredTime / baseTime);
        baselineTime += baseTime;
        state.SetIterationTime(measuredTime / calls);
        betweenRounds();
    }
    if (ratios.empty())
        return;
    const auto middle = ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 2);
    std::nth_element(ratios.begin(), middle, ratios.end());
    state.counters["ratio"] = *middle;
    state.counters["baseline_ns"] =
        baselineTime / static_cast<double>(calls) / static_cast<double>(ratios.size()) * 1e9;
}

template <typename Measured, typename Baseline>
void MeasureInTurns(benchmark::State &state, Measured measured, Baseline baseline)
{
    MeasureInTurns(state, measured, baseline, [] {});
}

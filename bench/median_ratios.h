// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the benchmark programs share: each benchmark repeated for a median, the medians
// kept, and a measured median printed as a ratio to its baseline's.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#define AMBREL_BENCHMARK(name)                                                                     \
    BENCHMARK(name)->Repetitions(9)->ReportAggregatesOnly(true)->DisplayAggregatesOnly(true)

// Keeps the median time of each benchmark for the ratios.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> medians;
};

inline void printRatio(const MedianReporter &reporter, const char *what,
                       const std::string &measured, const std::string &baseline, double limit)
{
    const auto m = reporter.medians.find(measured);
    const auto b = reporter.medians.find(baseline);
    if (m == reporter.medians.end() || b == reporter.medians.end())
        return;
    const double ratio = m->second / b->second;
    std::printf("%-44s %5.2fx  (limit %.2fx)%s\n", what, ratio, limit,
                ratio > limit ? "  OVER" : "");
}

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Speed of the engine's text conversions and key presses, each next to a baseline measured
// in the same run: std::to_chars and std::from_chars for the conversions, the conversions a
// key performs for the key. Prints the ratios of the medians at the end. The conversions are
// held to baselines that do the same work: both parts of the same complex values, into a
// std::string, and from the same complex texts. The real-part-only baselines beside them show
// what one part costs; they get no ratio, as they do half the work.

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "bench/median_ratios.h"
#include "engine/calculator.h"
#include "engine/calculator_engine.h"
#include "engine/memory_display.h"
#include "engine/number_text.h"
#include "engine/tape.h"
#include "engine/undo_history.h"

namespace {

// The barrier for a line of the display, which the calculator wrote: its characters, through
// their pointer and the barrier's memory clobber. Google Benchmark 1.9 deprecates the barrier
// on a const reference, and 1.7 has no other for one.
void KeepLine(const std::string &line) { benchmark::DoNotOptimize(line.data()); }

// Integers, short decimals, 1/3-like quotients, random doubles from 1e-8 to 1e20, and
// complex pairs of these.
std::vector<Complex> calculatorValues()
{
    std::mt19937_64 random(1);
    std::uniform_real_distribution<double> exponent(-8, 20);
    std::uniform_int_distribution<int> integer(-5000, 5000);
    std::vector<Complex> values;
    for (int i = 0; values.size() < 1000; ++i) {
        const double n = integer(random);
        const double r = std::pow(10.0, exponent(random));
        switch (i % 5) {
        case 0: values.push_back({n, 0}); break;
        case 1: values.push_back({n / 100, 0}); break;
        case 2: values.push_back({n / 3, 0}); break;
        case 3: values.push_back({i % 2 ? r : -r, 0}); break;
        default: values.push_back({n / 7, r}); break;
        }
    }
    return values;
}

const std::vector<Complex> kValues = calculatorValues();

std::vector<std::string> shownTexts(bool realPartsOnly)
{
    std::vector<std::string> texts;
    for (const Complex &z : kValues)
        texts.push_back(ComplexToText(realPartsOnly ? Complex{z.re, 0} : z));
    return texts;
}

void BM_ComplexToText(benchmark::State &state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComplexToText(kValues[i]));
        i = (i + 1) % kValues.size();
    }
}

void BM_ToCharsFixed7(benchmark::State &state)
{
    char buffer[400];
    std::size_t i = 0;
    for (auto _ : state) {
        auto result = std::to_chars(buffer, buffer + sizeof buffer, kValues[i].re,
                                    std::chars_format::fixed, 7);
        benchmark::DoNotOptimize(result);
        benchmark::ClobberMemory();
        i = (i + 1) % kValues.size();
    }
}

void BM_ToCharsBothParts(benchmark::State &state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        char buffer[800];
        const Complex z = kValues[i];
        char *end = std::to_chars(buffer, buffer + 400, z.re, std::chars_format::fixed, 7).ptr;
        end = std::to_chars(end, buffer + sizeof buffer, z.im, std::chars_format::fixed, 7).ptr;
        benchmark::DoNotOptimize(std::string(buffer, end));
        i = (i + 1) % kValues.size();
    }
}

void BM_TextToComplex(benchmark::State &state)
{
    const std::vector<std::string> texts = shownTexts(false);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TextToComplex(texts[i]));
        i = (i + 1) % texts.size();
    }
}

void BM_FromChars(benchmark::State &state)
{
    const std::vector<std::string> texts = shownTexts(true);
    std::size_t i = 0;
    for (auto _ : state) {
        double value = 0;
        const std::string &text = texts[i];
        benchmark::DoNotOptimize(std::from_chars(text.data(), text.data() + text.size(), value));
        benchmark::DoNotOptimize(value);
        i = (i + 1) % texts.size();
    }
}

// Reads the real part, then the imaginary part from where the first reading stopped.
void BM_FromCharsBothParts(benchmark::State &state)
{
    const std::vector<std::string> texts = shownTexts(false);
    std::size_t i = 0;
    for (auto _ : state) {
        double re = 0;
        double im = 0;
        const char *const end = texts[i].data() + texts[i].size();
        const char *next = std::from_chars(texts[i].data(), end, re).ptr;
        if (next != end && *next == '+')
            ++next;
        benchmark::DoNotOptimize(std::from_chars(next, end, im));
        benchmark::DoNotOptimize(re);
        benchmark::DoNotOptimize(im);
        i = (i + 1) % texts.size();
    }
}

// Each key press starts from the same state: the display's lines are set back and, where
// the key changes what the next press would do, the engine is reset.
void BM_KeyDigit(benchmark::State &state)
{
    MemoryDisplay display;
    CalculatorEngine engine(display);
    engine.Init();
    for (auto _ : state) {
        display.TypeEntry("12.5");
        engine.Digit('7');
        KeepLine(display.Entry());
    }
}

// A digit in the imaginary part, which finds that part's digits by reading the number text.
void BM_KeyImaginaryDigit(benchmark::State &state)
{
    MemoryDisplay display;
    CalculatorEngine engine(display);
    engine.Init();
    engine.ImPlus();
    for (auto _ : state) {
        display.TypeEntry("3.25+4.5i");
        engine.Digit('7');
        KeepLine(display.Entry());
    }
}

// What the digit key does by the rule: read the entry, ask whether its part reads as zero,
// append the digit. The key answers the question without converting the typed part.
void BM_KeyDigitConversions(benchmark::State &state)
{
    std::string display;
    for (auto _ : state) {
        display = "12.5";
        std::string entry = display;
        if (TextToReal(entry) == 0.0)
            entry.pop_back();
        entry += '7';
        display = entry;
        benchmark::DoNotOptimize(display);
    }
}

void BM_KeyPlus(benchmark::State &state)
{
    MemoryDisplay display;
    CalculatorEngine engine(display);
    for (auto _ : state) {
        display.TypeEntry("3.25+4.5i");
        display.TypeHistory("");
        engine.Init();
        engine.Plus();
        KeepLine(display.History());
    }
}

void BM_KeyPlusConversions(benchmark::State &state)
{
    std::string entry;
    for (auto _ : state) {
        entry = "3.25+4.5i";
        const Complex z = TextToComplex(entry);
        benchmark::DoNotOptimize(ComplexToText(add({0, 0}, z)));
        benchmark::DoNotOptimize(ComplexToText(z));
    }
}

void BM_KeySquare(benchmark::State &state)
{
    MemoryDisplay display;
    CalculatorEngine engine(display);
    engine.Init();
    for (auto _ : state) {
        display.TypeEntry("3.25+4.5i");
        engine.Square();
        KeepLine(display.Entry());
    }
}

// The square root, from correctly rounded steps on the scaled number.
void BM_KeySqrt(benchmark::State &state)
{
    MemoryDisplay display;
    CalculatorEngine engine(display);
    engine.Init();
    for (auto _ : state) {
        display.TypeEntry("3.25+4.5i");
        engine.Sqrt();
        KeepLine(display.Entry());
    }
}

void BM_KeySquareConversions(benchmark::State &state)
{
    std::string entry;
    for (auto _ : state) {
        entry = "3.25+4.5i";
        benchmark::DoNotOptimize(ComplexToText(square(TextToComplex(entry))));
    }
}

// 1 and + pressed on a chain of that many numbers before them, through the calculator and
// its undo as ambrel-keys presses them: the time per pair stays the same however long the
// chain (the history line grows by 4 bytes a pair, and drops its oldest half at the limit;
// so does the chain the tape writes from).
void keysOnAChain(benchmark::State &state, int numbers)
{
    MemoryDisplay display;
    Calculator calculator(display);
    calculator.Init();
    for (int i = 0; i < numbers; ++i) {
        calculator.Press(Key::Digit1);
        calculator.Press(Key::Plus);
    }
    for (auto _ : state) {
        calculator.Press(Key::Digit1);
        calculator.Press(Key::Plus);
        benchmark::DoNotOptimize(display.History().size());
    }
}

void BM_KeysOnAShortChain(benchmark::State &state) { keysOnAChain(state, 1); }
void BM_KeysOnAChainOf10(benchmark::State &state) { keysOnAChain(state, 10); }
void BM_KeysOnAChainOf1000(benchmark::State &state) { keysOnAChain(state, 1000); }
void BM_KeysOnAChainOf10000(benchmark::State &state) { keysOnAChain(state, 10'000); }

AMBREL_BENCHMARK(BM_ComplexToText);
AMBREL_BENCHMARK(BM_ToCharsFixed7);
AMBREL_BENCHMARK(BM_ToCharsBothParts);
AMBREL_BENCHMARK(BM_TextToComplex);
AMBREL_BENCHMARK(BM_FromChars);
AMBREL_BENCHMARK(BM_FromCharsBothParts);
AMBREL_BENCHMARK(BM_KeyDigit);
AMBREL_BENCHMARK(BM_KeyImaginaryDigit);
AMBREL_BENCHMARK(BM_KeyDigitConversions);
AMBREL_BENCHMARK(BM_KeyPlus);
AMBREL_BENCHMARK(BM_KeyPlusConversions);
AMBREL_BENCHMARK(BM_KeySquare);
AMBREL_BENCHMARK(BM_KeySqrt);
AMBREL_BENCHMARK(BM_KeySquareConversions);
AMBREL_BENCHMARK(BM_KeysOnAShortChain);
AMBREL_BENCHMARK(BM_KeysOnAChainOf10);
AMBREL_BENCHMARK(BM_KeysOnAChainOf1000);
AMBREL_BENCHMARK(BM_KeysOnAChainOf10000);

}  // namespace

// A key through the calculator, which records its line on the tape, next to the same key
// followed by one more line recorded on a second tape: the difference is what a line costs.
// Both tapes are full, so each line also drops the oldest.
namespace {

void fillTheTape(Calculator &calculator, MemoryDisplay &display)
{
    for (std::size_t i = 0; i < Tape::kLength; ++i) {
        display.TypeEntry("3.25+4.5i");
        calculator.Press(Key::Square);
    }
}

Tape fullTape()
{
    Tape tape;
    for (std::size_t i = 0; i < Tape::kLength; ++i)
        tape.Record(Key::Square, {}, {{3.25, 4.5}, {-9.6875, 29.25}, false, "3.25+4.5i"},
                    std::nullopt);
    return tape;
}

// = on a chain long enough that the tape's copy of it is no short string. Strings, not
// literals: GCC 12 warns wrongly (-Wrestrict) about assigning a one-character literal here.
const std::string kChain = "(3.25+4.5i) x (12.5-0.75i) + ";
const std::string kOperand = "2";

// A calculator whose tape is full, and a second full tape for the one more line.
struct FullTapes {
    MemoryDisplay display;
    Calculator calculator{display};
    Tape second = fullTape();

    FullTapes()
    {
        calculator.Init();
        fillTheTape(calculator, display);
    }
};

template <bool kSecondLine>
void BM_TapeSquare(benchmark::State &state)
{
    FullTapes tapes;
    auto &[display, calculator, second] = tapes;
    for (auto _ : state) {
        display.TypeEntry("3.25+4.5i");
        calculator.Press(Key::Square);
        if (kSecondLine)
            second.Record(Key::Square, {}, {{3.25, 4.5}, {-9.6875, 29.25}, false, "3.25+4.5i"},
                          std::nullopt);
        KeepLine(display.Entry());
    }
}

template <bool kSecondLine>
void BM_TapeResult(benchmark::State &state)
{
    FullTapes tapes;
    auto &[display, calculator, second] = tapes;
    for (auto _ : state) {
        display.TypeEntry("3.25+4.5i");
        calculator.Press(Key::Mult);
        display.TypeEntry("12.5-0.75i");
        calculator.Press(Key::Plus);
        display.TypeEntry(kOperand);
        calculator.Press(Key::Result);
        if (kSecondLine)
            second.Record(Key::Result, kChain, {{2, 0}, {42.625, 53.25}, false, kOperand},
                          std::nullopt);
        KeepLine(display.Entry());
    }
}

void BM_TapeSquareWithTape(benchmark::State &state) { BM_TapeSquare<false>(state); }
void BM_TapeSquareAndALine(benchmark::State &state) { BM_TapeSquare<true>(state); }
void BM_TapeResultWithTape(benchmark::State &state) { BM_TapeResult<false>(state); }
void BM_TapeResultAndALine(benchmark::State &state) { BM_TapeResult<true>(state); }

AMBREL_BENCHMARK(BM_TapeSquareWithTape);
AMBREL_BENCHMARK(BM_TapeSquareAndALine);
AMBREL_BENCHMARK(BM_TapeResultWithTape);
AMBREL_BENCHMARK(BM_TapeResultAndALine);

}  // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nRatios of medians:\n");
    printRatio(reporter, "ComplexToText / to_chars on both parts", "BM_ComplexToText",
               "BM_ToCharsBothParts", 1.6);
    printRatio(reporter, "TextToComplex / from_chars on both parts", "BM_TextToComplex",
               "BM_FromCharsBothParts", 1.6);
    printRatio(reporter, "digit key / its conversions", "BM_KeyDigit", "BM_KeyDigitConversions",
               1.5);
    printRatio(reporter, "+ key / its conversions", "BM_KeyPlus", "BM_KeyPlusConversions", 1.5);
    printRatio(reporter, "a2 key on a complex value / its conversions", "BM_KeySquare",
               "BM_KeySquareConversions", 1.5);
    printRatio(reporter, "a2 key and one more tape line / a2 key", "BM_TapeSquareAndALine",
               "BM_TapeSquareWithTape", 1.05);
    printRatio(reporter, "= key and one more tape line / = key", "BM_TapeResultAndALine",
               "BM_TapeResultWithTape", 1.05);
    printRatio(reporter, "1 + on a chain of 10 numbers / of 1", "BM_KeysOnAChainOf10",
               "BM_KeysOnAShortChain", 1.5);
    printRatio(reporter, "1 + on a chain of 1000 numbers / of 1", "BM_KeysOnAChainOf1000",
               "BM_KeysOnAShortChain", 1.5);
    printRatio(reporter, "1 + on a chain of 10000 numbers / of 1", "BM_KeysOnAChainOf10000",
               "BM_KeysOnAShortChain", 1.5);
    benchmark::Shutdown();
    return 0;
}

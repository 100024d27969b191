// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Speed of the engine's text conversions and key presses, each timed in turns with a baseline
// (median_ratios.h): std::to_chars and std::from_chars for the conversions, the conversions a
// key performs for the key. Prints the ratios at the end. The conversions are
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
#include "engine/number_format.h"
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

// The next of the values, one after the other.
class Values {
public:
    const Complex &next()
    {
        const Complex &z = kValues[i_];
        i_ = (i_ + 1) % kValues.size();
        return z;
    }

private:
    std::size_t i_ = 0;
};

// The same for texts.
class Texts {
public:
    explicit Texts(bool realPartsOnly) : texts_(shownTexts(realPartsOnly)) {}
    const std::string &next()
    {
        const std::string &text = texts_[i_];
        i_ = (i_ + 1) % texts_.size();
        return text;
    }

private:
    std::vector<std::string> texts_;
    std::size_t i_ = 0;
};

void toCharsBothParts(const Complex &z)
{
    char buffer[800];
    char *end = std::to_chars(buffer, buffer + 400, z.re, std::chars_format::fixed, 7).ptr;
    end = std::to_chars(end, buffer + sizeof buffer, z.im, std::chars_format::fixed, 7).ptr;
    benchmark::DoNotOptimize(std::string(buffer, end));
}

// Reads the real part, then the imaginary part from where the first reading stopped.
void fromCharsBothParts(const std::string &text)
{
    double re = 0;
    double im = 0;
    const char *const end = text.data() + text.size();
    const char *next = std::from_chars(text.data(), end, re).ptr;
    if (next != end && *next == '+')
        ++next;
    benchmark::DoNotOptimize(std::from_chars(next, end, im));
    benchmark::DoNotOptimize(re);
    benchmark::DoNotOptimize(im);
}

void BM_ComplexToText(benchmark::State &state)
{
    Values values;
    Values baselineValues;
    MeasureInTurns(
        state, [&] { benchmark::DoNotOptimize(ComplexToText(values.next())); },
        [&] { toCharsBothParts(baselineValues.next()); });
}

// A result written in Engineering or in Polar, against today's writing of the same value.
void measureStyle(benchmark::State &state, NumberStyle style)
{
    Values values;
    Values baselineValues;
    MeasureInTurns(
        state, [&] { benchmark::DoNotOptimize(NumberToText(values.next(), style)); },
        [&] { benchmark::DoNotOptimize(ComplexToText(baselineValues.next())); });
}

void BM_EngineeringText(benchmark::State &state)
{
    measureStyle(state, {NumberFormat::Engineering, AngleUnit::Degrees});
}

void BM_PolarText(benchmark::State &state)
{
    measureStyle(state, {NumberFormat::Polar, AngleUnit::Degrees});
}

void BM_ToCharsFixed7(benchmark::State &state)
{
    char buffer[400];
    Values values;
    for (auto _ : state) {
        auto result = std::to_chars(buffer, buffer + sizeof buffer, values.next().re,
                                    std::chars_format::fixed, 7);
        benchmark::DoNotOptimize(result);
        benchmark::ClobberMemory();
    }
}

void BM_TextToComplex(benchmark::State &state)
{
    Texts texts(false);
    Texts baselineTexts(false);
    MeasureInTurns(
        state, [&] { benchmark::DoNotOptimize(TextToComplex(texts.next())); },
        [&] { fromCharsBothParts(baselineTexts.next()); });
}

void BM_FromChars(benchmark::State &state)
{
    Texts texts(true);
    for (auto _ : state) {
        double value = 0;
        const std::string &text = texts.next();
        benchmark::DoNotOptimize(std::from_chars(text.data(), text.data() + text.size(), value));
        benchmark::DoNotOptimize(value);
    }
}

// The engine on a display whose entry is set back before each key press, so that each
// press starts from the same state; no key here changes what the next press would do.
struct EngineOnADisplay {
    MemoryDisplay display;
    CalculatorEngine engine{display};

    EngineOnADisplay() { engine.Init(); }

    void press(const char *entry, void (CalculatorEngine::*key)())
    {
        display.TypeEntry(entry);
        (engine.*key)();
        KeepLine(display.Entry());
    }
};

// What the digit key does by the rule: copy the entry, drop its last character when the
// part has digits, converts to zero and has no point (a placeholder 0), append the digit.
// The key answers whether the part reads as zero from its characters, converting nothing.
void digitByTheRule(std::string &display)
{
    const bool pointSet = false;  // as the key's flag: the engine is not told of the point
    display = "12.5";
    std::string entry = display;
    const bool hasDigits = !(entry.empty() || entry == "-");
    if (hasDigits && TextToReal(entry) == 0.0 && !pointSet)
        entry.pop_back();
    entry += '7';
    display = entry;
    benchmark::DoNotOptimize(display);
}

void BM_KeyDigit(benchmark::State &state)
{
    EngineOnADisplay calc;
    std::string display;
    MeasureInTurns(
        state,
        [&] {
            calc.display.TypeEntry("12.5");
            calc.engine.Digit('7');
            KeepLine(calc.display.Entry());
        },
        [&] { digitByTheRule(display); });
}

// A digit in the imaginary part, which finds that part's digits by reading the number text.
void BM_KeyImaginaryDigit(benchmark::State &state)
{
    EngineOnADisplay calc;
    calc.engine.ImPlus();
    for (auto _ : state) {
        calc.display.TypeEntry("3.25+4.5i");
        calc.engine.Digit('7');
        KeepLine(calc.display.Entry());
    }
}

void BM_KeyPlus(benchmark::State &state)
{
    MemoryDisplay display;
    CalculatorEngine engine(display);
    std::string entry;
    MeasureInTurns(
        state,
        [&] {
            display.TypeEntry("3.25+4.5i");
            display.TypeHistory("");
            engine.Init();
            engine.Plus();
            KeepLine(display.History());
        },
        [&] {
            entry = "3.25+4.5i";
            const Complex z = TextToComplex(entry);
            benchmark::DoNotOptimize(ComplexToText(add({0, 0}, z)));
            benchmark::DoNotOptimize(ComplexToText(z));
        });
}

void BM_KeySquare(benchmark::State &state)
{
    EngineOnADisplay calc;
    std::string entry;
    MeasureInTurns(
        state, [&] { calc.press("3.25+4.5i", &CalculatorEngine::Square); },
        [&] {
            entry = "3.25+4.5i";
            benchmark::DoNotOptimize(ComplexToText(square(TextToComplex(entry))));
        });
}

// The square root, from correctly rounded steps on the scaled number.
void BM_KeySqrt(benchmark::State &state)
{
    EngineOnADisplay calc;
    for (auto _ : state)
        calc.press("3.25+4.5i", &CalculatorEngine::Sqrt);
}

// A calculator on which 1 and + were pressed on a chain of that many numbers before them,
// through the calculator and its undo as ambrel-keys presses them.
struct Chain {
    MemoryDisplay display;
    Calculator calculator{display};

    explicit Chain(int numbers)
    {
        calculator.Init();
        for (int i = 0; i < numbers; ++i)
            press();
    }

    void press()
    {
        calculator.Press(Key::Digit1);
        calculator.Press(Key::Plus);
        benchmark::DoNotOptimize(display.History().size());
    }
};

// 1 + on a chain of that many numbers, in turns with 1 + on a chain of one: the time per pair
// stays the same however long the chain (the history line grows by 4 bytes a pair, and drops
// its oldest half at the limit; so does the chain the tape writes from).
void keysOnAChain(benchmark::State &state, int numbers)
{
    Chain chain(numbers);
    Chain shortChain(1);
    MeasureInTurns(
        state, [&] { chain.press(); }, [&] { shortChain.press(); });
}

void BM_KeysOnAChainOf10(benchmark::State &state) { keysOnAChain(state, 10); }
void BM_KeysOnAChainOf1000(benchmark::State &state) { keysOnAChain(state, 1000); }
void BM_KeysOnAChainOf10000(benchmark::State &state) { keysOnAChain(state, 10'000); }

AMBREL_BENCHMARK_IN_TURNS(BM_ComplexToText);
AMBREL_BENCHMARK_IN_TURNS(BM_EngineeringText);
AMBREL_BENCHMARK_IN_TURNS(BM_PolarText);
AMBREL_BENCHMARK(BM_ToCharsFixed7);
AMBREL_BENCHMARK_IN_TURNS(BM_TextToComplex);
AMBREL_BENCHMARK(BM_FromChars);
AMBREL_BENCHMARK_IN_TURNS(BM_KeyDigit);
AMBREL_BENCHMARK(BM_KeyImaginaryDigit);
AMBREL_BENCHMARK_IN_TURNS(BM_KeyPlus);
AMBREL_BENCHMARK_IN_TURNS(BM_KeySquare);
AMBREL_BENCHMARK(BM_KeySqrt);
AMBREL_BENCHMARK_IN_TURNS(BM_KeysOnAChainOf10);
AMBREL_BENCHMARK_IN_TURNS(BM_KeysOnAChainOf1000);
AMBREL_BENCHMARK_IN_TURNS(BM_KeysOnAChainOf10000);

}  // namespace

// A key through the calculator, which records its line on the tape, in turns with the same key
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

// a² through a calculator with a full tape, in turns with the same followed by one more line.
void BM_TapeSquareAndALine(benchmark::State &state)
{
    FullTapes tapes;
    FullTapes baseline;
    const auto square = [](FullTapes &calc) {
        calc.display.TypeEntry("3.25+4.5i");
        calc.calculator.Press(Key::Square);
        KeepLine(calc.display.Entry());
    };
    MeasureInTurns(
        state,
        [&] {
            square(tapes);
            tapes.second.Record(Key::Square, {},
                                {{3.25, 4.5}, {-9.6875, 29.25}, false, "3.25+4.5i"}, std::nullopt);
        },
        [&] { square(baseline); });
}

// The same for = on a chain.
void BM_TapeResultAndALine(benchmark::State &state)
{
    FullTapes tapes;
    FullTapes baseline;
    const auto result = [](FullTapes &calc) {
        calc.display.TypeEntry("3.25+4.5i");
        calc.calculator.Press(Key::Mult);
        calc.display.TypeEntry("12.5-0.75i");
        calc.calculator.Press(Key::Plus);
        calc.display.TypeEntry(kOperand);
        calc.calculator.Press(Key::Result);
        KeepLine(calc.display.Entry());
    };
    MeasureInTurns(
        state,
        [&] {
            result(tapes);
            tapes.second.Record(Key::Result, kChain, {{2, 0}, {42.625, 53.25}, false, kOperand},
                                std::nullopt);
        },
        [&] { result(baseline); });
}

AMBREL_BENCHMARK_IN_TURNS(BM_TapeSquareAndALine);
AMBREL_BENCHMARK_IN_TURNS(BM_TapeResultAndALine);

}  // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nRatios, each the median of its rounds timed in turns:\n");
    printRatioInTurns(reporter, "ComplexToText / to_chars on both parts", "BM_ComplexToText", 1.6);
    printRatioInTurns(reporter, "Engineering text / ComplexToText", "BM_EngineeringText", 1.6);
    printRatioInTurns(reporter, "Polar text / ComplexToText", "BM_PolarText", 1.6);
    printRatioInTurns(reporter, "TextToComplex / from_chars on both parts", "BM_TextToComplex",
                      1.4);
    printRatioInTurns(reporter, "digit key / its conversions", "BM_KeyDigit", 1.5);
    printRatioInTurns(reporter, "+ key / its conversions", "BM_KeyPlus", 1.5);
    printRatioInTurns(reporter, "a2 key on a complex value / its conversions", "BM_KeySquare", 1.5);
    printRatioInTurns(reporter, "a2 key and one more tape line / a2 key", "BM_TapeSquareAndALine",
                      1.05);
    printRatioInTurns(reporter, "= key and one more tape line / = key", "BM_TapeResultAndALine",
                      1.05);
    printRatioInTurns(reporter, "1 + on a chain of 10 numbers / of 1", "BM_KeysOnAChainOf10", 1.5);
    printRatioInTurns(reporter, "1 + on a chain of 1000 numbers / of 1", "BM_KeysOnAChainOf1000",
                      1.5);
    printRatioInTurns(reporter, "1 + on a chain of 10000 numbers / of 1", "BM_KeysOnAChainOf10000",
                      1.5);
    benchmark::Shutdown();
    return 0;
}

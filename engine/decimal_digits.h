// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <optional>

// 10^0 to 10^largest, each as the exact product of tens in T.
template <typename T, int largest>
constexpr std::array<T, largest + 1> PowersOfTen()
{
    std::array<T, largest + 1> powers{};
    T power = 1;
    for (T &p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}

// The first 17 significant decimal digits of a positive finite double, taken from its exact
// binary value and rounded at the 17th digit, a tie going to the even digit.
//
// When the rounding carries into earlier digits, the digits the carry turned into 0 are not
// part of the result, and a value with fewer significant digits keeps only those:
//   70.39105084999989969... -> 703910508499999 (15 digits), exponent 1
//   2.67499999999999982...  -> 26749999999999998, exponent 0
//   1e20                    -> 1, exponent 20
//   1000000000000000.25     -> 10000000000000002 (tie, even), exponent 15
// Digits the value really has are kept, zeros included: 0.1 -> 10000000000000001, exponent -1.
struct DecimalDigits {
    std::array<char, 17> digits;  // '0' ... '9'; the first is not '0'
    int count;                    // 1 ... 17
    int exponent;                 // the first digit's place: it counts 10^exponent
};

//
// Most values a calculator shows (about 1e-6 to 1e17) take a fast path of one 128-bit
// multiplication and a shift; the rest go through std::to_chars, to all of the value's digits
// where 20 cannot decide the rounding. The fast path is what keeps ComplexToText within 1.6x
// of std::to_chars on both parts (bench/engine_bench.cpp prints the ratio). Both paths are
// checked against glibc's exact printf expansion in tests/engine/decimal_digits_test.cpp.
DecimalDigits SignificantDigits(double magnitude);

// The fewest significant digits of a positive finite double that read back to it, the
// nearest such digits when several do (std::to_chars's shortest form):
//   2e250 -> 2, exponent 250     1e300 -> 1, exponent 300     0.1 -> 1, exponent -1
//   6.123233995736766e-17 -> 6123233995736766, exponent -17
DecimalDigits ShortestDigits(double magnitude);

// A positive finite double rounded to `count` significant digits (1 ... 17) from its exact
// binary value, a tie going to the even digit: the significand has exactly `count` digits, the
// first of them counting 10^exponent.
//   1234567.5 (7) -> 1234568, exponent 6     0.125 (2) -> 12, exponent -1
//   9999999.5 (7) -> 1000000, exponent 7     12345685 (7) -> 1234568, exponent 7
// It is one multiplication and a shift, or one division, where the last digit kept counts
// 10^-22 to 10^22 (for 7 digits, the values from about 1e-16 to 1e28) and the value is at
// least 2^-120, and std::nullopt for the others: a formatter that rounds to fewer digits than
// SignificantDigits gives takes it first and turns to the library for the rest.
struct RoundedSignificand {
    std::uint64_t significand;
    int exponent;
};
std::optional<RoundedSignificand> RoundedByIntegerArithmetic(double magnitude, int count);

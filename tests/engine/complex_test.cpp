// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/complex.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/floating_point_error.h"

namespace {

// Equal to the last bit, so that -0.0 and 0.0 differ.
testing::AssertionResult SameBits(Complex actual, Complex expected)
{
    if (std::bit_cast<std::uint64_t>(actual.re) == std::bit_cast<std::uint64_t>(expected.re) &&
        std::bit_cast<std::uint64_t>(actual.im) == std::bit_cast<std::uint64_t>(expected.im))
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "got (" << actual.re << ", " << actual.im << "), expected (" << expected.re << ", "
           << expected.im << ")";
}

struct ArithmeticCase {
    const char *name;
    std::function<Complex()> compute;
    Complex expected;
};

TEST(ComplexArithmetic, ResultsToTheLastBit)
{
    // clang-format off
    const ArithmeticCase cases[] = {
        {"add", [] { return add({1, 2}, {3, -5}); }, {4, -3}},
        {"subtract", [] { return subtract({1, 2}, {3, -5}); }, {-2, 7}},
        {"multiply", [] { return multiply({3, 1}, {3, 1}); }, {8, 6}},
        {"divide, |b.im| = |b.re| takes the second branch",
         [] { return divide({1, 0}, {1, 1}); }, {0.5, -0.5}},
        {"divide, |b.im| < |b.re| takes the first branch",
         [] { return divide({0, 1}, {2, 0}); }, {0, 0.5}},
        {"divide, |b.im| > |b.re|", [] { return divide({1, 0}, {0, 2}); }, {0, -0.5}},
        {"divide rounds each step: 1 : 3", [] { return divide({1, 0}, {3, 0}); },
         {1.0 / 3.0, 0}},
        {"square of i is -1", [] { return square({0, 1}); }, {-1, 0}},
        {"cube of i has a real part -0.0", [] { return cube({0, 1}); }, {-0.0, -1}},
        {"cube squares first, then multiplies", [] { return cube({1, 1}); }, {-2, 2}},
        {"inverse of 2", [] { return inverse({2, 0}); }, {0.5, -0.0}},
        {"inverse of 2i", [] { return inverse({0, 2}); }, {0, -0.5}},
        {"conjugate flips the sign bit of 0", [] { return conjugate({3, 0}); }, {3, -0.0}},
        {"conjugate of 3+4i", [] { return conjugate({3, 4}); }, {3, -4}},
        {"an underflowing product gives a denormal, not an error",
         [] { return multiply({1e-200, 0}, {1e-120, 0}); }, {1e-200 * 1e-120, 0}},
    };
    // clang-format on
    for (const ArithmeticCase &c : cases)
        EXPECT_TRUE(SameBits(c.compute(), c.expected)) << c.name;
}

TEST(ComplexArithmetic, NoFusedMultiplyAdd)
{
    // a*a is inexact; a fused multiply-add would add the exact product to the rounded one.
    const double a = 1.0 + 0x1p-30;
    const Complex product = multiply({a, a}, {a, -a});
    EXPECT_TRUE(SameBits(product, {a * a + a * a, 0}));
}

TEST(ComplexArithmetic, ExactZeroHasNoTolerance)
{
    EXPECT_TRUE(isExactZero({0.0, -0.0}));
    EXPECT_TRUE(isExactZero({-0.0, 0.0}));
    EXPECT_FALSE(isExactZero({5e-324, 0.0}));
    EXPECT_FALSE(isExactZero({0.0, 1e-300}));
}

struct FailureCase {
    const char *name;
    std::function<Complex()> compute;
    FloatingPointCondition condition;
    std::string message;
};

TEST(ComplexArithmetic, NonFiniteStepsThrowWithTheirCondition)
{
    // clang-format off
    const FailureCase cases[] = {
        {"1e200 x 1e200 overflows", [] { return multiply({1e200, 0}, {1e200, 0}); },
         FloatingPointCondition::Overflow, "Floating point overflow"},
        {"a sum can overflow", [] { return add({1.7e308, 0}, {1.7e308, 0}); },
         FloatingPointCondition::Overflow, "Floating point overflow"},
        {"a quotient can overflow", [] { return divide({1e300, 0}, {1e-300, 0}); },
         FloatingPointCondition::Overflow, "Floating point overflow"},
        {"inverse of 1e-200: its squared magnitude is 0, 1e-200 / 0",
         [] { return inverse({1e-200, 0}); }, FloatingPointCondition::DivisionByZero,
         "Floating point division by zero"},
        {"inverse of 1e-200 i: 0 / 0", [] { return inverse({0, 1e-200}); },
         FloatingPointCondition::InvalidOperation, "Invalid floating point operation"},
        {"cube of 1e128 overflows", [] { return cube({1e128, 0}); },
         FloatingPointCondition::Overflow, "Floating point overflow"},
    };
    // clang-format on
    for (const FailureCase &c : cases) {
        try {
            c.compute();
            ADD_FAILURE() << c.name << ": no error";
        } catch (const FloatingPointError &error) {
            EXPECT_EQ(error.condition(), c.condition) << c.name;
            EXPECT_EQ(error.what(), c.message) << c.name;
        }
    }
}

}  // namespace

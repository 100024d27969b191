// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/complex.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iomanip>
#include <string>

#include "engine/floating_point_error.h"

namespace {

// Equal to the last bit, so that -0.0 and 0.0 differ.
testing::AssertionResult SameBits(Complex actual, Complex expected)
{
    // Comparing the patterns as integers also lets a NaN match a NaN of the same pattern, which ==
    // on doubles would refuse.
    if (std::bit_cast<std::uint64_t>(actual.re) == std::bit_cast<std::uint64_t>(expected.re) &&
        std::bit_cast<std::uint64_t>(actual.im) == std::bit_cast<std::uint64_t>(expected.im))
        return testing::AssertionSuccess();
    // The stream prints six significant digits by default, so two values that differ only in their
    // last bits can look alike in this message. A negative zero does show, as -0.
    return testing::AssertionFailure()
           << "got (" << actual.re << ", " << actual.im << "), expected (" << expected.re << ", "
           << expected.im << ")";
}

// The lambda delays the call until the loop runs it, and the name identifies the row when a result
// differs.
struct ArithmeticCase {
    const char *name;
    std::function<Complex()> compute;
    Complex expected;
};

// Expected zeros carry the sign that the steps give them, since SameBits tells the two apart. For
// the cube of i, the square is (-1, 0), and times (0, 1) its real part is -1*0 - 0*1 = -0.0 - 0 =
// -0.0. Rewriting a formula into one that is equal in algebra can therefore fail a row.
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
    // The imaginary part is a*(-a) + a*a, which is 0 only if both products are rounded alike. The
    // exact square is 1 + 2^-29 + 2^-60 and its last term is lost in rounding, so a fused step
    // would leave 2^-60 or its negative instead of 0. The real part comes out the same either way.
    const Complex product = multiply({a, a}, {a, -a});
    EXPECT_TRUE(SameBits(product, {a * a + a * a, 0}));
}

TEST(ComplexArithmetic, ExactZeroHasNoTolerance)
{
    // Both parts must be zero, and the sign of each is ignored.
    EXPECT_TRUE(isExactZero({0.0, -0.0}));
    EXPECT_TRUE(isExactZero({-0.0, 0.0}));
    // 5e-324 is the smallest positive double, so even the least nonzero part makes the number
    // nonzero.
    EXPECT_FALSE(isExactZero({5e-324, 0.0}));
    EXPECT_FALSE(isExactZero({0.0, 1e-300}));
}

// The message is a std::string so that the comparison with what() is by characters, not by
// pointer.
struct FailureCase {
    const char *name;
    std::function<Complex()> compute;
    FloatingPointCondition condition;
    std::string message;
};

// One finite step is not enough: the cube of 1e128 passes its square, 1e256, and fails at 1e384.
// In the two inverse rows the parts fail differently, because a nonzero part over 0 is a division
// by zero and a zero part over 0 is invalid. The condition expected is that of the real part.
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
        // The caught object is needed for its condition and message, which EXPECT_THROW would not
        // hand over.
        try {
            c.compute();
            // Reached only when compute returns normally. The failure is not fatal, so the
            // remaining rows still run.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const FloatingPointError &error) {
            EXPECT_EQ(error.condition(), c.condition) << c.name;
            EXPECT_EQ(error.what(), c.message) << c.name;
        }
    }
}

// How many doubles lie between a and b, both finite and of the same sign.
std::uint64_t UlpsApart(double a, double b)
{
    // Doubles of one sign, read as integers, are ordered by magnitude, and neighbours differ by 1,
    // so the difference counts the steps between them, also across a power of two. With opposite
    // signs the subtraction could overflow: 1.0 and -0.0 are more than 2^63 apart as integers.
    const auto x = std::bit_cast<std::int64_t>(a);
    const auto y = std::bit_cast<std::int64_t>(b);
    return static_cast<std::uint64_t>(x > y ? x - y : y - x);
}

// exact: correctly rounded steps determine the result, so it must be the reference to the
// last bit; otherwise within one unit in the last place of it, part by part.
testing::AssertionResult NearReference(Complex actual, Complex reference, bool exact)
{
    if (exact)
        return SameBits(actual, reference);
    // The signs are compared first because UlpsApart is meaningful only for equal signs, and &&
    // stops before calling it otherwise. A zero of the wrong sign thus fails even in a row that
    // allows one unit.
    if (std::signbit(actual.re) == std::signbit(reference.re) &&
        std::signbit(actual.im) == std::signbit(reference.im) &&
        UlpsApart(actual.re, reference.re) <= 1 && UlpsApart(actual.im, reference.im) <= 1)
        return testing::AssertionSuccess();
    // Seventeen significant digits tell any two doubles apart, so a miss by a few units is visible
    // in the message.
    return testing::AssertionFailure()
           << std::setprecision(17) << "got (" << actual.re << ", " << actual.im
           << "), more than 1 ulp from (" << reference.re << ", " << reference.im << ")";
}

// Where the function under test returns a real number, the reference holds it in re with im 0, and
// the test wraps the result the same way before comparing.
struct ReferenceCase {
    Complex z;
    Complex reference;  // from Python's cmath: cmath.sqrt(z), abs(z),
                        // math.degrees(cmath.phase(z))
    bool exact;
};

constexpr bool kExact = true;
constexpr bool kNear = false;

// The root expected is the one whose real part is not negative, and its imaginary part takes the
// sign of that of z: -3-4i gives 1-2i, not -1+2i. For a tiny imaginary part y beside a large
// positive x, the root's imaginary part is about y / (2*sqrt(x)): 1.6e-16 / 2e154 = 8e-171. With y
// = -5e-324 that quotient underflows, and the row expects -0.0, so the sign must survive.
TEST(SquareRoot, MatchesTheReference)
{
    // clang-format off
    const ReferenceCase cases[] = {
        {{3, 4}, {2, 1}, kExact},
        {{-3, -4}, {1, -2}, kExact},
        {{-4, 0}, {0, 2}, kExact},
        {{2, 0}, {1.4142135623730951, 0}, kExact},
        {{0, 1}, {0.7071067811865476, 0.7071067811865475}, kNear},
        {{0, -1}, {0.7071067811865476, -0.7071067811865475}, kNear},
        {{-2, 3}, {0.8959774761298381, 1.6741492280355401}, kNear},
        {{0.1, 0.2}, {0.40224793209535525, 0.2486028939392892}, kNear},
        // No step overflows, however large the parts.
        {{1e308, 1e308}, {1.09868411346781e+154, 4.5508986056222734e+153}, kNear},
        {{-1e308, 1e308}, {4.5508986056222734e+153, 1.09868411346781e+154}, kNear},
        {{1.7976931348623157e308, 0}, {1.3407807929942596e+154, 0}, kExact},
        {{1e-300, -1e300}, {7.071067811865476e+149, -7.071067811865475e+149}, kNear},
        // Nor does a denormal lose its digits.
        {{1e-320, 0}, {9.99994433575849e-161, 0}, kExact},
        {{-1e-310, 1e-310}, {4.550898605622267e-156, 1.0986841134678082e-155}, kNear},
        {{5e-324, 5e-324}, {2.4421097261308304e-162, 1.0115549693666347e-162}, kNear},
        // Nor a part far smaller than the other, which scaling takes below the doubles.
        {{1e308, 1.6e-16}, {1e+154, 8e-171}, kNear},
        {{-1e308, 1.6e-16}, {8e-171, 1e+154}, kNear},
        {{1e308, -5e-324}, {1e+154, -0.0}, kExact},
        {{4, 1e-310}, {2, 2.5e-311}, kNear},
        {{1e300, 1e-300}, {1e+150, 0}, kExact},
        {{0, 0}, {0, 0}, kExact},
    };
    // clang-format on
    for (const ReferenceCase &c : cases)
        EXPECT_TRUE(NearReference(squareRoot(c.z), c.reference, c.exact))
            << "sqrt(" << c.z.re << ", " << c.z.im << ")";
}

// Squaring the parts directly would fail well inside the range: for 1e154 twice, the squares add
// up to 2e308, beyond the largest double, though the modulus is only about 1.41e154. At the other
// end, 1.41 times the smallest denormal rounds back to 5e-324.
TEST(Modulus, MatchesTheReference)
{
    // clang-format off
    const ReferenceCase cases[] = {
        {{3, 4}, {5, 0}, kExact},
        {{-5, 12}, {13, 0}, kExact},
        {{1, 1}, {1.4142135623730951, 0}, kExact},
        {{-2.5, 0}, {2.5, 0}, kExact},
        {{1e300, 1e-300}, {1e300, 0}, kExact},
        {{0.1, 0.2}, {0.223606797749979, 0}, kNear},
        {{1e308, 1e308}, {1.4142135623730951e+308, 0}, kNear},
        {{1e154, 1e154}, {1.414213562373095e+154, 0}, kNear},
        {{1e-310, 1e-310}, {1.4142135623731e-310, 0}, kNear},
        {{5e-324, 5e-324}, {5e-324, 0}, kExact},
        {{0, -0.0}, {0, 0}, kExact},
    };
    // clang-format on
    for (const ReferenceCase &c : cases)
        EXPECT_TRUE(NearReference({modulus(c.z), 0}, c.reference, c.exact))
            << "abs(" << c.z.re << ", " << c.z.im << ")";
    EXPECT_THROW(modulus({1.7e308, 1.7e308}), FloatingPointError);  // |z| is beyond the range
}

// The range is above -180 and up to 180 inclusive, so the negative real axis gives 180. Points on
// an axis must give their angle to the last bit, while a point just off it, such as (1e-300,
// 1e300), may be one unit away from 90. For (1, 1e-300) the tiny angle is not flushed to 0: 1e-300
// * 180/π is about 5.73e-299.
TEST(Argument, MatchesTheReferenceAndTheAxesExactly)
{
    // clang-format off
    const ReferenceCase cases[] = {
        {{0, 0}, {0, 0}, kExact},
        {{1, 0}, {0, 0}, kExact},
        {{-1, 0}, {180, 0}, kExact},
        {{0, 1}, {90, 0}, kExact},
        {{0, -1}, {-90, 0}, kExact},
        {{1e-300, 0}, {0, 0}, kExact},
        {{0, -1e300}, {-90, 0}, kExact},
        {{1, 1}, {45, 0}, kNear},
        {{-1, -1}, {-135, 0}, kNear},
        {{3, 4}, {53.13010235415598, 0}, kNear},
        {{-3, 4}, {126.86989764584402, 0}, kNear},
        {{0.1, -0.2}, {-63.43494882292201, 0}, kNear},
        {{1e-300, 1e300}, {90, 0}, kNear},
        {{-1e300, 1e-300}, {180, 0}, kNear},
        {{1, 1e-300}, {5.729577951308232e-299, 0}, kNear},
        {{5e-324, -5e-324}, {-45, 0}, kNear},
    };
    // clang-format on
    for (const ReferenceCase &c : cases)
        EXPECT_TRUE(NearReference({argumentInDegrees(c.z), 0}, c.reference, c.exact))
            << "arg(" << c.z.re << ", " << c.z.im << ")";
    // Just below the negative reals the reference rounds to -180, outside the range: the
    // argument stays inside it, one unit in the last place away.
    EXPECT_EQ(argumentInDegrees({-1e300, -1e-300}), std::nextafter(-180.0, 0.0));
}

// The sign of a zero does not show on the line, so it changes no result.
TEST(Functions, ReadAZeroOfEitherSignAsPlusZero)
{
    // If the sign of the zero counted, this number would lie just below the negative axis and its
    // root would be -2i.
    EXPECT_TRUE(SameBits(squareRoot({-4, -0.0}), {0, 2}));
    EXPECT_TRUE(SameBits(squareRoot({-0.0, 0}), {0, 0}));
    // The library's atan2 gives -π for a y of -0.0 and a negative x, which would come out as -180,
    // outside the range.
    EXPECT_EQ(argumentInDegrees({-1, -0.0}), 180);
    EXPECT_EQ(argumentInDegrees({-0.0, 0}), 0);
    // atan2 also looks at the sign of a zero x, and gives ±π when x is -0.0 and y is a zero.
    // Without reading both zeros as plus, this and the row before would yield a half turn.
    EXPECT_EQ(argumentInDegrees({-0.0, -0.0}), 0);
}

}  // namespace

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/complex.h"

// The text of numbers on the entry line, in both directions. The point is always ".",
// whatever the locale. Unreadable text is never an error: it reads as 0.

// Fixed point with exactly seven decimals, from the value's first 17 significant digits:
//   2.675 -> 2.6750000      1.00000005 -> 1.0000001     5e-8 -> 0.0000001
//   -0.0 -> -0.0000000      -1e-8 -> -0.0000000          1e20 -> 100000000000000000000.0000000
// A text that would pass 255 characters takes exponent form instead, in the fewest digits
// that read back to the same double:
//   1e256 -> 1e256     2e250 -> 2e250     1e300 -> 1e300     -1.2345678901234567e300 -> itself
std::string RealToText(double x);

// The nearest double to a decimal number:
//   " 12" -> 12     "3." -> 3     "." -> 0     "e5" -> 0     "1e+" -> 1     "-0" -> -0.0
// An SI prefix right after the digits, without an exponent, is part of the number, read as one
// decimal with them: "4.7k" -> 4700, "10n" -> 1e-8, "2.2µ" (or "2.2u", "2.2μ") -> 2.2e-6; the
// prefixes are f p n µ m k M G T, for 10^-15 to 10^12.
// Anything else reads as +0.0: "12 ", "\t12", "- 12", "1e", "1,5", "0x10", "inf", "nan",
// "", "-", a text longer than 255 characters, and a magnitude beyond the double range
// ("1e400"); one too small even for a denormal keeps its sign ("-1e-999" -> -0.0).
double TextToReal(std::string_view s);

// The display text of a complex number; parts below 1e-7 in magnitude are left out:
//   (3, 4) -> 3+4i     (3, -1) -> 3-i     (0, -1) -> -i     (0, 2.5) -> 2.5i
//   (1/3, 0) -> 0.3333333     (2, 1e-8) -> 2     (1e-8, -1e-8) -> 0
std::string ComplexToText(Complex z);

// The value of a display text or of an entry being typed:
//   "i" -> (0, 1)   "-3-i" -> (-3, -1)   "-4i" -> (0, -4)   "3.+0i" -> (3, 0)   "2.5" -> (2.5, 0)
// Unreadable parts read as 0: "" -> (0, 0), "3+4ix" -> (0, 0),
// "Error: Can't divide by 0" -> (0, 0).
Complex TextToComplex(std::string_view s);

// Why TextToComplex reads a part of the text as 0 although it is no number, if it does:
//   "3 + 4i", "3+4j", "1,5", "(3+4i)", "1e-200i" (whose real part is "1e") -> Malformed
//   a part longer than 255 characters -> TooLong      "1e400" -> OutOfRange
// The empty text, and every text ComplexToText writes, are no problem.
enum class TextProblem { None, Malformed, TooLong, OutOfRange };
TextProblem FindTextProblem(std::string_view s);

// One part of a number text, as TextToComplex reads it.
struct NumberPart {
    std::string_view text;  // as written, its sign included: "-12.5e3", "+4", "+" (of 3+i)
    char sign = '\0';       // the sign written before it: '+', '-', or none
    bool imaginary = false;
    // The rest reads as a number (a sign alone, or nothing, before an "i" reads as 1); the
    // fields below are set only then.
    bool number = false;
    std::string_view magnitude;       // after the sign: "12.5e3", "4.7" of "4.7k"; empty for a unit
    std::string_view integerDigits;   // "12"
    std::string_view fractionDigits;  // "5"
    bool point = false;
    bool exponentWritten = false;
    int exponent = 0;         // 3, or the prefix's; a magnitude beyond 100000 reads as 100000
    std::string_view prefix;  // an SI prefix after the digits: "k" of "4.7k"
};

// A number text taken apart as TextToComplex takes it, for the code that writes the text in
// other ways (the readable and spoken forms, the tape, the entry keys), so that all of them
// agree with its value. The real part comes first; the sign of an imaginary part is the
// first "+", or failing that the first "-", after a leading "-":
//   "-3-4i" -> "-3", "-4"i     "3+i" -> "3", "+"i     "-i" -> "-"i     "2.5" -> "2.5"
//   "1e-8" -> "1e-8" (the number 1e-8)     "1e-8i" -> "1e" (no number), "-8"i
// The empty text has a real part that is no number.
struct NumberParts {
    std::array<NumberPart, 2> parts;
    std::size_t count = 0;

    const NumberPart *begin() const { return parts.data(); }
    const NumberPart *end() const { return parts.data() + count; }
    // Every part reads as a number: the text is one as it stands.
    bool AllNumbers() const;
};
NumberParts ReadNumberText(std::string_view s);

// A number text read once, for a key that needs both its value and its parts: the value is
// TextToComplex's, the parts ReadNumberText's.
struct NumberReading {
    Complex value{0.0, 0.0};
    NumberParts parts;
};
NumberReading ReadNumber(std::string_view s);

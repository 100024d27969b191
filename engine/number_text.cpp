// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <system_error>

#include "engine/decimal_digits.h"
#include "engine/si_prefix.h"

namespace {

constexpr int kDecimals = 7;
constexpr std::size_t kLongestReadableText = 255;
constexpr double kSmallestShownMagnitude = 1e-7;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The digits dropped below the seventh decimal round up when they begin with 5 or more, or
// when they read 4, then only 9s (at least one), then an 8 or a 9, then one last digit.
bool dropsRoundUp(std::string_view dropped)
{
    if (dropped.empty())
        return false;
    if (dropped.front() >= '5')
        return true;
    const std::size_t n = dropped.size();
    if (n < 4 || dropped.front() != '4')
        return false;
    if (dropped[n - 2] != '8' && dropped[n - 2] != '9')
        return false;
    return dropped.substr(1, n - 3).find_first_not_of('9') == std::string_view::npos;
}

// The longest text of one real number: a sign, 247 digits, the point and 7 decimals.
constexpr std::size_t kLongestRealText = 256;

char *writeExponentForm(char *out, const DecimalDigits &d)
{
    int count = d.count;
    while (count > 1 && d.digits[count - 1] == '0')
        --count;
    *out++ = d.digits[0];
    if (count > 1) {
        *out++ = '.';
        out = std::copy_n(d.digits.data() + 1, count - 1, out);
    }
    *out++ = 'e';
    return std::to_chars(out, out + 8, d.exponent).ptr;
}

char *writeFixedPoint(char *out, const DecimalDigits &d)
{
    // Place k of 'kept' counts 10^(integerDigits - 1 - k); the last one is the 7th decimal.
    const int integerDigits = std::max(d.exponent + 1, 1);
    const int keptCount = integerDigits + kDecimals;
    char kept[kLongestRealText];
    for (int k = 0; k < keptCount; ++k) {
        const int index = d.exponent - (integerDigits - 1 - k);
        kept[k] = index >= 0 && index < d.count ? d.digits[index] : '0';
    }

    // Places between the 8th decimal and a small value's first digit are dropped zeros,
    // which never round up.
    const int firstDropped = d.exponent + kDecimals + 1;
    bool carry = firstDropped >= 0 && firstDropped < d.count &&
                 dropsRoundUp({d.digits.data() + firstDropped,
                               static_cast<std::size_t>(d.count - firstDropped)});
    for (int k = keptCount - 1; carry && k >= 0; --k) {
        carry = kept[k] == '9';
        kept[k] = carry ? '0' : static_cast<char>(kept[k] + 1);
    }
    if (carry)
        *out++ = '1';
    out = std::copy_n(kept, integerDigits, out);
    *out++ = '.';
    return std::copy_n(kept + integerDigits, kDecimals, out);
}

// Writes RealToText(x) to out, which holds kLongestRealText characters; returns its end.
char *writeReal(char *out, double x)
{
    const bool negative = std::signbit(x);
    if (negative)
        *out++ = '-';
    const double magnitude = std::fabs(x);
    if (magnitude == 0.0)
        return std::copy_n("0.0000000", 9, out);
    const DecimalDigits digits = SignificantDigits(magnitude);
    const int longestFixedExponent = negative ? 245 : 246;
    return digits.exponent > longestFixedExponent
               ? writeExponentForm(out, ShortestDigits(magnitude))
               : writeFixedPoint(out, digits);
}

// Writes the real number without its trailing zeros and then a trailing point; exponent
// forms keep their zeros.
char *writeTrimmedReal(char *out, double x)
{
    char *const start = out;
    char *end = writeReal(out, x);
    if (std::find(start, end, 'e') != end)
        return end;
    while (end[-1] == '0')
        --end;
    if (end[-1] == '.')
        --end;
    return end;
}

// Whether digits * 10^exponent is at least 1, which tells an overflow from an underflow
// when the conversion is out of range. The digits have at least one that is not 0.
bool isAtLeastOne(std::string_view integerDigits, std::string_view fractionDigits, int exponent)
{
    const std::size_t firstInteger = integerDigits.find_first_not_of('0');
    const int firstPlace = firstInteger != std::string_view::npos
                               ? static_cast<int>(integerDigits.size() - 1 - firstInteger)
                               : -1 - static_cast<int>(fractionDigits.find_first_not_of('0'));
    return firstPlace + exponent >= 0;
}

// A number as the user wrote it: "-12.5e3" is negative, "12", "5" and 3.
struct DecimalText {
    char sign = '\0';
    bool negative = false;
    std::string_view magnitude;  // all of it after the sign
    std::string_view integerDigits;
    std::string_view fractionDigits;
    bool point = false;
    bool exponentWritten = false;
    int exponent = 0;
    std::uint8_t prefixSize = 0;  // the bytes of an SI prefix after the digits: "k" of "4.7k"
    // The digits from the first that is not 0, as one integer if there are at most 19.
    int significantDigits = 0;
    std::uint64_t significand = 0;
};

constexpr int kLongestExactSignificand = 19;  // every 19-digit integer fits in 64 bits

// Takes a run of the number's digits, adding them to its significand as it goes. Inlined in
// both of its calls: a call costs about a third of reading a short text.
[[gnu::always_inline]] inline std::string_view takeDigits(std::string_view s, std::size_t &i,
                                                          DecimalText &number)
{
    const std::size_t start = i;
    if (number.significantDigits == 0)
        while (i < s.size() && s[i] == '0')
            ++i;
    const std::size_t firstSignificant = i;
    std::uint64_t significand = number.significand;  // wraps past 19 digits, unused then
    for (; i < s.size(); ++i) {
        // One unsigned test tells a digit: any other character is above 9.
        const unsigned digit = static_cast<unsigned char>(s[i]) - unsigned{'0'};
        if (digit > 9)
            break;
        significand = significand * 10 + digit;
    }
    number.significand = significand;
    number.significantDigits += static_cast<int>(i - firstSignificant);
    return s.substr(start, i - start);
}

// Splits a text of at most 255 characters into its parts: leading blanks, a sign, digits, a
// point and digits, an exponent or an SI prefix. Every run of digits may be empty ("3.", ".", "e5",
// "1e+"), but not the whole text after the sign, nor the text after an "e". Anything else, a
// trailing blank included, is no number: then it returns false.
bool scanDecimal(std::string_view s, DecimalText &number)
{
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    if (i == s.size())
        return false;
    if (s[i] == '+' || s[i] == '-') {
        number.sign = s[i];
        number.negative = s[i++] == '-';
    }
    if (i == s.size())
        return false;
    number.magnitude = s.substr(i);
    number.integerDigits = takeDigits(s, i, number);
    if (i < s.size() && s[i] == '.') {
        number.point = true;
        number.fractionDigits = takeDigits(s, ++i, number);
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        number.exponentWritten = true;
        if (++i == s.size())
            return false;
        bool negativeExponent = false;
        if (s[i] == '+' || s[i] == '-')
            negativeExponent = s[i++] == '-';
        // Beyond 100000 every text of at most 255 characters is out of range anyway.
        for (; i < s.size() && isDigit(s[i]); ++i)
            number.exponent = std::min(number.exponent * 10 + (s[i] - '0'), 100000);
        if (negativeExponent)
            number.exponent = -number.exponent;
    } else if (i < s.size() && !(number.integerDigits.empty() && number.fractionDigits.empty())) {
        const SiPrefix prefix = SiPrefixAt(s.substr(i));
        if (prefix.size > 0 && i + prefix.size == s.size()) {
            number.prefixSize = static_cast<std::uint8_t>(prefix.size);
            number.exponent = prefix.exponent;
            number.magnitude.remove_suffix(prefix.size);
            i = s.size();
        }
    }
    return i == s.size();
}

constexpr int kLargestExactPowerOfTen = 22;

constexpr auto kPowersOfTen = PowersOfTen<double, kLargestExactPowerOfTen>();

// A significand up to 2^53 and a power of ten up to 10^22 are doubles exactly, so their
// product or quotient, one rounded operation, is the double nearest to the number.
std::optional<double> nearestByOneOperation(const DecimalText &number)
{
    constexpr std::uint64_t kLargestExactInteger = std::uint64_t{1} << 53;
    if (number.significantDigits == 0)
        return 0.0;
    if (number.significantDigits > kLongestExactSignificand ||
        number.significand > kLargestExactInteger)
        return std::nullopt;
    const int exponent = number.exponent - static_cast<int>(number.fractionDigits.size());
    if (exponent < -kLargestExactPowerOfTen || exponent > kLargestExactPowerOfTen)
        return std::nullopt;
    const auto significand = static_cast<double>(number.significand);
    return exponent < 0 ? significand / kPowersOfTen[-exponent]
                        : significand * kPowersOfTen[exponent];
}

// The double nearest to text, a magnitude the scan let through, as std::from_chars reads it
// ("3.", ".5"; it stops before an exponent without digits: "1e+" reads as 1): an infinity
// beyond the range, 0 below it.
double readMagnitude(std::string_view text, const DecimalText &number)
{
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range)
        value = isAtLeastOne(number.integerDigits, number.fractionDigits, number.exponent)
                    ? HUGE_VAL
                    : 0.0;
    return value;
}

// A prefixed number's digits and the prefix's exponent, "4.7e3"; out of line, so that a
// number without a prefix holds no string.
[[gnu::noinline]] double readPrefixedMagnitude(const DecimalText &number)
{
    const std::string scaled =
        std::string(number.magnitude) + 'e' + std::to_string(number.exponent);
    return readMagnitude(scaled, number);
}

// The double nearest to the number's magnitude: an infinity beyond the range, 0 below it.
double nearestDouble(const DecimalText &number)
{
    if (const std::optional<double> value = nearestByOneOperation(number))
        return *value;
    if (number.prefixSize > 0)
        return readPrefixedMagnitude(number);
    return readMagnitude(number.magnitude, number);
}

// A real number read as TextToReal reads it, and why it reads as 0 if it is no number.
struct RealReading {
    double value;
    TextProblem problem;
};

RealReading readReal(std::string_view s)
{
    if (s.size() > kLongestReadableText)
        return {0.0, TextProblem::TooLong};
    DecimalText number;
    if (!scanDecimal(s, number))
        return {0.0, TextProblem::Malformed};
    const double magnitude = nearestDouble(number);
    if (std::isinf(magnitude))
        return {0.0, TextProblem::OutOfRange};
    return {number.negative ? -magnitude : magnitude, TextProblem::None};
}

// How TextToComplex splits a text into the texts of its parts. A part is read when its
// text is set; unit stands for an imaginary part that is only its sign ("3+i", "-i").
struct ComplexText {
    std::optional<std::string_view> re;
    std::optional<std::string_view> im;
    double sign = 1.0;      // the leading "-", for the part that follows it
    double unit = 0.0;      // +1 or -1 when the imaginary part is a lone sign
    bool signedRe = false;  // the sign belongs to the real part
};

// Inlined in its callers: returning the parts through memory costs a tenth of reading a short
// text.
[[gnu::always_inline]] inline ComplexText splitComplex(std::string_view s)
{
    if (s == "i")
        return {{}, {}, 1.0, 1.0, false};
    if (s == "-i")
        return {{}, {}, 1.0, -1.0, false};
    if (s.empty() || s.back() != 'i')
        return {s, {}, 1.0, 0.0, true};

    s.remove_suffix(1);
    ComplexText parts;
    if (!s.empty() && s.front() == '-') {
        s.remove_prefix(1);
        parts.sign = -1.0;
    }
    std::size_t separator = s.find('+');
    if (separator == std::string_view::npos)
        separator = s.find('-');
    if (separator == std::string_view::npos) {
        parts.im = s;
        return parts;
    }
    parts.signedRe = true;
    // A sign that opens the text ("+3i") leaves no real part: it reads as 0, rightly.
    if (separator > 0)
        parts.re = s.substr(0, separator);
    const std::string_view imaginary = s.substr(separator);
    if (imaginary == "+" || imaginary == "-")
        parts.unit = imaginary == "+" ? 1.0 : -1.0;
    else
        parts.im = imaginary;
    return parts;
}

// The value of a part that scanned as a number, as TextToReal reads it.
double valueOf(const DecimalText &number)
{
    const double magnitude = nearestDouble(number);
    if (std::isinf(magnitude))
        return 0.0;
    return number.negative ? -magnitude : magnitude;
}

// Takes the text apart as ReadNumberText does, into read; with a value to set, also reads its
// value as TextToComplex does, from the same scan of each part.
void readParts(std::string_view s, NumberParts &read, Complex *value)
{
    const ComplexText split = splitComplex(s);
    // The text of a part, from the leading "-" on where that sign is the part's.
    const auto withSign = [s](std::string_view scanned, bool leadingSign) {
        if (!leadingSign)
            return scanned;
        return s.substr(0, static_cast<std::size_t>(scanned.data() - s.data()) + scanned.size());
    };
    const auto add = [&](std::string_view scanned, bool imaginary, bool leadingSign) {
        NumberPart &part = read.parts[read.count++];
        part.text = withSign(scanned, leadingSign);
        part.imaginary = imaginary;
        DecimalText number;
        part.number = scanned.size() <= kLongestReadableText && scanDecimal(scanned, number);
        part.sign = leadingSign ? '-' : number.sign;
        if (!part.number)
            return 0.0;
        part.magnitude = number.magnitude;
        part.integerDigits = number.integerDigits;
        part.fractionDigits = number.fractionDigits;
        part.point = number.point;
        part.exponentWritten = number.exponentWritten;
        part.exponent = number.exponent;
        part.prefix = scanned.substr(scanned.size() - number.prefixSize);
        return value ? valueOf(number) : 0.0;
    };
    const bool leadingMinus = split.sign < 0;
    double re = 0.0;
    double im = split.unit;
    if (split.re)
        re = add(*split.re, false, leadingMinus && split.signedRe);
    if (split.im) {
        im = add(*split.im, true, leadingMinus && !split.signedRe);
    } else if (split.unit != 0.0) {
        NumberPart &unit = read.parts[read.count++];
        unit.imaginary = true;
        unit.number = true;
        // "i", "-i", or the sign before the "i" of "3+i"
        unit.text = s.substr(s.size() - 1 - (s.size() > 1 ? 1 : 0), s.size() > 1 ? 1 : 0);
        unit.sign = unit.text.empty() ? '\0' : unit.text.front();
    }
    if (value)
        *value = split.signedRe ? Complex{split.sign * re, im} : Complex{re, split.sign * im};
}

}  // namespace

std::string RealToText(double x)
{
    char text[kLongestRealText];
    return {text, writeReal(text, x)};
}

double TextToReal(std::string_view s) { return readReal(s).value; }

std::string ComplexToText(Complex z)
{
    const bool showsRe = std::fabs(z.re) >= kSmallestShownMagnitude;
    const bool showsIm = std::fabs(z.im) >= kSmallestShownMagnitude;
    if (!showsRe && !showsIm)
        return "0";
    char text[2 * kLongestRealText + 2];
    char *end = text;
    if (showsRe)
        end = writeTrimmedReal(end, z.re);
    if (showsIm) {
        if (z.im < 0)
            *end++ = '-';
        else if (showsRe)
            *end++ = '+';
        if (std::fabs(z.im) != 1.0)
            end = writeTrimmedReal(end, std::fabs(z.im));
        *end++ = 'i';
    }
    return {text, end};
}

Complex TextToComplex(std::string_view s)
{
    const ComplexText parts = splitComplex(s);
    const double re = parts.re ? TextToReal(*parts.re) : 0.0;
    const double im = parts.im ? TextToReal(*parts.im) : parts.unit;
    return parts.signedRe ? Complex{parts.sign * re, im} : Complex{re, parts.sign * im};
}

bool NumberParts::AllNumbers() const
{
    return std::all_of(begin(), end(), [](const NumberPart &part) { return part.number; });
}

NumberParts ReadNumberText(std::string_view s)
{
    NumberParts read;
    readParts(s, read, nullptr);
    return read;
}

NumberReading ReadNumber(std::string_view s)
{
    NumberReading reading;
    readParts(s, reading.parts, &reading.value);
    return reading;
}

TextProblem FindTextProblem(std::string_view s)
{
    if (s.empty())
        return TextProblem::None;
    const ComplexText parts = splitComplex(s);
    for (const std::optional<std::string_view> &part : {parts.re, parts.im}) {
        if (!part)
            continue;
        if (const TextProblem problem = readReal(*part).problem; problem != TextProblem::None)
            return problem;
    }
    return TextProblem::None;
}

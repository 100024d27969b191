#include "engine/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/decimal_digits.h"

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
    return digits.exponent > longestFixedExponent ? writeExponentForm(out, digits)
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

}  // namespace

std::string RealToText(double x)
{
    char text[kLongestRealText];
    return {text, writeReal(text, x)};
}

double TextToReal(std::string_view s)
{
    if (s.size() > kLongestReadableText)
        return 0.0;
    std::size_t i = 0;
    const std::size_t n = s.size();
    while (i < n && s[i] == ' ')
        ++i;
    bool negative = false;
    if (i < n && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    if (i == n)
        return 0.0;

    const std::size_t integerStart = i;
    while (i < n && isDigit(s[i]))
        ++i;
    const std::string_view integerDigits = s.substr(integerStart, i - integerStart);
    std::string_view fractionDigits;
    if (i < n && s[i] == '.') {
        const std::size_t fractionStart = ++i;
        while (i < n && isDigit(s[i]))
            ++i;
        fractionDigits = s.substr(fractionStart, i - fractionStart);
    }
    int exponent = 0;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        if (++i == n)
            return 0.0;
        bool negativeExponent = false;
        if (s[i] == '+' || s[i] == '-')
            negativeExponent = s[i++] == '-';
        // Beyond 100000 every text of at most 255 characters is out of range anyway.
        while (i < n && isDigit(s[i]))
            exponent = std::min(exponent * 10 + (s[i++] - '0'), 100000);
        if (negativeExponent)
            exponent = -exponent;
    }
    if (i != n)
        return 0.0;
    if (integerDigits.empty() && fractionDigits.empty())
        return negative ? -0.0 : 0.0;

    char number[kLongestReadableText + 16];
    std::size_t length = 0;
    const auto append = [&](std::string_view part) {
        part.copy(number + length, part.size());
        length += part.size();
    };
    append(integerDigits.empty() ? std::string_view("0") : integerDigits);
    if (!fractionDigits.empty()) {
        append(".");
        append(fractionDigits);
    }
    append("e");
    length = std::to_chars(number + length, number + sizeof number, exponent).ptr - number;

    double value = 0.0;
    const auto result = std::from_chars(number, number + length, value);
    if (result.ec == std::errc::result_out_of_range)
        value = isAtLeastOne(integerDigits, fractionDigits, exponent) ? HUGE_VAL : 0.0;
    if (std::isinf(value))
        return 0.0;
    return negative ? -value : value;
}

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
    if (s == "i")
        s = "1i";
    else if (s == "-i")
        s = "-1i";
    if (s.empty() || s.back() != 'i')
        return {TextToReal(s), 0.0};

    s.remove_suffix(1);
    double sign = 1.0;
    if (!s.empty() && s.front() == '-') {
        s.remove_prefix(1);
        sign = -1.0;
    }
    std::size_t separator = s.find('+');
    if (separator == std::string_view::npos)
        separator = s.find('-');
    if (separator == std::string_view::npos)
        return {0.0, sign * TextToReal(s)};

    const std::string_view imaginary = s.substr(separator);
    const double re = sign * TextToReal(s.substr(0, separator));
    if (imaginary == "+" || imaginary == "-")
        return {re, imaginary == "+" ? 1.0 : -1.0};
    return {re, TextToReal(imaginary)};
}

#include "engine/number_text.h"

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

void appendExponentForm(std::string &out, const DecimalDigits &d)
{
    int count = d.count;
    while (count > 1 && d.digits[count - 1] == '0')
        --count;
    out += d.digits[0];
    if (count > 1) {
        out += '.';
        out.append(d.digits.data() + 1, count - 1);
    }
    out += 'e';
    out += std::to_string(d.exponent);
}

void appendFixedPoint(std::string &out, const DecimalDigits &d)
{
    // Place k of 'kept' counts 10^(integerDigits - 1 - k); the last one is the 7th decimal.
    const int integerDigits = std::max(d.exponent + 1, 1);
    const int keptCount = integerDigits + kDecimals;
    char kept[256 + 1];
    for (int k = 0; k < keptCount; ++k) {
        const int index = d.exponent - (integerDigits - 1 - k);
        kept[k] = index >= 0 && index < d.count ? d.digits[index] : '0';
    }

    const int firstDropped = d.exponent + kDecimals + 1;
    bool carry = false;
    if (firstDropped < d.count) {
        // Places between the 8th decimal and a small value's first digit are dropped zeros.
        carry = firstDropped >= 0 &&
                dropsRoundUp({d.digits.data() + firstDropped,
                              static_cast<std::size_t>(d.count - firstDropped)});
    }
    for (int k = keptCount - 1; carry && k >= 0; --k) {
        carry = kept[k] == '9';
        kept[k] = carry ? '0' : static_cast<char>(kept[k] + 1);
    }
    if (carry)
        out += '1';
    out.append(kept, integerDigits);
    out += '.';
    out.append(kept + integerDigits, kDecimals);
}

// Removes trailing zeros and then a trailing point; exponent forms stay as they are.
std::string trimmed(std::string text)
{
    if (text.find('e') != std::string::npos)
        return text;
    const std::size_t last = text.find_last_not_of('0');
    text.erase(last + 1);
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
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
    std::string out;
    if (std::signbit(x))
        out += '-';
    const double magnitude = std::fabs(x);
    if (magnitude == 0.0) {
        out += "0.0000000";
        return out;
    }
    const DecimalDigits digits = SignificantDigits(magnitude);
    // Fixed point would take a sign, 247 integer digits, the point and 7 decimals: 256.
    const int longestFixedExponent = out.empty() ? 246 : 245;
    if (digits.exponent > longestFixedExponent)
        appendExponentForm(out, digits);
    else
        appendFixedPoint(out, digits);
    return out;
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
    std::string text;
    if (showsRe)
        text = trimmed(RealToText(z.re));
    if (showsIm) {
        if (z.im < 0)
            text += '-';
        else if (showsRe)
            text += '+';
        if (std::fabs(z.im) != 1.0)
            text += trimmed(RealToText(std::fabs(z.im)));
        text += 'i';
    }
    return text;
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

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/words/number_description.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/common_notation.h"
#include "engine/division_message.h"
#include "engine/no_number.h"
#include "engine/number_text.h"
#include "ui/words/spoken_number.h"

namespace {

// A number as std::to_chars writes it, with the exponent's "+" and leading zeros dropped:
// "1e+128" -> "1e128", "2.5e-08" -> "2.5e-8".
QString tidy(const char *text, const char *end)
{
    const std::string_view number(text, static_cast<std::size_t>(end - text));
    const std::size_t e = number.find('e');
    if (e == std::string_view::npos)
        return QLatin1String(number);
    std::string_view exponent = number.substr(e + 2);  // after "e+" or "e-"
    while (exponent.size() > 1 && exponent.front() == '0')
        exponent.remove_prefix(1);
    const bool negative = number[e + 1] == '-';
    return QLatin1String(number.substr(0, e + 1)) + (negative ? QStringLiteral("-") : QString()) +
           QLatin1String(exponent);
}

// The shortest digits that read back as exactly x, in scientific form: 1e128, -2.5e-8, 3e0.
QString scientific(double x)
{
    char text[32];
    return tidy(text,
                std::to_chars(text, text + sizeof text, x, std::chars_format::scientific).ptr);
}

// At most ten significant digits: 53.13010235, 1e128.
QString tenDigits(double x)
{
    char text[32];
    return tidy(text,
                std::to_chars(text, text + sizeof text, x, std::chars_format::general, 10).ptr);
}

// The shortest digits that read back as exactly x, written plainly where that takes at most
// 20 characters besides the sign (6, 0.1, -0, 0.00000001), else in scientific form. From
// 1e17 on, the plain form would show more digits than those (12345678901234567168 for
// 1.2345678901234567e19).
QString shortestExact(double x)
{
    constexpr std::size_t kPlainLength = 20;
    constexpr double kMorePlainDigits = 1e17;
    char text[kPlainLength + 2];  // a tiny number's plain form does not fit, as it should not
    if (std::fabs(x) < kMorePlainDigits) {
        const auto [end, error] =
            std::to_chars(text, text + sizeof text, x, std::chars_format::fixed);
        const std::size_t sign = std::signbit(x) ? 1 : 0;
        if (error == std::errc{} && static_cast<std::size_t>(end - text) - sign <= kPlainLength)
            return QLatin1String(text, end);
    }
    return scientific(x);
}

QString exact(Complex z)
{
    const QChar imaginarySign = std::signbit(z.im) ? QLatin1Char('-') : QLatin1Char('+');
    return shortestExact(z.re) + imaginarySign + shortestExact(std::fabs(z.im)) + QLatin1Char('i');
}

QString polar(Complex z)
{
    const double argument = std::atan2(z.im, z.re);
    return QStringLiteral("Modulus %1, argument %2\u00b0 (%3 rad)")
        .arg(tenDigits(std::hypot(z.re, z.im)), tenDigits(argument * 180.0 / std::numbers::pi),
             tenDigits(argument));
}

// The reason a key that needs the value gives for refusing the text (no_number.h).
QString whyNoNumber(std::string_view text)
{
    const std::string_view why = WhyNoNumber(text).value_or(std::string_view());
    return QStringLiteral("Not a number: %1.\nThe keys that need its value refuse it.")
        .arg(QString::fromUtf8(why.data(), static_cast<qsizetype>(why.size())));
}

// The division message is the program's own, not the user's mistake.
std::optional<QString> describeOtherThanANumber(std::string_view text)
{
    if (IsDivideByZeroMessage(text))
        return QStringLiteral("Division by zero: the calculation was cleared. Any key goes on "
                              "from 0.");
    if (FindTextProblem(text) != TextProblem::None)
        return whyNoNumber(text);
    return std::nullopt;
}

}  // namespace

QString DescribeEntry(std::string_view text)
{
    const std::optional<std::string> common = FromCommonNotation(text).text;
    if (common)
        text = *common;
    if (const std::optional<QString> other = describeOtherThanANumber(text))
        return *other;
    return SpokenForm(text) + QLatin1Char('\n') + polar(TextToComplex(text));
}

QString EntryTip(std::string_view text)
{
    const std::optional<std::string> common = FromCommonNotation(text).text;
    if (common)
        text = *common;
    if (const std::optional<QString> other = describeOtherThanANumber(text))
        return *other;
    const Complex z = TextToComplex(text);
    return exact(z) + QLatin1Char('\n') + polar(z);
}

QString DescribeMemory(Complex memory)
{
    const std::string shown = ComplexToText(memory);
    const bool hidden = shown == "0" && !isExactZero(memory);
    return QStringLiteral("Memory: ") + (hidden ? exact(memory) : QString::fromStdString(shown));
}

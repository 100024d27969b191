// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/calculator/number_description.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "engine/calculator_engine.h"
#include "engine/number_text.h"
#include "ui/calculator/spoken_number.h"

namespace {

// A number as std::to_chars writes it, with the exponent's "+" and leading zeros dropped:
// "1e+128" -> "1e128", "2.5e-08" -> "2.5e-8".
QString tidy(const char *text, const char *end)
{
    const std::string_view number(text, static_cast<std::size_t>(end - text));
    const std::size_t e = number.find('e');
    if (e == std::string_view::npos)
        return QLatin1String(number);
    // std::to_chars writes a sign and at least two digits after the "e", so e + 2 stays inside the
    // text. The loop keeps the last digit: "3e+00" becomes "3e0".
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
    // The longest result, such as -1.7976931348623157e+308, has 24 characters, so the conversion
    // cannot run out of room and its error code is not looked at.
    char text[32];
    return tidy(text,
                std::to_chars(text, text + sizeof text, x, std::chars_format::scientific).ptr);
}

// At most ten significant digits: 53.13010235, 1e128.
QString tenDigits(double x)
{
    // Ten digits fit here too. General form turns to an exponent once the number needs more:
    // 12345678901 gives "1.23456789e10".
    char text[32];
    return tidy(text,
                std::to_chars(text, text + sizeof text, x, std::chars_format::general, 10).ptr);
}

QString exact(Complex z)
{
    // signbit also sees the sign of -0.0, which a comparison with 0 would miss. The sign is
    // written here, so the part itself goes through fabs: 3-2i gives "3e0 - 2e0i".
    const QString imaginarySign =
        std::signbit(z.im) ? QStringLiteral(" - ") : QStringLiteral(" + ");
    return scientific(z.re) + imaginarySign + scientific(std::fabs(z.im)) + QLatin1Char('i');
}

QString polar(Complex z)
{
    // atan2 picks the quadrant from both signs, within -pi to pi, and gives 0 for 0+0i. hypot
    // below does not overflow on the squares: 1e200+1e200i still has a modulus.
    const double argument = std::atan2(z.im, z.re);
    return QStringLiteral("Modulus %1, argument %2\u00b0 (%3 rad)")
        .arg(tenDigits(std::hypot(z.re, z.im)), tenDigits(argument * 180.0 / std::numbers::pi),
             tenDigits(argument));
}

QString whyNoNumber(TextProblem problem, std::string_view text)
{
    QString why;
    switch (problem) {
    case TextProblem::Malformed:
        why = QStringLiteral("Not a number: a part that is no number counts as 0. Write "
                             "numbers like 3.5-2i, without blanks.");
        if (text.find(',') != std::string_view::npos)
            why += QStringLiteral(" The decimal separator is the point, not the comma.");
        break;
    case TextProblem::TooLong:
        why = QStringLiteral("Not a number: a part longer than 255 characters counts as 0.");
        break;
    case TextProblem::OutOfRange:
        why = QStringLiteral("Not a number: a part beyond the range of the calculator "
                             "(about 1.8e308) counts as 0.");
        break;
    case TextProblem::None: break;
    }
    // Shows the number that the calculator takes the text for, with the parts that count as 0.
    return why + QStringLiteral("\nIt reads as %1.")
                     .arg(QString::fromStdString(ComplexToText(TextToComplex(text))));
}

}  // namespace

QString DescribeEntry(std::string_view text)
{
    // Tested first, so that the message is explained as an event and not judged as a mistyped
    // number.
    if (text == kDivideByZeroMessage)
        return QStringLiteral("The last step divided by 0, so the calculation was cleared. Any "
                              "key goes on from 0.");
    if (const TextProblem problem = FindTextProblem(text); problem != TextProblem::None)
        return whyNoNumber(problem, text);
    return SpokenForm(text) + QLatin1Char('\n') + polar(TextToComplex(text));
}

// Makes no check with FindTextProblem: a text that is no number gives the exact form of what it
// reads as.
QString ExactForm(std::string_view text) { return exact(TextToComplex(text)); }

QString DescribeMemory(Complex memory)
{
    const std::string shown = ComplexToText(memory);
    // The shown form rounds, so a memory of 1e-9 would look empty as "0"; only a true zero is left
    // to show that way.
    const bool hidden = shown == "0" && !isExactZero(memory);
    return QStringLiteral("Memory: ") + (hidden ? exact(memory) : QString::fromStdString(shown));
}

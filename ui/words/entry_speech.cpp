// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/words/entry_speech.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/common_notation.h"
#include "engine/division_message.h"
#include "engine/number_text.h"
#include "ui/words/number_description.h"
#include "ui/words/speech_words.h"
#include "ui/words/spoken_number.h"

namespace {

constexpr int kSpokenPolarDigits = 4;

// x to four significant digits in the line's own notation: "53.13", "-0.5", "1e128".
QString spokenFourDigits(double x)
{
    char text[32];
    const char *end =
        std::to_chars(text, text + sizeof text, x, std::chars_format::general, kSpokenPolarDigits)
            .ptr;
    std::string number(static_cast<const char *>(text), end);
    // "1e+128" as the line writes it: "1e128".
    if (const std::size_t plus = number.find("e+"); plus != std::string::npos)
        number.erase(plus + 1, 1);
    return SpokenForm(number);
}

}  // namespace

QString SpokenEntryDescription(std::string_view text)
{
    // A number in a common notation is described as the number it becomes.
    const std::optional<std::string> common = FromCommonNotation(text).text;
    if (common)
        text = *common;
    if (IsDivideByZeroMessage(text) || FindTextProblem(text) != TextProblem::None)
        return SpokenSentence(DescribeEntry(text)).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const Complex z = TextToComplex(text);
    // -0 degrees is said as 0.
    const double degrees = std::atan2(z.im, z.re) * 180.0 / std::numbers::pi + 0.0;
    return QStringLiteral("modulus %1, argument %2 degrees")
        .arg(spokenFourDigits(std::hypot(z.re, z.im)), spokenFourDigits(degrees));
}

QString SpokenMemoryDescription(Complex memory)
{
    // "Memory: 3+4i", as the tooltip has it.
    const QString tip = DescribeMemory(memory);
    return QStringLiteral("memory ") +
           SpokenForm(tip.section(QStringLiteral(": "), 1).toStdString());
}

QString SpokenButtonDescription(const QString &purpose, const QString &keys)
{
    return purpose + QStringLiteral(". Keys ") + SpokenKeys(keys);
}

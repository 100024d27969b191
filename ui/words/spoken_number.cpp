// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/words/spoken_number.h"

#include <cstddef>
#include <string>

#include "engine/division_message.h"
#include "engine/number_text.h"
#include "ui/words/speech_words.h"

namespace {

// More digits than this before the point, and a speech engine reads them one by one.
constexpr std::size_t kLongestSpokenInteger = 12;

// A mantissa of one digit before the point that rounding carries to 10 is said as 1, with the
// power one higher: 9.99999999e9 is "1 times 10 to the 10".
std::string timesTenToThe(std::string_view mantissa, int exponent)
{
    std::string words = SpokenDecimal(mantissa);
    if (words == "10" && mantissa.find('.') == 1) {
        words = "1";
        ++exponent;
    }
    words += " times 10 to the ";
    if (exponent < 0)
        words += "minus ";
    words += std::to_string(exponent < 0 ? -exponent : exponent);  // at most 100000
    return words;
}

// A long integer part as its significant digits times a power of ten:
// "1234500000000000.25" -> "1 point 2 3 4 5 times 10 to the 15".
std::string scientific(std::string_view integer, std::string_view decimals)
{
    std::string digits(integer);
    digits += decimals;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string mantissa = digits.substr(0, 1);
    if (digits.size() > 1)
        mantissa += '.' + digits.substr(1);
    return timesTenToThe(mantissa, static_cast<int>(integer.size() - 1));
}

// One part's number as it stands in the line: "2.5", "1e256", "3." (a point just typed).
std::string spokenNumber(const NumberPart &part)
{
    const std::string_view number = part.magnitude;
    const bool hasDigits = !part.integerDigits.empty() || !part.fractionDigits.empty();
    if (part.exponentWritten) {
        if (!hasDigits)
            return std::string(number);
        std::string mantissa(part.integerDigits);
        if (part.point)
            mantissa += '.';
        mantissa += part.fractionDigits;
        return timesTenToThe(mantissa, part.exponent);
    }
    const std::string_view integer = part.integerDigits;
    if (integer.size() > kLongestSpokenInteger && integer.front() != '0')
        return scientific(integer, part.fractionDigits);
    return SpokenDecimal(number);
}

void appendWord(std::string &words, std::string_view word)
{
    if (!words.empty())
        words += ' ';
    words += word;
}

}  // namespace

QString SpokenForm(std::string_view text)
{
    if (IsDivideByZeroMessage(text))
        return QStringLiteral("Error, can't divide by 0");
    // The parts as the calculator reads them; one that is no number is said as it stands,
    // with its sign as a word.
    std::string words;
    for (const NumberPart &part : ReadNumberText(text)) {
        const bool signFirst = part.sign != '\0' && part.text.starts_with(part.sign);
        if (signFirst || (part.number && part.sign != '\0'))
            appendWord(words, part.sign == '+' ? "plus" : "minus");
        const std::string_view rest = part.text.substr(signFirst ? 1 : 0);
        if (!part.number && !rest.empty())
            appendWord(words, rest);
        else if (part.number && !part.magnitude.empty())
            appendWord(words, spokenNumber(part));
        if (part.imaginary)
            appendWord(words, "i");
    }
    return QString::fromUtf8(words.data(), static_cast<qsizetype>(words.size()));
}

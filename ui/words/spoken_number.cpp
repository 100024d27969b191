// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/words/spoken_number.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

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
        words.pop_back();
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

// The SI prefix after a part's digits as a word: "k" -> "kilo".
std::string_view prefixWord(std::string_view prefix)
{
    static constexpr std::pair<std::string_view, std::string_view> kWords[] = {
        {"f", "femto"}, {"p", "pico"},       {"n", "nano"},  {"\u00b5", "micro"},
        {"u", "micro"}, {"\u03bc", "micro"}, {"m", "milli"}, {"k", "kilo"},
        {"M", "mega"},  {"G", "giga"},       {"T", "tera"},
    };
    for (const auto &[letter, word] : kWords)
        if (prefix == letter)
            return word;
    return prefix;
}

std::string spokenDigits(const NumberPart &part);

// One part's number as it stands in the line: "2.5", "1e256", "3." (a point just typed),
// "4.7k" ("4 point 7 kilo").
std::string spokenNumber(const NumberPart &part)
{
    std::string words = spokenDigits(part);
    if (!part.prefix.empty())
        words.append(" ").append(prefixWord(part.prefix));
    return words;
}

std::string spokenDigits(const NumberPart &part)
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

// r∠θ, the angle sign as the calculator writes it or as < is typed for it.
constexpr std::string_view kAngleSigns[] = {"\u2220", "<"};

// "5∠30°" -> "5 at an angle of 30 degrees", "1∠-1.5rad" -> "1 at an angle of minus 1 point 5
// radians"; an angle without its unit is said without one.
std::optional<QString> spokenPolar(std::string_view text)
{
    for (const std::string_view sign : kAngleSigns) {
        const std::size_t at = text.find(sign);
        if (at == std::string_view::npos)
            continue;
        std::string_view angle = text.substr(at + sign.size());
        QString unit;
        if (angle.ends_with("\u00b0")) {
            angle.remove_suffix(std::string_view("\u00b0").size());
            unit = QStringLiteral(" degrees");
        } else if (angle.ends_with("rad")) {
            angle.remove_suffix(3);
            unit = QStringLiteral(" radians");
        }
        QString words = SpokenForm(text.substr(0, at)) + QStringLiteral(" at an angle of");
        if (!angle.empty())
            words += QLatin1Char(' ') + SpokenForm(angle);
        return words + unit;
    }
    return std::nullopt;
}

}  // namespace

QString SpokenForm(std::string_view text)
{
    if (IsDivideByZeroMessage(text))
        return QStringLiteral("Error, can't divide by 0");
    if (std::optional<QString> polar = spokenPolar(text))
        return *polar;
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

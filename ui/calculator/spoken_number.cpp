// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/calculator/spoken_number.h"

#include <cstddef>
#include <string>

#include "engine/calculator_engine.h"
#include "ui/calculator/speech_words.h"

namespace {

// More digits than this before the point, and a speech engine reads them one by one.
constexpr std::size_t kLongestSpokenInteger = 12;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isNumberCharacter(char c) { return isDigit(c) || c == '.' || c == 'e'; }

// Every character is one the entry line's numbers are written with.
bool readsAsNumberText(std::string_view text)
{
    // The signs and i pass here but are no number characters, so SpokenForm() ends a number at
    // them. An empty text passes too and gives an empty answer.
    for (const char c : text)
        if (!isNumberCharacter(c) && c != '+' && c != '-' && c != 'i')
            return false;
    return true;
}

// Keeps at least one digit: "08" becomes "8" and "00" becomes "0".
std::string_view withoutLeadingZeros(std::string_view digits)
{
    while (digits.size() > 1 && digits.front() == '0')
        digits.remove_prefix(1);
    return digits;
}

std::string timesTenToThe(std::string_view mantissa, std::string_view exponent)
{
    std::string words = SpokenDecimal(mantissa);
    words += " times 10 to the ";
    // The sign comes off before the zeros, as withoutLeadingZeros() would stop at it: "-08" is
    // said as "minus 8".
    if (exponent.starts_with('-')) {
        words += "minus ";
        exponent.remove_prefix(1);
    } else if (exponent.starts_with('+')) {
        exponent.remove_prefix(1);
    }
    words += withoutLeadingZeros(exponent);
    return words;
}

// A long integer part as its significant digits times a power of ten:
// "1234500000000000.25" -> "1 point 2 3 4 5 times 10 to the 15".
std::string scientific(std::string_view integer, std::string_view decimals)
{
    std::string digits(integer);
    digits += decimals;
    // Zeros go only from the end of both parts joined, so nonzero decimals keep the zeros before
    // them.
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string mantissa = digits.substr(0, 1);
    if (digits.size() > 1)
        mantissa += '.' + digits.substr(1);
    // The integer part's own length sets the power, whatever was trimmed: 1234500000000 has 13
    // digits, which gives the mantissa 1.2345 and the power 12.
    return timesTenToThe(mantissa, std::to_string(integer.size() - 1));
}

bool hasDigits(std::string_view text)
{
    for (const char c : text)
        if (isDigit(c))
            return true;
    return false;
}

// One unsigned number as it stands in the line: "2.5", "1e256", "3." (a point just typed).
std::string spokenNumber(std::string_view number)
{
    if (const std::size_t e = number.find('e'); e != std::string_view::npos) {
        const std::string_view mantissa = number.substr(0, e);
        const std::string_view exponent = number.substr(e + 1);
        // An exponent still being typed, as in "1e" or "1e-", names no power yet, so the number
        // comes back as written.
        if (hasDigits(mantissa) && hasDigits(exponent))
            return timesTenToThe(mantissa, exponent);
        return std::string(number);
    }
    const std::size_t point = number.find('.');
    const std::string_view integer = number.substr(0, point);
    // The length is tested first because ".5" leaves the integer part empty, where front() must
    // not be called. A leading 0 is kept out of scientific(), whose mantissa starts with the first
    // digit.
    if (integer.size() > kLongestSpokenInteger && integer.front() != '0')
        return scientific(integer, point == std::string_view::npos ? std::string_view{}
                                                                   : number.substr(point + 1));
    return SpokenDecimal(number);
}

void appendWord(std::string &words, std::string_view word)
{
    if (!words.empty())
        words += ' ';
    words += word;
}

}  // namespace

// Splits a number text into signs, i and unsigned numbers, joined by single blanks: "3-4i" goes
// through as 3, "minus", 4, "i". A text with other characters comes back unchanged.
QString SpokenForm(std::string_view text)
{
    if (text == kDivideByZeroMessage)
        return QStringLiteral("Error, can't divide by 0");
    if (!readsAsNumberText(text))
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    std::string words;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '+' || c == '-') {
            appendWord(words, c == '+' ? "plus" : "minus");
            ++i;
        } else if (c == 'i') {
            appendWord(words, "i");
            ++i;
        } else {
            // Only a number character can stand at i here, so end moves at least one place: the
            // outer loop advances, and text[end - 1] is read only inside the number.
            std::size_t end = i;
            // An exponent's sign belongs to its number: "1e-8".
            while (end < text.size() &&
                   (isNumberCharacter(text[end]) ||
                    ((text[end] == '+' || text[end] == '-') && text[end - 1] == 'e')))
                ++end;
            appendWord(words, spokenNumber(text.substr(i, end - i)));
            i = end;
        }
    }
    return QString::fromStdString(words);
}

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/words/speech_words.h"

#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

// Beyond these, a speech engine reads on for seconds: the tooltip has the exact digits.
constexpr std::size_t kSpokenSignificantDigits = 7;

// Rounds the digits (the integer's digits, then the decimals') to nearest, half away from
// zero, keeping `kept` of them; a carry out of the first digit adds one in front.
// Returns whether it did.
bool roundDigits(std::string &digits, std::size_t kept)
{
    const bool up = digits[kept] >= '5';
    digits.resize(kept);
    if (!up)
        return false;
    for (std::size_t i = kept; i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
    return true;
}

struct KeyWord {
    const char *key;
    const char *word;
};

// Qt's names of the keys whose text is a sign.
constexpr KeyWord kKeyWords[] = {
    {"=", "equals"},      {"+", "plus"},    {"-", "minus"},        {"*", "asterisk"},
    {"/", "slash"},       {":", "colon"},   {".", "period"},       {",", "comma"},
    {"#", "number sign"}, {"~", "tilde"},   {"Ctrl", "Control"},   {"Esc", "Escape"},
    {"Del", "Delete"},    {"@", "at sign"}, {"|", "vertical bar"},
};

// One key with its modifiers, "Ctrl+M" or "+", in words.
QString spokenKey(const QString &key)
{
    QStringList parts;
    // "+" alone, and "Ctrl++", end in the key "+".
    QString rest = key;
    QString last;
    if (rest.endsWith(QLatin1Char('+')) &&
        (rest.size() == 1 || rest.endsWith(QLatin1String("++")))) {
        last = QStringLiteral("+");
        rest.chop(rest.size() == 1 ? 1 : 2);
    }
    if (!rest.isEmpty())
        parts = rest.split(QLatin1Char('+'));
    if (!last.isEmpty())
        parts << last;
    for (QString &part : parts)
        for (const KeyWord &keyWord : kKeyWords)
            if (part == QLatin1String(keyWord.key))
                part = QLatin1String(keyWord.word);
    return parts.join(QLatin1Char(' '));
}

}  // namespace

std::string SpokenDecimal(std::string_view number)
{
    const std::size_t point = number.find('.');
    const std::string_view integer = number.substr(0, point);
    const bool hasPoint = point != std::string_view::npos;
    std::string digits(integer);
    if (hasPoint)
        digits += number.substr(point + 1);
    std::size_t integerLength = integer.size();

    bool rounded = false;
    const std::size_t first = digits.find_first_not_of('0');
    if (first != std::string::npos) {
        const std::size_t significantInteger = integerLength > first ? integerLength - first : 0;
        const std::size_t kept = first + std::max(kSpokenSignificantDigits, significantInteger);
        if (digits.size() > kept) {
            rounded = true;
            if (roundDigits(digits, kept))
                ++integerLength;
            // The rounded decimals end where their last digit that is not 0 does.
            while (digits.size() > integerLength && digits.back() == '0')
                digits.pop_back();
        }
    }

    std::string words = digits.substr(0, integerLength);
    // A point just typed is said; one that rounding left without decimals is not.
    if (!hasPoint || (rounded && digits.size() == integerLength))
        return words;
    if (!words.empty())
        words += ' ';
    words += "point";
    for (std::size_t i = integerLength; i < digits.size(); ++i) {
        words += ' ';
        words += digits[i];
    }
    return words;
}

QString SpokenSentence(QString sentence)
{
    return sentence.replace(QLatin1String(": "), QLatin1String(", ")).remove(QLatin1Char(':'));
}

QString SpokenKeys(const QString &keys)
{
    // The keys stand between ", " and " or ": "Return, Enter or =".
    QString words;
    qsizetype from = 0;
    while (from < keys.size()) {
        const qsizetype comma = keys.indexOf(QLatin1String(", "), from);
        const qsizetype orWord = keys.indexOf(QLatin1String(" or "), from);
        qsizetype end = keys.size();
        qsizetype separator = 0;
        for (const auto &[at, length] : {std::pair{comma, 2}, std::pair{orWord, 4}})
            if (at >= 0 && at < end) {
                end = at;
                separator = length;
            }
        words += spokenKey(keys.mid(from, end - from));
        words += keys.mid(end, separator);
        from = end + separator;
    }
    return words;
}

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/words/spoken_tape_line.h"

#include <QStringList>

#include "engine/calculator_engine.h"
#include "ui/words/speech_words.h"
#include "ui/words/spoken_number.h"

namespace {

struct Word {
    std::string_view written;
    const char *spoken;
};

constexpr Word kOperators[] = {
    {"+", "plus"}, {"-", "minus"}, {"x", "times"}, {":", "divided by"}, {"=", "equals"},
};

// A function is written before its operand in parentheses: "sqr(3+4i)", "1/(4)".
constexpr Word kFunctions[] = {
    {"sqr", "square of"},     {"cube", "cube of"},        {"1/", "inverse of"},
    {"conj", "conjugate of"}, {"sqrt", "square root of"}, {"abs", "modulus of"},
    {"arg", "argument of"},
};

QString spokenWord(std::string_view word)
{
    for (const Word &op : kOperators)
        if (word == op.written)
            return QLatin1String(op.spoken);
    if (word.size() > 2 && word.front() == '(' && word.back() == ')')
        return SpokenForm(word.substr(1, word.size() - 2));
    if (const std::size_t open = word.find('(');
        open != std::string_view::npos && open > 0 && word.back() == ')')
        for (const Word &function : kFunctions)
            if (word.substr(0, open) == function.written)
                return QLatin1String(function.spoken) + QLatin1Char(' ') +
                       SpokenForm(word.substr(open + 1, word.size() - open - 2));
    return SpokenForm(word);
}

}  // namespace

QString SpokenTapeLine(std::string_view line)
{
    // The result, after the one " = ", may be a sentence: "Error: Can't divide by 0".
    constexpr std::string_view kEquals = " = ";
    const std::size_t equals = line.find(kEquals);
    const std::string_view chain = line.substr(0, equals);
    QStringList words;
    for (std::size_t from = 0; from < chain.size();) {
        std::size_t end = chain.find(' ', from);
        if (end == std::string_view::npos)
            end = chain.size();
        if (end > from)
            words << spokenWord(chain.substr(from, end - from));
        from = end + 1;
    }
    if (equals != std::string_view::npos) {
        const std::string_view result = line.substr(equals + kEquals.size());
        words << QStringLiteral("equals");
        if (result.starts_with("Error: ") && result != kDivideByZeroMessage)
            words << SpokenSentence(
                QString::fromUtf8(result.data(), static_cast<qsizetype>(result.size())));
        else
            words << SpokenForm(result);
    }
    return words.join(QLatin1Char(' '));
}

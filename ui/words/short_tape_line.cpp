// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/words/short_tape_line.h"

#include <QStringList>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tape_line.h"
#include "ui/words/readable_number.h"

namespace {

// An operand shortened no further keeps its sign, leading digits and exponent: "1.23…e45".
constexpr qsizetype kShortestOperand = 8;

struct Word {
    std::string_view text;
    QString shown;
    bool operand;
};

bool isOperator(std::string_view word)
{
    return word == "+" || word == "-" || word == "x" || word == ":";
}

// The calculation with its longest operand shortened, then the next longest, each to no fewer
// than kShortestOperand characters, until it fits; nothing when it cannot fit so.
std::optional<QString> withTheLongestOperandsShortened(std::string_view calculation,
                                                       qsizetype characters)
{
    std::vector<Word> words;
    qsizetype total = -1;
    for (std::size_t start = 0;;) {
        const std::size_t blank = calculation.find(' ', start);
        const std::string_view text = calculation.substr(start, blank - start);
        words.push_back({text, ReadableChain(text), !isOperator(text)});
        total += words.back().shown.size() + 1;
        if (blank == std::string_view::npos)
            break;
        start = blank + 1;
    }
    const auto operandLength = [](const Word &word) {
        return word.operand ? word.shown.size() : qsizetype{0};
    };
    while (total > characters) {
        // The longest shortens as far as the next longest, or as far as needed, in turn.
        const auto longest = std::ranges::max_element(words, {}, operandLength);
        const qsizetype length = operandLength(*longest);
        if (length <= kShortestOperand)
            return std::nullopt;
        qsizetype next = 0;
        for (const Word &word : words)
            if (&word != &*longest)
                next = std::max(next, operandLength(word));
        const qsizetype needed = std::max(kShortestOperand, length - (total - characters));
        QString shorter =
            ShortenedChain(longest->text, std::min(length - 1, std::max(needed, next)));
        if (shorter.size() >= length)
            shorter = ShortenedChain(longest->text, needed);
        if (shorter.size() >= length)
            return std::nullopt;
        total -= length - shorter.size();
        longest->shown = shorter;
    }
    QStringList shown;
    for (const Word &word : words)
        shown.append(word.shown);
    return shown.join(QLatin1Char(' '));
}

}  // namespace

QString ShortTapeLine(const TapeLine &line, qsizetype characters)
{
    const std::string text = TapeLineText(line);
    if (static_cast<qsizetype>(text.size()) <= characters)
        return QString::fromStdString(text);
    const QString equals = QStringLiteral(" = ");
    const QString outcome = ReadableChain(line.outcomeText);
    // What was computed keeps some room however long the outcome.
    const qsizetype room = std::max<qsizetype>(characters - outcome.size() - equals.size(), 12);
    if (KindOf(line.key) == KeyKind::Function) {
        const std::string_view tapeName = Describe(line.key).tapeName;
        const QString name =
            QString::fromUtf8(tapeName.data(), static_cast<qsizetype>(tapeName.size())) +
            QLatin1Char('(');
        return name + ShortenedChain(line.operand, std::max<qsizetype>(room - name.size() - 1, 1)) +
               QLatin1Char(')') + equals + outcome;
    }
    const std::string calculation = TapeCalculationText(line);
    if (const std::optional<QString> shortened = withTheLongestOperandsShortened(calculation, room))
        return *shortened + equals + outcome;
    return ShortenedChain(calculation, room) + equals + outcome;
}

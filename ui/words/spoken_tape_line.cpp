// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/words/spoken_tape_line.h"

#include <QStringList>

#include <string_view>

#include "engine/tape_line.h"
#include "ui/keys/keypad_table.h"
#include "ui/words/speech_words.h"
#include "ui/words/spoken_number.h"

namespace {

struct Word {
    std::string_view written;
    const char *spoken;
};

constexpr Word kOperators[] = {
    {"+", "plus"},
    {"-", "minus"},
    {"x", "times"},
    {":", "divided by"},
};

// An operand ends at a comma, where a speech engine pauses, so that "2 minus i, times 3" is
// heard as one number and then the operator.
QString spokenOperand(std::string_view number) { return SpokenForm(number) + QLatin1Char(','); }

// A word of the engine's chain: an operator, or an operand, in parentheses where it has two
// parts.
QString spokenChainWord(std::string_view word)
{
    for (const Word &op : kOperators)
        if (word == op.written)
            return QLatin1String(op.spoken);
    if (word.size() > 2 && word.front() == '(' && word.back() == ')')
        return spokenOperand(word.substr(1, word.size() - 2));
    return spokenOperand(word);
}

}  // namespace

QString SpokenTapeLine(const TapeLine &line)
{
    QStringList words;
    if (KindOf(line.key) == KeyKind::Function)
        words << QLatin1String(KeypadRowOf(line.key).spokenName) + QStringLiteral(" of");
    for (std::size_t from = 0; from < line.chain.size();) {
        std::size_t end = line.chain.find(' ', from);
        if (end == std::string_view::npos)
            end = line.chain.size();
        if (end > from)
            words << spokenChainWord(line.chain.substr(from, end - from));
        from = end + 1;
    }
    words << spokenOperand(line.operand) << QStringLiteral("equals");
    if (line.outcome == TapeOutcome::FloatingPointError)
        words << SpokenSentence(QString::fromStdString(line.outcomeText));
    else
        words << SpokenForm(line.outcomeText);
    return words.join(QLatin1Char(' '));
}

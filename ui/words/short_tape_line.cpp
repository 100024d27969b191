// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/words/short_tape_line.h"

#include <algorithm>
#include <string>

#include "engine/tape_line.h"
#include "ui/words/readable_number.h"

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
    return ShortenedChain(TapeCalculationText(line), room) + equals + outcome;
}

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/words/short_tape_line.h"

#include <algorithm>

#include "ui/words/readable_number.h"

namespace {

const QString kEquals = QStringLiteral(" = ");

// A function's line, "sqr(3+4i)": its name with the parenthesis, and its operand.
bool splitFunction(std::string_view calculation, std::string_view &name, std::string_view &operand)
{
    const std::size_t open = calculation.find('(');
    if (open == std::string_view::npos || open == 0 || !calculation.ends_with(')') ||
        calculation.find(' ') != std::string_view::npos)
        return false;
    name = calculation.substr(0, open + 1);
    operand = calculation.substr(open + 1, calculation.size() - open - 2);
    return true;
}

}  // namespace

QString ShortTapeLine(std::string_view line, qsizetype characters)
{
    if (static_cast<qsizetype>(line.size()) <= characters)
        return QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
    const std::size_t equals = line.rfind(" = ");
    if (equals == std::string_view::npos)
        return ShortenedChain(line, characters);
    const std::string_view calculation = line.substr(0, equals);
    const QString result = ReadableChain(line.substr(equals + 3));
    // The calculation keeps some room however long the result.
    const qsizetype room = std::max<qsizetype>(characters - result.size() - kEquals.size(), 12);
    std::string_view name;
    std::string_view operand;
    if (splitFunction(calculation, name, operand)) {
        const auto nameSize = static_cast<qsizetype>(name.size());
        return QString::fromUtf8(name.data(), nameSize) +
               ShortenedChain(operand, std::max<qsizetype>(room - nameSize - 1, 1)) +
               QLatin1Char(')') + kEquals + result;
    }
    return ShortenedChain(calculation, room) + kEquals + result;
}

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/help/help_document.h"

#include <QFont>
#include <QStringList>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Turns plain text into document blocks by looking one line ahead: underlines() decides whether
// the next line marks the current one as a heading, and WriteHelpDocument() then writes the line
// and skips its mark.
constexpr int kHeadingLevel = 2;

bool underlines(const QString &line, const QString &heading)
{
    // The lengths must match exactly: "Keyboard" needs eight signs. Without the check for an empty
    // heading, two empty lines would pass as 0 == 0.
    return !heading.isEmpty() && line.size() == heading.size() &&
           line.count(QLatin1Char('=')) == line.size();
}

}  // namespace

void WriteHelpDocument(QTextDocument &document, const QString &text)
{
    document.clear();
    QTextCursor cursor(&document);
    QTextBlockFormat headingBlock;
    headingBlock.setHeadingLevel(kHeadingLevel);
    QTextCharFormat headingCharacters;
    headingCharacters.setFontWeight(QFont::Bold);
    const QTextBlockFormat plainBlock;
    const QTextCharFormat plainCharacters;

    QStringList lines = text.split(QLatin1Char('\n'));
    // Text that ends in a newline splits into a last empty string, which would become an empty
    // block.
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    bool first = true;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const bool heading = i + 1 < lines.size() && underlines(lines[i + 1], lines[i]);
        // A cleared document still holds one empty block. The first line formats and fills it;
        // inserting a block instead would leave a blank line at the top.
        if (first)
            cursor.setBlockFormat(heading ? headingBlock : plainBlock);
        else
            cursor.insertBlock(heading ? headingBlock : plainBlock);
        first = false;
        cursor.insertText(lines[i], heading ? headingCharacters : plainCharacters);
        if (heading)
            ++i;  // the underline
    }
}

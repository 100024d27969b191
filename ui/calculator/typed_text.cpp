// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/calculator/typed_text.h"

#include <QByteArray>
#include <QLineEdit>
#include <QString>

#include <algorithm>
#include <string_view>

#include "engine/line_limit.h"

namespace {

// A UTF-16 unit is at most 3 bytes of UTF-8: a text this short always fits.
constexpr auto kSurelyFits = static_cast<qsizetype>(kLineLimit / 3);

}  // namespace

TypedText::TypedText(QLineEdit *entry, QLineEdit *history, QObject *parent)
    : QObject(parent), entry_(entry)
{
    for (QLineEdit *line : {entry, history}) {
        // One more: where the field cuts a character in two, the text is past the limit in
        // bytes too, and take() cuts it whole.
        line->setMaxLength(static_cast<int>(kLineLimit + 1));
        connect(line, &QLineEdit::textChanged, this, [this, line] { take(line); });
    }
}

void TypedText::write(QLineEdit *line, const QString &text)
{
    writing_ = true;
    line->setText(text);
    writing_ = false;
}

// The part past the limit goes as an edit of the user's, which keeps the line's undo and
// its modified flag; the change it makes is counted too.
void TypedText::take(QLineEdit *line)
{
    if (writing_)
        return;
    ++count_;
    entryCount_ += line == entry_;
    const QString text = line->text();
    const qsizetype fitting = FittingLength(text);
    if (fitting == text.size())
        return;
    const int cursor = line->cursorPosition();
    line->setSelection(static_cast<int>(fitting), static_cast<int>(text.size() - fitting));
    line->del();
    line->setCursorPosition(std::min(cursor, static_cast<int>(fitting)));
}

qsizetype FittingLength(const QString &text)
{
    if (text.size() <= kSurelyFits)
        return text.size();
    const QByteArray utf8 = text.toUtf8();
    if (static_cast<std::size_t>(utf8.size()) <= kLineLimit)
        return text.size();
    const std::string_view fitting =
        FitToLine(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    return QString::fromUtf8(fitting.data(), static_cast<qsizetype>(fitting.size())).size();
}

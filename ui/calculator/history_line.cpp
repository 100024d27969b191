// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/calculator/history_line.h"

#include <QFont>
#include <QLabel>

#include "ui/calculator/entry_speech.h"
#include "ui/calculator/number_description.h"
#include "ui/calculator/readable_number.h"

namespace {

constexpr int kMemoryMarkWidth = 18;

}  // namespace

HistoryLine::HistoryLine(QWidget *parent)
    : ReadableLine(parent), memoryMark_(new QLabel(QStringLiteral("M"), this))
{
    connect(this, &QLineEdit::textChanged, this,
            [this] { setToolTip(ReadableChain(text().toStdString())); });
    QFont markFont;
    markFont.setPixelSize(13);
    markFont.setBold(true);
    memoryMark_->setObjectName(QStringLiteral("memoryMark"));
    memoryMark_->setAccessibleName(QStringLiteral("Memory"));
    memoryMark_->setFont(markFont);
    memoryMark_->setAlignment(Qt::AlignCenter);
    memoryMark_->setGeometry(3, 0, kMemoryMarkWidth, 28);
    memoryMark_->hide();
}

bool HistoryLine::showMemory(const Complex &memory)
{
    const bool holdsANumber = !isExactZero(memory);
    const QString description = holdsANumber ? DescribeMemory(memory) : QString();
    if (memoryMark_->isVisible() == holdsANumber && memoryMark_->toolTip() == description)
        return false;
    memoryMark_->setVisible(holdsANumber);
    memoryMark_->setToolTip(description);
    setTextMargins(holdsANumber ? kMemoryMarkWidth + 2 : 0, 0, 0, 0);
    setAccessibleDescription(holdsANumber ? SpokenMemoryDescription(memory) : QString());
    return true;
}

QString HistoryLine::memoryTip() const { return memoryMark_->toolTip(); }

QString HistoryLine::shortened(qsizetype characters) const
{
    return ShortenedChain(text().toStdString(), characters);
}

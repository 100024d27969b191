// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/calculator/history_line.h"

#include <QDragEnterEvent>
#include <QFocusEvent>
#include <QFont>
#include <QLabel>

#include <algorithm>
#include <string_view>

#include "ui/shared/announcer.h"
#include "ui/words/entry_speech.h"
#include "ui/words/number_description.h"
#include "ui/words/readable_number.h"

namespace {

constexpr int kMemoryMarkWidth = 18;

}  // namespace

HistoryLine::HistoryLine(QWidget *parent)
    : ReadableLine(parent), memoryMark_(new QLabel(QStringLiteral("M"), this))
{
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (AssistiveTechnologyIsActive())
            describeTheChain();
        layOutWhileRead();
    });
    QFont markFont;
    markFont.setPixelSize(13);
    markFont.setBold(true);
    memoryMark_->setObjectName(QStringLiteral("memoryMark"));
    memoryMark_->setAccessibleName(QStringLiteral("Memory"));
    memoryMark_->setFont(markFont);
    memoryMark_->setAlignment(Qt::AlignCenter);
    memoryMark_->setGeometry(3, 0, kMemoryMarkWidth, 28);
    memoryMark_->hide();
    QAccessible::installActivationObserver(this);
    layOutWhileRead();
}

HistoryLine::~HistoryLine() { QAccessible::removeActivationObserver(this); }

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

bool HistoryLine::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip)
        describeTheChain();
    return ReadableLine::event(event);
}

// QLineEdit places a click by where it last drew its text: drawn at once, a click that gives
// the focus lands on the character under the mouse. A key's hold on the line's painting
// (painting_held_back.h) ends here.
void HistoryLine::focusInEvent(QFocusEvent *event)
{
    const bool drawnAsLaidOut = laidOut() && updatesEnabled();
    layOutWhileRead();
    ReadableLine::focusInEvent(event);
    if (!drawnAsLaidOut) {
        setUpdatesEnabled(true);
        repaint();
    }
}

// A context menu of the line's own takes the focus for a while; its actions read the text.
void HistoryLine::focusOutEvent(QFocusEvent *event)
{
    ReadableLine::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason)
        layOutWhileRead();
}

// A drop goes where the mouse points in the text.
void HistoryLine::dragEnterEvent(QDragEnterEvent *event)
{
    ReadableLine::dragEnterEvent(event);
    dragOver_ = event->isAccepted();
    layOutWhileRead();
}

void HistoryLine::dragLeaveEvent(QDragLeaveEvent *event)
{
    ReadableLine::dragLeaveEvent(event);
    dragOver_ = false;
    layOutWhileRead();
}

void HistoryLine::dropEvent(QDropEvent *event)
{
    ReadableLine::dropEvent(event);
    dragOver_ = false;
    layOutWhileRead();
}

// ShortenedChain reads a chain from its end and stops at the first word that does not fit;
// each word takes at least one character, or its blank, so it never reads more than the last
// characters + 2 words: only they are written out for it, however long the chain.
QString HistoryLine::shortened(qsizetype characters) const
{
    const QString &chain = text();
    qsizetype from = chain.size();
    for (qsizetype blanks = 0; from >= 0 && blanks < characters + 2; ++blanks)
        from = from > 0 ? chain.lastIndexOf(QLatin1Char(' '), from - 1) : -1;
    const QByteArray end = QStringView(chain).mid(std::max(from, qsizetype{0})).toUtf8();
    return ShortenedChain(std::string_view(end.constData(), static_cast<std::size_t>(end.size())),
                          characters);
}

// An assistive technology reads the text by its place and hears the tooltip as the line's
// description while the memory holds 0.
void HistoryLine::accessibilityActiveChanged(bool active)
{
    if (active)
        describeTheChain();
    layOutWhileRead();
}

void HistoryLine::describeTheChain() { setToolTip(ReadableChain(text().toStdString())); }

void HistoryLine::layOutWhileRead()
{
    const bool read = hasFocus() || dragOver_ || AssistiveTechnologyIsActive();
    setEchoMode(read ? QLineEdit::Normal : QLineEdit::NoEcho);
}

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/help/help_text_view.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <QTextBlock>

#include "ui/shared/announcer.h"

HelpTextView::HelpTextView(QWidget *parent) : QPlainTextEdit(parent)
{
    setObjectName(QStringLiteral("Memo1"));
    setAccessibleName(QStringLiteral("Help text"));
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::StrongFocus);
    announcer_ = new Announcer(this);
}

// The style draws a text box's frame without the focus; the focus frame goes over it.
bool HelpTextView::event(QEvent *event)
{
    const bool handled = QPlainTextEdit::event(event);
    if (event->type() == QEvent::Paint && hasFocus()) {
        QPainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(0, 0, -1, -1);
        option.backgroundColor = palette().color(QPalette::Base);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
    return handled;
}

void HelpTextView::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers & ~Qt::ShiftModifier) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    const bool shift = modifiers & Qt::ShiftModifier;
    if (event->key() == Qt::Key_Home || event->key() == Qt::Key_End)
        goToAnEnd(event->key() == Qt::Key_Home, shift);
    else if (event->key() == Qt::Key_H)
        goToAHeading(!shift);
    else
        QPlainTextEdit::keyPressEvent(event);
}

void HelpTextView::goToAnEnd(bool start, bool select)
{
    moveCursor(start ? QTextCursor::Start : QTextCursor::End,
               select ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
    // The caret's line in view is not enough: the last line may stand a part line short.
    QScrollBar *bar = verticalScrollBar();
    bar->setValue(start ? bar->minimum() : bar->maximum());
    // A screen reader would read only the character at the caret.
    announcer_->announce(start ? QStringLiteral("Start of the help")
                               : QStringLiteral("End of the help"));
}

// The caret goes to the start of the heading, which stands at the top of the view with its
// section below it. A screen reader says nothing of a caret moved by a letter, so the heading is
// announced, as a reader's own heading keys would say it.
void HelpTextView::goToAHeading(bool forward)
{
    QTextBlock block = textCursor().block();
    do
        block = forward ? block.next() : block.previous();
    while (block.isValid() && block.blockFormat().headingLevel() == 0);
    if (!block.isValid()) {
        announcer_->announce(QStringLiteral("No more headings"));
        return;
    }
    QScrollBar *bar = verticalScrollBar();
    bar->setValue(bar->maximum());
    setTextCursor(QTextCursor(block));
    ensureCursorVisible();
    QString heading = block.text();
    while (heading.endsWith(QLatin1Char(':')) || heading.endsWith(QLatin1Char('.')))
        heading.chop(1);
    announcer_->announce(heading + QStringLiteral(", heading"));
}

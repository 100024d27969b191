// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/calculator/entry_line.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionFrame>

#include <string>

#include "engine/number_text.h"
#include "ui/announcer.h"
#include "ui/calculator/number_description.h"
#include "ui/calculator/spoken_number.h"

namespace {

// QLineEdit keeps this much room beside its text, both sides together.
constexpr int kTextPadding = 2 * 2;

// A text that typing on can make a number: "-", "2+", "2+4", "2e".
bool mayStillBecomeANumber(const std::string &text)
{
    for (const char *more : {"0", "i", "0i"})
        if (FindTextProblem(text + more) == TextProblem::None)
            return true;
    return false;
}

}  // namespace

EntryLine::EntryLine(QWidget *parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, &EntryLine::checkTypedText);
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (showsWarning() && !isModified())
            hideWarning();  // a key wrote the line
        describeForScreenReader();
    });
}

void EntryLine::replaceWithPasted(const QString &clipboardText)
{
    setText(CleanPastedNumber(clipboardText));
    setModified(true);
    checkTypedText();
}

bool EntryLine::showsWarning() const { return warning_ && warning_->isVisible(); }

bool EntryLine::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const std::string number = text().toStdString();
        QString tip = DescribeEntry(number);
        if (FindTextProblem(number) == TextProblem::None && !showsAllOfItsText())
            tip += QStringLiteral("\nExactly ") + ExactForm(number);
        setToolTip(tip);
    }
    return QLineEdit::event(event);
}

// An assistive technology started after the last key still finds the line described.
void EntryLine::focusInEvent(QFocusEvent *event)
{
    describeForScreenReader();
    QLineEdit::focusInEvent(event);
}

void EntryLine::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        pasteCleaned(QGuiApplication::clipboard()->text());
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void EntryLine::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (auto *paste = menu->findChild<QAction *>(QStringLiteral("edit-paste"))) {
        disconnect(paste, &QAction::triggered, nullptr, nullptr);
        connect(paste, &QAction::triggered, this,
                [this] { pasteCleaned(QGuiApplication::clipboard()->text()); });
    }
    menu->popup(event->globalPos());
}

// The X11 selection, pasted with the middle button.
void EntryLine::mouseReleaseEvent(QMouseEvent *event)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly()) {
        deselect();
        setCursorPosition(cursorPositionAt(event->position().toPoint()));
        pasteCleaned(clipboard->text(QClipboard::Selection));
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void EntryLine::pasteCleaned(const QString &clipboardText)
{
    insert(CleanPastedNumber(clipboardText));
    checkTypedText();
}

void EntryLine::checkTypedText()
{
    const bool isANumber = FindTextProblem(text().toStdString()) == TextProblem::None;
    if (isANumber && !warning_)
        return;
    // Made when first needed: looking up the icon costs more than building the window.
    if (!warning_) {
        warning_ = addAction(style()->standardIcon(QStyle::SP_MessageBoxWarning),
                             QLineEdit::LeadingPosition);
        warning_->setText(QStringLiteral("Not a number"));  // what a screen reader calls it
        warning_->setVisible(false);
        announcer_ = new Announcer(this);
    }
    if (isANumber) {
        hideWarning();
        return;
    }
    const std::string typed = text().toStdString();
    warning_->setToolTip(DescribeEntry(typed));
    warning_->setVisible(true);
    // "2+" on the way to "2+4i" is no mistake worth saying yet; "2+j" is.
    if (!warningSaid_ && !mayStillBecomeANumber(typed)) {
        warningSaid_ = true;
        announcer_->announce(QStringLiteral("not a number: reads as ") +
                             SpokenForm(ComplexToText(TextToComplex(typed))));
    }
}

void EntryLine::hideWarning()
{
    warning_->setVisible(false);
    warningSaid_ = false;
}

// Nothing is made while no assistive technology could ask for it.
void EntryLine::describeForScreenReader()
{
    if (AssistiveTechnologyIsActive())
        setAccessibleDescription(DescribeEntry(text().toStdString()));
}

// The line's own room for text, as QLineEdit lays it out.
bool EntryLine::showsAllOfItsText() const
{
    QStyleOptionFrame frame;
    initStyleOption(&frame);
    const QRect room = style()
                           ->subElementRect(QStyle::SE_LineEditContents, &frame, this)
                           .marginsRemoved(textMargins());
    return fontMetrics().horizontalAdvance(text()) <= room.width() - kTextPadding;
}

QString CleanPastedNumber(QString text)
{
    text.removeIf([](QChar c) { return c.isSpace(); });
    text.replace(QLatin1Char('j'), QLatin1Char('i'));
    text.replace(QChar(0x2212), QLatin1Char('-'));
    if (text.startsWith(QLatin1Char('(')) && text.endsWith(QLatin1Char(')')))
        text = text.mid(1, text.size() - 2);
    return text;
}

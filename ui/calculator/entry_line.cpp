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

#include "engine/number_text.h"
#include "ui/calculator/number_description.h"

EntryLine::EntryLine(QWidget *parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, &EntryLine::checkTypedText);
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (showsWarning() && !isModified())
            warning_->setVisible(false);  // a key wrote the line
        describeText();
    });
    describeText();
}

void EntryLine::replaceWithPasted(const QString &clipboardText)
{
    setText(CleanPastedNumber(clipboardText));
    setModified(true);
    checkTypedText();
}

bool EntryLine::showsWarning() const { return warning_ && warning_->isVisible(); }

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
        warning_->setToolTip(toolTip());
    }
    warning_->setVisible(!isANumber);
}

void EntryLine::describeText()
{
    const QString description = DescribeEntry(text().toStdString());
    setToolTip(description);
    setAccessibleDescription(description);
    if (warning_)
        warning_->setToolTip(description);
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

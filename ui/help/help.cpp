// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/help/help.h"

#include <QFont>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/help/help_text.h"

TfHelp::TfHelp()
{
    setWindowTitle(QStringLiteral("Ambrel Help"));
    // A title bar without any button, and no system menu.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Only the calculator's closing ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);

    auto *memo = new QPlainTextEdit(this);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setGeometry(9, 10, 1092, 438);
    memo->setReadOnly(true);
    QFont font(QStringLiteral("Consolas"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(15);
    memo->setFont(font);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setWordWrapMode(QTextOption::WordWrap);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setFocusPolicy(Qt::ClickFocus);
    memo->setPlainText(QString::fromUtf8(kHelpText));

    auto *close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("btClose"));
    close->setGeometry(1007, 464, 94, 31);
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    resize(1111, 501);
    move(249, 143);
}

void TfHelp::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    findChild<QPushButton *>(QStringLiteral("btClose"))->setFocus();
}

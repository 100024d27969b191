// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/help/help.h"

#include <QAccessibleWidget>
#include <QFont>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/help/help_text.h"
#include "ui/window_placement.h"

namespace {

constexpr QPoint kFramePosition{249, 143};

// A screen reader sees the help window as a frame, as it sees the calculator, not as a pane.
QAccessibleInterface *helpWindowAccessibility(const QString &className, QObject *object)
{
    if (className == QLatin1String(TfHelp::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

}  // namespace

TfHelp::TfHelp()
{
    static const bool accessibilityInstalled =
        (QAccessible::installFactory(helpWindowAccessibility), true);
    Q_UNUSED(accessibilityInstalled);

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
    memo->setPlainText(HelpText());

    btClose_ = new QPushButton(QStringLiteral("Close"), this);
    btClose_->setObjectName(QStringLiteral("btClose"));
    btClose_->setGeometry(1007, 464, 94, 31);
    btClose_->setAutoDefault(false);
    connect(btClose_, &QPushButton::clicked, this, &QWidget::close);

    resize(1111, 501);
    PlaceOnScreen(this, kFramePosition);
}

void TfHelp::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    btClose_->setFocus();
}

void TfHelp::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape: close(); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: btClose_->click(); break;
    default: QWidget::keyPressEvent(event);
    }
}

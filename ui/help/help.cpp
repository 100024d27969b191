// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/help/help.h"

#include <QFont>
#include <QKeyEvent>
#include <QPlainTextDocumentLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>

#include <algorithm>

#include "ui/help/help_document.h"
#include "ui/help/help_text.h"
#include "ui/help/help_text_view.h"
#include "ui/shared/refuse_maximise.h"
#include "ui/shared/window_placement.h"
#include "ui/shared/windows.h"

namespace {

constexpr QPoint kFramePosition{249, 143};
constexpr QSize kSize{1111, 501};
constexpr QRect kMemo{9, 10, 1092, 438};
constexpr QRect kClose{1007, 464, 94, 31};
// Close and a few lines of the text.
constexpr QSize kMinimumSize{240, 160};

}  // namespace

TfHelp::TfHelp()
{
    MakeASecondaryWindow(this);
    setWindowTitle(QStringLiteral("Ambrel Help"));
    SetTitleBarButtons(this, TitleBarButtons::None);

    memo_ = new HelpTextView(this);
    memo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo_->setWordWrapMode(QTextOption::WordWrap);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo_->setGeometry(kMemo);

    btClose_ = new QPushButton(QStringLiteral("Close"), this);
    btClose_->setObjectName(QStringLiteral("btClose"));
    btClose_->setGeometry(kClose);
    btClose_->setAutoDefault(false);
    connect(btClose_, &QPushButton::clicked, this, &QWidget::close);
    setTabOrder(memo_, btClose_);

    setMinimumSize(kMinimumSize);
    resize(kSize);
    PlaceOnScreen(this, kFramePosition);
    RefuseMaximise(this);
}

// Written into a document of its own and then handed to the text box whole: written in the
// box, each line would be an event for a screen reader, about 180 before the first line is said.
void TfHelp::fillTheText()
{
    QFont font(QStringLiteral("Consolas"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(15);
    auto *document = new QTextDocument(memo_);
    document->setDocumentLayout(new QPlainTextDocumentLayout(document));
    WriteHelpDocument(*document, HelpText());
    memo_->setDocument(document);
    memo_->setFont(font);
}

void TfHelp::showEvent(QShowEvent *event)
{
    if (memo_->document()->isEmpty())
        fillTheText();
    // Each opening starts at the top.
    memo_->moveCursor(QTextCursor::Start);
    memo_->verticalScrollBar()->setValue(0);
    QWidget::showEvent(event);
    // As if the user had tabbed to the text: the style draws the focus frame only after a
    // keyboard focus change, and showing a window forgets the one before.
    memo_->setFocus(Qt::TabFocusReason);
    setAttribute(Qt::WA_KeyboardFocusChange);
}

// At its size or larger the layout stays as it is; smaller, the text box and Close keep
// their distance to the right and bottom edges.
void TfHelp::resizeEvent(QResizeEvent *event)
{
    const int width = event->size().width();
    const int height = event->size().height();
    const int rightMargin = kSize.width() - kMemo.right() - 1;
    const int bottomMargin = kSize.height() - kMemo.bottom() - 1;
    memo_->setGeometry(kMemo.left(), kMemo.top(),
                       std::min(kMemo.width(), width - kMemo.left() - rightMargin),
                       std::min(kMemo.height(), height - kMemo.top() - bottomMargin));
    btClose_->setGeometry(std::min(kClose.left(), width - (kSize.width() - kClose.left())),
                          std::min(kClose.top(), height - (kSize.height() - kClose.top())),
                          kClose.width(), kClose.height());
    QWidget::resizeEvent(event);
}

void TfHelp::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_F1: close(); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: btClose_->click(); break;
    default: QWidget::keyPressEvent(event);
    }
}

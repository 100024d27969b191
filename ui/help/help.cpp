// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/help/help.h"

#include <QAccessibleWidget>
#include <QFont>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

#include "ui/help/help_text.h"
#include "ui/refuse_maximise.h"
#include "ui/window_placement.h"

namespace {

constexpr QPoint kFramePosition{249, 143};
constexpr QSize kSize{1111, 501};
constexpr QRect kMemo{9, 10, 1092, 438};
constexpr QRect kClose{1007, 464, 94, 31};
// Close and a few lines of the text.
constexpr QSize kMinimumSize{240, 160};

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

    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("Memo1"));
    memo_->setAccessibleName(QStringLiteral("Help text"));
    memo_->setReadOnly(true);
    // A caret for the arrow keys, and selection by Shift with them, in the read-only text.
    memo_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo_->setWordWrapMode(QTextOption::WordWrap);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo_->setFocusPolicy(Qt::StrongFocus);
    memo_->setGeometry(kMemo);
    memo_->installEventFilter(this);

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

void TfHelp::fillTheText()
{
    QFont font(QStringLiteral("Consolas"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(15);
    memo_->setFont(font);
    memo_->setPlainText(HelpText());
}

void TfHelp::showEvent(QShowEvent *event)
{
    if (memo_->document()->isEmpty())
        fillTheText();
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

// Home and End go to the start and end of the text, as in a page being read, not of a line.
bool TfHelp::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != memo_ || event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if ((key->key() != Qt::Key_Home && key->key() != Qt::Key_End) ||
        (modifiers & ~Qt::ShiftModifier))
        return false;
    const bool home = key->key() == Qt::Key_Home;
    memo_->moveCursor(home ? QTextCursor::Start : QTextCursor::End,
                      modifiers & Qt::ShiftModifier ? QTextCursor::KeepAnchor
                                                    : QTextCursor::MoveAnchor);
    // The caret's line in view is not enough: the last line may stand a part line short.
    QScrollBar *bar = memo_->verticalScrollBar();
    bar->setValue(home ? bar->minimum() : bar->maximum());
    return true;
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

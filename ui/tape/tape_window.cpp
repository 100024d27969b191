// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/tape/tape_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "engine/tape.h"
#include "ui/keys/command_table.h"
#include "ui/keys/keyboard_route.h"
#include "ui/shared/announcer.h"
#include "ui/shared/first_exposure.h"
#include "ui/shared/modal_guard.h"
#include "ui/shared/window_placement.h"
#include "ui/shared/windows.h"
#include "ui/tape/tape_list.h"
#include "ui/tape/tape_model.h"

namespace {

constexpr QSize kSize{420, 576};
// Below the calculator's lines, room for a few lines and Clear at least.
constexpr int kMinimumHeight = 200;

const auto kRefreshEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

bool isEnter(const QKeyEvent &event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

// Escape, and the keys of View > Tape, which open the window from the calculator.
bool closesTheWindow(const QKeyEvent &event)
{
    return event.key() == Qt::Key_Escape ||
           AreTheKeysOf(CommandRowOf(Command::Tape), event.keyCombination());
}

}  // namespace

TapeWindow::TapeWindow(const Tape &tape, std::function<void()> clearTape,
                       std::function<bool()> bringBack)
    : tape_(tape), clearTape_(std::move(clearTape)), bringBack_(std::move(bringBack))
{
    MakeASecondaryWindow(this);
    setWindowTitle(QStringLiteral("Ambrel Tape"));
    SetTitleBarButtons(this, TitleBarButtons::MinimiseAndClose);

    model_ = new TapeModel(tape, this);
    list_ = new TapeList(this);
    list_->setObjectName(QStringLiteral("lvTape"));
    list_->setAccessibleName(QStringLiteral("Tape"));
    const int rowHeight = list_->fontMetrics().height() + 4;
    model_->setRowHeight(rowHeight);
    list_->setRowHeight(rowHeight);
    list_->setModel(model_);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A line still too wide keeps its start, a function's name, and its result in view.
    list_->setTextElideMode(Qt::ElideMiddle);
    list_->installEventFilter(this);
    connect(list_, &QAbstractItemView::doubleClicked, this, &TapeWindow::choose);

    btClear_ = new QPushButton(QStringLiteral("Clear"), this);
    btClear_->setObjectName(QStringLiteral("btClear"));
    btClear_->setAutoDefault(false);
    connect(btClear_, &QPushButton::clicked, this, &TapeWindow::clear);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btClear_);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addLayout(buttons);

    announcer_ = new Announcer(this);

    resize(kSize);
    list_->setFocus();
}

void TapeWindow::placeBeside(const QWidget &window, const QRect &keepClear)
{
    const QRect beside = window.frameGeometry();
    const auto place = [this, beside, keepClear] {
        const QScreen *screen = ScreenNear(beside.center());
        if (!screen)
            return;
        const QSize frameExtra = frameGeometry().size().expandedTo(size()) - size();
        const QRect frame =
            BesideAndClear(beside, kSize + frameExtra, keepClear, screen->availableGeometry(),
                           kMinimumHeight + frameExtra.height());
        resize(frame.size() - frameExtra);
        move(frame.topLeft());
    };
    place();
    // Before the window is shown its frame is unknown; once the window manager has framed
    // it, a wider frame may overlap the other window.
    OnFirstExposure(this, place);
}

// A hidden window catches up when it is shown.
void TapeWindow::refresh()
{
    if (isVisible() && model_->catchUp())
        showNewest();
}

// Qt posts the repaints of all windows at low priority, in the order they were asked for.
void TapeWindow::refreshAfterPainting()
{
    if (refreshPosted_)
        return;
    refreshPosted_ = true;
    QCoreApplication::postEvent(this, new QEvent(kRefreshEvent), Qt::LowEventPriority);
}

bool TapeWindow::event(QEvent *event)
{
    if (event->type() != kRefreshEvent)
        return QWidget::event(event);
    refreshPosted_ = false;
    refresh();
    return true;
}

// Opening, the window says its newest line, or that it has none, once it is in front: a
// screen reader's words for the window coming forward would cut the announcement short.
void TapeWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    model_->catchUp();
    showNewest();
    newestToSay_ = true;
    if (isActiveWindow())
        sayTheNewest();
}

// A window already shown gets no show event: it catches up here.
void TapeWindow::bringForward()
{
    if (isVisible()) {
        refresh();
        newestToSay_ = true;
    }
    BringToFront(this);
    if (isActiveWindow())
        sayTheNewest();
}

void TapeWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        sayTheNewest();
}

void TapeWindow::sayTheNewest()
{
    if (!newestToSay_)
        return;
    newestToSay_ = false;
    const int rows = model_->rowCount();
    announcer_->announce(rows > 0 ? model_->index(rows - 1).data(Qt::AccessibleTextRole).toString()
                                  : QStringLiteral("The tape is empty"));
}

// The newest line becomes the current one, the selection kept, so that Enter takes the last
// result.
void TapeWindow::showNewest()
{
    const int rows = model_->rowCount();
    if (rows > 0)
        list_->selectionModel()->setCurrentIndex(model_->index(rows - 1),
                                                 QItemSelectionModel::NoUpdate);
    list_->scrollToBottom();
}

// A screen reader's Press reaches Clear behind a modal box too.
void TapeWindow::clear()
{
    if (RefusedBehindAModalBox())
        return;
    clearTape_();
    refresh();
}

void TapeWindow::bringBack()
{
    if (RefusedBehindAModalBox())
        return;
    if (!bringBack_()) {
        QApplication::beep();
        return;
    }
    model_->reset();
    showNewest();
    announcer_->announce(QStringLiteral("The cleared lines are back"));
}

// A button takes Space but, outside a dialog, not Return.
void TapeWindow::keyPressEvent(QKeyEvent *event)
{
    if (closesTheWindow(*event))
        close();
    else if (event->matches(QKeySequence::Undo))
        bringBack();
    else if (isEnter(*event) && focusWidget() == btClear_)
        btClear_->animateClick();
    else
        QWidget::keyPressEvent(event);
}

// The list's own Ctrl+C copies only its current line, and its Enter does nothing here.
bool TapeWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != list_ || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto &key = static_cast<const QKeyEvent &>(*event);
    if (key.matches(QKeySequence::Copy)) {
        copySelection();
        return true;
    }
    if (isEnter(key)) {
        choose(list_->currentIndex());
        return true;
    }
    if (closesTheWindow(key)) {
        close();
        return true;
    }
    if (key.matches(QKeySequence::Undo)) {
        bringBack();
        return true;
    }
    return false;
}

void TapeWindow::copySelection() const
{
    QModelIndexList rows = list_->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    std::ranges::sort(rows, {}, &QModelIndex::row);
    QStringList lines;
    for (const QModelIndex &row : rows)
        lines.append(row.data(TapeModel::LineRole).toString());
    QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
}

void TapeWindow::choose(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    if (const std::optional<std::string> result =
            tape_.Result(static_cast<std::size_t>(index.row())))
        emit resultChosen(QString::fromStdString(*result));
    else
        announcer_->announce(QStringLiteral("This line has no result"));
}

std::unique_ptr<TapeView> MakeTapeWindow(const Tape &tape, std::function<void()> clearTape,
                                         std::function<bool()> bringBack)
{
    return std::make_unique<TapeWindow>(tape, std::move(clearTape), std::move(bringBack));
}

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/calculator/client_area.h"

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QMainWindow>
#include <QMetaObject>
#include <QPalette>
#include <QScrollArea>

#include "ui/calculator/filled_area.h"

namespace {

// Fills the window with a coloured client widget and a panel on it, and keeps both in step with
// the palette. An event filter on the client watches for palette changes and for a size below the
// one given; the first such size moves the client into a scroll area, where it then stays.
constexpr QColor kBackground{200, 200, 200};  // the classic light grey of scroll bars

// A dark palette's window colour is darker than its text.
bool isDark(const QPalette &palette)
{
    // Equal lightness counts as light.
    return palette.color(QPalette::Window).lightness() <
           palette.color(QPalette::WindowText).lightness();
}

}  // namespace

ClientArea::ClientArea(QMainWindow *window, QSize size)
    : QObject(window), window_(window), size_(size), client_(new FilledArea(window)),
      panel_(new FilledArea(client_))
{
    client_->setObjectName(QStringLiteral("client"));
    window->setCentralWidget(client_);
    panel_->setObjectName(QStringLiteral("Shape1"));
    // Reaches 8 pixels left of the button column at x = 112 and above the row at y = 224. Made
    // before the buttons, it stays behind them.
    panel_->setGeometry(104, 216, 283, 320);
    followThePalette();
    client_->installEventFilter(this);
}

QWidget *ClientArea::client() const { return client_; }

bool ClientArea::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::PaletteChange) {
        followThePalette();
    } else if (event->type() == QEvent::Resize && !scroll_ &&
               (client_->width() < size_.width() || client_->height() < size_.height())) {
        // Not in the middle of the window's layout, which is resizing the client.
        QMetaObject::invokeMethod(this, &ClientArea::scrollFromNowOn, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void ClientArea::scrollFromNowOn()
{
    // Several resizes can queue this call before the first one runs.
    if (scroll_)
        return;
    // Noted before the client changes parents, which can take the focus from its children.
    QWidget *focused = window_->focusWidget();
    const bool focusWithin = focused && client_->isAncestorOf(focused);
    scroll_ = new QScrollArea(window_);
    scroll_->setObjectName(QStringLiteral("clientScroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setWidgetResizable(true);
    // The client still grows with the window, but below this size the scroll area scrolls instead
    // of shrinking it.
    client_->setMinimumSize(size_);
    // Must come before setCentralWidget(), which deletes the central widget it replaces.
    scroll_->setWidget(client_);
    window_->setCentralWidget(scroll_);
    scroll_->show();
    if (focusWithin)
        focused->setFocus();
}

void ClientArea::followThePalette()
{
    // The application's palette, so colours set on the client itself have no part in the choice.
    const QPalette palette = QApplication::palette(client_);
    const bool dark = isDark(palette);
    client_->setColour(dark ? palette.color(QPalette::Window) : kBackground);
    panel_->setColour(dark ? palette.color(QPalette::Base) : QColor(Qt::white));
}

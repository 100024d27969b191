// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/calculator/client_area.h"

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QPalette>

#include "ui/calculator/filled_area.h"

namespace {

// Builds a scroll area around a background with a panel on it and keeps both coloured to suit the
// palette. The constructor and each palette change go through followThePalette(), which chooses
// between fixed light colours and the palette's own.
constexpr QColor kBackground{200, 200, 200};  // the classic light grey of scroll bars

// A dark palette's window colour is darker than its text.
bool isDark(const QPalette &palette)
{
    // Window lightness 40 under text lightness 230 is dark; equal values count as light.
    return palette.color(QPalette::Window).lightness() <
           palette.color(QPalette::WindowText).lightness();
}

}  // namespace

// The header declares client_ before panel_, so it exists by the time panel_ takes it as parent.
ClientArea::ClientArea(QWidget *parent, QSize size)
    : QScrollArea(parent), client_(new FilledArea), panel_(new FilledArea(client_))
{
    setObjectName(QStringLiteral("clientScroll"));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    // Stretches the client with the window; its minimum size below stops it shrinking, and scroll
    // bars appear instead.
    setWidgetResizable(true);
    client_->setObjectName(QStringLiteral("client"));
    client_->setMinimumSize(size);
    setWidget(client_);
    panel_->setObjectName(QStringLiteral("Shape1"));
    panel_->setGeometry(104, 216, 283, 320);
    followThePalette();
}

QWidget *ClientArea::client() const { return client_; }

void ClientArea::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange)
        followThePalette();
    QScrollArea::changeEvent(event);
}

void ClientArea::followThePalette()
{
    const QPalette palette = QApplication::palette(this);
    const bool dark = isDark(palette);
    client_->setColour(dark ? palette.color(QPalette::Window) : kBackground);
    panel_->setColour(dark ? palette.color(QPalette::Base) : QColor(Qt::white));
}

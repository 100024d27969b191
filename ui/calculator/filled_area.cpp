// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/calculator/filled_area.h"

#include <QPaintEvent>
#include <QPainter>

FilledArea::FilledArea(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);  // the colour covers every pixel
}

void FilledArea::setColour(const QColor &colour)
{
    if (colour == colour_)
        return;
    colour_ = colour;
    update();
}

void FilledArea::paintEvent(QPaintEvent *event) { QPainter(this).fillRect(event->rect(), colour_); }

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a window's frame of this size goes: at preferred when it fits inside available,
// otherwise moved the least that makes it fit; a frame larger than available keeps its
// top-left corner inside it.
QPoint FitOnScreen(QPoint preferred, QSize frame, const QRect &available);

// Where a window's frame of this size goes beside another's, top edges level: just right of
// it when that is inside available, else just left of it, else right of it; then moved the
// least that makes it fit, as FitOnScreen does.
QPoint BesidePosition(const QRect &besideFrame, QSize frame, const QRect &available);

// Moves a top-level window's frame to preferred, or as near as fits on the screen it opens
// on, in that screen's available geometry; call it before the window is first shown. Once the
// window manager has framed the window, it moves it again if the frame does not fit.
void PlaceOnScreen(QWidget *window, QPoint preferred);

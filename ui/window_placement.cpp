// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

#include "ui/first_exposure.h"

namespace {

// Fits windows into a screen's available area. The size is settled first, cut down to the room
// there is, and then the position is moved, one axis at a time, until the frame lies inside. If a
// frame is still longer than the area, its left or top edge stays in view and the far end hangs
// over. PlaceOnScreen applies this to a window twice, at once and on its first exposure.
int fitAxis(int preferred, int length, int first, int available)
{
    return std::max(first, std::min(preferred, first + available - length));
}

void place(QWidget *window, QPoint preferred)
{
    QScreen *screen = QGuiApplication::screenAt(preferred);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QSize frame = window->frameGeometry().size().expandedTo(window->size());
    window->move(FitOnScreen(preferred, frame, screen->availableGeometry()));
}

}  // namespace

QPoint FitOnScreen(QPoint preferred, QSize frame, const QRect &available)
{
    return {fitAxis(preferred.x(), frame.width(), available.left(), available.width()),
            fitAxis(preferred.y(), frame.height(), available.top(), available.height())};
}

QPoint BesidePosition(const QRect &besideFrame, QSize frame, const QRect &available)
{
    const int right = besideFrame.right() + 1;
    const int left = besideFrame.left() - frame.width();
    const bool rightFits = right + frame.width() <= available.left() + available.width();
    const bool leftFits = left >= available.left();
    // With room on neither side the right is preferred and then pulled back: beside a frame from
    // 300 to 799 on a screen 1000 wide, a frame 400 wide moves from 800 to 600 and overlaps.
    return FitOnScreen({rightFits || !leftFits ? right : left, besideFrame.top()}, frame,
                       available);
}

void PlaceOnScreen(QWidget *window, QPoint preferred)
{
    place(window, preferred);
    // Before the window is shown its frame is unknown; once the window manager has framed
    // it, the frame may not fit where the window was put.
    OnFirstExposure(window, [window, preferred] { place(window, preferred); });
}

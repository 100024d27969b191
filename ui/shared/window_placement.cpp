// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/shared/window_placement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

#include "ui/shared/first_exposure.h"
#include "ui/shared/windows.h"

namespace {

// Fits window frames into a screen's available area, size first and position after. FitInRoom cuts
// the size and FitOnScreen moves the corner, one axis at a time through fitAxis. PlaceOnScreen
// applies both to a real window through place, once at the call and again at first exposure, while
// BesideAndClear works on rectangles alone.
int fitAxis(int preferred, int length, int first, int available)
{
    // The outer max has the last word, so a frame too long keeps its start visible. With first 0
    // and available 1366, preferred 900 and length 500 give 866; length 1500 gives -134, raised to
    // 0.
    return std::max(first, std::min(preferred, first + available - length));
}

void place(QWidget *window, QPoint preferred, QSize wanted, int scrollBarExtent)
{
    const QScreen *screen = ScreenNear(preferred);
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // What the frame adds around the window; expandedTo keeps it from going negative.
    const QSize border = window->frameGeometry().size().expandedTo(window->size()) - window->size();
    window->resize(FitInRoom(wanted, available.size() - border, scrollBarExtent));
    // The size is read back, as the window's own minimum may have kept it larger than asked.
    window->move(FitOnScreen(preferred, window->size() + border, available));
}

}  // namespace

QPoint FitOnScreen(QPoint preferred, QSize frame, const QRect &available)
{
    return {fitAxis(preferred.x(), frame.width(), available.left(), available.width()),
            fitAxis(preferred.y(), frame.height(), available.top(), available.height())};
}

QPoint BesidePosition(const QRect &besideFrame, QSize frame, const QRect &available)
{
    // QRect::right() is the last column inside, so a frame at 617 that is 489 wide ends at 1105
    // and its neighbour starts at 1106.
    const int right = besideFrame.right() + 1;
    const int left = besideFrame.left() - frame.width();
    const bool rightFits = right + frame.width() <= available.left() + available.width();
    const bool leftFits = left >= available.left();
    return FitOnScreen({rightFits || !leftFits ? right : left, besideFrame.top()}, frame,
                       available);
}

QRect BesideAndClear(const QRect &besideFrame, QSize frame, const QRect &keepClear,
                     const QRect &available, int minHeight)
{
    const QSize fitted = FitInRoom(frame, available.size(), 0);
    QRect placed(BesidePosition(besideFrame, fitted, available), fitted);
    const int below = keepClear.bottom() + 1;
    const int roomBelow = available.bottom() + 1 - below;
    if (placed.intersects(keepClear) && roomBelow >= minHeight) {
        // setTop leaves the bottom edge in place and so changes the height, which is why the
        // height is set after it.
        placed.setTop(below);
        placed.setHeight(std::min(fitted.height(), roomBelow));
    }
    return placed;
}

QSize FitInRoom(QSize wanted, QSize room, int scrollBarExtent)
{
    QSize fitted = wanted.boundedTo(room);
    // Wanted 1111 x 501 in room 956 x 513 with a bar of 15: the width is cut to 956, so the height
    // may grow to 516 and stops at 513.
    if (fitted.height() < wanted.height())
        fitted.rwidth() = std::min(room.width(), wanted.width() + scrollBarExtent);
    if (fitted.width() < wanted.width())
        fitted.rheight() = std::min(room.height(), wanted.height() + scrollBarExtent);
    return fitted;
}

void PlaceOnScreen(QWidget *window, QPoint preferred, int scrollBarExtent)
{
    // Taken before the first fit can shrink the window, so that the second fit starts from the
    // full size.
    const QSize wanted = window->size();
    place(window, preferred, wanted, scrollBarExtent);
    // Before the window is shown its frame is unknown; once the window manager has framed
    // it, the frame may not fit where the window was put.
    OnFirstExposure(window, [window, preferred, wanted, scrollBarExtent] {
        place(window, preferred, wanted, scrollBarExtent);
    });
}

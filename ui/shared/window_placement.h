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

// The frame of a window beside another: its size fitted to available (FitInRoom), placed as
// BesidePosition places it. Where it would then cover keepClear (the other window's lines),
// it goes below keepClear instead, shorter, when at least minHeight is left there.
//   beside 617,90 489x576 on 1366x768, frame 630x864, keepClear 617,120 to 1105,215, minimum
//   300 -> 0,216 630x552
QRect BesideAndClear(const QRect &besideFrame, QSize frame, const QRect &keepClear,
                     const QRect &available, int minHeight);

// The size of a window that fits room, the screen's available area less the window's frame:
// wanted where it fits. A side longer than room is cut to it; then, for a window whose
// content scrolls, the other side grows by the scroll bar's extent, as far as room allows,
// so that the bar hides none of the content.
//   wanted 489 x 576, room 956 x 513, bar 15 -> 504 x 513
//   wanted 1111 x 501, room 956 x 513, no bar -> 956 x 501
QSize FitInRoom(QSize wanted, QSize room, int scrollBarExtent);

// Sizes and moves a top-level window to fit the screen it opens on: its frame at preferred,
// or as near as fits in that screen's available geometry, and the window no larger than its
// current size or the room there (FitInRoom). Call it before the window is first shown. Once
// the window manager has framed the window, it fits it again if the frame does not fit.
void PlaceOnScreen(QWidget *window, QPoint preferred, int scrollBarExtent = 0);

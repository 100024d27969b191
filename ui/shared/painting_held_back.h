// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QWidget>

// Holds a widget's painting back from its window's next paint: what changes in the widget
// while this lives is painted in the paint after, a fraction of a millisecond later. A key
// changes its result, the chain behind it and its button's look; the result, which the user
// waits for, reaches the screen first.
//
// The widget's text and state change at once, for everything that reads them; only its
// pixels wait. A hold inside a hold of the same widget does nothing, and so does a hold of
// no widget (nullptr). The widget is painted in the paint after even if it did not change.
class PaintingHeldBack {
public:
    explicit PaintingHeldBack(QWidget *widget);
    ~PaintingHeldBack();
    PaintingHeldBack(const PaintingHeldBack &) = delete;
    PaintingHeldBack &operator=(const PaintingHeldBack &) = delete;

private:
    QPointer<QWidget> widget_;  // null when the widget was already held
};

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/calculator/keypad_arrows.h"

#include <Qt>

#include <limits>

qsizetype NeighbourOnTheKeypad(const QList<QRect> &buttons, qsizetype from, int arrowKey)
{
    const QPoint start = buttons[from].center();
    qsizetype nearest = -1;
    long long nearestDistance = std::numeric_limits<long long>::max();
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        const QPoint to = buttons[i].center() - start;
        // How far the button lies along the arrow, and how far aside.
        int along = 0;
        int aside = 0;
        switch (arrowKey) {
        case Qt::Key_Left: along = -to.x(), aside = to.y(); break;
        case Qt::Key_Right: along = to.x(), aside = to.y(); break;
        case Qt::Key_Up: along = -to.y(), aside = to.x(); break;
        case Qt::Key_Down: along = to.y(), aside = to.x(); break;
        default: return -1;
        }
        if (along <= 0)
            continue;
        // A button out of line counts as much farther: the row or column comes first.
        const long long distance =
            static_cast<long long>(along) + 4LL * (aside < 0 ? -aside : aside);
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = i;
        }
    }
    return nearest;
}

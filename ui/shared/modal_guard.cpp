// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/shared/modal_guard.h"

#include <QAction>
#include <QApplication>
#include <QMetaObject>

#include <utility>

// Keeps actions from starting while Qt reports an active modal widget. A triggered menu item goes
// through WhenNoModalBox, which checks at once, queues the action and checks again when it is due.
bool AModalBoxIsOpen() { return QApplication::activeModalWidget() != nullptr; }

bool RefusedBehindAModalBox()
{
    if (!AModalBoxIsOpen())
        return false;
    QApplication::beep();
    return true;
}

void WhenNoModalBox(QObject *context, std::function<void()> action)
{
    if (RefusedBehindAModalBox())
        return;
    // The queued call is dropped if context is destroyed first, so the action may use context.
    QMetaObject::invokeMethod(
        context,
        [action = std::move(action)] {
            // A box may have opened since the call was queued.
            if (!RefusedBehindAModalBox())
                action();
        },
        Qt::QueuedConnection);
}

void OnMenuItem(QAction *item, QObject *context, std::function<void()> action)
{
    QObject::connect(item, &QAction::triggered, context,
                     [context, action = std::move(action)] { WhenNoModalBox(context, action); });
}

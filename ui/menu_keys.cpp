// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/menu_keys.h"

#include <QAction>
#include <QKeySequence>
#include <QMenuBar>
#include <QShortcut>

// Ties an F10 shortcut, owned by the window, to the bar's first action.
void OpenTheMenuBarByF10(QWidget *window, QMenuBar *bar)
{
    auto *f10 = new QShortcut(QKeySequence(Qt::Key_F10), window);
    f10->setObjectName(QStringLiteral("menuBarKey"));
    QObject::connect(f10, &QShortcut::activated, bar, [bar] {
        // Read at each press, so menus added later count.
        const QList<QAction *> menus = bar->actions();
        // front() needs a non-empty list, and an item already active keeps its place.
        if (!menus.isEmpty() && !bar->activeAction())
            bar->setActiveAction(menus.front());
    });
}

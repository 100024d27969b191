// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_icon.h"

#include <QIcon>
#include <QString>

QIcon AppIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/ambrel-%1.png").arg(size), QSize(size, size));
    return icon;
}

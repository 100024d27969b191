// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/calculator/about_box.h"

#include <QMessageBox>

#include "version.h"

// Fills the version and release month into the text of a message box and returns only once the
// user has closed it.
void ShowAboutBox(QWidget *parent)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("About \"Ambrel\""),
                    QStringLiteral("Basic arithmetic operations with complex numbers.\n"
                                   "Version %1, the Ambrel developers, %2")
                        .arg(QLatin1String(kAmbrelVersion), QLatin1String(kAmbrelReleaseMonth)),
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("aboutBox"));
    // Runs its own event loop until the box closes, so the box can live on the stack.
    box.exec();
}

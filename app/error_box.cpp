// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/error_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

#include <cstdio>
#include <cstdlib>

#include "app/floating_point_environment.h"
#include "ui/shared/modal_guard.h"

namespace {

// The message with a period appended unless it ends in one, an empty line and the two
// choices.
QString errorBoxText(const QString &message)
{
    QString text = message;
    // "Overflow" becomes "Overflow." while "Overflow." stays as it is; an empty message becomes a
    // lone period.
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return text + QStringLiteral("\n\nPress OK to ignore and risk data corruption.\n"
                                 "Press Abort to kill the program.");
}

}  // namespace

void ReportError(const std::exception &error)
{
    // Comes before the branch, so that both the box and the early return leave the default
    // rounding and cleared flags to the code that runs next.
    ResetFloatingPointEnvironment();
    // exec() below runs a nested event loop, in which another handler can fail and call this
    // function again.
    if (AModalBoxIsOpen()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(QApplication::applicationName()), error.what());
        return;
    }
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Ambrel"),
                    errorBoxText(QString::fromUtf8(error.what())),
                    QMessageBox::Ok | QMessageBox::Abort, QApplication::activeWindow());
    box.setObjectName(QStringLiteral("errorBox"));
    box.setDefaultButton(QMessageBox::Ok);
    // Escape and the window's close button count as OK, so only a deliberate Abort ends the
    // program.
    box.setEscapeButton(QMessageBox::Ok);
    if (box.exec() == QMessageBox::Abort) {
        // _Exit runs no destructors or exit handlers and need not write out buffered streams, so
        // they are flushed first.
        std::fflush(nullptr);
        std::_Exit(0);
    }
}

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/application.h"

#include <stdexcept>

#include "app/error_box.h"

// Wraps Qt's event delivery in a try block, so an exception thrown by a handler goes no further
// than notify.
Application::Application(int &argc, char **argv) : QApplication(argc, argv) {}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        ReportError(error);
    } catch (...) {
        ReportError(std::runtime_error("Unknown error"));
    }
    // Reached only after a report; the event counts as unhandled.
    return false;
}

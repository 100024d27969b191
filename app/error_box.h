// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <exception>

// The application's error handler: shows the error's message in a modal box with OK and
// Abort. OK, or closing the box, returns, and the program goes on with whatever state the
// failed action left; Abort ends the program at once with exit code 0. While a modal box is
// open already, the message goes to standard error instead: boxes never stack.
void ReportError(const std::exception &error);

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class TfCalculator;

// The program as its users start it: the floating-point set-up, the application and the
// calculator window (shown; the help window is made on the first Help > Help), then the event
// loop until the calculator closes. Returns the exit code. A test child passes whenStarted,
// which runs in the event loop's first turn.
int RunProgram(int &argc, char **argv, const std::function<void(TfCalculator &)> &whenStarted = {});

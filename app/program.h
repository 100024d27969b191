// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class TfCalculator;
class TfHelp;

// The program as its users start it: the floating-point set-up, the application, the
// calculator window (shown) and the help window (hidden), then the event loop until the
// calculator closes. Returns the exit code. A test child passes whenStarted, which runs in
// the event loop's first turn.
int RunProgram(int &argc, char **argv,
               const std::function<void(TfCalculator &, TfHelp &)> &whenStarted = {});

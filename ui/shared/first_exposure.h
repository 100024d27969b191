// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QWidget;

// Runs action once, when the top-level window is first exposed on the screen: the window
// manager has framed it by then, and its first paint follows the action. Call it before the
// window is first shown.
void OnFirstExposure(QWidget *window, std::function<void()> action);

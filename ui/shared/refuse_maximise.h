// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// A top-level window laid out for one size keeps it: when the window system maximises it or
// makes it full screen (a Wayland compositor may, whatever buttons the window asks for), it
// returns to its normal size at once.
void RefuseMaximise(QWidget *window);

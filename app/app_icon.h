// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QIcon;

// The application icon, with its images of 16 to 256 pixels, each decoded only when asked for.
QIcon AppIcon();

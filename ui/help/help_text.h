// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The text of the help window, UTF-8.
extern const char *const kHelpText;

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Rounding to nearest, every status flag cleared. Hardware traps stay off: the arithmetic
// checks its own steps and throws.
void ResetFloatingPointEnvironment();

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The text of the help window; its keyboard list comes from the keyboard table (keyboard.h).
QString HelpText();

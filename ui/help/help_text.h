// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The text of the help window. Its lines on the functions and the keyboard come from the
// keypad table (keypad_table.h), those on the menu commands from the command table
// (command_table.h).
QString HelpText();

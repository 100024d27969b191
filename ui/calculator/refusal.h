// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class Announcer;
class QString;
class QWidget;

// Shows that a key was refused, without a box to answer: a beep, the reason in a tooltip
// below the line the key would have changed, and the reason said to a screen reader.
void ShowRefusal(QWidget *line, Announcer &announcer, const QString &reason);

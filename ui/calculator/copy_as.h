// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>

#include <QKeySequence>

class QMenu;
class QWidget;

// Ctrl+Shift+C copies the entry in the format last chosen.
inline const QKeySequence kCopyAgainKeys{QKeySequence(QStringLiteral("Ctrl+Shift+C"))};

// Adds Copy as to the menu: one item per format of copy_formats.h (mEditCopyAsShown "As
// shown", mEditCopyWithJ "With j", mEditCopyPolar "Polar in degrees"), each copying the entry
// line's text in its format. The item last chosen, As shown at first, carries kCopyAgainKeys.
void AddCopyAsMenu(QMenu *menu, QWidget *window, std::function<std::string()> entry);

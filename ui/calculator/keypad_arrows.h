// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QRect>

// Where an arrow key moves the focus on the keypad: to the nearest button in its direction,
// the one most in line with the button that has the focus; the lines above are never reached.
// Returns the index of that button's rectangle in `buttons`, or -1 where none lies that way
// (the focus stays where it is).
qsizetype NeighbourOnTheKeypad(const QList<QRect> &buttons, qsizetype from, int arrowKey);

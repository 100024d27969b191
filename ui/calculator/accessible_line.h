// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QAccessibleInterface;
class QObject;

// The calculator's lines for screen readers: an editable text as Qt's own line edit gives it,
// whose text attributes are one run over the whole text. Qt's own gives each character a run
// of its own that ends where it starts, and Orca, joining such runs, reads the line without
// its last character: "-2.5-0.5" for -2.5-0.5i. nullptr for any other line edit.
QAccessibleInterface *AccessibleLine(QObject *object);

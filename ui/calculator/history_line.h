// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

#include "engine/complex.h"

class QLabel;

// The history line, edCalc. While the memory holds a number, a mark "M" stands at its left
// end; the mark's tooltip and the line's accessible description say what the memory holds
// (number_description.h).
class HistoryLine final : public QLineEdit {
public:
    explicit HistoryLine(QWidget *parent);

    // Shows the memory; false when the mark and description already showed it.
    bool showMemory(const Complex &memory);
    // "Memory: 3+4i", or empty while the memory holds 0.
    QString memoryDescription() const { return accessibleDescription(); }

private:
    QLabel *memoryMark_;
};

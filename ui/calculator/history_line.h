// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/complex.h"
#include "ui/calculator/readable_line.h"

class QLabel;

// The history line, edCalc. While the memory holds a number, a mark "M" stands at its left
// end; the mark's tooltip and the line's accessible description say what the memory holds
// (number_description.h). The line's tooltip is the whole chain, long numbers in exponent
// form; too narrow for the chain and without the focus, the line shows it shortened
// (readable_line.h). What is typed or pasted into it stays as it is.
class HistoryLine final : public ReadableLine {
public:
    explicit HistoryLine(QWidget *parent);

    // Shows the memory; false when the mark and description already showed it.
    bool showMemory(const Complex &memory);
    // "Memory: 3+4i", or empty while the memory holds 0.
    // What the memory mark's tooltip says, and the line's description in words.
    QString memoryTip() const;
    QString memoryDescription() const { return accessibleDescription(); }

protected:
    QString shortened(qsizetype characters) const override;

private:
    QLabel *memoryMark_;
};

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>

#include "engine/complex.h"
#include "ui/calculator/readable_line.h"

class QLabel;

// The history line, edCalc. While the memory holds a number, a mark "M" stands at its left
// end; the mark's tooltip and the line's accessible description say what the memory holds
// (number_description.h). The line's tooltip is the whole chain, long numbers in exponent
// form, made as it opens (at once while an assistive technology, which reads it as the
// description, is active); too narrow for the chain and without the focus, the line shows
// it shortened (readable_line.h). What is typed or pasted into it stays as it is.
//
// A key on a long chain pays only for the end that shows: without the focus, an assistive
// technology or a drag over it, the line keeps its whole text, for the engine, copying and
// editing, but lays none of it out (no echo) and draws the shortened form itself. The
// focus, or anything else that reads the text by its place, lays it out again.
class HistoryLine final : public ReadableLine, private QAccessible::ActivationObserver {
public:
    explicit HistoryLine(QWidget *parent);
    ~HistoryLine() override;

    // Shows the memory; false when the mark and description already showed it.
    bool showMemory(const Complex &memory);
    // "Memory: 3+4i", or empty while the memory holds 0.
    // What the memory mark's tooltip says, and the line's description in words.
    QString memoryTip() const;
    QString memoryDescription() const { return accessibleDescription(); }
    // Whether the text is laid out, as it is while something may read it by its place.
    bool laidOut() const { return echoMode() == QLineEdit::Normal; }

protected:
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    QString shortened(qsizetype characters) const override;

private:
    void accessibilityActiveChanged(bool active) override;
    void describeTheChain();
    void layOutWhileRead();

    QLabel *memoryMark_;
    bool dragOver_ = false;
};

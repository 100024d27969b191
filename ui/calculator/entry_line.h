// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/calculator/readable_line.h"

class Announcer;
class QAction;

// The entry line, edResult. Its tooltip (number_description.h) and accessible description
// (entry_speech.h) describe its text, made when asked for: the tooltip as it opens, the
// description while an assistive technology is active. While the text reads as 0 although it
// is no spelling of 0, whoever wrote it, a warning mark stands inside the line, announced once
// as typing on can no longer mend the text; the divide-by-zero message has none, and neither
// has a number in a common notation (common_notation.h), which a key reads once it is the
// calculator's own text. Text from outside, by Ctrl+V, the context menu, the middle button or
// a drop, replaces the whole text as PastedNumber writes it. Ctrl+Shift+A types "∠".
//
// Too narrow for its text and without the focus, the line shows a result in the readable
// form (readable_line.h); a number being typed, or a text that is no number, keeps both ends
// of its runs of digits in view instead.
class EntryLine final : public ReadableLine {
public:
    explicit EntryLine(QWidget *parent);

    // Replaces the text with the pasted one, cleaned, as the user's own input.
    void replaceWithPasted(const QString &clipboardText);
    bool showsWarning() const;
    // Shows the mark's tooltip at the line, as hovering would.
    void explainTheWarning();
    // Whether the text is a number being built, whose end matters as it grows.
    void setBeingTyped(bool beingTyped);

protected:
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    QString shortened(qsizetype characters) const override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void updateTheWarning();
    void describeForScreenReader();
    QString notANumber() const;

    QAction *warning_ = nullptr;
    Announcer *announcer_ = nullptr;
    bool warningSaid_ = false;
    bool beingTyped_ = false;
};

// The clipboard's text as the entry line takes it: as it came, without the blanks and line
// breaks that the keys would not read anyway (WithoutBlanks), so that the keys read it as
// ambrel-keys reads the same text: " (3 + 4j)\n" -> "(3+4j)", "5∠30" -> "5∠30". A decimal
// comma stays, as it is ambiguous.
QString PastedNumber(const QString &clipboardText);

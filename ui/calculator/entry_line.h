// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

class Announcer;
class QAction;

// The entry line, edResult. Its tooltip and accessible description describe its text
// (number_description.h), made when asked for: the tooltip as it opens, which adds the exact
// digits of a number too wide for the line; the description while an assistive technology is
// active. While a text the user typed or pasted is no number the calculator reads, a warning
// mark stands inside the line, announced once as typing on can no longer mend the text; it goes
// when the text becomes a number or a key rewrites the line (setText). Pasting, by keyboard, menu
// or middle button, cleans the clipboard's text first (CleanPastedNumber).
class EntryLine final : public QLineEdit {
public:
    explicit EntryLine(QWidget *parent);

    // Replaces the text with the pasted one, cleaned, as the user's own input.
    void replaceWithPasted(const QString &clipboardText);
    bool showsWarning() const;

protected:
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void pasteCleaned(const QString &clipboardText);
    void checkTypedText();
    void hideWarning();
    void describeForScreenReader();
    bool showsAllOfItsText() const;

    QAction *warning_ = nullptr;
    Announcer *announcer_ = nullptr;
    bool warningSaid_ = false;
};

// The clipboard's text as a number: without blanks and line breaks, "j" as "i", the Unicode
// minus as "-", and one pair of surrounding parentheses dropped: " (3 + 4j)\n" -> "3+4i". A
// decimal comma stays, as it is ambiguous.
QString CleanPastedNumber(QString text);

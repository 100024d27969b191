// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFontMetricsF>
#include <QLineEdit>
#include <QtNumeric>

#include <array>

// A line that, while it does not have the keyboard focus, shows a text too wide for it in a
// shortened, readable form (ui/words/readable_number.h) with as many characters as fit. The text
// itself, what copying, the engine, undo and a screen reader read, stays whole; while the
// line has the focus, it shows as it is, to be edited.
class ReadableLine : public QLineEdit {
public:
    explicit ReadableLine(QWidget *parent) : QLineEdit(parent) {}

    // What the line shows: its text, or the shortened form.
    QString shownText() const;

protected:
    // The text in at most `characters` characters.
    virtual QString shortened(qsizetype characters) const = 0;
    // After a change that makes shortened() answer differently.
    void shortenedFormChanged();

    void paintEvent(QPaintEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QRect textArea() const;
    int narrowestAdvance(int width) const;
    qreal advanceOf(QChar c, const QFontMetricsF &metrics) const;
    qreal advancesOf(const QString &text, qreal limit = qInf()) const;

    struct Fitted {
        QString text;
        int width = 0;
        QString shown;
        int shownWidth = -1;  // as QFontMetrics measures it; -1 until it is needed
    };
    // What the line shows without the focus, for the text and width it holds.
    const Fitted &fitted() const;
    int shownWidth() const;  // of the text shown
    mutable Fitted fitted_;  // the last answer of fitted(), as paint events repeat it
    // The advances of the number characters in the line's font, each measured when first
    // needed, and the narrowest of them.
    struct Advances {
        std::array<qreal, 21> of{};  // of each number character, in their order; 0 until known
        qreal narrowest = 0;         // 0 until known
    };
    qreal narrowestNumberAdvance() const;
    mutable Advances advances_;
};

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <cstdint>

class QLineEdit;
class QString;

// What the user types into the calculator's two lines. Every change of their text that the
// calculator did not write itself, whatever made it (typing, a paste, the line's own undo, an
// assistive technology), is counted, so that a key reads the lines only after one
// (CalculatorDisplay::TypingCount), and is cut to the line limit as the engine cuts typed
// text (FitToLine). Both lines hold at most kLineLimit characters.
class TypedText final : public QObject {
public:
    TypedText(QLineEdit *entry, QLineEdit *history, QObject *parent);

    std::uint64_t count() const { return count_; }
    // Of them, the changes of the entry line: a paste of the text it shows is one too.
    std::uint64_t entryCount() const { return entryCount_; }
    // Writes a line's text as the calculator's own.
    void write(QLineEdit *line, const QString &text);

private:
    void take(QLineEdit *line);

    std::uint64_t count_ = 0;
    std::uint64_t entryCount_ = 0;
    QLineEdit *entry_;
    bool writing_ = false;
};

// How many UTF-16 units of a text fit into a line, whose limit counts bytes of UTF-8.
//   "2+3i" -> 4; 50,001 times "é" -> 50,000; 100,001 digits -> 100,000
qsizetype FittingLength(const QString &text);

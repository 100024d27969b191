// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class Tape;

// A window that shows the calculator's tape, as the calculator sees it: placed beside the
// calculator when first opened, caught up after each key, and sending out a result chosen
// in it. The program hands the calculator a TapeViewMaker (the tape window's MakeTapeWindow),
// so that the calculator's folder needs nothing of the tape's.
class TapeView : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    // Opens it beside that window, clear of keepClear (in global coordinates) where it can.
    virtual void placeBeside(const QWidget &window, const QRect &keepClear) = 0;
    // Catches up with the tape once what waits to be painted has been.
    virtual void refreshAfterPainting() = 0;
    // Shows it in front of the other windows, caught up, and says its newest line once it is
    // there, whether it was hidden, minimised or only behind another window.
    virtual void bringForward() = 0;

signals:
    void resultChosen(const QString &result);
};

// Makes the view of this tape; clearTape empties the tape, bringBack puts back the lines the
// last clearTape took and says whether there were any.
using TapeViewMaker = std::function<std::unique_ptr<TapeView>(
    const Tape &tape, std::function<void()> clearTape, std::function<bool()> bringBack)>;

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QString>

#include <functional>
#include <memory>

#include "ui/shared/tape_view.h"

class Announcer;
class Calculator;
class QWidget;

// View > Tape for the calculator window. The tape window is made when it is first opened, so
// that starting takes no longer, and placed beside the calculator, clear of its lines.
// toggle() brings it forward where the calculator stands over it, and closes only a tape in
// view. A result chosen there goes into the entry line as pasted text does (putIntoTheEntry)
// and the calculator comes to the front; a screen reader hears the number once the calculator
// is in front (calculatorActivated()): its own words for the window coming forward would cut
// the announcement short.
class TapeLink {
public:
    TapeLink(QWidget &calculatorWindow, Calculator &calculator, Announcer &announcer,
             TapeViewMaker makeTapeView, std::function<QRect()> lines,
             std::function<void(const QString &)> putIntoTheEntry);
    ~TapeLink();

    void toggle();
    // After a key: the tape window catches up once the calculator has shown what the key did.
    void refreshSoon();
    void calculatorActivated();

private:
    void takeResult(const QString &result);

    QWidget &window_;
    Calculator &calculator_;
    Announcer &announcer_;
    TapeViewMaker makeTapeView_;
    std::function<QRect()> lines_;
    std::function<void(const QString &)> putIntoTheEntry_;
    std::unique_ptr<TapeView> tape_;  // reads calculator_'s tape
    bool tapeBehind_ = false;         // the calculator came forward over the tape
    QString fromTheTape_;             // said once the calculator is in front
};

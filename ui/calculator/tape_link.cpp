// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/calculator/tape_link.h"

#include <QWidget>

#include <utility>

#include "engine/calculator.h"
#include "ui/shared/announcer.h"
#include "ui/shared/windows.h"
#include "ui/words/spoken_number.h"

// Makes the tape window at the first toggle(), later only hides or shows it, and carries a chosen
// result back to the entry. takeResult() leaves a phrase in fromTheTape_, which
// calculatorActivated() says and clears. It also sets tapeBehind_, which makes the next toggle()
// bring the tape forward instead of hiding it.
TapeLink::TapeLink(QWidget &calculatorWindow, Calculator &calculator, Announcer &announcer,
                   TapeViewMaker makeTapeView, std::function<QRect()> lines,
                   std::function<void(const QString &)> putIntoTheEntry)
    : window_(calculatorWindow), calculator_(calculator), announcer_(announcer),
      makeTapeView_(std::move(makeTapeView)), lines_(std::move(lines)),
      putIntoTheEntry_(std::move(putIntoTheEntry))
{
}

TapeLink::~TapeLink() = default;

void TapeLink::toggle()
{
    if (!tape_) {
        tape_ = makeTapeView_(
            calculator_.GetTape(), [this] { calculator_.ClearTape(); },
            [this] { return calculator_.BringBackTheTape(); });
        tape_->placeBeside(window_, lines_());
        QObject::connect(tape_.get(), &TapeView::resultChosen, tape_.get(),
                         [this](const QString &result) { takeResult(result); });
    }
    // After a result taken from the tape, the calculator came to the front.
    const bool inView = tape_->isVisible() && !tape_->isMinimized() && !tapeBehind_ &&
                        !window_.frameGeometry().intersects(tape_->frameGeometry());
    // The flag counts for one toggle only; after that, visibility and overlap decide again.
    tapeBehind_ = false;
    if (inView)
        tape_->hide();
    else
        tape_->bringForward();
}

void TapeLink::refreshSoon()
{
    if (tape_)
        tape_->refreshAfterPainting();
}

void TapeLink::takeResult(const QString &result)
{
    putIntoTheEntry_(result);
    tapeBehind_ = true;
    // Stored before the window is raised, so that the phrase is ready if the activation is
    // reported during that call.
    fromTheTape_ = SpokenForm(result.toStdString()) + QStringLiteral(" from the tape");
    BringToFront(&window_);
    // A window already active may get no new activation, so the phrase is said here; clearing it
    // prevents a repeat.
    if (window_.isActiveWindow())
        calculatorActivated();
}

void TapeLink::calculatorActivated()
{
    if (fromTheTape_.isEmpty())
        return;
    announcer_.announce(fromTheTape_);
    fromTheTape_.clear();
}

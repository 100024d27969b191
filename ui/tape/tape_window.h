// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QWidget>

#include <functional>
#include <memory>

#include "ui/shared/tape_view.h"

class Announcer;
class QPushButton;
class Tape;
class TapeList;
class TapeModel;

// The tape window, "Ambrel Tape": the calculator's tape as a read-only list, newest at the
// bottom, and a Clear button. Closing it by any means only hides it. Escape and Ctrl+T close
// it; Ctrl+C copies the selected lines as plain text, one line per line, and Ctrl+A selects
// them all; Enter or a double click on a line sends that line's result out through
// resultChosen (a line with an error has none, and a screen reader is told so); as lines come,
// the newest is the current one. A screen reader reads each line in words
// (ui/words/spoken_tape_line.h), and the newest as the window opens or comes forward; a new
// line scrolls into view but is not announced. Clear (clicked, or Space or Return on it)
// empties the tape through clearTape; Ctrl+Z in the window brings its lines back through
// bringBack, in front of any recorded since, and says so.
//
// The window reads the lines from the tape when it shows them: refresh() after every key
// only compares two counts unless lines came or went, and does nothing while it is hidden.
class TapeWindow final : public TapeView {
    Q_OBJECT

public:
    TapeWindow(const Tape &tape, std::function<void()> clearTape, std::function<bool()> bringBack);

    // Opens it, before it is first shown, to the right of that window, else to its left,
    // else as near as fits on the screen, never larger than the screen, so that Clear is in
    // view; where it would cover keepClear (the calculator's lines, in global coordinates),
    // below them when the screen has room for a few lines and Clear there.
    void placeBeside(const QWidget &window, const QRect &keepClear = {}) override;
    // Catches up with the tape.
    void refresh();
    // Catches up once every window has painted what is waiting to be painted: a key's
    // repaints of the calculator's lines come first, whatever this window has to do.
    void refreshAfterPainting() override;
    void bringForward() override;

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showNewest();
    void sayTheNewest();
    void copySelection() const;
    void choose(const QModelIndex &index);
    void clear();
    void bringBack();

    const Tape &tape_;
    std::function<void()> clearTape_;
    std::function<bool()> bringBack_;
    TapeModel *model_;
    TapeList *list_;
    QPushButton *btClear_;
    Announcer *announcer_;
    bool newestToSay_ = false;  // said once the window is in front
    bool refreshPosted_ = false;
};

// The calculator's TapeViewMaker.
std::unique_ptr<TapeView> MakeTapeWindow(const Tape &tape, std::function<void()> clearTape,
                                         std::function<bool()> bringBack);

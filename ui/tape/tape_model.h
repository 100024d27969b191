// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractListModel>

#include <cstddef>

class Tape;

// The calculator's tape as rows, oldest first, read from the tape itself: a row's text is
// written when a view asks for it, so the window keeps no copy of the lines. A line longer
// than a window is wide shows shortened, its result whole (ui/words/short_tape_line.h); its
// tooltip and LineRole have it in full, and a screen reader in words
// (ui/words/spoken_tape_line.h).
class TapeModel final : public QAbstractListModel {
public:
    static constexpr int LineRole = Qt::UserRole;

    explicit TapeModel(const Tape &tape, QObject *parent = nullptr);

    // Every row is this high, as the list (tape_list.h) places them.
    void setRowHeight(int pixels) { rowHeight_ = pixels; }

    // The list and a screen reader ask for a row's index at every turn: without the two
    // virtual calls of QAbstractListModel's.
    QModelIndex index(int row, int column = 0, const QModelIndex &parent = {}) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    // The line for display, its tooltip and a screen reader.
    QVariant data(const QModelIndex &index, int role) const override;

    // Removes the rows of the lines dropped or cleared since the last call and adds those of
    // the lines recorded since; returns whether rows were added.
    bool catchUp();
    // Shows the tape's lines afresh, as after lines brought back in front of the others.
    void reset();

private:
    const Tape &tape_;
    std::size_t dropped_ = 0;  // the tape's Dropped() when the rows last matched it
    std::size_t rows_ = 0;
    int rowHeight_ = 20;
};

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/tape/tape_model.h"

#include <QSize>

#include <algorithm>

#include "engine/tape.h"
#include "ui/words/short_tape_line.h"
#include "ui/words/spoken_tape_line.h"

namespace {

// Longer lines only cost the painter time: a window shows about 60 characters.
constexpr qsizetype kShownCharacters = 60;

}  // namespace

// Starts in step with the tape, so lines already there are rows from the beginning. The tape is
// held by reference and must outlive the model.
TapeModel::TapeModel(const Tape &tape, QObject *parent)
    : QAbstractListModel(parent), tape_(tape), dropped_(tape.Dropped()), rows_(tape.Size())
{
}

QModelIndex TapeModel::index(int row, int column, const QModelIndex &parent) const
{
    const bool inside = row >= 0 && static_cast<std::size_t>(row) < rows_ && column == 0;
    return inside && !parent.isValid() ? createIndex(row, 0) : QModelIndex();
}

int TapeModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: no row has children.
    return parent.isValid() ? 0 : static_cast<int>(rows_);
}

QVariant TapeModel::data(const QModelIndex &index, int role) const
{
    // While rows are being removed, the tape is already shorter than the rows.
    const auto row = static_cast<std::size_t>(index.row());
    if (!index.isValid() || row >= rows_ || row >= tape_.Size())
        return {};
    switch (role) {
    case Qt::DisplayRole: return ShortTapeLine(tape_.Line(row), kShownCharacters);
    case Qt::ToolTipRole:
    case LineRole: return QString::fromStdString(tape_.Text(row));
    case Qt::AccessibleTextRole: return SpokenTapeLine(tape_.Line(row));
    case Qt::SizeHintRole: return QSize(0, rowHeight_);
    default: return {};
    }
}

void TapeModel::reset()
{
    // Both counts change between begin and end, so that views drop their old indexes before they
    // read the new rows.
    beginResetModel();
    dropped_ = tape_.Dropped();
    rows_ = tape_.Size();
    endResetModel();
}

bool TapeModel::catchUp()
{
    // Lines may have come and gone between two calls without ever being rows, so the count stops
    // at the rows there are: with 10 rows and 15 lines dropped, 10 go.
    const std::size_t gone = std::min(tape_.Dropped() - dropped_, rows_);
    if (gone > 0) {
        beginRemoveRows({}, 0, static_cast<int>(gone) - 1);
        rows_ -= gone;
        endRemoveRows();
    }
    // Takes the full count, including dropped lines that never had a row, or the next call would
    // remove them again.
    dropped_ = tape_.Dropped();
    const std::size_t lines = tape_.Size();
    if (lines <= rows_)
        return false;
    // With 10 rows, 3 dropped and 9 lines now, 7 rows remain and rows 7 to 8 are added.
    beginInsertRows({}, static_cast<int>(rows_), static_cast<int>(lines) - 1);
    rows_ = lines;
    endInsertRows();
    return true;
}

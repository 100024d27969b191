// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QListView>

// The tape window's list: one column of rows all as high as setRowHeight says, so that a row's
// place is its number times that height. QListView lays out every row again for each row added
// or removed; this view keeps no layout, and a line added to 10,000 costs what it costs to 10.
// It stays a QListView for the rest, and so a list to a screen reader.
class TapeList final : public QListView {
public:
    explicit TapeList(QWidget *parent = nullptr);

    void setRowHeight(int pixels);

    QRect visualRect(const QModelIndex &index) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint &point) const override;
    void doItemsLayout() override;
    void setModel(QAbstractItemModel *model) override;

protected:
    void rowsInserted(const QModelIndex &parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end) override;
    void paintEvent(QPaintEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection &selection) const override;
    void updateGeometries() override;
    bool isIndexHidden(const QModelIndex &index) const override;
    void selectionChanged(const QItemSelection &selected,
                          const QItemSelection &deselected) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    QSize viewportSizeHint() const override;

private:
    int rows() const;
    // The row at that height in the viewport, not kept within the rows.
    int rowAt(int y) const;
    QModelIndex indexOfRow(int row) const;
    // Repaints the rows from that one down, which moved or came.
    void repaintFrom(int row);

    int rowHeight_ = 20;
    bool keepPixels_ = false;  // the scroll bar follows rows gone above the view
};

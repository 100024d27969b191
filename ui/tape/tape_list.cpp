// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/tape/tape_list.h"

#include <QAbstractItemDelegate>
#include <QAccessible>
#include <QItemSelection>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScrollBar>
#include <QStyleOptionViewItem>

#include <algorithm>

// Scrolled by pixels: QListView scrolls by rows through the layout it keeps.
TapeList::TapeList(QWidget *parent) : QListView(parent)
{
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollMode(ScrollPerPixel);
}

void TapeList::setRowHeight(int pixels)
{
    // At least 1, because rowAt and moveCursor divide by it.
    rowHeight_ = std::max(pixels, 1);
    scheduleDelayedItemsLayout();
}

int TapeList::rows() const { return model() ? model()->rowCount(rootIndex()) : 0; }

// With rows 20 high and the view scrolled by 50, y = 15 is content height 65, so row 3. Past the
// last row the number goes on growing; callers limit it or let indexOfRow refuse it.
int TapeList::rowAt(int y) const
{
    const int contentY = y + verticalOffset();
    // Division rounds towards zero, so without the test a height of -5 would count as row 0.
    return contentY < 0 ? -1 : contentY / rowHeight_;
}

QModelIndex TapeList::indexOfRow(int row) const
{
    return row >= 0 && row < rows() ? model()->index(row, modelColumn(), rootIndex())
                                    : QModelIndex();
}

// The reverse of rowAt: row 3, 20 high and scrolled by 50, starts at y = 10. A row out of view
// still gets its rectangle, above or below the viewport.
QRect TapeList::visualRect(const QModelIndex &index) const
{
    if (!index.isValid() || index.parent() != rootIndex() || index.column() != modelColumn())
        return {};
    return {0, index.row() * rowHeight_ - verticalOffset(), viewport()->width(), rowHeight_};
}

void TapeList::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    if (!index.isValid())
        return;
    const int top = index.row() * rowHeight_;
    const int height = viewport()->height();
    QScrollBar &bar = *verticalScrollBar();
    int value = bar.value();
    switch (hint) {
    case PositionAtTop: value = top; break;
    case PositionAtBottom: value = top + rowHeight_ - height; break;
    case PositionAtCenter: value = top - (height - rowHeight_) / 2; break;
    // Moves as little as possible. In a view 100 high at value 0, row 7 of height 20 ends at 160,
    // so the value becomes 60; a row wholly in view changes nothing.
    case EnsureVisible:
        if (top < value)
            value = top;
        else if (top + rowHeight_ > value + height)
            value = top + rowHeight_ - height;
        break;
    }
    // The scroll bar keeps the value within its range, so the cases above may overshoot at either
    // end of the list.
    bar.setValue(value);
}

QModelIndex TapeList::indexAt(const QPoint &point) const
{
    if (point.x() < 0 || point.x() >= viewport()->width())
        return {};
    return indexOfRow(rowAt(point.y()));
}

// Nothing to lay out: only the scroll bars follow the number of rows.
void TapeList::doItemsLayout() { QAbstractItemView::doItemsLayout(); }

void TapeList::rowsInserted(const QModelIndex &parent, int start, int end)
{
    QAbstractItemView::rowsInserted(parent, start, end);
    if (parent != rootIndex())
        return;
    // The range has to grow before anyone scrolls to the new row: TapeWindow's scrollToBottom goes
    // to the scroll bar's maximum.
    updateGeometries();
    repaintFrom(start);
}

// The queued connection leaves the range alone between the two steps. Shrunk at once, it would
// push a scroll bar at its maximum upwards and scroll the contents.
void TapeList::setModel(QAbstractItemModel *model)
{
    QListView::setModel(model);
    // Once the model is done: a full tape drops its oldest lines just before it adds as many.
    if (model)
        connect(model, &QAbstractItemModel::rowsRemoved, this, &TapeList::updateGeometries,
                Qt::QueuedConnection);
}

// Rows going above the view, as the oldest lines of a full tape do, leave the rows in view
// where they are: the scroll bar moves up with them, and nothing is painted. In a view
// following the newest line, they move up instead, as they would for the next line anyway,
// and the scroll bar stays.
void TapeList::rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end)
{
    QAbstractItemView::rowsAboutToBeRemoved(parent, start, end);
    if (parent != rootIndex())
        return;
    // Compares the lower edge of the last row going with the top of the view. Rows 0 and 1, 20
    // high, end at 40: above a view scrolled by 50, but partly in one scrolled by 30, which must
    // be repainted.
    if ((end + 1) * rowHeight_ > verticalOffset()) {
        repaintFrom(start);
        return;
    }
    const int gone = (end - start + 1) * rowHeight_;
    // A list too short to scroll has returned already, as its offset is 0. Here only the pixels
    // move, by the height gone, since the offset stays while the row numbers drop.
    if (verticalOffset() == verticalScrollBar()->maximum()) {
        viewport()->scroll(0, -gone);
        return;
    }
    // setValue calls scrollContentsBy before it returns, and the flag stops that from moving the
    // pixels. At offset 400, losing rows 0 to 4 of height 20 sets the bar to 300: old row 20 is
    // now row 15, and both reckonings put it at y = 0.
    keepPixels_ = true;
    verticalScrollBar()->setValue(verticalOffset() - gone);
    keepPixels_ = false;
}

// QListView's scrolling goes through its layout too.
void TapeList::scrollContentsBy(int dx, int dy)
{
    if (!keepPixels_)
        viewport()->scroll(dx, dy);
}

void TapeList::repaintFrom(int row)
{
    // A row starting above the view is cut to the view's top; one starting below it needs no
    // painting.
    const int top = std::max(row * rowHeight_ - verticalOffset(), 0);
    if (top < viewport()->height())
        viewport()->update(0, top, viewport()->width(), viewport()->height() - top);
}

// Paints only the rows the event's rectangle touches, so the cost follows the area and not the
// length of the tape. Without a model or rows, last is -1 and the loop does not run.
void TapeList::paintEvent(QPaintEvent *event)
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QStyle::State state = option.state;
    const QModelIndex current = currentIndex();
    const bool focused = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    const QRect area = event->rect();
    const int first = std::max(rowAt(area.top()), 0);
    const int last = std::min(rowAt(area.bottom()), rows() - 1);
    QPainter painter(viewport());
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = indexOfRow(row);
        option.rect = visualRect(index);
        // One option serves all the rows, so each starts again from the saved state, or selection
        // and focus would carry over to the next.
        option.state = state;
        if (selectionModel() && selectionModel()->isSelected(index))
            option.state |= QStyle::State_Selected;
        if (!(model()->flags(index) & Qt::ItemIsEnabled)) {
            option.state &= ~QStyle::State_Enabled;
            option.palette.setCurrentColorGroup(QPalette::Disabled);
        } else if (state & QStyle::State_Enabled) {
            // The palette is carried over too: after a disabled row it has to be set back.
            option.palette.setCurrentColorGroup(QPalette::Normal);
        }
        if (focused && index == current)
            option.state |= QStyle::State_HasFocus;
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
}

int TapeList::horizontalOffset() const { return 0; }

int TapeList::verticalOffset() const { return verticalScrollBar()->value(); }

QModelIndex TapeList::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers)
{
    const int count = rows();
    if (count == 0)
        return {};
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return indexOfRow(0);
    // A view lower than one row still moves by one. At height 100 with rows of 20 a page is 5
    // rows, so Page Up from row 2 reaches -3, which the clamp makes row 0.
    const int page = std::max(viewport()->height() / rowHeight_, 1);
    int row = current.row();
    switch (cursorAction) {
    case MoveUp:
    case MovePrevious: --row; break;
    case MoveDown:
    case MoveNext: ++row; break;
    case MovePageUp: row -= page; break;
    case MovePageDown: row += page; break;
    case MoveHome: row = 0; break;
    case MoveEnd: row = count - 1; break;
    case MoveLeft:
    case MoveRight: break;
    }
    return indexOfRow(std::clamp(row, 0, count - 1));
}

void TapeList::setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command)
{
    if (!selectionModel())
        return;
    // A drag upwards or to the left gives a rectangle of negative size.
    const QRect area = rect.normalized();
    const int first = std::max(rowAt(area.top()), 0);
    const int last = std::min(rowAt(area.bottom()), rows() - 1);
    QItemSelection selection;
    if (first <= last && area.right() >= 0 && area.left() < viewport()->width())
        selection.select(indexOfRow(first), indexOfRow(last));
    // An empty selection is passed on as well, so that a command that clears still clears when the
    // rectangle meets no row.
    selectionModel()->select(selection, command);
}

QRegion TapeList::visualRegionForSelection(const QItemSelection &selection) const
{
    QRegion region;
    for (const QItemSelectionRange &range : selection) {
        if (!range.isValid() || range.parent() != rootIndex())
            continue;
        const QRect rows(0, range.top() * rowHeight_ - verticalOffset(), viewport()->width(),
                         (range.bottom() - range.top() + 1) * rowHeight_);
        // Cut to the viewport, so that selecting a long tape asks for no more than what is in view
        // to be repainted.
        region += rows.intersected(viewport()->rect());
    }
    return region;
}

void TapeList::updateGeometries()
{
    const int height = viewport()->height();
    QScrollBar &bar = *verticalScrollBar();
    bar.setSingleStep(rowHeight_);
    bar.setPageStep(height);
    // In pixels: 30 rows of 20 in a view 100 high give a maximum of 500, and rows that all fit
    // give 0. A value beyond the new maximum is pulled back to it.
    bar.setRange(0, std::max(rows() * rowHeight_ - height, 0));
    horizontalScrollBar()->setRange(0, 0);
    QAbstractItemView::updateGeometries();
}

// A hidden row would break the reckoning of places from row numbers.
bool TapeList::isIndexHidden(const QModelIndex &) const { return false; }

// What QListView tells a screen reader, with the rows' own numbers: its own reckoning goes
// through the layout this view does not keep.
void TapeList::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    if (QAccessible::isActive()) {
        const auto tell = [this](const QItemSelection &rows, QAccessible::Event kind) {
            // One event for each change, naming only its first row; an empty selection gives an
            // invalid index and no event.
            const QModelIndex row = rows.indexes().value(0);
            if (!row.isValid())
                return;
            QAccessibleEvent event(this, kind);
            event.setChild(row.row());
            QAccessible::updateAccessibility(&event);
        };
        tell(selected, QAccessible::SelectionAdd);
        tell(deselected, QAccessible::SelectionRemove);
    }
    // The base class repaints what visualRegionForSelection returns for both selections.
    QAbstractItemView::selectionChanged(selected, deselected);
}

void TapeList::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    if (QAccessible::isActive() && current.isValid()) {
        QAccessibleEvent event(this, QAccessible::Focus);
        // With a single column, the row's number serves as the child's number.
        event.setChild(current.row());
        QAccessible::updateAccessibility(&event);
    }
    QAbstractItemView::currentChanged(current, previous);
}

QSize TapeList::viewportSizeHint() const { return {viewport()->width(), rows() * rowHeight_}; }

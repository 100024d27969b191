// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/calculator/accessible_line.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>

#include <algorithm>

#include "ui/calculator/readable_line.h"

namespace {

// Presents a QLineEdit to assistive technology as an editable text. interface_cast() hands out the
// text and editing sides of the same object. Queries read the widget directly and changes go
// straight back to it, so this class keeps no copy of the text, selection or cursor. Offsets count
// from 0, and the end of a range lies just past its last character.
class Line final : public QAccessibleWidget,
                   public QAccessibleTextInterface,
                   public QAccessibleEditableTextInterface {
public:
    explicit Line(QLineEdit *line) : QAccessibleWidget(line, QAccessible::EditableText) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Each base class has its own address within the object, so the cast to the interface
        // asked for must come before the pointer turns into void *. A plain this would point at
        // the wrong part.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        // An empty line leaves the answer to the base class.
        if (t == QAccessible::Value && !line()->text().isEmpty())
            return line()->text();
        return QAccessibleWidget::text(t);
    }

    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t == QAccessible::Value)
            line()->setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (line()->isReadOnly())
            state.readOnly = true;
        else
            state.editable = true;
        state.selectableText = true;
        return state;
    }

    // The text interface.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // A line edit has at most one selection, so only index 0 can name one; otherwise both
        // offsets stay 0.
        if (selectionIndex != 0 || !line()->hasSelectedText())
            return;
        *startOffset = line()->selectionStart();
        *endOffset = line()->selectionEnd();
    }

    int selectionCount() const override { return line()->hasSelectedText() ? 1 : 0; }

    void addSelection(int startOffset, int endOffset) override
    {
        // With room for a single selection, adding one replaces the one before.
        setSelection(0, startOffset, endOffset);
    }

    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            line()->deselect();
    }

    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        // QLineEdit takes a start and a length: offsets 2 and 5 become 2 and 3.
        if (selectionIndex == 0)
            line()->setSelection(startOffset, endOffset - startOffset);
    }

    int cursorPosition() const override { return line()->cursorPosition(); }

    void setCursorPosition(int position) override { line()->setCursorPosition(position); }

    QString text(int startOffset, int endOffset) const override
    {
        // mid() takes a length of -1 as "to the end", so a reversed range such as 3, 2 would
        // otherwise return the rest of the text.
        if (startOffset > endOffset)
            return {};
        return line()->text().mid(startOffset, endOffset - startOffset);
    }

    int characterCount() const override { return static_cast<int>(line()->text().size()); }

    // Found with the line's own hit test, so that offsetAtPoint() inside the rectangle answers
    // offset: the hit test moves on to offset + 1 at the character's middle.
    QRect characterRect(int offset) const override
    {
        // The offset just past the last character, where the cursor can stand, has no character
        // and gets an empty rectangle.
        const QString character = text(offset, offset + 1);
        if (character.isEmpty())
            return {};
        const QFontMetrics metrics = line()->fontMetrics();
        const int width = std::max(1, metrics.horizontalAdvance(character));
        const int middle = line()->rect().center().y();
        int low = 0;
        int high = line()->width();
        // Binary search for the smallest x whose cursor position lies beyond offset, which is the
        // middle of the character. With no such x inside the line, low ends at the line's width.
        while (low < high) {
            const int x = (low + high) / 2;
            if (line()->cursorPositionAt(QPoint(x, middle)) > offset)
                high = x;
            else
                low = x + 1;
        }
        // low is the centre, so half the width is taken off: a character 9 wide with its middle at
        // x = 100 starts at 96.
        const QRect rect(low - width / 2, middle - metrics.height() / 2, width, metrics.height());
        return {line()->mapToGlobal(rect.topLeft()), rect.size()};
    }

    int offsetAtPoint(const QPoint &point) const override
    {
        // The point comes in screen coordinates, as characterRect() gives its rectangle.
        return line()->cursorPositionAt(line()->mapFromGlobal(point));
    }

    // The line scrolls to keep its cursor in view, so moving the cursor does the scrolling; this
    // also drops a selection.
    void scrollToSubstring(int startIndex, int) override { line()->setCursorPosition(startIndex); }

    // The line has no formatting: one run of no attributes.
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // The editable text interface, as Qt's own line edit: each change sets the whole text.
    void deleteText(int startOffset, int endOffset) override
    {
        // text() returns a copy, so the edit shows only through setText(), which also moves the
        // cursor to the end and clears the line's undo history. Offsets 1 and 3 turn "12345" into
        // "145".
        line()->setText(line()->text().remove(startOffset, endOffset - startOffset));
    }

    void insertText(int offset, const QString &text) override
    {
        line()->setText(line()->text().insert(offset, text));
    }

    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        line()->setText(line()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    // The cast holds because the constructor accepts nothing but a QLineEdit.
    QLineEdit *line() const { return static_cast<QLineEdit *>(widget()); }
};

}  // namespace

QAccessibleInterface *AccessibleLine(QObject *object)
{
    // Tests the object's real type; a null object gives nullptr too.
    auto *line = dynamic_cast<ReadableLine *>(object);
    return line ? new Line(line) : nullptr;
}

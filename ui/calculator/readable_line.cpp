// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/calculator/readable_line.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextOption>

#include <algorithm>
#include <string_view>
#include <tuple>

namespace {

// QLineEdit's own space between its text margins and its text.
constexpr int kTextMargin = 2;
// What QLineEdit leaves right of a text at the right end, for its cursor.
constexpr int kCursorRoom = 2;
// Between a mark inside the line and the text.
constexpr int kMarkGap = 2;

// The characters of numbers, chains and their shortened forms, whose narrowest advance a
// line knows without measuring the text.
constexpr std::u16string_view kNumberCharacters = u"0123456789.e+-x:i() \u2026";

qsizetype numberCharacter(QChar c)
{
    const std::size_t at = kNumberCharacters.find(c.unicode());
    return at == std::u16string_view::npos ? -1 : static_cast<qsizetype>(at);
}

}  // namespace

// A number character's advance is measured once per font, any other character's each time.
qreal ReadableLine::advanceOf(QChar c, const QFontMetricsF &metrics) const
{
    const qsizetype at = numberCharacter(c);
    if (at < 0)
        return metrics.horizontalAdvance(c);
    qreal &known = advances_.of[static_cast<std::size_t>(at)];
    if (known == 0)
        known = metrics.horizontalAdvance(c);
    return known;
}

qreal ReadableLine::narrowestNumberAdvance() const
{
    if (advances_.narrowest == 0) {
        static_assert(kNumberCharacters.size() == std::tuple_size_v<decltype(advances_.of)>);
        const QFontMetricsF metrics(font());
        qreal narrowest = advanceOf(QChar(kNumberCharacters.front()), metrics);
        for (const char16_t c : kNumberCharacters)
            narrowest = std::min(narrowest, advanceOf(QChar(c), metrics));
        advances_.narrowest = std::max(narrowest, 1.0);
    }
    return advances_.narrowest;
}

// The narrowest advance of the characters at the text's end, as many as could show at it:
// the number characters' from the cache, any other character measured. The end read grows
// only while a character narrower than those before it lets more of them show, so a long
// chain is never read whole, and a text of many characters needs no layout to know that it
// is too wide.
int ReadableLine::narrowestAdvance(int width) const
{
    const QString &whole = text();
    qreal narrowest = narrowestNumberAdvance();
    const QFontMetricsF metrics(font());
    qsizetype read = 0;
    for (;;) {
        const qsizetype shown =
            std::min(whole.size(), static_cast<qsizetype>(width / std::max(narrowest, 1.0)) + 2);
        if (shown <= read)
            break;
        for (qsizetype i = whole.size() - shown; i < whole.size() - read; ++i)
            if (numberCharacter(whole[i]) < 0)
                narrowest = std::min(narrowest, metrics.horizontalAdvance(whole[i]));
        read = shown;
    }
    return std::max(static_cast<int>(narrowest), 1);
}

// A text's width as the sum of its characters' advances, without laying it out; kerning
// may make the drawn text a little narrower or wider. The sum stops once it is past limit.
qreal ReadableLine::advancesOf(const QString &text, qreal limit) const
{
    const QFontMetricsF metrics(font());
    qreal width = 0;
    for (const QChar c : text) {
        width += advanceOf(c, metrics);
        if (width > limit)
            break;
    }
    return width;
}

QString ReadableLine::shownText() const { return hasFocus() ? text() : fitted().shown; }

void ReadableLine::shortenedFormChanged()
{
    fitted_ = {};
    update();
}

// The text if it fits, else the longest shortened form that fits; shorter forms are never
// wider. The search goes by the characters' advances; only the form found is laid out, to be
// sure that it fits.
const ReadableLine::Fitted &ReadableLine::fitted() const
{
    const int width = textArea().width() - kCursorRoom;
    if (fitted_.text == text() && fitted_.width == width)
        return fitted_;
    if (text().isEmpty()) {
        fitted_ = {text(), width, text(), 0};
        return fitted_;
    }
    // A text whose advances leave room for one more character, of the font's widest, fits
    // however the font kerns it: a short number needs no layout, and no more measuring than
    // of its own characters.
    const qreal room = width - QFontMetricsF(font()).maxWidth();
    if (advancesOf(text(), room) <= room) {
        fitted_ = {text(), width, text()};
        return fitted_;
    }
    const QFontMetrics metrics = fontMetrics();
    // A text whose end has more characters than fit at their narrowest is too wide without
    // measuring it: a key on a long chain lays out only the part shown.
    const int narrowest = narrowestAdvance(width);
    const bool surelyTooWide = text().size() > width / narrowest + 1;
    if (!surelyTooWide) {
        const int whole = metrics.horizontalAdvance(text());
        if (whole <= width) {
            fitted_ = {text(), width, text(), whole};
            return fitted_;
        }
    }
    // A shortened form is made of the characters at the text's end, the ellipsis and those
    // of exponent form; more of them than of the narrowest fit in the width never fit.
    qsizetype fits = 1;
    qsizetype tooMany = std::min(text().size(), qsizetype{width / narrowest + 2});
    while (tooMany - fits > 1) {
        const qsizetype middle = fits + (tooMany - fits) / 2;
        if (advancesOf(shortened(middle)) <= width)
            fits = middle;
        else
            tooMany = middle;
    }
    QString shown = shortened(fits);
    int shownWidth = metrics.horizontalAdvance(shown);
    while (fits > 1 && shownWidth > width) {
        shown = shortened(--fits);
        shownWidth = metrics.horizontalAdvance(shown);
    }
    fitted_ = {text(), width, shown, shownWidth};
    return fitted_;
}

int ReadableLine::shownWidth() const
{
    fitted();
    if (fitted_.shownWidth < 0)
        fitted_.shownWidth = fontMetrics().horizontalAdvance(fitted_.shown);
    return fitted_.shownWidth;
}

// Where QLineEdit puts its text: the contents inside the text margins, beside the marks that
// stand in the line (its actions' icons, the history line's memory mark), one line high.
QRect ReadableLine::textArea() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    area = area.marginsRemoved(textMargins());
    for (const QWidget *mark : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (mark->isWindow() || !mark->isVisibleTo(this))
            continue;
        const QRect at = mark->geometry();
        if (at.center().x() < area.center().x())
            area.setLeft(std::max(area.left(), at.right() + 1 + kMarkGap));
        else
            area.setRight(std::min(area.right(), at.left() - 1 - kMarkGap));
    }
    const int height = fontMetrics().height();
    return {area.left() + kTextMargin, area.top() + (area.height() - height + 1) / 2,
            area.width() - 2 * kTextMargin, height};
}

void ReadableLine::paintEvent(QPaintEvent *event)
{
    const QString shown = shownText();
    // A line that lays out no text (no echo) draws its text, whole or shortened, itself.
    if (shown == text() && echoMode() == QLineEdit::Normal) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect area = textArea();
    painter.setClipRect(area);
    painter.setPen(panel.palette.color(QPalette::Text));
    const Qt::Alignment horizontal =
        QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask;
    // Placed as QLineEdit places its text: a trailing blank takes its room, a text at the
    // right end starts on a whole pixel and leaves room for the cursor.
    QTextOption option(horizontal | Qt::AlignVCenter);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    QRect at = area;
    if (horizontal & Qt::AlignRight) {
        at.setLeft(area.left() + area.width() - kCursorRoom - shownWidth());
        option.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    painter.drawText(QRectF(at), shown, option);
}

// QLineEdit repaints only its cursor here; the shortened form needs the whole line.
void ReadableLine::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    update();
}

void ReadableLine::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        advances_ = {};
        fitted_ = {};
    }
}

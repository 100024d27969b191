// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/calculator/entry_line.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QStyle>
#include <QToolTip>

#include <string>

#include "engine/common_notation.h"
#include "engine/division_message.h"
#include "engine/no_number.h"
#include "engine/number_text.h"
#include "ui/shared/announcer.h"
#include "ui/words/entry_speech.h"
#include "ui/words/number_description.h"
#include "ui/words/readable_number.h"
#include "ui/words/speech_words.h"
#include "ui/words/spoken_number.h"

namespace {

// A number in the calculator's notation or in a common one.
bool readsAsANumber(const std::string &text)
{
    return FindTextProblem(text) == TextProblem::None || FromCommonNotation(text).text;
}

// A text that typing on can make a number: "-", "2+", "2+4", "2e", "5∠".
bool mayStillBecomeANumber(const std::string &text)
{
    for (const char *more : {"0", "i", "0i"})
        if (readsAsANumber(text + more))
            return true;
    return false;
}

constexpr QKeyCombination kAngleSignKeys(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_A);

// The standard context menu's Paste. Newer Qt versions name it "edit-paste"; Qt 6.4 does
// not, and there its caption tells it, translated as Qt translates it, before the tab and
// the keys.
QAction *pasteAction(const QMenu &menu)
{
    const QString caption = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction *action : menu.actions())
        if (action->objectName() == QLatin1String("edit-paste") ||
            action->text().section(QLatin1Char('\t'), 0, 0) == caption)
            return action;
    return nullptr;
}

}  // namespace

EntryLine::EntryLine(QWidget *parent) : ReadableLine(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this] {
        updateTheWarning();
        describeForScreenReader();
    });
}

// Selecting all and inserting keeps the paste in the line's own undo.
void EntryLine::replaceWithPasted(const QString &clipboardText)
{
    selectAll();
    insert(PastedNumber(clipboardText));
    setBeingTyped(false);
}

bool EntryLine::showsWarning() const { return warning_ && warning_->isVisible(); }

void EntryLine::explainTheWarning()
{
    QToolTip::showText(mapToGlobal(QPoint(0, height())), EntryTip(text().toStdString()), this);
    if (announcer_)
        announcer_->announce(notANumber());
}

bool EntryLine::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip)
        setToolTip(EntryTip(text().toStdString()));
    return ReadableLine::event(event);
}

// An assistive technology started after the last key still finds the line described.
void EntryLine::focusInEvent(QFocusEvent *event)
{
    describeForScreenReader();
    ReadableLine::focusInEvent(event);
}

void EntryLine::setBeingTyped(bool beingTyped)
{
    if (beingTyped_ == beingTyped)
        return;
    beingTyped_ = beingTyped;
    shortenedFormChanged();
}

QString EntryLine::shortened(qsizetype characters) const
{
    const std::string number = text().toStdString();
    return beingTyped_ || showsWarning() ? ReadableEnds(number, characters)
                                         : ReadableForm(number, characters);
}

void EntryLine::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        replaceWithPasted(QGuiApplication::clipboard()->text());
        return;
    }
    if (event->keyCombination() == kAngleSignKeys && !isReadOnly()) {
        insert(QStringLiteral("\u2220"));
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void EntryLine::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (QAction *paste = pasteAction(*menu)) {
        disconnect(paste, &QAction::triggered, nullptr, nullptr);
        connect(paste, &QAction::triggered, this,
                [this] { replaceWithPasted(QGuiApplication::clipboard()->text()); });
    }
    menu->popup(event->globalPos());
}

// The X11 selection, pasted with the middle button.
void EntryLine::mouseReleaseEvent(QMouseEvent *event)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly()) {
        replaceWithPasted(clipboard->text(QClipboard::Selection));
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

// Text dragged from elsewhere is pasted; moving a part of the line's own text stays an edit.
void EntryLine::dropEvent(QDropEvent *event)
{
    if (event->source() == this || isReadOnly() || !event->mimeData()->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    QDragLeaveEvent leave;
    QLineEdit::dragLeaveEvent(&leave);  // hides the cursor that showed where the drop would go
    replaceWithPasted(event->mimeData()->text());
    event->acceptProposedAction();
}

void EntryLine::updateTheWarning()
{
    const std::string number = text().toStdString();
    const bool isANumber = readsAsANumber(number) || IsDivideByZeroMessage(number);
    if (isANumber && !warning_)
        return;
    // Made when first needed: looking up the icon costs more than building the window.
    if (!warning_) {
        warning_ = addAction(style()->standardIcon(QStyle::SP_MessageBoxWarning),
                             QLineEdit::LeadingPosition);
        warning_->setText(QStringLiteral("Not a number"));  // what a screen reader calls it
        announcer_ = new Announcer(this);
    }
    if (!isANumber)
        warning_->setToolTip(EntryTip(number));
    if (warning_->isVisible() != !isANumber) {
        warning_->setVisible(!isANumber);
        shortenedFormChanged();
    }
    if (isANumber) {
        warningSaid_ = false;
    } else if (!warningSaid_ && !mayStillBecomeANumber(number)) {
        // "2+" on the way to "2+4i" is no mistake worth saying yet; "2+j" is.
        warningSaid_ = true;
        announcer_->announce(notANumber());
    }
}

QString EntryLine::notANumber() const
{
    const std::string_view why = WhyNoNumber(text().toStdString()).value_or(std::string_view());
    return QStringLiteral("not a number, ") +
           SpokenSentence(QString::fromUtf8(why.data(), static_cast<qsizetype>(why.size())));
}

// Nothing is made while no assistive technology could ask for it.
void EntryLine::describeForScreenReader()
{
    if (AssistiveTechnologyIsActive())
        setAccessibleDescription(SpokenEntryDescription(text().toStdString()));
}

QString PastedNumber(const QString &clipboardText)
{
    return QString::fromStdString(WithoutBlanks(clipboardText.toStdString()));
}

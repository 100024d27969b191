// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/calculator/calculator.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QShowEvent>
#include <QStyle>

#include <utility>

#include "engine/common_notation.h"
#include "engine/copy_formats.h"
#include "engine/keys.h"
#include "engine/line_limit.h"
#include "engine/no_number.h"
#include "ui/calculator/about_box.h"
#include "ui/calculator/accessible_line.h"
#include "ui/calculator/client_area.h"
#include "ui/calculator/entry_line.h"
#include "ui/calculator/fixed_height_menu_bar.h"
#include "ui/calculator/history_line.h"
#include "ui/calculator/keypad.h"
#include "ui/calculator/keypad_button.h"
#include "ui/calculator/line_panel_style.h"
#include "ui/calculator/menus.h"
#include "ui/calculator/refusal.h"
#include "ui/calculator/tape_link.h"
#include "ui/calculator/typed_text.h"
#include "ui/keys/keyboard_route.h"
#include "ui/keys/menu_keys.h"
#include "ui/shared/announcer.h"
#include "ui/shared/first_exposure.h"
#include "ui/shared/modal_guard.h"
#include "ui/shared/painting_held_back.h"
#include "ui/shared/refuse_maximise.h"
#include "ui/shared/window_placement.h"
#include "ui/shared/windows.h"
#include "ui/words/entry_speech.h"
#include "ui/words/key_announcement.h"
#include "ui/words/spoken_number.h"

namespace {

constexpr QSize kClientSize{489, 551};
constexpr int kMenuBarHeight = 25;
constexpr QPoint kFramePosition{617, 90};

}  // namespace

TfCalculator::TfCalculator(ErrorHandler reportError, TapeViewMaker makeTapeView)
    : reportError_(std::move(reportError))
{
    setWindowTitle(QStringLiteral("Ambrel"));
    SetTitleBarButtons(this, TitleBarButtons::MinimiseAndClose);

    client_ = (new ClientArea(this, kClientSize))->client();

    createFields();
    keypad_ = std::make_unique<Keypad>(client_, [this](Key key) { runKey(key); });
    setTabOrder(keypad_->last(), edResult_);
    setTabOrder(edResult_, edCalc_);
    keypad_->first()->setFocus(Qt::TabFocusReason);  // =, first in the tab order
    setMenuBar(new FixedHeightMenuBar(kMenuBarHeight, this));
    ReachTheMenuBarByKeyboard(this, menuBar());
    CreateMenuTitles(menuBar());
    for (QAction *title : menuBar()->actions())
        connect(title->menu(), &QMenu::aboutToShow, this, &TfCalculator::completeMenus);
    OnFirstExposure(this, [this] {
        QMetaObject::invokeMethod(this, &TfCalculator::completeMenus, Qt::QueuedConnection);
    });
    announcer_ = new Announcer(this);
    tapeLink_ = std::make_unique<TapeLink>(
        *this, calculator_, *announcer_, std::move(makeTapeView),
        [this] {
            return QRect(edCalc_->mapToGlobal(QPoint(0, 0)),
                         edResult_->mapToGlobal(QPoint(edResult_->width(), edResult_->height())));
        },
        [this](const QString &result) {
            edResult_->replaceWithPasted(result);
            keypad_->first()->setFocus();
        });

    resize(kClientSize.width(), kClientSize.height() + kMenuBarHeight);
    PlaceOnScreen(this, kFramePosition, style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    RefuseMaximise(this);
    calculator_.Init();
}

TfCalculator::~TfCalculator() = default;

// A key that Qt has no code for (0, as Wine gives AltGr on a German layout) would match the
// start of every shortcut, and the key after it, AltGr's character, would be swallowed as the
// rest of none: it is a key of its own.
bool TfCalculator::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent *>(event)->key() == 0) {
        event->accept();
        return true;
    }
    return QMainWindow::event(event);
}

void TfCalculator::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        tapeLink_->calculatorActivated();
    QMainWindow::changeEvent(event);
}

// The window opens as if the user had tabbed to =: the style draws the focus frame only
// after a keyboard focus change, and showing a window forgets the one before.
void TfCalculator::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!event->spontaneous())
        setAttribute(Qt::WA_KeyboardFocusChange);
}

void TfCalculator::createFields()
{
    UseAccessibleInterface(QLineEdit::staticMetaObject, AccessibleLine);
    QFont font;
    font.setPixelSize(15);
    const auto field = [&font](QLineEdit *edit, const char *name, const char *spokenName, int top) {
        auto *style = new LinePanelStyle;
        style->setParent(edit);
        edit->setStyle(style);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setAccessibleName(QString::fromLatin1(spokenName));
        edit->setGeometry(16, top, 459, 28);
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        edit->setFont(font);
    };
    edCalc_ = new HistoryLine(client_);
    field(edCalc_, "edCalc", "History", 16);
    edResult_ = new EntryLine(client_);
    field(edResult_, "edResult", "Entry", 48);
    typed_ = new TypedText(edResult_, edCalc_, this);
    typed_->write(edResult_, QStringLiteral("0"));
}

// A key pressed on the keyboard shows on its button; a key without one just runs.
void TfCalculator::pressBriefly(Key key)
{
    if (KeypadButton *button = keypad_->button(key))
        button->pressBriefly();
    else
        runKey(key);
}

void TfCalculator::runKey(Key key)
{
    guarded([this, key] { calculator_.Press(key); }, key, !BuildsTheEntry(key));
}

void TfCalculator::completeMenus()
{
    if (menusComplete_)
        return;
    menusComplete_ = true;
    FillMenus(
        menuBar(), this, [this](Command command) { runCommand(command); },
        [this](Key key) { runKey(key); });
    markTheCopyFormat();
    markTheNumberStyle();
}

// Copy as shows a check at the format that Copy in the last format uses.
void TfCalculator::markTheCopyFormat()
{
    const std::pair<const char *, CopyFormat> items[] = {
        {"mEditCopyAsShown", CopyFormat::AsShown},
        {"mEditCopyWithJ", CopyFormat::WithJ},
        {"mEditCopyPolar", CopyFormat::Polar},
    };
    for (const auto &[name, format] : items) {
        if (auto *item = menuBar()->findChild<QAction *>(QLatin1String(name))) {
            item->setCheckable(true);
            item->setChecked(format == lastCopyFormat_);
        }
    }
}

// View > Format and View > Angles check the style chosen; Copy as names the unit of its
// polar form.
void TfCalculator::markTheNumberStyle()
{
    const NumberStyle style = calculator_.Style();
    const std::pair<Command, bool> items[] = {
        {Command::FormatFixed, style.format == NumberFormat::Fixed},
        {Command::FormatEngineering, style.format == NumberFormat::Engineering},
        {Command::FormatPolar, style.format == NumberFormat::Polar},
        {Command::AnglesDegrees, style.angles == AngleUnit::Degrees},
        {Command::AnglesRadians, style.angles == AngleUnit::Radians},
    };
    for (const auto &[command, chosen] : items)
        if (auto *item = menuBar()->findChild<QAction *>(QLatin1String(CommandRowOf(command).name)))
            item->setChecked(chosen);
    if (auto *item =
            menuBar()->findChild<QAction *>(QLatin1String(CommandRowOf(Command::CopyPolar).name)))
        item->setText(QLatin1Char('&') + polarCopyCaption());
}

// "Polar in degrees", "Polar in radians".
QString TfCalculator::polarCopyCaption() const
{
    return calculator_.Style().angles == AngleUnit::Degrees ? QStringLiteral("Polar in degrees")
                                                            : QStringLiteral("Polar in radians");
}

// The entry shows a result in the style at once; Undo takes that back, and leaves the style.
void TfCalculator::chooseNumberStyle(NumberStyle style)
{
    guarded([this, style] { calculator_.SetNumberStyle(style); }, std::nullopt, true);
    markTheNumberStyle();
}

// A screen reader hears what was copied: "copied with j, 3 plus 4 i", "copied polar in
// degrees, modulus 5, argument 53 point 1 3 degrees".
void TfCalculator::copyAs(CopyFormat format)
{
    lastCopyFormat_ = format;
    markTheCopyFormat();
    const AngleUnit angles = calculator_.Style().angles;
    if (const std::optional<std::string_view> why = WhyNotCopied(GetEntry(), format, angles)) {
        ShowRefusal(edResult_, *announcer_,
                    QString::fromUtf8(why->data(), static_cast<qsizetype>(why->size())));
        return;
    }
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(CopyText(GetEntry(), format, angles)));
    const QString caption = format == CopyFormat::AsShown
                                ? QString::fromLatin1(CommandRowOf(Command::CopyAsShown).caption)
                            : format == CopyFormat::WithJ
                                ? QString::fromLatin1(CommandRowOf(Command::CopyWithJ).caption)
                                : polarCopyCaption();
    const QString number =
        format == CopyFormat::Polar ? SpokenEntryDescription(GetEntry()) : SpokenForm(GetEntry());
    announcer_->announce(QStringLiteral("copied ") + caption.toLower() + QStringLiteral(", ") +
                         number);
}

void TfCalculator::runCommand(Command command)
{
    switch (command) {
    case Command::Exit: close(); break;
    case Command::Undo: undoOrRedo(false); break;
    case Command::Redo: undoOrRedo(true); break;
    case Command::Copy: QGuiApplication::clipboard()->setText(edResult_->text()); break;
    case Command::Paste:
        // A text that is no number says so through the warning mark.
        edResult_->replaceWithPasted(QGuiApplication::clipboard()->text());
        if (!edResult_->showsWarning())
            announcer_->announce(
                SpokenForm(FromCommonNotation(GetEntry()).text.value_or(GetEntry())));
        break;
    case Command::CopyAsShown: copyAs(CopyFormat::AsShown); break;
    case Command::CopyWithJ: copyAs(CopyFormat::WithJ); break;
    case Command::CopyPolar: copyAs(CopyFormat::Polar); break;
    case Command::CopyInTheLastFormat: copyAs(lastCopyFormat_); break;
    case Command::Tape: tapeLink_->toggle(); break;
    case Command::FormatFixed:
        chooseNumberStyle({NumberFormat::Fixed, calculator_.Style().angles});
        break;
    case Command::FormatEngineering:
        chooseNumberStyle({NumberFormat::Engineering, calculator_.Style().angles});
        break;
    case Command::FormatPolar:
        chooseNumberStyle({NumberFormat::Polar, calculator_.Style().angles});
        break;
    case Command::AnglesDegrees:
        chooseNumberStyle({calculator_.Style().format, AngleUnit::Degrees});
        break;
    case Command::AnglesRadians:
        chooseNumberStyle({calculator_.Style().format, AngleUnit::Radians});
        break;
    case Command::Help: mHelpHelpClick(); break;
    case Command::About: ShowAboutBox(this); break;
    }
}

void TfCalculator::undoOrRedo(bool redo)
{
    guarded([this, redo] { redo ? calculator_.Redo() : calculator_.Undo(); }, std::nullopt, true);
}

// The window shows what the key left before the error box opens over it; the box speaks for
// itself, and after OK the entry is said. A focused line speaks its own text. A key refused for a
// full entry line changed nothing and says so without a box. Behind a modal box, no key runs: a
// route Qt does not block there, such as a button's click() or an event sent to the window, ends
// here. The key's result in the entry line is painted first, the chain in the history line right
// after it.
void TfCalculator::guarded(const std::function<void()> &press, std::optional<Key> key,
                           bool showTheEntryStart)
{
    if (RefusedBehindAModalBox())
        return;
    const bool announcing =
        AssistiveTechnologyIsActive() && !qobject_cast<QLineEdit *>(focusWidget());
    const CalculatorView before = announcing ? view() : CalculatorView{};
    try {
        // A key that builds the entry leaves the chain as it is.
        const PaintingHeldBack historyAfterTheEntry(key && BuildsTheEntry(*key) ? nullptr
                                                                                : edCalc_);
        press();
    } catch (const EntryLineFull &refusal) {
        ShowRefusal(edResult_, *announcer_, QString::fromUtf8(refusal.what()));
        return;
    } catch (const EntryIsNoNumber &refusal) {
        ShowRefusal(edResult_, *announcer_, QString::fromUtf8(refusal.what()));
        return;
    } catch (const std::exception &error) {
        afterKey(showTheEntryStart);
        reportError_(error);
        // After OK, what the key left.
        if (announcing)
            announcer_->announce(SpokenForm(GetEntry()));
        return;
    }
    afterKey(showTheEntryStart);
    if (announcing)
        announcer_->announce(KeyAnnouncement(key, before, view()));
}

CalculatorView TfCalculator::view() const
{
    return {GetEntry(), GetHistory(), calculator_.State().Memory, calculator_.Style().angles};
}

// A line too narrow for a result shows its beginning, the sign and the leading digits; while
// a number is typed, its end stays in view.
void TfCalculator::afterKey(bool showTheEntryStart)
{
    if (showTheEntryStart)
        edResult_->setCursorPosition(0);
    edResult_->setBeingTyped(!showTheEntryStart);
    showMemory();
    tapeLink_->refreshSoon();
}

// MR's tooltip says what the memory holds, as the history line's mark does.
void TfCalculator::showMemory()
{
    if (!edCalc_->showMemory(calculator_.State().Memory))
        return;
    keypad_->describe(Key::MR, edCalc_->memoryTip(), edCalc_->memoryDescription());
}

// A key that an open menu passes on to the menu bar, as a letter none of its items has, ends
// here too: it is the menu's, and does nothing.
void TfCalculator::keyPressEvent(QKeyEvent *event)
{
    if (QApplication::activePopupWidget()) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    const bool aLineHasTheFocus = qobject_cast<QLineEdit *>(focusWidget()) != nullptr;
    const KeyboardRoute route =
        RouteKeyboard(event->keyCombination(), aLineHasTheFocus, event->text());
    switch (route.action) {
    case KeyboardRoute::Action::Press: pressBriefly(route.key); break;
    case KeyboardRoute::Action::Run: runCommand(route.command); break;
    case KeyboardRoute::Action::ResultFromALine: resultFromALine(); break;
    case KeyboardRoute::Action::Nothing: QMainWindow::keyPressEvent(event); break;
    }
}

// = would read a text that is no number as 0, and the text would be lost. The result stays
// selected in the entry line, so the next key typed replaces it, and is said in words.
void TfCalculator::resultFromALine()
{
    if (edResult_->showsWarning()) {
        edResult_->explainTheWarning();
        return;
    }
    pressBriefly(Key::Result);
    edResult_->setFocus();
    edResult_->selectAll();
    announcer_->announce(SpokenForm(GetEntry()));
}

// A minimised help window is not on the screen: the menu restores it.
void TfCalculator::mHelpHelpClick()
{
    if (!help_ && helpWindow_)
        help_ = helpWindow_();
    if (help_)
        ToggleWindow(help_);
}

std::string TfCalculator::GetEntry() const { return edResult_->text().toStdString(); }

void TfCalculator::SetEntry(const std::string &text)
{
    typed_->write(edResult_, QString::fromStdString(text));
}

std::string TfCalculator::GetHistory() const { return edCalc_->text().toStdString(); }

void TfCalculator::SetHistory(const std::string &text)
{
    typed_->write(edCalc_, QString::fromStdString(text));
}

std::optional<std::uint64_t> TfCalculator::TypingCount() const { return typed_->count(); }
std::optional<std::uint64_t> TfCalculator::EntryTypingCount() const { return typed_->entryCount(); }

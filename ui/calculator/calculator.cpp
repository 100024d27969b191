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
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QStyle>

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/line_limit.h"
#include "ui/announcer.h"
#include "ui/calculator/button_table.h"
#include "ui/calculator/copy_as.h"
#include "ui/calculator/entry_line.h"
#include "ui/calculator/filled_area.h"
#include "ui/calculator/history_line.h"
#include "ui/calculator/key_announcement.h"
#include "ui/calculator/keyboard.h"
#include "ui/calculator/keyboard_route.h"
#include "ui/calculator/keypad_button.h"
#include "ui/calculator/refusal.h"
#include "ui/calculator/typed_text.h"
#include "ui/modal_guard.h"
#include "ui/refuse_maximise.h"
#include "ui/tape/tape_window.h"
#include "ui/window_placement.h"
#include "version.h"

namespace {

constexpr QColor kBackground{200, 200, 200};  // the classic light grey of scroll bars
constexpr QSize kClientSize{489, 551};
constexpr int kMenuBarHeight = 25;
constexpr QPoint kFramePosition{617, 90};

const char *const kAboutCaption = "About \"Ambrel\"";

// A dark palette's window colour is darker than its text.
bool isDark(const QPalette &palette)
{
    return palette.color(QPalette::Window).lightness() <
           palette.color(QPalette::WindowText).lightness();
}

QString toQString(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// What the key does and its keyboard keys: "Square (Q)".
QString buttonTip(Key key)
{
    return QStringLiteral("%1 (%2)").arg(toQString(Describe(key).purpose), KeyboardKeysOf(key));
}

// Hovering and a screen reader get the same text.
void setTip(QWidget *widget, const QString &tip)
{
    widget->setToolTip(tip);
    widget->setAccessibleDescription(tip);
}

QFont pixelFont(int pixels, bool bold)
{
    QFont font;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

}  // namespace

TfCalculator::TfCalculator(ErrorHandler reportError) : reportError_(std::move(reportError))
{
    setWindowTitle(QStringLiteral("Ambrel"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    // The client area scrolls while the window is smaller than it, and grows with the window.
    auto *scrolled = new QScrollArea(this);
    scrolled->setObjectName(QStringLiteral("clientScroll"));
    scrolled->setFrameShape(QFrame::NoFrame);
    scrolled->setFocusPolicy(Qt::NoFocus);
    scrolled->setWidgetResizable(true);
    client_ = new FilledArea;
    client_->setObjectName(QStringLiteral("client"));
    client_->setMinimumSize(kClientSize);
    scrolled->setWidget(client_);
    setCentralWidget(scrolled);

    // The panel behind the digit block; made first, so it stays beneath the buttons.
    panel_ = new FilledArea(client_);
    panel_->setObjectName(QStringLiteral("Shape1"));
    panel_->setGeometry(104, 216, 283, 320);
    followThePalette();

    createFields();
    createButtons();
    createMenu();
    announcer_ = new Announcer(this);

    resize(kClientSize.width(), kClientSize.height() + kMenuBarHeight);
    PlaceOnScreen(this, kFramePosition, style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    RefuseMaximise(this);
    calculator_.Init();
}

TfCalculator::~TfCalculator() = default;

// Light palettes get the classic grey and a white panel; dark ones their own window and base
// colours, so that every caption stays readable.
void TfCalculator::followThePalette()
{
    const QPalette palette = QApplication::palette(this);
    const bool dark = isDark(palette);
    client_->setColour(dark ? palette.color(QPalette::Window) : kBackground);
    panel_->setColour(dark ? palette.color(QPalette::Base) : QColor(Qt::white));
}

void TfCalculator::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange)
        followThePalette();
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
    const auto field = [](QLineEdit *edit, const char *name, const char *spokenName, int top) {
        edit->setObjectName(QString::fromLatin1(name));
        edit->setAccessibleName(QString::fromLatin1(spokenName));
        edit->setGeometry(16, top, 459, 28);
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        edit->setFont(pixelFont(15, false));
    };
    edCalc_ = new HistoryLine(client_);
    field(edCalc_, "edCalc", "History", 16);
    edResult_ = new EntryLine(client_);
    field(edResult_, "edResult", "Entry", 48);
    typed_ = new TypedText(edResult_, edCalc_, this);
    typed_->write(edResult_, QStringLiteral("0"));
}

void TfCalculator::createButtons()
{
    const QFont captionFont = pixelFont(17, true);
    std::vector<std::pair<int, QPushButton *>> tabOrder;
    for (const ButtonRow &row : kButtonTable) {
        const KeyInfo &key = Describe(row.key);
        auto *button = new KeypadButton(row.key, client_);
        button->setText(toQString(key.caption));
        button->setObjectName(QString::fromLatin1(row.name));
        button->setGeometry(row.left, row.top, 75, 50);
        button->setFont(captionFont);
        button->setAutoDefault(false);
        button->setAccessibleName(toQString(key.spokenName));
        setTip(button, buttonTip(row.key));
        connect(button, &QPushButton::clicked, this, [this, &row] { runKey(row.key); });
        buttons_[static_cast<std::size_t>(row.key)] = button;
        tabOrder.emplace_back(row.tabOrder, button);
    }
    std::ranges::sort(tabOrder);
    QWidget *previous = nullptr;
    for (const auto &[order, button] : tabOrder) {
        if (previous)
            setTabOrder(previous, button);
        previous = button;
    }
    setTabOrder(previous, edResult_);
    setTabOrder(edResult_, edCalc_);
    tabOrder.front().second->setFocus(Qt::TabFocusReason);  // =, first in the tab order
}

void TfCalculator::createMenu()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("mMenu"));
    bar->setFixedHeight(kMenuBarHeight);
    const auto item = [](QMenu *menu, const char *name, const char *caption) {
        QAction *action = menu->addAction(QString::fromLatin1(caption));
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    QMenu *file = bar->addMenu(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("mFile"));
    OnMenuItem(item(file, "mFileExit", "Exit"), this, [this] { close(); });
    QMenu *edit = bar->addMenu(QStringLiteral("Edit"));
    edit->setObjectName(QStringLiteral("mEdit"));
    AddCopyAsMenu(edit, this, [this] { return GetEntry(); });
    QMenu *view = bar->addMenu(QStringLiteral("View"));
    view->setObjectName(QStringLiteral("mView"));
    OnMenuItem(item(view, "mViewTape", "Tape"), this, [this] { mViewTapeClick(); });
    QMenu *help = bar->addMenu(QStringLiteral("Help"));
    help->setObjectName(QStringLiteral("mHelp"));
    OnMenuItem(item(help, "mHelpHelp", "Help"), this, [this] { mHelpHelpClick(); });
    OnMenuItem(item(help, "mHelpAbout", "About"), this, [this] { mHelpAboutClick(); });
}

void TfCalculator::runKey(Key key)
{
    guarded([this, key] { calculator_.Press(key); }, key, !BuildsTheEntry(key));
}

void TfCalculator::undoOrRedo(bool redo)
{
    guarded([this, redo] { redo ? calculator_.Redo() : calculator_.Undo(); }, std::nullopt, true);
}

// The window shows what the key left before the error box opens over it; the box speaks for
// itself. A focused line speaks its own text. A key refused for a full entry line changed
// nothing and says so without a box. Behind a modal box, no key runs: a route Qt does not
// block there, such as a button's click() or an event sent to the window, ends here.
void TfCalculator::guarded(const std::function<void()> &press, std::optional<Key> key,
                           bool showTheEntryStart)
{
    if (AModalBoxIsOpen())
        return;
    const bool announcing =
        AssistiveTechnologyIsActive() && !qobject_cast<QLineEdit *>(focusWidget());
    const CalculatorView before = announcing ? view() : CalculatorView{};
    try {
        press();
    } catch (const EntryLineFull &refusal) {
        ShowRefusal(edResult_, *announcer_, QString::fromUtf8(refusal.what()));
        return;
    } catch (const std::exception &error) {
        afterKey(showTheEntryStart);
        reportError_(error);
        return;
    }
    afterKey(showTheEntryStart);
    if (announcing)
        announcer_->announce(KeyAnnouncement(key, before, view()));
}

CalculatorView TfCalculator::view() const
{
    return {GetEntry(), GetHistory(), calculator_.State().Memory};
}

// A line too narrow for a result shows its beginning, the sign and the leading digits; while
// a number is typed, its end stays in view.
void TfCalculator::afterKey(bool showTheEntryStart)
{
    if (showTheEntryStart)
        edResult_->setCursorPosition(0);
    edResult_->setBeingTyped(!showTheEntryStart);
    showMemory();
    if (tape_)
        tape_->refresh();
}

// MR's tooltip says what the memory holds, as the history line's mark does.
void TfCalculator::showMemory()
{
    if (!edCalc_->showMemory(calculator_.State().Memory))
        return;
    const QString description = edCalc_->memoryDescription();
    const QString mrTip = buttonTip(Key::MR);
    setTip(buttons_[static_cast<std::size_t>(Key::MR)],
           description.isEmpty() ? mrTip : mrTip + QLatin1Char('\n') + description);
}

void TfCalculator::keyPressEvent(QKeyEvent *event)
{
    const bool aLineHasTheFocus = qobject_cast<QLineEdit *>(focusWidget()) != nullptr;
    const KeyboardRoute route = RouteKeyboard(event->keyCombination(), aLineHasTheFocus);
    switch (route.action) {
    case KeyboardRoute::Action::Press:
        buttons_[static_cast<std::size_t>(route.key)]->pressBriefly();
        break;
    case KeyboardRoute::Action::Undo: undoOrRedo(false); break;
    case KeyboardRoute::Action::Redo: undoOrRedo(true); break;
    case KeyboardRoute::Action::Copy:
        QGuiApplication::clipboard()->setText(edResult_->text());
        break;
    case KeyboardRoute::Action::Paste:
        edResult_->replaceWithPasted(QGuiApplication::clipboard()->text());
        break;
    case KeyboardRoute::Action::ResultFromALine:
        // = would read a text that is no number as 0, and the text would be lost.
        if (edResult_->showsWarning()) {
            edResult_->explainTheWarning();
            break;
        }
        // The result stays selected in the entry line, so the next key typed replaces it.
        buttons_[static_cast<std::size_t>(Key::Result)]->pressBriefly();
        edResult_->setFocus();
        edResult_->selectAll();
        break;
    case KeyboardRoute::Action::Tape: mViewTapeClick(); break;
    case KeyboardRoute::Action::Nothing: QMainWindow::keyPressEvent(event); break;
    }
}

// The tape window is made when it is first opened, so that starting takes no longer.
void TfCalculator::mViewTapeClick()
{
    if (!tape_) {
        tape_ = std::make_unique<TapeWindow>(calculator_.GetTape(),
                                             [this] { calculator_.ClearTape(); });
        tape_->placeBeside(*this);
        connect(tape_.get(), &TapeWindow::resultChosen, this, &TfCalculator::takeResultFromTheTape);
    }
    tape_->toggle();
}

// As pasted text, the result changes nothing until a key reads it; the window comes to the
// front, restored from minimised, with the keypad's focus where it is when the window opens.
void TfCalculator::takeResultFromTheTape(const QString &result)
{
    edResult_->replaceWithPasted(result);
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
    buttons_[static_cast<std::size_t>(Key::Result)]->setFocus();
}

// A minimised help window is not on the screen: the menu restores it.
void TfCalculator::mHelpHelpClick()
{
    if (!help_ && helpWindow_)
        help_ = helpWindow_();
    if (!help_)
        return;
    if (help_->isVisible() && !help_->isMinimized()) {
        help_->hide();
        return;
    }
    help_->setWindowState(help_->windowState() & ~Qt::WindowMinimized);
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void TfCalculator::mHelpAboutClick()
{
    QMessageBox box(QMessageBox::Information, QString::fromLatin1(kAboutCaption),
                    QStringLiteral("Basic arithmetic operations with complex numbers.\n"
                                   "Version %1, the Ambrel developers, %2")
                        .arg(QLatin1String(kAmbrelVersion), QLatin1String(kAmbrelReleaseMonth)),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("aboutBox"));
    box.exec();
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

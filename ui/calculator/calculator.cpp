// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/calculator/calculator.h"

#include <QAction>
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
#include <QTimer>

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/calculator/button_table.h"
#include "ui/calculator/keyboard.h"
#include "version.h"

namespace {

constexpr QColor kBackground{200, 200, 200};  // the classic light grey of scroll bars
constexpr QSize kClientSize{489, 551};
constexpr QPoint kFramePosition{617, 90};

const char *const kAboutCaption = "About \"Ambrel\"";

void fillWith(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// Ctrl+Z, and Ctrl+Shift+Z or Ctrl+Y, whatever the platform's own undo and redo keys.
bool isUndo(const QKeyEvent &event)
{
    return event.keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Z);
}

bool isRedo(const QKeyEvent &event)
{
    const QKeyCombination keys = event.keyCombination();
    return keys == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z) ||
           keys == QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
}

QString toQString(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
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

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    fillWith(client, kBackground);
    setCentralWidget(client);

    // The white panel behind the digit block; made first, so it stays beneath the buttons.
    auto *shape = new QWidget(client);
    shape->setObjectName(QStringLiteral("Shape1"));
    shape->setGeometry(104, 216, 283, 320);
    fillWith(shape, Qt::white);

    createFields();
    createButtons();
    createMenu();

    resize(kClientSize.width(), kClientSize.height() + menuBar()->sizeHint().height());
    move(kFramePosition);
    engine_.Init();
}

void TfCalculator::createFields()
{
    const auto field = [this](const char *name, int top, const char *text) {
        auto *edit = new QLineEdit(QString::fromLatin1(text), centralWidget());
        edit->setObjectName(QString::fromLatin1(name));
        edit->setGeometry(16, top, 459, 28);
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        edit->setFont(pixelFont(15, false));
        return edit;
    };
    edCalc_ = field("edCalc", 16, "");
    edResult_ = field("edResult", 48, "0");
}

void TfCalculator::createButtons()
{
    const QFont captionFont = pixelFont(17, true);
    std::vector<std::pair<int, QPushButton *>> tabOrder;
    for (const ButtonRow &row : kButtonTable) {
        const KeyInfo &key = Describe(row.key);
        auto *button = new QPushButton(toQString(key.caption), centralWidget());
        button->setObjectName(QString::fromLatin1(row.name));
        button->setGeometry(row.left, row.top, 75, 50);
        button->setFont(captionFont);
        button->setAutoDefault(false);
        button->setAccessibleName(toQString(key.spokenName));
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
    tabOrder.front().second->setFocus();  // =, first in the tab order
}

void TfCalculator::createMenu()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("mMenu"));
    const auto item = [](QMenu *menu, const char *name, const char *caption) {
        QAction *action = menu->addAction(QString::fromLatin1(caption));
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    QMenu *file = bar->addMenu(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("mFile"));
    connect(item(file, "mFileExit", "Exit"), &QAction::triggered, this, &QWidget::close);
    QMenu *help = bar->addMenu(QStringLiteral("Help"));
    help->setObjectName(QStringLiteral("mHelp"));
    connect(item(help, "mHelpHelp", "Help"), &QAction::triggered, this,
            &TfCalculator::mHelpHelpClick);
    connect(item(help, "mHelpAbout", "About"), &QAction::triggered, this,
            &TfCalculator::mHelpAboutClick);
}

void TfCalculator::runKey(Key key)
{
    try {
        keys_.Press(key);
    } catch (const std::exception &error) {
        reportError_(error);
    }
}

void TfCalculator::undoOrRedo(bool redo)
{
    try {
        if (redo)
            keys_.Redo();
        else
            keys_.Undo();
    } catch (const std::exception &error) {
        reportError_(error);
    }
}

void TfCalculator::keyPressEvent(QKeyEvent *event)
{
    const bool editingALine = qobject_cast<QLineEdit *>(focusWidget()) != nullptr;
    const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!editingALine && event->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(edResult_->text());
    } else if (!editingALine && event->matches(QKeySequence::Paste)) {
        edResult_->setText(QGuiApplication::clipboard()->text());
    } else if (!editingALine && isUndo(*event)) {
        undoOrRedo(false);
    } else if (!editingALine && isRedo(*event)) {
        undoOrRedo(true);
    } else if (const std::optional<Key> key = KeyForKeyboard(event->key(), event->modifiers());
               key && (!editingALine || isReturn)) {
        pressFromKeyboard(buttons_[static_cast<std::size_t>(*key)]);
    } else {
        QMainWindow::keyPressEvent(event);
    }
}

// Clicks at once and then shows the button pressed for a moment. animateClick() would click
// only when its animation ends, and a second key for the same button within it would be
// lost, as would the order of keys typed quickly.
void TfCalculator::pressFromKeyboard(QPushButton *button)
{
    button->click();
    button->setDown(true);
    QTimer::singleShot(100, button, [button] { button->setDown(false); });
}

void TfCalculator::mHelpHelpClick()
{
    if (!help_)
        return;
    if (help_->isVisible()) {
        help_->hide();
        return;
    }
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
    edResult_->setText(QString::fromStdString(text));
}

std::string TfCalculator::GetHistory() const { return edCalc_->text().toStdString(); }

void TfCalculator::SetHistory(const std::string &text)
{
    edCalc_->setText(QString::fromStdString(text));
}

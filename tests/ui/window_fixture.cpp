// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_fixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include "app/error_box.h"
#include "ui/tape/tape_window.h"

// Builds a fresh calculator and help window for each test and drives them through Qt's own mouse,
// key, tooltip and accessibility paths. Widgets are looked up by object name below the calculator,
// so the helpers work only between init and cleanup. Modal boxes are watched from before the
// windows exist until after they are gone.
void WindowFixture::init()
{
    boxes_ = std::make_unique<ModalBoxes>();
    calculator_ = std::make_unique<TfCalculator>(ReportError, MakeTapeWindow);
    help_ = std::make_unique<TfHelp>();
    // The lambda reads help_ at each call, so once cleanup has reset it, the calculator gets null
    // instead of a dangling pointer.
    calculator_->setHelpWindow([this] { return help_.get(); });
    calculator_->show();
    QVERIFY(QTest::qWaitForWindowExposed(calculator_.get()));
    QVERIFY(activate(calculator_.get()));
    calculator_->completeMenus();
}

bool WindowFixture::activate(QWidget *window)
{
    // This only asks for activation, which may come later; the wait below turns a timeout into
    // false.
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

void WindowFixture::cleanup()
{
    help_.reset();
    calculator_.reset();
    boxes_.reset();
}

QPushButton *WindowFixture::button(const char *name) const
{
    auto *found = calculator_->findChild<QPushButton *>(QString::fromLatin1(name));
    // Ends the whole test run with the wrong name in the message, so callers may use the result
    // unchecked; line and action return null instead.
    if (!found)
        qFatal("no button %s", name);
    return found;
}

QAction *WindowFixture::action(const char *name) const
{
    return calculator_->findChild<QAction *>(QString::fromLatin1(name));
}

void WindowFixture::choose(const char *itemName)
{
    action(itemName)->trigger();
    QCoreApplication::sendPostedEvents();
}

void WindowFixture::screenReaderPress(const char *buttonName)
{
    QAccessible::queryAccessibleInterface(button(buttonName))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
}

QString WindowFixture::hoverTip(QWidget *widget)
{
    // Sending the event directly skips the delay a resting mouse would need.
    const QPoint inside(5, 5);
    QHelpEvent hover(QEvent::ToolTip, inside, widget->mapToGlobal(inside));
    QApplication::sendEvent(widget, &hover);
    const QString shown = QToolTip::text();
    QToolTip::hideText();
    return shown;
}

QString WindowFixture::screenReaderDescription(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

void WindowFixture::screenReaderChoose(const char *itemName)
{
    QAction *item = action(itemName);
    // Finds the menu as the item's parent, so the item must have been created with its QMenu as
    // parent.
    auto *menu = item ? qobject_cast<QMenu *>(item->parent()) : nullptr;
    if (!menu)
        qFatal("no menu item %s", itemName);
    // The item's position among the menu's actions serves as its child index: the second action is
    // child 1.
    QAccessible::queryAccessibleInterface(menu)
        ->child(static_cast<int>(menu->actions().indexOf(item)))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
}

QLineEdit *WindowFixture::line(const char *name) const
{
    return calculator_->findChild<QLineEdit *>(QString::fromLatin1(name));
}

void WindowFixture::click(const QString &names)
{
    for (const QString &name : names.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        QTest::mouseClick(button(name.toLatin1().constData()), Qt::LeftButton);
}

void WindowFixture::type(const char *lineName, const QString &text)
{
    QLineEdit *edit = line(lineName);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    // A character beyond ASCII ("∠", "°") comes as a key without a key code of its own.
    for (const QChar c : text) {
        // "3" (0x33) goes as a plain key, "°" (0xB0) as text on an unknown key.
        if (c.unicode() < 0x80)
            QTest::keyClick(edit, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

QString WindowFixture::entry() const { return line("edResult")->text(); }

QString WindowFixture::history() const { return line("edCalc")->text(); }

TapeWindow *WindowFixture::tapeWindow()
{
    // Hidden windows are listed too, so a tape window that was closed but not destroyed is still
    // found.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *tape = qobject_cast<TapeWindow *>(window))
            return tape;
    return nullptr;
}

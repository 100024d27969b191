// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/shared/windows.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QWidget>

namespace {

// The static inside the function is built on the first call, so the table exists however early
// something registers a class.
QHash<QString, AccessibleMaker> &makers()
{
    static QHash<QString, AccessibleMaker> byClassName;
    return byClassName;
}

QAccessibleInterface *accessibleInterface(const QString &className, QObject *object)
{
    // A class nobody registered gives a null maker here, and the factory then answers nullptr.
    const AccessibleMaker make = makers().value(className);
    return make ? make(object) : nullptr;
}

QAccessibleInterface *asAFrame(QObject *object)
{
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
}

}  // namespace

void SetTitleBarButtons(QWidget *window, TitleBarButtons buttons)
{
    // CustomizeWindowHint turns off the default title bar buttons, so only those named here
    // appear.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (buttons == TitleBarButtons::MinimiseAndClose)
        flags |=
            Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    // Changing the flags hides a window already on the screen, so this belongs before the first
    // show.
    window->setWindowFlags(flags);
}

void MakeASecondaryWindow(QWidget *window)
{
    window->setAttribute(Qt::WA_QuitOnClose, false);  // only the calculator's closing ends it
    UseAccessibleInterface(*window->metaObject(), asAFrame);
}

void BringToFront(QWidget *window)
{
    // Clears only the minimised bit: a maximised window comes back maximised.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

void ToggleWindow(QWidget *window)
{
    // Qt counts a minimised window as visible, hence the second test.
    if (window->isVisible() && !window->isMinimized())
        window->hide();
    else
        BringToFront(window);
}

QScreen *ScreenNear(QPoint point)
{
    QScreen *screen = QGuiApplication::screenAt(point);
    return screen ? screen : QGuiApplication::primaryScreen();
}

void UseAccessibleInterface(const QMetaObject &metaObject, AccessibleMaker make)
{
    // The static's initialiser runs once, so later calls only add to the table; the same class
    // again replaces its maker.
    static const bool installed = (QAccessible::installFactory(accessibleInterface), true);
    Q_UNUSED(installed);
    makers().insert(QString::fromLatin1(metaObject.className()), make);
}

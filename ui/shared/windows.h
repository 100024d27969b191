// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>

class QAccessibleInterface;
class QObject;
class QScreen;
class QWidget;
struct QMetaObject;

// What the calculator, help and tape windows share.

// The buttons of a top-level window's title bar: the calculator's and the tape window's have
// the system menu, minimise and close; the help window's none, nor a system menu. None of
// them asks for maximise (refuse_maximise.h).
enum class TitleBarButtons { None, MinimiseAndClose };
void SetTitleBarButtons(QWidget *window, TitleBarButtons buttons);

// A window beside the calculator: closing it only hides it, and a screen reader sees it as a
// frame, as it sees the calculator, not as a pane. First in the window's constructor: Qt
// keeps the accessible interface it makes for a widget, and Qt 6.8 makes one as soon as the
// window's title is set.
void MakeASecondaryWindow(QWidget *window);

// Shows the window restored from minimised, raises and activates it.
void BringToFront(QWidget *window);
// Hides the window when it is on the screen (a minimised window is not); otherwise brings it
// to the front.
void ToggleWindow(QWidget *window);

// The screen that holds point, else the primary screen; nullptr without any screen.
QScreen *ScreenNear(QPoint point);

// A class's own accessible interface: objects of the class named by metaObject (exactly that
// class) get what make returns; where it returns nullptr, Qt's own. The one accessibility
// factory behind it is installed once.
using AccessibleMaker = QAccessibleInterface *(*)(QObject *object);
void UseAccessibleInterface(const QMetaObject &metaObject, AccessibleMaker make);

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

#include <memory>

#include "modal_boxes.h"
#include "offscreen_default.h"
#include "ui/calculator/calculator.h"
#include "ui/help/help.h"

class QAction;
class QLineEdit;
class QPushButton;
class QWidget;
class TapeWindow;

// Before each test, the calculator shown and active with a hidden help window, and a watch
// on modal boxes; the helpers find and click their widgets by object name.
class WindowFixture : public QObject {
    Q_OBJECT

public:
    static void initMain() { UseTheOffscreenPlatformByDefault(); }

protected slots:
    void init();
    void cleanup();

protected:
    QPushButton *button(const char *name) const;
    QAction *action(const char *name) const;
    QLineEdit *line(const char *name) const;
    // Chooses a menu item; what it does follows, as the event loop would run it next.
    void choose(const char *itemName);
    // A button's and a menu item's Press action, as a screen reader calls it through the
    // accessibility bus.
    void screenReaderPress(const char *buttonName);
    void screenReaderChoose(const char *itemName);
    // A widget's tooltip as the mouse resting on it shows it, and its description as a screen
    // reader asks for it through the accessibility bus.
    static QString hoverTip(QWidget *widget);
    static QString screenReaderDescription(QWidget *widget);
    // Clicks the buttons named, separated by blanks: "bt3 btPlus bt4".
    void click(const QString &names);
    // Replaces a line's text by typing, as a user does; any character, "∠" too.
    void type(const char *lineName, const QString &text);
    QString entry() const;
    QString history() const;
    // The tape window, or nullptr before it is first opened.
    static TapeWindow *tapeWindow();
    // Makes the window the active one, as the window manager does when it is clicked, and
    // says whether it became active.
    [[nodiscard]] static bool activate(QWidget *window);

    std::unique_ptr<TfCalculator> calculator_;
    std::unique_ptr<TfHelp> help_;
    std::unique_ptr<ModalBoxes> boxes_;
};

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <QMainWindow>

#include "engine/calculator.h"
#include "engine/calculator_display.h"
#include "engine/keys.h"

class Announcer;
struct CalculatorView;
class EntryLine;
class FilledArea;
class HistoryLine;
class KeypadButton;
class TapeWindow;
class TypedText;

// The calculator window, fCalculator: the history line edCalc (history_line.h), the entry
// line edResult (entry_line.h), 31 buttons and the menu. It opens at 617, 90, or as near as
// fits on its screen; on a screen too small for it, or shrunk by the user, its client area
// scrolls. It refuses to be maximised. View > Tape opens the tape window (tape_window.h)
// beside it, made when it is first opened; a result chosen there replaces the entry line as
// pasted text does.
//
// The window owns the engine and is its display: the engine reads and writes the two lines
// through GetEntry/SetEntry and GetHistory/SetHistory and never sees a widget. Every button
// is one row of the layout in button_table.cpp; its click presses that row's key through
// runKey(), which records it for undo. guarded(), under runKey() and undoOrRedo(), is the
// one place where an engine error is caught and handed to the error handler given at
// construction; while a modal box is open, it runs nothing. Text typed into either line
// changes nothing until a key reads it; TypedText (typed_text.h) counts it and keeps it within
// the line limit. While an assistive technology is active and no line has the focus, guarded()
// also announces what the key did (key_announcement.h).
//
// Keys the focused widget leaves alone arrive at keyPressEvent(), which does what
// RouteKeyboard (keyboard_route.h) answers for them; Enter in a line runs = only while the
// entry is a number, and otherwise shows the warning mark's tooltip.
class TfCalculator final : public QMainWindow, public CalculatorDisplay {
public:
    using ErrorHandler = std::function<void(const std::exception &)>;

    explicit TfCalculator(ErrorHandler reportError);
    ~TfCalculator() override;

    // Help > Help shows and hides the window this gives; it is asked for on the first
    // Help > Help, so that nothing of the help window is made before it is needed.
    void setHelpWindow(std::function<QWidget *()> helpWindow)
    {
        helpWindow_ = std::move(helpWindow);
    }

    std::string GetEntry() const override;
    void SetEntry(const std::string &text) override;
    std::string GetHistory() const override;
    void SetHistory(const std::string &text) override;
    std::optional<std::uint64_t> TypingCount() const override;
    std::optional<std::uint64_t> EntryTypingCount() const override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void createFields();
    void createButtons();
    void createMenu();
    void runKey(Key key);
    void undoOrRedo(bool redo);
    void guarded(const std::function<void()> &press, std::optional<Key> key,
                 bool showTheEntryStart);
    void afterKey(bool showTheEntryStart);
    void showMemory();
    CalculatorView view() const;
    void followThePalette();
    void mViewTapeClick();
    void takeResultFromTheTape(const QString &result);
    void mHelpHelpClick();
    void mHelpAboutClick();

    Calculator calculator_{*this};
    ErrorHandler reportError_;
    FilledArea *client_ = nullptr;  // the background, which holds the lines and buttons
    FilledArea *panel_ = nullptr;   // Shape1, the panel behind the digits
    HistoryLine *edCalc_ = nullptr;
    EntryLine *edResult_ = nullptr;
    TypedText *typed_ = nullptr;
    std::function<QWidget *()> helpWindow_;
    QWidget *help_ = nullptr;
    Announcer *announcer_ = nullptr;
    std::array<KeypadButton *, kKeyCount> buttons_{};  // by Key
    std::unique_ptr<TapeWindow> tape_;                 // reads calculator_'s tape
};

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <QMainWindow>
#include <QString>

#include "engine/calculator.h"
#include "engine/calculator_display.h"
#include "engine/copy_formats.h"
#include "engine/keys.h"
#include "ui/keys/command_table.h"
#include "ui/shared/tape_view.h"

class Announcer;
struct CalculatorView;
class EntryLine;
class HistoryLine;
class Keypad;
class TapeLink;
class TypedText;

// The calculator window, fCalculator: the history line edCalc (history_line.h), the entry
// line edResult (entry_line.h), the keypad of buttons (keypad.h) and the menu (menus.h).
// It opens at 617, 90, or as near as fits on its screen; on a screen too small for it, or
// shrunk by the user, its client area scrolls. It refuses to be maximised. View > Tape
// (Ctrl+T) opens the tape window beside it, brings it forward where it is behind, and closes
// it where it is in view (tape_link.h); a result chosen there replaces the entry line as
// pasted text does, brings the calculator forward and is announced ("7 from the tape").
//
// The window holds the Calculator (engine/calculator.h), which owns the engine and its undo,
// and is the Calculator's display, through the private CalculatorDisplay methods: the
// Calculator writes the two lines there and keeps its own copy of them, which the engine
// reads; it reads the window's lines only to take in what the user typed or pasted since the
// last key. Nothing else writes the lines but what the user types. A button, a key's menu item and
// its keyboard keys all press the key through runKey(); a menu item of a command and its keys run
// it through runCommand(). guarded(), under runKey() and undoOrRedo(), is the one place where an
// engine error is caught and handed to the error handler given at construction; while a modal box
// is open, it runs nothing. Text typed into either line changes nothing until a key reads it;
// TypedText (typed_text.h) counts it and keeps it within the line limit. While an assistive
// technology is active and no line has the focus, guarded() also announces what the key did
// (key_announcement.h).
//
// Keys the focused widget leaves alone arrive at keyPressEvent(), which does what
// RouteKeyboard (keyboard_route.h) answers for them; Enter in a line runs = only while the
// entry is a number, in a common notation too (common_notation.h), and otherwise shows the
// warning mark's tooltip.
class TfCalculator final : public QMainWindow, private CalculatorDisplay {
public:
    using ErrorHandler = std::function<void(const std::exception &)>;

    // makeTapeView makes the tape window on the first View > Tape.
    TfCalculator(ErrorHandler reportError, TapeViewMaker makeTapeView);
    ~TfCalculator() override;

    // Help > Help shows and hides the window this gives; it is asked for on the first
    // Help > Help, so that nothing of the help window is made before it is needed.
    void setHelpWindow(std::function<QWidget *()> helpWindow)
    {
        helpWindow_ = std::move(helpWindow);
    }
    // The format and the unit of angles at the start (--format, --angles), as View > Format
    // and View > Angles choose them.
    void setNumberStyle(NumberStyle style) { chooseNumberStyle(style); }
    // The menus' items are made just after the window's first paint, or when a menu opens
    // before that; this makes them now. Once made, it does nothing.
    void completeMenus();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    std::string GetEntry() const override;
    void SetEntry(const std::string &text) override;
    std::string GetHistory() const override;
    void SetHistory(const std::string &text) override;
    std::optional<std::uint64_t> TypingCount() const override;
    std::optional<std::uint64_t> EntryTypingCount() const override;

    void createFields();
    void pressBriefly(Key key);
    void runKey(Key key);
    void runCommand(Command command);
    void copyAs(CopyFormat format);
    void markTheCopyFormat();
    void markTheNumberStyle();
    QString polarCopyCaption() const;
    void chooseNumberStyle(NumberStyle style);
    void undoOrRedo(bool redo);
    void guarded(const std::function<void()> &press, std::optional<Key> key,
                 bool showTheEntryStart);
    void afterKey(bool showTheEntryStart);
    void showMemory();
    CalculatorView view() const;
    void resultFromALine();
    void mHelpHelpClick();

    Calculator calculator_{*this};
    ErrorHandler reportError_;
    QWidget *client_ = nullptr;  // the background, which holds the lines and buttons
    HistoryLine *edCalc_ = nullptr;
    EntryLine *edResult_ = nullptr;
    TypedText *typed_ = nullptr;
    std::function<QWidget *()> helpWindow_;
    QWidget *help_ = nullptr;
    Announcer *announcer_ = nullptr;
    std::unique_ptr<Keypad> keypad_;
    std::unique_ptr<TapeLink> tapeLink_;               // View > Tape
    CopyFormat lastCopyFormat_ = CopyFormat::AsShown;  // Edit > Copy in the last format
    bool menusComplete_ = false;
};

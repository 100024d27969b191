// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include <QKeySequence>

// The calculator window's menus, in the order of the menu bar; the function keys without a
// button stand in Functions (keypad_table.h), the commands in the others. A menu within
// another stands in it where its first command comes in the table of commands.
enum class Menu { File, Edit, CopyAs, View, Format, Angles, Functions, Help };

// Each menu and item has its access letter, a letter of its caption: Alt with a menu's opens
// it, and an item's, in its open menu, chooses it.
struct MenuRow {
    Menu menu;
    const char *name;  // the object name: "mEdit"
    const char *caption;
    char access;
    std::optional<Menu> within = std::nullopt;
    bool choiceOfOne = false;  // its items are radio items, one of them checked
};

inline constexpr auto kMenus = std::to_array<MenuRow>({
    {Menu::File, "mFile", "File", 'F'},
    {Menu::Edit, "mEdit", "Edit", 'E'},
    {Menu::CopyAs, "mEditCopyAs", "Copy as", 'a', Menu::Edit},
    {Menu::View, "mView", "View", 'V'},
    {Menu::Format, "mViewFormat", "Format", 'F', Menu::View, true},
    {Menu::Angles, "mViewAngles", "Angles", 'A', Menu::View, true},
    {Menu::Functions, "mFunctions", "Functions", 'u'},
    {Menu::Help, "mHelp", "Help", 'H'},
});

// What the window does that is no key of the calculator.
enum class Command {
    Exit,
    Undo,
    Redo,
    Copy,
    Paste,
    CopyAsShown,
    CopyWithJ,
    CopyPolar,
    CopyInTheLastFormat,
    Tape,
    FormatFixed,
    FormatEngineering,
    FormatPolar,
    AnglesDegrees,
    AnglesRadians,
    Help,
    About
};

// A command, one row each: its menu item by object name, caption and access letter, what it
// does in a few words for the help, and its keys while a button has the focus, as Qt writes
// them ("Ctrl+Z", "Ctrl+Shift+Z; Ctrl+Y"). A command may also take the platform's own keys for it
// (standard, as Ctrl+Insert copies on X11); its keys then name the first of them. The menus, the
// keyboard route, the help and the documentation checks all read this table.
struct CommandRow {
    Command command;
    Menu menu;
    const char *name;
    const char *caption;
    char access;
    const char *keys;
    const char *does;
    QKeySequence::StandardKey standard = QKeySequence::UnknownKey;
};

// clang-format off
inline constexpr auto kCommands = std::to_array<CommandRow>({
    {Command::Exit, Menu::File, "mFileExit", "Exit", 'x', "", "ends the program"},
    {Command::Undo, Menu::Edit, "mEditUndo", "Undo", 'U', "Ctrl+Z", "takes back the last step, a key whatever it was (CA, CE and MC included) or what was typed, pasted or taken from the tape into the lines since, and restores both lines and the memory as they were before it; the last 1000 steps can be taken back"},
    {Command::Redo, Menu::Edit, "mEditRedo", "Redo", 'R', "Ctrl+Shift+Z; Ctrl+Y", "does the step taken back again: presses its key, or puts its text back"},
    {Command::Copy, Menu::Edit, "mEditCopy", "Copy", 'C', "Ctrl+C", "copies the entry line", QKeySequence::Copy},
    {Command::Paste, Menu::Edit, "mEditPaste", "Paste", 'P', "Ctrl+V", "replaces the entry line with the text copied, without its blanks: a number in another notation (5\u222030, 2+3j, Python's (1.5e+300-2j)) stays as written until a key reads it", QKeySequence::Paste},
    {Command::CopyAsShown, Menu::CopyAs, "mEditCopyAsShown", "As shown", 'A', "", "copies the entry line as it shows (3+4i)"},
    {Command::CopyWithJ, Menu::CopyAs, "mEditCopyWithJ", "With j", 'j', "", "copies the entry with j, as Python's complex() reads it (3+4j)"},
    {Command::CopyPolar, Menu::CopyAs, "mEditCopyPolar", "Polar in degrees", 'P', "", "copies the entry in polar form, the angle in the unit of View > Angles (the item says which), r and \u03b8 in the digits that read back closest (5\u222053.13010235415598\u00b0)"},
    {Command::CopyInTheLastFormat, Menu::Edit, "mEditCopyInTheLastFormat", "Copy in the last format", 'l', "Ctrl+Shift+C", "copies the entry in the format last chosen in Copy as, as shown until one is chosen"},
    {Command::Tape, Menu::View, "mViewTape", "Tape", 'T', "Ctrl+T", "opens the tape window, brings it forward when it is behind the calculator, and closes it when it is in front"},
    {Command::FormatFixed, Menu::Format, "mViewFormatFixed", "Fixed", 'F', "", "writes results in fixed point with at most seven decimals (15915.494309), as at the start"},
    {Command::FormatEngineering, Menu::Format, "mViewFormatEngineering", "Engineering", 'E', "", "writes results with seven significant digits and an SI prefix (15.91549k, 10n)"},
    {Command::FormatPolar, Menu::Format, "mViewFormatPolar", "Polar", 'P', "", "writes results as modulus and angle, the modulus as Engineering writes it (5\u222053.1301\u00b0)"},
    {Command::AnglesDegrees, Menu::Angles, "mViewAnglesDegrees", "Degrees", 'D', "", "gives arg a, the Polar format, Copy as > Polar and a polar number typed without a unit in degrees, as at the start"},
    {Command::AnglesRadians, Menu::Angles, "mViewAnglesRadians", "Radians", 'R', "", "gives them in radians (5\u22200.9272952rad)"},
    {Command::Help, Menu::Help, "mHelpHelp", "Help", 'H', "F1", "shows and hides this window"},
    {Command::About, Menu::Help, "mHelpAbout", "About", 'A', "", "shows the version"},
});
// clang-format on

constexpr const CommandRow &CommandRowOf(Command command)
{
    return kCommands[static_cast<std::size_t>(command)];
}

constexpr const MenuRow &MenuRowOf(Menu menu) { return kMenus[static_cast<std::size_t>(menu)]; }

// The menu's captions from the menu bar on: "Edit > Copy as".
inline std::string MenuPath(Menu menu)
{
    const MenuRow &row = MenuRowOf(menu);
    return row.within ? MenuPath(*row.within) + " > " + row.caption : std::string(row.caption);
}

namespace command_table_detail {
constexpr bool followTheEnums()
{
    for (std::size_t i = 0; i < kCommands.size(); ++i)
        if (static_cast<std::size_t>(kCommands[i].command) != i)
            return false;
    for (std::size_t i = 0; i < kMenus.size(); ++i)
        if (static_cast<std::size_t>(kMenus[i].menu) != i)
            return false;
    return true;
}
}  // namespace command_table_detail
static_assert(command_table_detail::followTheEnums(),
              "kCommands and kMenus must list their rows in the order of their enums");

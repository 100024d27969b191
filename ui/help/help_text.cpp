// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/help/help_text.h"

#include <algorithm>

#include "ui/keys/command_table.h"
#include "ui/keys/keyboard.h"
#include "ui/keys/keypad_table.h"

namespace {

// A template for HelpText(): %1 takes the functions with a button, %2 those without. Each inserted
// line brings its own line break, so the prose follows the marker directly. A paragraph stays on
// one source line however long it is, because WriteHelpDocument() makes a block of each line and
// the text box does the wrapping; a break added here would split the paragraph. A title needs its
// row of "=" below it to become a heading. The text must end with a line break, as the keyboard
// list is appended straight after it.
const char *const kBeforeTheKeyboardList =
    R"(Ambrel is a very simple calculator application, performing the basic arithmetic operations (add, subtract, multiply, divide) with complex numbers.

How to enter a complex number a = x+yi
======================================
Type the real part x, then press "+i" or "-i" according to the sign of the imaginary part, then type the imaginary part y. For 3-4i press 3, -i, 4. Real numbers need no imaginary part: just type them. A number whose real part is 0 starts with "+i" or "-i": for 2i press +i, 2.
Pressing "+i" or "-i" shows "+0i" or "-0i" after the real part (or 0i and -0i when nothing has been typed yet), and the digits you type replace that 0, just as they replace the initial 0 of a real number.
You can also type a number into the entry line directly, in the same form (3.5-2i, -i, 4).

Digits, decimal separator and sign buttons.
===========================================
The decimal separator is the period, whatever the regional settings. The sign button (+/-) changes the sign of the real part; to change the sign of the imaginary part, use the conjugate button (ā).

Arithmetic operations buttons:
==============================
For a1 = x1+y1i and a2 = x2+y2i:
  a1 + a2 = (x1+x2) + (y1+y2)i
  a1 - a2 = (x1-x2) + (y1-y2)i
  a1 x a2 = (x1x2 - y1y2) + (x1y2 + y1x2)i
  a1 : a2 = ((x1x2 + y1y2) + (y1x2 - x1y2)i) / (x2² + y2²)
The operations are performed in the order they are entered, without precedence: 2 + 3 x 5 = 25, not 17. The = button shows the result and ends the calculation; an operator pressed next goes on from the result shown.

"Imaginary" buttons:
====================
"+i" starts a positive imaginary part, "-i" a negative one.

Function buttons:
=================
%1The functions work on the number shown and do not appear in the calculation history; the result becomes the next number of the calculation.

Functions menu:
===============
%2These work as the function buttons do, from the menu or their keys. Each reads the number as the entry line shows it, so √ of the shown -4 is 2i, whatever the sign of a zero imaginary part was before (as after ā of -4).

Memory buttons:
===============
MS stores the number shown in the memory, M+ adds it to the memory, M- subtracts it from the memory, MR recalls the memory, and MC sets the memory to 0.

"Clear" buttons:
================
CA clears the current calculation, including the current number, but not the memory. CE clears the current number only. <- removes the last digit entered.

Keyboard
========
While a button has the focus (as when the window opens), every key has a keyboard key, and the numeric keypad works the same way; the arrow keys move among the buttons. Each button's tooltip names its keys.
)";

// Here %1 takes the command lines, each ending in a line break, and %2 stands inside a sentence,
// so its value must hold no break. Keys spelled out in the prose, such as Ctrl+T or Ctrl+Shift+A,
// are plain text: a change in the command table reaches the two markers but not these words. The
// worked figures need the same care when behaviour changes: 6 x 3 : 2 is 18 : 2 = 9, and 50∠-30°
// is 43.3012702-25i, which with 40i added gives 43.3012702+15i.
const char *const kAfterTheKeyboardList =
    R"(Letters work with or without Shift, except I and J, where Shift gives -i.

The menu commands, with their keys while a button has the focus:
%1The line's context menu, the middle button and dropped text paste into the entry line as Paste does.
The tape window holds every calculation finished since the program started, one line each (3 + 4 x 5 = 35, sqr(3+4i) = -7+24i, 6 : 0 = Error: Can't divide by 0). There Ctrl+C copies the lines selected and Ctrl+A selects them all; Enter or a double click puts a line's result into the entry line as a number being entered, which the chain goes on with; Clear empties the tape, and Ctrl+Z there brings its lines back; Escape and %2 close the window.
While the entry or history line has the focus, the keys edit its text; there Ctrl+Z takes back typing. A number typed or pasted into the entry line counts as a number entered with the keys: after 6 x, a typed 3 and : 2 = give 9. Enter and Return press = and leave the result selected, so that the next number typed replaces it; while the entry is no number, they leave it as it is and show why.
Polar numbers and other notations: type r∠θ with the angle in degrees (5∠36.87 or 5∠36.87°) or in radians (1∠0.5rad); in the entry line Ctrl+Shift+A types ∠, and < stands for it (5<36.87). A sign before r belongs to r: -5∠30 is -(5∠30). j works for i (2+3j), and numbers as Python, MATLAB and spreadsheets write them are read too: blanks, one pair of parentheses, the imaginary part first, exponents with a sign ((6.123233995736766e-17-1j), 3.0000 + 4.0000i, 4i+3). Such a number stays as it was typed or pasted (a paste drops only its blanks) until a key reads it: the key takes its exact value, the history line and the tape write it as typed (50∠-30° + 40i = 43.3012702+15i), and the entry line shows the result. +/-, +i and -i first write it the calculator's way, every digit kept; Ctrl+Z then gives back the text as typed. Edit > Copy as copies the entry as shown (3+4i), with j (3+4j, as Python's complex() reads it) or in polar form in the unit of View > Angles (5∠53.13010235415598°, r and θ in the digits that read back closest), each pasting back to the same entry; Ctrl+Shift+C copies in the format chosen last, which Copy as marks.
Formats and prefixes: View > Format writes results in Fixed (at most seven decimals, as at the start), Engineering (seven significant digits and an SI prefix: 15.9155k, 10n, 2.2µ) or Polar (r∠θ, 5∠53.1301°); a result shown is written again at once in the format chosen. View > Angles gives arg a, the Polar format, Copy as > Polar and a polar number typed without a unit in Degrees or Radians (rad). Every key reads the text shown, so in Engineering and Polar a chain goes on with seven significant digits. Every number read takes an SI prefix right after its digits, f p n µ (or u) m k M G T: 4.7k, 3k+4ki, 10k∠-30; M is mega, m milli. The ∠ key (<) starts the angle of the number being entered, as +i starts its imaginary part: 5 ∠ 3 0 builds 5∠30, in the unit chosen. The choice is not saved; --format and --angles choose it at the start.
A text in the entry line that is no number (with a comma, a letter other than e, i and j, two numbers to add, or beyond the range), whether typed, pasted or made by a key, is never read as 0: a warning mark in the line shows it, and its tooltip says why and what to write ("write i or j", "use the + key to add"). A key that needs its value (an operator, =, a function, MS, M+ or M-) refuses it: nothing changes, the calculator beeps and says why below the line. The digits, the point, +/-, +i, -i, <-, CE, CA, MR and MC go on working on it; after the division message every key goes on from 0. The entry line's tooltip gives the number in full, with its modulus and argument; while the memory holds a number, an "M" stands at the left of the history line.
A result too long for its line shows, while the line does not have the focus, with the leading digits and the exponent of each part and an ellipsis where digits are left out; a number being typed keeps both ends of its digits in view. Click into the line to see the whole text; the history line's tooltip gives the whole calculation.

F1, or Help > Help, opens and closes this window; F10, or Alt alone, opens the menu bar, where the arrow keys move, the underlined letters choose and Escape closes the menu; while a menu is open, a character typed only chooses in it. A character typed with AltGr counts as typed alone: AltGr+Q on a German keyboard types @, which is \u221aa. The keys of the commands that edit no text work in the lines too. Ctrl+T opens the tape window, brings it forward when it is behind the calculator, and closes it when it is in front. A result taken from the tape is said as "7 from the tape".

This window opens at the top of this text, with the focus on it: the arrow keys, Page Up and Page Down move through it, Home and End go to its start and end, H and Shift+H to the next and the previous heading, and Tab moves to Close. Escape, Return, Enter and F1 close the window.

Licence
=======
Ambrel is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version. It is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; see the GNU General Public License for more details.
)";

// One button a line, its keys in a second column two blanks after the widest button, so that a
// screen reader reads a row at a time: "a² (square)", then "Q".
QString keyboardList()
{
    const QList<KeyboardListRow> rows = KeyboardList();
    const QString heading = QStringLiteral("Button");
    // The search starts from the heading's own width, so the column fits "Button" even when every
    // row is shorter or there are no rows.
    qsizetype widest = heading.size();
    for (const KeyboardListRow &row : rows)
        widest = std::max(widest, row.buttons.size());
    // With a widest entry of 20 characters the first column is padded to 22, and after the indent
    // of two blanks the keys start behind 24 characters. Widths count UTF-16 units, so the columns
    // line up in a fixed-width font as long as each unit shows as one character.
    const qsizetype keysColumn = widest + 2;
    // The heading is padded to the same column as the rows, which keeps "Keys" above the keys.
    QString text =
        QStringLiteral("  ") + heading.leftJustified(keysColumn) + QStringLiteral("Keys\n");
    // leftJustified() only pads and does not cut here, and no entry is wider than the column less
    // two, so at least two blanks part a button from its keys. The last row's line break lets the
    // second template start on a line of its own.
    for (const KeyboardListRow &row : rows)
        text += QStringLiteral("  ") + row.buttons.leftJustified(keysColumn) + row.keys +
                QLatin1Char('\n');
    return text;
}

// "  a² (square): a x a" for a function button, "  √a (square root, key @): ..." for a key
// of the Functions menu.
QString functionLines(bool withButtons)
{
    // Lists the functions in the order of kKeypad. The two calls from HelpText() share the rows
    // out: a row with a meaning appears in exactly one of the two lists, depending on whether it
    // has a button.
    QString text;
    for (const KeypadRow &row : kKeypad) {
        // An empty meaning marks a row that is left out of both lists. The pointer is read without
        // a check, so a row without a meaning needs "" and not a null pointer.
        if (*row.meaning == '\0' || row.button.has_value() != withButtons)
            continue;
        QString name = QString::fromUtf8(row.spokenName);
        // Only functions without a button name their key here, inside the same parentheses as the
        // spoken name.
        if (!withButtons)
            name += QStringLiteral(", key ") + KeyboardKeysOf(row.key);
        // All three values go into one arg() call, which replaces the markers in a single pass: a
        // "%2" inside a caption or meaning would stay as text, where chained calls could fill it.
        text += QStringLiteral("  %1 (%2): %3\n")
                    .arg(CaptionOf(row.key), name, QString::fromUtf8(row.meaning));
    }
    return text;
}

// Serves both the command list and the sentence on closing the tape window, so that the two name a
// command's keys in the same words.
QString keysOf(const CommandRow &row) { return KeysInWords(KeyboardKeys(row.keys)); }

// "  Edit > Undo (Ctrl+Z): takes back the last key ..."
QString commandLines()
{
    QString text;
    for (const CommandRow &row : kCommands) {
        const QString keys = keysOf(row);
        // The blank and parentheses belong to the keys' part, so a command without keys leaves no
        // gap before the colon: "Ctrl+Z" adds " (Ctrl+Z)", no keys add nothing. The caption is
        // read as Latin-1 and the description as UTF-8, so a caption with characters beyond ASCII
        // would come out wrong if it were stored as UTF-8.
        text +=
            QStringLiteral("  %1 > %2%3: %4\n")
                .arg(QString::fromStdString(MenuPath(row.menu)), QString::fromLatin1(row.caption),
                     keys.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(keys),
                     QString::fromUtf8(row.does));
    }
    return text;
}

}  // namespace

// Builds the whole text anew at each call, in reading order: first template, keyboard list, second
// template. The button, function and command lists come from the key tables, so a new row there
// shows up here without an edit.
QString HelpText()
{
    // Each arg() applies to its own template before the parts are joined, so both can number their
    // markers from %1 and a percent sign in the keyboard list is left alone. The order of the
    // arguments matters: swapped, the menu functions would stand under the heading of the buttons.
    return QString::fromUtf8(kBeforeTheKeyboardList)
               .arg(functionLines(true), functionLines(false)) +
           keyboardList() +
           QString::fromUtf8(kAfterTheKeyboardList)
               .arg(commandLines(), keysOf(CommandRowOf(Command::Tape)));
}

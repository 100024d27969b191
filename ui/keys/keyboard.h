// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include <QKeyCombination>
#include <QList>
#include <QString>
#include <Qt>

#include "engine/keys.h"

// The keyboard keys of the keys, while a button has the focus, from the keypad table
// (keypad_table.h): each row's keys, as Qt writes them. Every key has at least one; the
// numeric keypad's keys act like their twins. Shift counts only for a letter bound in both
// cases (Shift+I is -i, I is +i); a letter bound in one case works in both (X and Shift+X
// multiply). Where the event types a character (text, TypesACharacter), the character
// decides, not Qt's key code, whatever the keyboard layout, and a character typed with AltGr,
// which Qt on Windows reports as Ctrl+Alt, counts as typed alone (AltGr+Q on a German keyboard
// types @, which is √a). Otherwise Alt and Meta make any key none. The tooltips, the help window
// and the keyboard_table test take the keys from the table, and that test holds README.md and
// ambrel(1) to it.
std::optional<Key> KeyForKeyboard(QKeyCombination keys, const QString &text = {});

// Whether a key event with these modifiers and text types a character: a printable text, typed
// alone, with Shift or with AltGr (Qt on Windows reports AltGr as Ctrl+Alt; X11 as no
// modifier or group switch). Ctrl, Alt or Meta alone type none.
bool TypesACharacter(Qt::KeyboardModifiers modifiers, const QString &text);

// Whether keys are one of key's keyboard keys, Shift, the numeric keypad, Alt and Meta taken
// as above; KeyForKeyboard() gives the first key in the table's order whose keys they are.
bool AreTheKeysOf(Key key, QKeyCombination keys);

// The keys a row of keys in Qt's text ("Shift+I; Shift+J") names.
QList<QKeyCombination> KeyboardKeys(const char *keyText);

// Keys as a tooltip, the help and the documents name them: "Q", "* or X",
// "Return, Enter or =", "" for none.
QString KeysInWords(const QList<QKeyCombination> &keys);
QString KeyboardKeysOf(Key key);

// The keyboard as a list names it, a row for each key in the order of the keys: its caption with
// its spoken name, which says what the button is also to a screen reader, "+/- (change sign)" and
// "F9", "a² (square)" and "Q". The ten digits, each on its own keyboard key alone, share one
// row: "0 to 9".
struct KeyboardListRow {
    QString buttons;
    QString keys;
};
QList<KeyboardListRow> KeyboardList();

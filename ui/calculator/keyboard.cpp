// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/calculator/keyboard.h"

#include <QKeySequence>
#include <QStringList>

#include <algorithm>

namespace {

// Binds keyboard keys to calculator keys through one constant table that is read in both
// directions. KeyForKeyboard scans it from a key press to a Key, while KeyboardKeysOf scans it
// from a Key to the names of its keyboard keys. KeyboardList builds its rows from those names, so
// what is listed follows the bindings that work. Nothing here keeps state between calls, so they
// can come in any order.
struct KeyboardKey {
    Qt::Key keyboard;
    Qt::KeyboardModifiers modifiers;
    Key key;
};

constexpr Qt::KeyboardModifiers kNone{};
constexpr Qt::KeyboardModifiers kCtrl{Qt::ControlModifier};
constexpr Qt::KeyboardModifiers kShift{Qt::ShiftModifier};

// clang-format off
constexpr KeyboardKey kKeyboard[] = {
    {Qt::Key_0, kNone, Key::Digit0}, {Qt::Key_1, kNone, Key::Digit1},
    {Qt::Key_2, kNone, Key::Digit2}, {Qt::Key_3, kNone, Key::Digit3},
    {Qt::Key_4, kNone, Key::Digit4}, {Qt::Key_5, kNone, Key::Digit5},
    {Qt::Key_6, kNone, Key::Digit6}, {Qt::Key_7, kNone, Key::Digit7},
    {Qt::Key_8, kNone, Key::Digit8}, {Qt::Key_9, kNone, Key::Digit9},
    {Qt::Key_Period, kNone, Key::DS}, {Qt::Key_Comma, kNone, Key::DS},
    {Qt::Key_F9, kNone, Key::Sgn},
    {Qt::Key_I, kNone, Key::ImPlus}, {Qt::Key_J, kNone, Key::ImPlus},
    {Qt::Key_I, kShift, Key::ImMinus}, {Qt::Key_J, kShift, Key::ImMinus},
    {Qt::Key_Backspace, kNone, Key::C1},
    {Qt::Key_Delete, kNone, Key::CE},
    {Qt::Key_Escape, kNone, Key::CA},
    {Qt::Key_Plus, kNone, Key::Plus},
    {Qt::Key_Minus, kNone, Key::Minus},
    {Qt::Key_Asterisk, kNone, Key::Mult}, {Qt::Key_X, kNone, Key::Mult},
    {Qt::Key_Slash, kNone, Key::Div}, {Qt::Key_Colon, kNone, Key::Div},
    {Qt::Key_Return, kNone, Key::Result}, {Qt::Key_Enter, kNone, Key::Result},
    {Qt::Key_Equal, kNone, Key::Result},
    {Qt::Key_Q, kNone, Key::Square},
    {Qt::Key_NumberSign, kNone, Key::Cube},
    {Qt::Key_R, kNone, Key::Inverse},
    {Qt::Key_AsciiTilde, kNone, Key::Conjugate},
    {Qt::Key_M, kCtrl, Key::MS},
    {Qt::Key_P, kCtrl, Key::MPlus},
    {Qt::Key_Q, kCtrl, Key::MMinus},
    {Qt::Key_R, kCtrl, Key::MR},
    {Qt::Key_L, kCtrl, Key::MC},
};
// clang-format on

// Shift tells the two cases of a letter apart only where the table binds both (I and J); the
// other characters that need Shift, as + or #, have their own key codes.
bool shiftCounts(Qt::Key keyboard)
{
    return std::ranges::any_of(kKeyboard, [keyboard](const KeyboardKey &k) {
        return k.keyboard == keyboard && (k.modifiers & Qt::ShiftModifier);
    });
}

}  // namespace

std::optional<Key> KeyForKeyboard(int key, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    for (const KeyboardKey &k : kKeyboard) {
        // Modifiers outside this mask are dropped before the comparison, so the numeric keypad's
        // flag cannot stop a match. Ctrl stays in it for every row: Ctrl+Q fails the plain Q row
        // and goes on to match MMinus.
        const Qt::KeyboardModifiers counted =
            shiftCounts(k.keyboard) ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier;
        if (k.keyboard == key && (modifiers & counted) == k.modifiers)
            return k.key;
    }
    return std::nullopt;
}

QString KeyboardKeysOf(Key key)
{
    QStringList names;
    for (const KeyboardKey &k : kKeyboard)
        if (k.key == key)
            names << QKeySequence(QKeyCombination(k.modifiers, k.keyboard))
                         .toString(QKeySequence::NativeText);
    // Joining fewer than two names gives the single name, or an empty string for a key without a
    // row.
    if (names.size() < 2)
        return names.join(QString());
    // Taken off before the join, so that the commas link only the names before it; the names keep
    // the table's order.
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

// The digits share a row only while each one's keyboard key is the digit itself.
QList<KeyboardListRow> KeyboardList()
{
    const auto caption = [](const KeyInfo &info) {
        return QString::fromUtf8(info.caption.data(), static_cast<qsizetype>(info.caption.size()));
    };
    // A second row for any digit would make its names differ from its caption, and each digit
    // would then get a row of its own.
    const bool digitsOnTheirKeys = std::ranges::all_of(kKeys, [&](const KeyInfo &info) {
        return !IsDigit(info.key) || KeyboardKeysOf(info.key) == caption(info);
    });
    QList<KeyboardListRow> rows;
    if (digitsOnTheirKeys)
        rows.append({QStringLiteral("0 to 9"), QStringLiteral("0 to 9")});
    for (const KeyInfo &info : kKeys) {
        const QString keys = KeyboardKeysOf(info.key);
        // Digits are skipped once the shared row stands for them, and a key without a keyboard key
        // gets no row.
        if ((!digitsOnTheirKeys || !IsDigit(info.key)) && !keys.isEmpty())
            rows.append({caption(info), keys});
    }
    return rows;
}

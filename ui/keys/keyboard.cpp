// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/keys/keyboard.h"

#include <QKeySequence>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstddef>

#include "ui/keys/keypad_table.h"

namespace {

struct Binding {
    QKeyCombination keys;
    Key key;
};

// Each key's keyboard keys, by Key, read from the table once, when first needed.
const std::array<QList<QKeyCombination>, kKeyCount> &keyboardKeysOfTheKeys()
{
    static const std::array<QList<QKeyCombination>, kKeyCount> read = [] {
        std::array<QList<QKeyCombination>, kKeyCount> keys;
        for (std::size_t i = 0; i < kKeyCount; ++i)
            keys[i] = KeyboardKeys(kKeypad[i].keyboard);
        return keys;
    }();
    return read;
}

QList<Binding> makeBindings()
{
    QList<Binding> bindings;
    for (const KeypadRow &row : kKeypad)
        for (const QKeyCombination keys :
             keyboardKeysOfTheKeys()[static_cast<std::size_t>(row.key)])
            bindings.append({keys, row.key});
    return bindings;
}

const QList<Binding> &bindings()
{
    static const QList<Binding> made = makeBindings();
    return made;
}

// Shift tells the two cases of a letter apart only where the table binds both (I and J); the
// other characters that need Shift, as + or #, have their own key codes.
bool shiftCounts(Qt::Key keyboard)
{
    return std::ranges::any_of(bindings(), [keyboard](const Binding &b) {
        return b.keys.key() == keyboard && (b.keys.keyboardModifiers() & Qt::ShiftModifier);
    });
}

// "+/- (change sign)"; a caption that is its spoken name, as a digit's, stands alone.
QString captionInWords(const KeypadRow &row)
{
    const QString caption = CaptionOf(row.key);
    const QString spoken = QString::fromUtf8(row.spokenName);
    return spoken == caption ? caption : QStringLiteral("%1 (%2)").arg(caption, spoken);
}

}  // namespace

QList<QKeyCombination> KeyboardKeys(const char *keyText)
{
    QList<QKeyCombination> keys;
    for (const QKeySequence &sequence :
         QKeySequence::listFromString(QString::fromLatin1(keyText), QKeySequence::PortableText))
        if (sequence.count() == 1)
            keys.append(sequence[0]);
    return keys;
}

bool TypesACharacter(Qt::KeyboardModifiers modifiers, const QString &text)
{
    if (text.isEmpty() || !std::ranges::all_of(text, [](QChar c) { return c.isPrint(); }))
        return false;
    const Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
    if (modifiers & Qt::MetaModifier)
        return false;
    return (modifiers & ctrlAlt) == ctrlAlt || !(modifiers & ctrlAlt);
}

bool AreTheKeysOf(Key key, QKeyCombination keys)
{
    const Qt::KeyboardModifiers modifiers = keys.keyboardModifiers();
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier))
        return false;
    return std::ranges::any_of(bindings(), [&](const Binding &b) {
        if (b.key != key || b.keys.key() != keys.key())
            return false;
        const Qt::KeyboardModifiers counted = shiftCounts(b.keys.key())
                                                  ? Qt::ControlModifier | Qt::ShiftModifier
                                                  : Qt::ControlModifier;
        return (modifiers & counted) == b.keys.keyboardModifiers();
    });
}

std::optional<Key> KeyForKeyboard(QKeyCombination keys, const QString &text)
{
    // The character typed names the key, whatever code Qt gave it (under Wine, a letter typed
    // with AltGr and then alone can keep the code of the other); AltGr's modifiers drop, and
    // Shift stays, which tells -i from +i.
    if (TypesACharacter(keys.keyboardModifiers(), text)) {
        if (text.size() != 1 || text.front().unicode() > 0x7e)
            return std::nullopt;
        keys = QKeyCombination(keys.keyboardModifiers() & (Qt::ShiftModifier | Qt::KeypadModifier),
                               Qt::Key(text.front().toUpper().unicode()));
    }
    for (const KeypadRow &row : kKeypad)
        if (AreTheKeysOf(row.key, keys))
            return row.key;
    return std::nullopt;
}

QString KeysInWords(const QList<QKeyCombination> &keys)
{
    QStringList names;
    for (const QKeyCombination k : keys)
        names << QKeySequence(k).toString(QKeySequence::NativeText);
    if (names.size() < 2)
        return names.join(QString());
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

QString KeyboardKeysOf(Key key)
{
    return KeysInWords(keyboardKeysOfTheKeys()[static_cast<std::size_t>(key)]);
}

// The digits share a row only while each one's keyboard key is the digit itself.
QList<KeyboardListRow> KeyboardList()
{
    const bool digitsOnTheirKeys = std::ranges::all_of(kKeypad, [&](const KeypadRow &row) {
        return !IsDigit(row.key) || KeyboardKeysOf(row.key) == CaptionOf(row.key);
    });
    QList<KeyboardListRow> rows;
    if (digitsOnTheirKeys)
        rows.append({QStringLiteral("0 to 9"), QStringLiteral("0 to 9")});
    for (const KeypadRow &row : kKeypad)
        if (!digitsOnTheirKeys || !IsDigit(row.key))
            rows.append({captionInWords(row), KeyboardKeysOf(row.key)});
    return rows;
}

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/calculator/keyboard_route.h"

#include <QKeySequence>
#include <QList>

#include <optional>

#include "ui/calculator/keyboard.h"

namespace {

// As QKeyEvent::matches() compares: the numeric keypad and group switch make no difference.
bool isStandardKey(QKeyCombination keys, QKeySequence::StandardKey standard)
{
    const QKeyCombination compared(
        keys.keyboardModifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier), keys.key());
    return QKeySequence::keyBindings(standard).contains(QKeySequence(compared));
}

// Ctrl+Z, and Ctrl+Shift+Z or Ctrl+Y, whatever the platform's own undo and redo keys.
bool isUndo(QKeyCombination keys)
{
    return keys == QKeyCombination(Qt::ControlModifier, Qt::Key_Z);
}

bool isRedo(QKeyCombination keys)
{
    return keys == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z) ||
           keys == QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
}

}  // namespace

KeyboardRoute RouteKeyboard(QKeyCombination keys, bool aLineHasTheFocus)
{
    using Action = KeyboardRoute::Action;
    if (aLineHasTheFocus) {
        const bool isReturn = keys.key() == Qt::Key_Return || keys.key() == Qt::Key_Enter;
        return {isReturn ? Action::ResultFromALine : Action::Nothing};
    }
    if (isStandardKey(keys, QKeySequence::Copy))
        return {Action::Copy};
    if (isStandardKey(keys, QKeySequence::Paste))
        return {Action::Paste};
    if (isUndo(keys))
        return {Action::Undo};
    if (isRedo(keys))
        return {Action::Redo};
    if (const std::optional<Key> key = KeyForKeyboard(keys.key(), keys.keyboardModifiers()))
        return {Action::Press, *key};
    return {};
}

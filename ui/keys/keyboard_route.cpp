// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/keys/keyboard_route.h"

#include <QKeySequence>
#include <QList>

#include <optional>

#include "ui/keys/keyboard.h"

bool AreTheKeysOf(const CommandRow &command, QKeyCombination keys)
{
    const QKeyCombination compared(
        keys.keyboardModifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier), keys.key());
    if (command.standard != QKeySequence::UnknownKey &&
        QKeySequence::keyBindings(command.standard).contains(QKeySequence(compared)))
        return true;
    return KeyboardKeys(command.keys).contains(compared);
}

KeyboardRoute RouteKeyboard(QKeyCombination keys, bool aLineHasTheFocus, const QString &text)
{
    using Action = KeyboardRoute::Action;
    // In a line, the Edit menu's keys are the line's own, for its text, but for Copy in the
    // last format, which a line has no key for.
    const auto isTheLines = [aLineHasTheFocus](const CommandRow &command) {
        return aLineHasTheFocus && command.menu == Menu::Edit &&
               command.command != Command::CopyInTheLastFormat;
    };
    for (const CommandRow &command : kCommands)
        if (AreTheKeysOf(command, keys) && !isTheLines(command))
            return {Action::Run, Key::Result, command.command};
    if (aLineHasTheFocus) {
        const bool isReturn = keys.key() == Qt::Key_Return || keys.key() == Qt::Key_Enter;
        return {isReturn ? Action::ResultFromALine : Action::Nothing};
    }
    if (const std::optional<Key> key = KeyForKeyboard(keys, text))
        return {Action::Press, *key};
    return {};
}

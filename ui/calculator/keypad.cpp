// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/calculator/keypad.h"

#include <QFont>

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "ui/calculator/keypad_button.h"
#include "ui/keys/keypad_table.h"

// Builds the buttons in two passes over the rows of kKeypad that have one: sorted by position to
// create them, then by tab order to chain the focus. buttons_ links the passes and serves later
// lookups by key. The buttons belong to client, their parent; the pointers kept here own nothing.
Keypad::Keypad(QWidget *client, const std::function<void(Key)> &press)
{
    QFont captionFont;
    captionFont.setPixelSize(17);
    captionFont.setBold(true);
    std::vector<const KeypadRow *> rows;
    for (const KeypadRow &row : kKeypad)
        if (row.button)
            rows.push_back(&row);
    // Made row by row of the keypad, left to right, as a screen reader's review meets them.
    std::ranges::sort(rows, {}, [](const KeypadRow *row) {
        return std::pair(row->button->top, row->button->left);
    });
    for (const KeypadRow *row : rows) {
        auto *button = new KeypadButton(row->key, client);
        button->setText(CaptionOf(row->key));
        button->setObjectName(QString::fromStdString(ObjectNameOf(row->key)));
        button->setGeometry(row->button->left, row->button->top, kButtonWidth, kButtonHeight);
        button->setFont(captionFont);
        button->setAutoDefault(false);
        button->setAccessibleName(QString::fromUtf8(row->spokenName));
        // client is the connection's context, so the link ends with it. The lambda copies press
        // and the key, so the parameter need not outlive the constructor.
        QObject::connect(button, &KeypadButton::clicked, client,
                         [press, key = row->key] { press(key); });
        buttons_[static_cast<std::size_t>(row->key)] = button;
    }
    // Comes after the loop above, as setTabOrder needs both buttons of a pair to exist.
    std::ranges::sort(rows, {}, [](const KeypadRow *row) { return row->button->tabOrder; });
    for (std::size_t i = 1; i < rows.size(); ++i)
        QWidget::setTabOrder(button(rows[i - 1]->key), button(rows[i]->key));
    first_ = button(rows.front()->key);
    last_ = button(rows.back()->key);
}

KeypadButton *Keypad::button(Key key) const { return buttons_[static_cast<std::size_t>(key)]; }

void Keypad::describe(Key key, const QString &more, const QString &spokenMore)
{
    // Null for a key without a button, which leaves nothing to describe.
    if (KeypadButton *described = button(key))
        described->describe(more, spokenMore);
}

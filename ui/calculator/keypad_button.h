// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>

#include "engine/keys.h"

// A button of the keypad. Its keyboard keys and a screen reader's Press action both go
// through pressBriefly(), which clicks at once and then shows the button pressed for a moment.
// QAbstractButton::animateClick(), which Qt's own Press action uses, would click only when its
// 100 ms animation ends: a second press within it would be lost, and keys typed meanwhile
// would come first.
class KeypadButton final : public QPushButton {
    Q_OBJECT

public:
    KeypadButton(Key key, QWidget *parent);

    Key key() const { return key_; }
    void pressBriefly();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    Key key_;
};

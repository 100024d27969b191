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
//
// Its tooltip says what the key does and names its keyboard keys, "Square (Q)", then more on
// a line of its own where more is given; its description for a screen reader says the same
// in words (entry_speech.h), "Square. Keys Q", then spokenMore. Both are made when first
// asked, by a hover or a screen reader, and again at each describe().
class KeypadButton final : public QPushButton {
    Q_OBJECT

public:
    KeypadButton(Key key, QWidget *parent);

    Key key() const { return key_; }
    void pressBriefly();

    void describe(const QString &more, const QString &spokenMore);
    // The description as a screen reader is given it.
    QString description() const;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString madeToolTip() const;
    QString madeDescription() const;

    Key key_;
    QString more_;
    QString spokenMore_;
};

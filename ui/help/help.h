// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QPushButton;

// The help window, fHelp: a fixed text and a Close button. Closing it by any means only
// hides it; the calculator's Help > Help shows it again where it was. It opens at 249, 143,
// or as near as fits on its screen. Escape closes it; Return and Enter press Close.
class TfHelp final : public QWidget {
    Q_OBJECT

public:
    TfHelp();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPushButton *btClose_;
};

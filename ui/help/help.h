// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// The help window, fHelp: a fixed text and a Close button. Closing it by any means only
// hides it; the calculator's Help > Help shows it again where it was.
class TfHelp final : public QWidget {
public:
    TfHelp();

protected:
    void showEvent(QShowEvent *event) override;
};

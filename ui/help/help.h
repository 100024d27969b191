// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

// The help window, fHelp: a fixed text and a Close button. Closing it by any means only
// hides it; the calculator's Help > Help shows it again where it was. It opens at 249, 143,
// or as near as fits on its screen, and no larger than the screen; it refuses to be
// maximised. Smaller than its layout, the text box and Close follow its right and bottom
// edges, so that Close stays in view.
//
// It opens with the focus on the text, a Tab stop read by keyboard and screen reader alike;
// Tab reaches Close. The arrow keys, Page Up and Page Down move through the text, Home and
// End to its start and end. Escape closes it, and Return and Enter press Close.
//
// The text and its font are made when the window is first shown: most programs never show
// it, and laying out the text is most of what the window costs.
class TfHelp final : public QWidget {
    Q_OBJECT

public:
    TfHelp();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillTheText();

    QPlainTextEdit *memo_;
    QPushButton *btClose_;
};

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class HelpTextView;
class QPushButton;

// The help window, fHelp: a fixed text and a Close button. Closing it by any means only
// hides it; the calculator's Help > Help shows it again where it was. It opens at 249, 143,
// or as near as fits on its screen, and no larger than the screen; it refuses to be
// maximised. Smaller than its layout, the text box and Close follow its right and bottom
// edges, so that Close stays in view.
//
// It opens with the focus on the text (help_text_view.h), at its top, as if the user had
// tabbed to it; Tab reaches Close. Escape and F1 close it, and Return and Enter press Close.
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

private:
    void fillTheText();

    HelpTextView *memo_;
    QPushButton *btClose_;
};

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPlainTextEdit>

class Announcer;

// The help window's text, Memo1, named "Help text": read-only, a Tab stop with a caret, so
// that the keyboard and a screen reader read it line by line and select from it. The arrow
// keys, Page Up and Page Down move through it as in any text; Home and End go to its start
// and end, as in a page being read, and say so to a screen reader; H and Shift+H go to the next
// and the previous heading, as a screen reader's heading keys do in a page. Given the focus by
// the keyboard, it shows the style's focus frame, as a button does.
class HelpTextView final : public QPlainTextEdit {
public:
    explicit HelpTextView(QWidget *parent);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void goToAnEnd(bool start, bool select);
    void goToAHeading(bool forward);

    Announcer *announcer_;
};

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QScrollArea>
#include <QSize>

class FilledArea;

// The calculator window's client area, clientScroll: the background (client), which holds the
// lines and the buttons, and on it the panel behind the digit block (Shape1), made first so
// that it stays beneath the buttons. It scrolls while the window is smaller than it, and
// grows with the window. Light palettes get the classic grey and a white panel; dark ones
// their own window and base colours, so that every caption stays readable.
class ClientArea final : public QScrollArea {
public:
    ClientArea(QWidget *parent, QSize size);

    // Where the lines and the buttons go.
    QWidget *client() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void followThePalette();

    FilledArea *client_;
    FilledArea *panel_;
};

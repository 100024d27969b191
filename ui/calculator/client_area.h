// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QSize>

class FilledArea;
class QEvent;
class QMainWindow;
class QScrollArea;
class QWidget;

// The calculator window's client area: the background (client), the window's central widget,
// which holds the lines and the buttons, and on it the panel behind the digit block (Shape1),
// made first so that it stays beneath the buttons. It grows with the window. Once the window
// is smaller than it, it scrolls from then on: a scroll area (clientScroll) is put around it,
// which most screens never need, and which would cost a good part of the start-up. Light
// palettes get the classic grey and a white panel; dark ones their own window and base
// colours, so that every caption stays readable.
class ClientArea final : public QObject {
public:
    ClientArea(QMainWindow *window, QSize size);

    // Where the lines and the buttons go.
    QWidget *client() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void scrollFromNowOn();
    void followThePalette();

    QMainWindow *window_;
    QSize size_;
    FilledArea *client_;
    FilledArea *panel_;
    QScrollArea *scroll_ = nullptr;
};

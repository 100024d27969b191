// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QWidget>

class QPaintEvent;

// An area that paints itself in one colour: the window's background and the panel behind the
// digits. It paints the colour itself instead of taking it from a palette of its own, because
// a widget hands its palette down to every child as a copy, and the style caches a button's
// drawing under its palette: every button would then be drawn from scratch and cached apart.
class FilledArea final : public QWidget {
public:
    explicit FilledArea(QWidget *parent = nullptr);

    void setColour(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor colour_;
};

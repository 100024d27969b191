// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

// The application's style for the calculator's lines, with a line's panel (its background
// and frame) drawn once for each size, state and palette and then copied. A key repaints a
// line whole, and the style's antialiased frame is the most of that paint.
//
// Only Fusion's panels are copied: it draws them with QPainter alone, from the style option
// and the palette. A native style (Windows' theme engine) draws its own way, and at a
// fractional scale a copy would not meet the pixels the frame is drawn on; there the panel
// is drawn as the style draws it.
class LinePanelStyle final : public QProxyStyle {
public:
    LinePanelStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;

private:
    bool copied_;  // whether the style's panels are copied
};

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

// The application's style for the calculator's lines, with a line's panel (its background
// and frame) drawn once for each size, state and palette and then copied. A key repaints a
// line whole, and the style's antialiased frame is the most of that paint. At a fractional
// scale a copy would not meet the pixels the frame is drawn on, and the panel is drawn as
// the style draws it.
class LinePanelStyle final : public QProxyStyle {
public:
    LinePanelStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;
};

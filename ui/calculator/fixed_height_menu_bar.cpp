// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/calculator/fixed_height_menu_bar.h"

// Pins the bar's height once at construction, so that the three size queries below can answer from
// height() without measuring a menu title.
FixedHeightMenuBar::FixedHeightMenuBar(int height, QWidget *parent) : QMenuBar(parent)
{
    setFixedHeight(height);
}

int FixedHeightMenuBar::heightForWidth(int /*width*/) const { return height(); }

QSize FixedHeightMenuBar::sizeHint() const { return {0, height()}; }

QSize FixedHeightMenuBar::minimumSizeHint() const { return {0, height()}; }

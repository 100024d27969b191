// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMenuBar>
#include <QSize>

// A main window's menu bar of one fixed height. While the window is shown, its layout asks the
// bar again and again how high it would be at a width, and for the sizes it needs and wants,
// and QMenuBar measures every menu's title anew after each change of its size; the layout
// takes only the heights of these answers, and this bar answers with its height.
class FixedHeightMenuBar final : public QMenuBar {
public:
    FixedHeightMenuBar(int height, QWidget *parent);

    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

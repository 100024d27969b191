// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Help > About: a modal information box, About "Ambrel", with the version and OK.
void ShowAboutBox(QWidget *parent);

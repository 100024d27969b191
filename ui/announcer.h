// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// Whether an assistive technology is active (QAccessible::isActive()), or tests assume one.
bool AssistiveTechnologyIsActive();
// For tests on a platform that has no accessibility bridge, such as offscreen, where
// QAccessible::isActive() stays false: true makes the program behave as if one were active.
void AssumeAnAssistiveTechnology(bool assumed);

// Says a text through the screen reader, whatever has the focus. To assistive technology it is
// a notification, shown and hidden again at once, so nothing is ever painted; screen readers
// speak a notification's name as it appears. Does nothing while no assistive technology is
// active.
class Announcer final : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget *parent);

    void announce(const QString &text);
};

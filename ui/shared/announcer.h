// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>

#include <functional>

// Whether an assistive technology is active (QAccessible::isActive()), or tests assume one.
bool AssistiveTechnologyIsActive();
// For tests on a platform that has no accessibility bridge, such as offscreen, where
// QAccessible::isActive() stays false: true makes the program behave as if one were active.
void AssumeAnAssistiveTechnology(bool assumed);
// For tests, where no bridge receives the announcements Qt 6.8 and later send: the watcher is
// called with each announced text (an empty function stops watching). Earlier Qt versions
// announce by showing a notification, which tests see as a show event.
void WatchAnnouncements(std::function<void(const QString &)> watcher);

// Says a text through the screen reader, whatever has the focus. With Qt 6.8 and later it is an
// announcement from a notification; before, a notification of no size, so nothing is ever
// painted, hidden, given the text as its name and shown, and left shown until the next: screen
// readers speak its name as it appears. Does nothing while no assistive technology is active.
class Announcer final : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget *parent);

    void announce(const QString &text);
};

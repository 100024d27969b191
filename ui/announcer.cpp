// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// Passes messages to a screen reader through an invisible, zero-size widget that the accessibility
// factory presents as a notification. A message becomes the widget's accessible name, and briefly
// showing the widget brings it to notice. Without an assistive technology, real or assumed through
// this flag, nothing is announced.
bool assumedForTests = false;

QAccessibleInterface *notificationFor(const QString &, QObject *object)
{
    if (auto *announcer = qobject_cast<Announcer *>(object))
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    return nullptr;
}

}  // namespace

bool AssistiveTechnologyIsActive() { return assumedForTests || QAccessible::isActive(); }

void AssumeAnAssistiveTechnology(bool assumed) { assumedForTests = assumed; }

Announcer::Announcer(QWidget *parent) : QWidget(parent)
{
    // Qt takes a factory only once its application object exists.
    static const bool installed = [] {
        QAccessible::installFactory(notificationFor);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("announcer"));
    setGeometry(0, 0, 0, 0);
    hide();
}

void Announcer::announce(const QString &text)
{
    if (!AssistiveTechnologyIsActive() || text.isEmpty())
        return;
    // The name must be set before show, so that it is in place when the notification appears; it
    // stays readable after hide.
    setAccessibleName(text);
    show();
    hide();
}

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/shared/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <utility>

namespace {

bool assumedForTests = false;
std::function<void(const QString &)> announcementWatcher;

QAccessibleInterface *notificationFor(const QString &, QObject *object)
{
    if (auto *announcer = qobject_cast<Announcer *>(object))
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    return nullptr;
}

}  // namespace

bool AssistiveTechnologyIsActive() { return assumedForTests || QAccessible::isActive(); }

void AssumeAnAssistiveTechnology(bool assumed) { assumedForTests = assumed; }

void WatchAnnouncements(std::function<void(const QString &)> watcher)
{
    announcementWatcher = std::move(watcher);
}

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
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    setAccessibleName(text);
    // Qt's bridge sends this as an AT-SPI announcement (object:announcement), which newer
    // screen readers such as Orca 48 speak; they no longer read a notification shown.
    QAccessibleAnnouncementEvent event(this, text);
    QAccessible::updateAccessibility(&event);
    if (announcementWatcher)
        announcementWatcher(text);
#else
    // Shown until the next announcement replaces it. Orca processes only the last of several
    // state changes of one object still queued: a show followed at once by a hide would be
    // dropped, as Orca 46 does, while the hide here goes before the name and the show.
    hide();
    setAccessibleName(text);
    show();
#endif
}

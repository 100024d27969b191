// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/shared/painting_held_back.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

const auto kReleaseEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

// Lets the widget it belongs to paint again. Qt posts a window's paint at low priority once
// the first of its widgets changes; the release, posted at that priority after the change,
// comes behind it.
class Release final : public QObject {
public:
    explicit Release(QWidget *widget) : QObject(widget) {}

    bool event(QEvent *event) override
    {
        if (event->type() != kReleaseEvent)
            return QObject::event(event);
        static_cast<QWidget *>(parent())->setUpdatesEnabled(true);  // repaints it whole
        deleteLater();
        return true;
    }
};

}  // namespace

PaintingHeldBack::PaintingHeldBack(QWidget *widget)
{
    if (!widget || !widget->updatesEnabled())
        return;
    widget->setUpdatesEnabled(false);
    widget_ = widget;
}

PaintingHeldBack::~PaintingHeldBack()
{
    if (widget_)
        QCoreApplication::postEvent(new Release(widget_), new QEvent(kReleaseEvent),
                                    Qt::LowEventPriority);
}

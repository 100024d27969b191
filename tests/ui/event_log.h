// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QEvent>
#include <QObject>
#include <QString>
#include <QStringList>

#include <utility>

// Notes each event of one type that an object gets, by the name given, in a log it shares
// with others: a widget's paints, a window's UpdateRequest (its paint of all that changed).
class EventLog final : public QObject {
public:
    EventLog(QObject *watched, QEvent::Type type, QString name, QStringList &log)
        : type_(type), name_(std::move(name)), log_(log)
    {
        watched->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == type_)
            log_.append(name_);
        return false;
    }

private:
    QEvent::Type type_;
    QString name_;
    QStringList &log_;
};

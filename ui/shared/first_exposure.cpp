// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/shared/first_exposure.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace {

// Watches the widget until it is shown, then its native window until it is exposed.
class FirstExposure final : public QObject {
public:
    FirstExposure(QWidget *window, std::function<void()> action)
        : QObject(window), window_(window), action_(std::move(action))
    {
        // The window is this object's parent, so one destroyed before it is exposed takes the
        // filter and the action with it.
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The native window may not exist before the widget is shown, so the filter starts on the
        // widget and moves over here.
        if (watched == window_ && event->type() == QEvent::Show && window_->windowHandle()) {
            window_->removeEventFilter(this);
            window_->windowHandle()->installEventFilter(this);
        } else if (watched != window_ && event->type() == QEvent::Expose &&
                   window_->windowHandle()->isExposed()) {
            // The filter comes off before the action runs, so an exposure during the action cannot
            // run it again.
            window_->windowHandle()->removeEventFilter(this);
            action_();
            // Not a plain delete: this object's own eventFilter is still running.
            deleteLater();
        }
        return false;
    }

private:
    QWidget *window_;
    std::function<void()> action_;
};

}  // namespace

void OnFirstExposure(QWidget *window, std::function<void()> action)
{
    new FirstExposure(window, std::move(action));
}

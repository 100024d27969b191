// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/shared/refuse_maximise.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

// Takes a window back out of the maximised and full-screen states through an event filter that the
// window owns. A change into either state queues a call that clears both flags.
constexpr Qt::WindowStates kFillingTheScreen = Qt::WindowMaximized | Qt::WindowFullScreen;

class MaximiseRefusal final : public QObject {
public:
    explicit MaximiseRefusal(QWidget *window) : QObject(window), window_(window)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The change made by the queued call arrives here too, but with neither flag set, so it
        // queues nothing more.
        if (watched == window_ && event->type() == QEvent::WindowStateChange &&
            (window_->windowState() & kFillingTheScreen)) {
            // Not inside the state change that the window system is still delivering.
            QTimer::singleShot(0, window_, [window = window_] {
                // The state is read afresh, and other flags such as minimised are kept.
                window->setWindowState(window->windowState() & ~kFillingTheScreen);
            });
        }
        return false;
    }

private:
    QWidget *window_;
};

}  // namespace

void RefuseMaximise(QWidget *window) { new MaximiseRefusal(window); }

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <utility>

// Answers modal boxes while a test runs. expect() names the answer to the next box; a box
// that appears when none is expected, a second one over the box being answered among them,
// fails the test and is closed, so a run never hangs on one. The timer also fires inside the
// box's own event loop, and inside an answer that waits: the answer runs from an event of its
// own, not from the timer.
class ModalBoxes {
public:
    ModalBoxes()
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { check(); });
        timer_.start();
    }

    void expect(std::function<void(QMessageBox *)> answer) { answer_ = std::move(answer); }
    bool answered() const { return !answer_; }

private:
    void check()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == answering_)
            return;
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!answer_ || !box) {
            modal->close();
            QFAIL("an unexpected modal window appeared");
        }
        answering_ = box;
        QMetaObject::invokeMethod(
            box,
            [this, box, answer = std::exchange(answer_, nullptr)] {
                answer(box);
                answering_ = nullptr;
            },
            Qt::QueuedConnection);
    }

    QTimer timer_;
    std::function<void(QMessageBox *)> answer_;
    QPointer<QWidget> answering_;
};

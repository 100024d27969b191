// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/keys/menu_keys.h"

#include <QAction>
#include <QActionEvent>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QShortcut>

namespace {

// The platform's own style, except that the access letters are underlined only while shown().
class AccessLetterStyle final : public QProxyStyle {
public:
    explicit AccessLetterStyle(QMenuBar *bar)
        : QProxyStyle(QApplication::style()->name()), bar_(bar)
    {
    }

    bool shown() const { return shown_; }

    void show(bool shown)
    {
        if (shown_ == shown)
            return;
        shown_ = shown;
        bar_->update();
        for (QMenu *menu : bar_->findChildren<QMenu *>())
            menu->update();
    }

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returned) const override
    {
        if (hint == SH_UnderlineShortcut)
            return shown_ ? 1 : 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }

private:
    QPointer<QMenuBar> bar_;
    bool shown_ = false;
};

// Follows the keyboard to and from the menus: Alt and F10 show the letters, a click on the
// bar or the bar left hides them. A menu added to the bar or to one of its menus takes the
// style as it comes.
class AccessLetterWatch final : public QObject {
public:
    AccessLetterWatch(QMenuBar *bar, AccessLetterStyle *style)
        : QObject(bar), bar_(bar), style_(style)
    {
        qApp->installEventFilter(this);
    }

    void keyboardCameToTheMenus() { style_->show(true); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Alt)
                style_->show(true);
            break;
        case QEvent::KeyRelease:
        case QEvent::FocusOut:
        case QEvent::Hide:
            // Checked once the bar and its menus have taken the event, and only while the
            // letters show: only Alt and F10 show them. One check stands for the many widgets
            // an event passes, as each asks the window system for the modifiers.
            if (style_->shown() && !checkQueued_) {
                checkQueued_ = true;
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        checkQueued_ = false;
                        style_->show(atTheMenus());
                    },
                    Qt::QueuedConnection);
            }
            break;
        case QEvent::MouseButtonPress:
            if (watched == bar_)
                style_->show(false);
            break;
        case QEvent::ActionAdded:
            if (watched == bar_ || isAMenuOfTheBar(watched))
                if (auto *menu = static_cast<QActionEvent *>(event)->action()->menu<QMenu *>())
                    menu->setStyle(style_);
            break;
        default: break;
        }
        return false;
    }

private:
    bool isAMenuOfTheBar(QObject *watched) const
    {
        const auto *menu = qobject_cast<QMenu *>(watched);
        return menu && menu->style() == style_;
    }

    bool atTheMenus() const
    {
        if (QApplication::queryKeyboardModifiers() & Qt::AltModifier)
            return true;
        if (bar_->hasFocus())
            return true;
        const auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        return menu && menu->parentWidget() == bar_;
    }

    QMenuBar *bar_;
    AccessLetterStyle *style_;
    bool checkQueued_ = false;
};

}  // namespace

void ReachTheMenuBarByKeyboard(QWidget *window, QMenuBar *bar)
{
    auto *style = new AccessLetterStyle(bar);
    style->setParent(bar);
    bar->setStyle(style);
    for (QMenu *menu : bar->findChildren<QMenu *>())
        menu->setStyle(style);
    auto *watch = new AccessLetterWatch(bar, style);

    auto *f10 = new QShortcut(QKeySequence(Qt::Key_F10), window);
    f10->setObjectName(QStringLiteral("menuBarKey"));
    QObject::connect(f10, &QShortcut::activated, bar, [bar, watch] {
        const QList<QAction *> menus = bar->actions();
        if (menus.isEmpty() || bar->activeAction())
            return;
        watch->keyboardCameToTheMenus();
        bar->setActiveAction(menus.front());
    });
}

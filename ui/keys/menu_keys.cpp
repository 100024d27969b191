// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/keys/menu_keys.h"

#include <QAccessible>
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
#include <QStyleOptionMenuItem>
#include <QTimer>

#include <chrono>
#include <functional>
#include <utility>

#include "ui/keys/keyboard.h"

namespace {

using namespace std::chrono_literals;
constexpr auto kBeforeTheTitle = 50ms;
constexpr auto kBetweenTitleAndItem = 150ms;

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

    // The title the keyboard is at on the bar, as after Alt alone, is drawn as chosen: some
    // styles mark it only while its menu is open.
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        if (element == CE_MenuBarItem && widget && widget->hasFocus() &&
            (option->state & State_Selected)) {
            if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
                QStyleOptionMenuItem atTheKeyboard(*item);
                atTheKeyboard.state |= State_Sunken;
                QProxyStyle::drawControl(element, &atTheKeyboard, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

private:
    QPointer<QMenuBar> bar_;
    bool shown_ = false;
};

// Follows the keyboard to and from the menus: Alt and F10 show the letters, a click on the
// bar or the bar left hides them. A menu added to the bar or to one of its menus is handed
// to takeMenu as it comes.
class AccessLetterWatch final : public QObject {
public:
    AccessLetterWatch(QMenuBar *bar, AccessLetterStyle *style,
                      std::function<void(QMenu *)> takeMenu)
        : QObject(bar), bar_(bar), style_(style), takeMenu_(std::move(takeMenu))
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
                    takeMenu_(menu);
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
    std::function<void(QMenu *)> takeMenu_;
    bool checkQueued_ = false;
};

// In an open menu, a key that types a character is the menu's: its access letters choose
// there, or an item's own key shown beside it (@ in Functions), and no other item's key nor
// a key of the keypad fires behind it. A menu hands a key it has no use for to the menu bar,
// where, as the bar holds the focus, the other menus' items' keys would fire: there too a
// character typed while a menu is open fires nothing.
class OpenMenuKeepsItsCharacters final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return false;
        auto *menu = qobject_cast<QMenu *>(watched);
        if (!menu && !qobject_cast<QMenu *>(QApplication::activePopupWidget()))
            return false;  // the bar, with no menu open
        auto *key = static_cast<QKeyEvent *>(event);
        // Windows sends AltGr as Ctrl, then Alt: it closes no menu, as Alt alone does.
        if (menu && key->key() == Qt::Key_Alt && (key->modifiers() & Qt::ControlModifier))
            return true;
        if (!TypesACharacter(key->modifiers(), key->text()))
            return false;
        if (event->type() == QEvent::ShortcutOverride) {
            key->accept();
            return true;
        }
        if (!menu)
            return false;
        if (QAction *item = itemOfTheCharacter(menu, key->text())) {
            menu->setActiveAction(item);
            QKeyEvent choose(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(menu, &choose);
            return true;
        }
        // The menu looks for an access letter only in a character typed alone or with
        // Shift; AltGr, reported as Ctrl+Alt on Windows, types one too.
        if (key->modifiers() & Qt::ControlModifier) {
            QKeyEvent typed(QEvent::KeyPress, key->key(), Qt::NoModifier, key->text());
            QCoreApplication::sendEvent(menu, &typed);
            return true;
        }
        return false;
    }

private:
    static QAction *itemOfTheCharacter(const QMenu *menu, const QString &text)
    {
        if (text.size() != 1)
            return nullptr;
        const auto typed = Qt::Key(text.front().toUpper().unicode());
        for (QAction *item : menu->actions())
            for (const QKeySequence &keys : item->shortcuts())
                if (keys.count() == 1 && keys[0].keyboardModifiers() == Qt::NoModifier &&
                    keys[0].key() == typed && item->isEnabled())
                    return item;
        return nullptr;
    }
};

// The item a screen reader is told of where Qt tells it nothing or too early: Right and Left
// from one open menu to the next close one and open the other in the same key, and the
// closing gives the focus back to the window's widget first, which a screen reader then
// reads as if the menus had closed; Down or Up in a menu of one item leaves it where it was.
// Either way the item is told of again once the key is done.
class MenuItemsHeard final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *menu = qobject_cast<QMenu *>(watched);
        if (!menu)
            return false;
        switch (event->type()) {
        case QEvent::Hide:
            if (!switching_) {
                switching_ = true;
                QMetaObject::invokeMethod(
                    this, [this] { switching_ = false; }, Qt::QueuedConnection);
            }
            break;
        case QEvent::Show:
            if (switching_)
                tellOfTheItemSoon(menu, true);
            break;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent *>(event)->key();
            // A screen reader says nothing of a focus on the item it is at already: the menu's
            // title comes in between. Down onto the item from none is Qt's own to tell.
            if ((key == Qt::Key_Down || key == Qt::Key_Up) && menu->actions().size() == 1 &&
                menu->activeAction() == menu->actions().front())
                tellOfTheItemSoon(menu, true);
            break;
        }
        default: break;
        }
        return false;
    }

private:
    // With the menu's title on the menu bar first: a screen reader drops a focus change that
    // another follows at once, so the title comes once the focus given back to the window is
    // through, and the item a moment after it.
    void tellOfTheItemSoon(QMenu *menu, bool withTheMenu)
    {
        const QPointer<QMenu> shown(menu);
        const auto item = [shown] {
            if (shown && shown->isVisible() && shown->activeAction())
                tellOf(shown, shown->actions().indexOf(shown->activeAction()));
        };
        auto *bar = qobject_cast<QMenuBar *>(menu->parentWidget());
        if (!withTheMenu || !bar) {
            QMetaObject::invokeMethod(this, item, Qt::QueuedConnection);
            return;
        }
        QTimer::singleShot(kBeforeTheTitle, this, [shown, bar] {
            if (shown && shown->isVisible())
                tellOf(bar, bar->actions().indexOf(shown->menuAction()));
        });
        QTimer::singleShot(kBeforeTheTitle + kBetweenTitleAndItem, this, item);
    }

    static void tellOf(QObject *holder, qsizetype child)
    {
        QAccessibleEvent focus(holder, QAccessible::Focus);
        focus.setChild(static_cast<int>(child));
        QAccessible::updateAccessibility(&focus);
    }

    bool switching_ = false;
};

}  // namespace

void ReachTheMenuBarByKeyboard(QWidget *window, QMenuBar *bar)
{
    auto *style = new AccessLetterStyle(bar);
    style->setParent(bar);
    bar->setStyle(style);
    auto *characters = new OpenMenuKeepsItsCharacters(bar);
    bar->installEventFilter(characters);
    auto *heard = new MenuItemsHeard(bar);
    const auto takeMenu = [style, characters, heard](QMenu *menu) {
        menu->setStyle(style);
        menu->installEventFilter(characters);
        menu->installEventFilter(heard);
    };
    for (QMenu *menu : bar->findChildren<QMenu *>())
        takeMenu(menu);
    auto *watch = new AccessLetterWatch(bar, style, takeMenu);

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

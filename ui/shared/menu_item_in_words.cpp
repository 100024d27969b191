// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/shared/menu_item_in_words.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QStyle>

#include <utility>

namespace {

// Answers accessibility queries for one menu item, with words fixed at construction as its name.
// MenuItemInWords picks the menu and builds it; state, geometry and shortcut are then read from
// the live action and menu at each query, so they need no updating. Those answers need both
// objects alive, which isValid() tells. A press arrives through the action interface and triggers
// the action.
class ItemInWords final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    ItemInWords(QAction *item, QMenu *menu, QString words)
        : item_(item), menu_(menu), words_(std::move(words))
    {
    }

    bool isValid() const override { return item_ && menu_; }
    QObject *object() const override { return item_; }
    QWindow *window() const override { return menu_ ? menu_->windowHandle() : nullptr; }

    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(menu_);
    }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: return words_;
        case QAccessible::Accelerator: return item_->shortcut().toString();
        default: return {};
        }
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        // actionGeometry is in the menu's own coordinates: an item at 0,40 in a menu whose corner
        // is at 300,200 on the screen is reported at 300,240.
        return menu_->actionGeometry(item_).translated(menu_->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        // An item of a closed menu is invisible even when its action is not hidden.
        state.invisible = !menu_->isVisible() || !item_->isVisible();
        state.focused = menu_->activeAction() == item_;
        state.hotTracked = menu_->style()->styleHint(QStyle::SH_Menu_MouseTracking, nullptr, menu_);
        state.disabled = !item_->isEnabled();
        state.checkable = item_->isCheckable();
        state.checked = item_->isChecked();
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast shifts the pointer to the second base class; through void * the caller could
        // not do so, and a bare this would be read as the wrong type.
        return type == QAccessible::ActionInterface
                   ? static_cast<QAccessibleActionInterface *>(this)
                   : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction() && item_->isEnabled())
            item_->trigger();
    }
    // None: the bridges then give the accelerator, as they do for Qt's own items.
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    // Neither is owned here: both turn null when their object is destroyed.
    QPointer<QAction> item_;
    QPointer<QMenu> menu_;
    QString words_;
};

}  // namespace

QAccessibleInterface *MenuItemInWords(QAction *item, const QString &words)
{
    // An action can be shown in several places, a tool bar among them; the first one that is a
    // QMenu becomes the parent.
    for (QObject *shownIn : item->associatedObjects())
        if (auto *menu = qobject_cast<QMenu *>(shownIn))
            return new ItemInWords(item, menu, words);
    return nullptr;
}

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/calculator/keypad_button.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QTimer>

#include "ui/calculator/keypad_arrows.h"
#include "ui/keys/keyboard.h"
#include "ui/keys/keypad_table.h"
#include "ui/shared/modal_guard.h"
#include "ui/shared/painting_held_back.h"
#include "ui/shared/windows.h"
#include "ui/words/entry_speech.h"

namespace {

constexpr int kShownPressedMs = 100;

// The keypad button for screen readers: a push button whose Press action is pressBriefly(),
// and whose key bindings are the keyboard keys of its key.
class AccessibleKeypadButton final : public QAccessibleWidget {
public:
    explicit AccessibleKeypadButton(KeypadButton *button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return button()->description();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button()->isDown();
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    // The press comes once the bus has its answer: a key that opens the error box would
    // otherwise keep the screen reader waiting until the box closes. Behind a modal box, the
    // press does nothing.
    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction() && button()->isEnabled())
            WhenNoModalBox(button(), [button = button()] { button->pressBriefly(); });
        else
            QAccessibleWidget::doAction(actionName);
    }

    QStringList keyBindingsForAction(const QString &actionName) const override
    {
        if (actionName == pressAction())
            return {KeyboardKeysOf(button()->key())};
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }

private:
    KeypadButton *button() const { return static_cast<KeypadButton *>(widget()); }
};

QAccessibleInterface *accessibleKeypadButton(QObject *object)
{
    return new AccessibleKeypadButton(static_cast<KeypadButton *>(object));
}

}  // namespace

KeypadButton::KeypadButton(Key key, QWidget *parent) : QPushButton(parent), key_(key)
{
    UseAccessibleInterface(staticMetaObject, accessibleKeypadButton);
}

void KeypadButton::describe(const QString &more, const QString &spokenMore)
{
    more_ = more;
    spokenMore_ = spokenMore;
    setToolTip(madeToolTip());
    setAccessibleDescription(madeDescription());
}

QString KeypadButton::description() const
{
    const QString given = accessibleDescription();
    return given.isEmpty() ? madeDescription() : given;
}

QString KeypadButton::madeToolTip() const
{
    QString tip = QStringLiteral("%1 (%2)").arg(QString::fromUtf8(KeypadRowOf(key_).purpose),
                                                KeyboardKeysOf(key_));
    if (!more_.isEmpty())
        tip += QLatin1Char('\n') + more_;
    return tip;
}

QString KeypadButton::madeDescription() const
{
    QString spoken =
        SpokenButtonDescription(QString::fromUtf8(KeypadRowOf(key_).purpose), KeyboardKeysOf(key_));
    if (!spokenMore_.isEmpty())
        spoken += QStringLiteral(". ") + spokenMore_;
    return spoken;
}

bool KeypadButton::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty())
        setToolTip(madeToolTip());
    return QPushButton::event(event);
}

// A button shown pressed would take Escape for itself, to cancel the press: Escape is CA. The
// arrow keys move among the keypad's buttons (keypad_arrows.h), never into a line.
void KeypadButton::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    if ((key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Up && key != Qt::Key_Down) ||
        (event->modifiers() & ~Qt::KeypadModifier)) {
        QPushButton::keyPressEvent(event);
        return;
    }
    const QList<KeypadButton *> keypad =
        parentWidget()->findChildren<KeypadButton *>(Qt::FindDirectChildrenOnly);
    QList<QRect> places;
    for (const KeypadButton *button : keypad)
        places.append(button->geometry());
    const qsizetype next = NeighbourOnTheKeypad(places, keypad.indexOf(this), key);
    if (next >= 0)
        keypad[next]->setFocus(Qt::TabFocusReason);
}

// The key's result is painted before the button's pressed look.
void KeypadButton::pressBriefly()
{
    click();
    const PaintingHeldBack afterTheResult(this);
    setDown(true);
    QTimer::singleShot(kShownPressedMs, this, [this] { setDown(false); });
}

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// View > Format and View > Angles: the style results are written in, chosen by menu and by
// keyboard, and what follows it (the shown result, Copy as > Polar).

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <string>

#include "engine/keys.h"
#include "ui/keys/command_table.h"
#include "ui/keys/keyboard.h"
#include "ui/keys/keypad_table.h"
#include "window_fixture.h"

namespace {

const CommandRow &commandNamed(const QString &name)
{
    for (const CommandRow &row : kCommands)
        if (name == QLatin1String(row.name))
            return row;
    qFatal("no command %s", qPrintable(name));
}

QMenu *openMenu() { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); }

}  // namespace

class NumberStylesTest final : public WindowFixture {
    Q_OBJECT

private slots:
    void theChoiceIsShownInTheMenu();
    void keysInEachStyle_data();
    void keysInEachStyle();
    void aResultShownIsWrittenInTheStyleChosen();
    void copyAsPolarFollowsTheAngles();

private:
    // The item chosen by its access letters, Alt+V, then the submenu's, then the item's; or
    // through the menu.
    void chooseItem(const QString &name, bool byKeyboard);
    // Keys as ambrel-keys writes them ("2 x entry:1k ="): each key's button clicked, or its
    // keyboard key typed while = has the focus; a text after "entry:" typed into the entry
    // line.
    void pressKeys(const QString &keys, bool byKeyboard);
};

void NumberStylesTest::chooseItem(const QString &name, bool byKeyboard)
{
    if (!byKeyboard) {
        choose(name.toLatin1().constData());
        return;
    }
    const CommandRow &row = commandNamed(name);
    const MenuRow &submenu = MenuRowOf(row.menu);
    QPushButton *equals = button("btResult");
    equals->setFocus();
    QTest::keyClick(equals, Qt::Key(QChar(MenuRowOf(*submenu.within).access).toUpper().unicode()),
                    Qt::AltModifier);
    QTRY_VERIFY(openMenu());
    QTest::keyClick(openMenu(), submenu.access);
    QTRY_COMPARE(openMenu()->objectName(), QLatin1String(submenu.name));
    QTest::keyClick(openMenu(), row.access);
    QTRY_VERIFY(!openMenu());
    QCoreApplication::sendPostedEvents();
}

void NumberStylesTest::pressKeys(const QString &keys, bool byKeyboard)
{
    for (const QString &word : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (word.startsWith(QStringLiteral("entry:"))) {
            type("edResult", word.mid(6));
            continue;
        }
        const std::optional<Key> key = FindKey(word.toStdString());
        QVERIFY2(key, qPrintable(word));
        if (!KeypadRowOf(*key).button || byKeyboard) {
            QPushButton *equals = button("btResult");
            equals->setFocus();
            const QKeyCombination keyboard = KeyboardKeys(KeypadRowOf(*key).keyboard).constFirst();
            const int code = keyboard.key();
            if (code >= 0x20 && code < 0x7f)  // a character, with its text
                QTest::keyClick(equals, char(code), keyboard.keyboardModifiers());
            else
                QTest::keyClick(equals, keyboard.key(), keyboard.keyboardModifiers());
        } else {
            QTest::mouseClick(button(ObjectNameOf(*key).c_str()), Qt::LeftButton);
        }
    }
}

// Radio items, one checked in each menu, Fixed and Degrees at the start.
void NumberStylesTest::theChoiceIsShownInTheMenu()
{
    const auto checked = [this] {
        QStringList names;
        for (const char *name : {"mViewFormatFixed", "mViewFormatEngineering", "mViewFormatPolar",
                                 "mViewAnglesDegrees", "mViewAnglesRadians"}) {
            QAction *item = action(name);
            if (!item->isCheckable() || !item->actionGroup() || !item->actionGroup()->isExclusive())
                return QStringLiteral("%1 is no radio item").arg(QLatin1String(name));
            if (item->isChecked())
                names << QLatin1String(name);
        }
        return names.join(QLatin1Char(' '));
    };
    QCOMPARE(checked(), QStringLiteral("mViewFormatFixed mViewAnglesDegrees"));
    chooseItem(QStringLiteral("mViewFormatEngineering"), true);
    QCOMPARE(checked(), QStringLiteral("mViewFormatEngineering mViewAnglesDegrees"));
    chooseItem(QStringLiteral("mViewAnglesRadians"), false);
    chooseItem(QStringLiteral("mViewFormatPolar"), false);
    QCOMPARE(checked(), QStringLiteral("mViewFormatPolar mViewAnglesRadians"));
    // Choosing the item checked keeps it checked.
    chooseItem(QStringLiteral("mViewFormatPolar"), true);
    QCOMPARE(checked(), QStringLiteral("mViewFormatPolar mViewAnglesRadians"));
}

void NumberStylesTest::keysInEachStyle_data()
{
    QTest::addColumn<bool>("byKeyboard");
    QTest::addColumn<QString>("items");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("entry");
    const auto rows = [](const char *name, const char *items, const char *keys, const char *entry) {
        for (const bool byKeyboard : {false, true})
            QTest::addRow("%s, %s", name, byKeyboard ? "by keyboard" : "by menu")
                << byKeyboard << QString::fromLatin1(items) << QString::fromUtf8(keys)
                << QString::fromUtf8(entry);
    };
    rows("Engineering, the reactance of 10 nF at 1 kHz", "mViewFormatEngineering",
         "2 x entry:3.1415927 x entry:1k x entry:10n = 1/a", "15.9155k");
    rows("Polar", "mViewFormatPolar", "3 +i 4 =", "5\u222053.1301\u00b0");
    rows("Radians, arg", "mViewAnglesRadians", "entry:-1 Arg", "3.1415927");
    rows("Radians, Polar", "mViewAnglesRadians mViewFormatPolar", "1 +/- =", "1\u22203.141592rad");
    rows("the \u2220 key", "", "1 \u2220 9 0 =", "i");
    rows("Fixed after Polar", "mViewFormatPolar mViewFormatFixed", "3 +i 4 =", "3+4i");
    rows("SI prefixes typed", "", "entry:4.7k + entry:2.2k =", "6900");
}

void NumberStylesTest::keysInEachStyle()
{
    QFETCH(bool, byKeyboard);
    QFETCH(QString, items);
    QFETCH(QString, keys);
    QFETCH(QString, entry);
    for (const QString &item : items.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        chooseItem(item, byKeyboard);
    pressKeys(keys, byKeyboard);
    QCOMPARE(this->entry(), entry);
}

// A user who picks a format sees the result in it at once; a number being typed stays as
// typed. Undo takes the new text back and leaves the format.
void NumberStylesTest::aResultShownIsWrittenInTheStyleChosen()
{
    pressKeys(QStringLiteral("1 : 4 7 0 0 0 0 ="), false);
    QCOMPARE(entry(), QStringLiteral("0.0000021"));
    chooseItem(QStringLiteral("mViewFormatEngineering"), false);
    QCOMPARE(entry(), QString::fromUtf8("2.1\u00b5"));
    choose("mEditUndo");
    QCOMPARE(entry(), QStringLiteral("0.0000021"));
    QVERIFY(action("mViewFormatEngineering")->isChecked());
    pressKeys(QStringLiteral("3 +i 4 ="), false);
    chooseItem(QStringLiteral("mViewFormatPolar"), true);
    QCOMPARE(entry(), QString::fromUtf8("5\u222053.1301\u00b0"));
    chooseItem(QStringLiteral("mViewAnglesRadians"), true);
    QCOMPARE(entry(), QString::fromUtf8("5\u22200.9272952rad"));
    type("edResult", QStringLiteral("1234.5678"));
    chooseItem(QStringLiteral("mViewFormatEngineering"), false);
    QCOMPARE(entry(), QStringLiteral("1234.5678"));
    pressKeys(QStringLiteral("+ 0 ="), false);
    QCOMPARE(entry(), QStringLiteral("1.234568k"));
}

// The item names its unit and copies in it; the text pastes back to the same entry.
void NumberStylesTest::copyAsPolarFollowsTheAngles()
{
    pressKeys(QStringLiteral("3 +i 4"), false);
    choose("mEditCopyPolar");
    QCOMPARE(action("mEditCopyPolar")->text(), QStringLiteral("&Polar in degrees"));
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QString::fromUtf8("5\u222053.13010235415598\u00b0"));
    chooseItem(QStringLiteral("mViewAnglesRadians"), false);
    QCOMPARE(action("mEditCopyPolar")->text(), QStringLiteral("&Polar in radians"));
    choose("mEditCopyPolar");
    const QString copied = QGuiApplication::clipboard()->text();
    QVERIFY2(copied.startsWith(QString::fromUtf8("5\u22200.92729521800161")) &&
                 copied.endsWith(QStringLiteral("rad")),
             qPrintable(copied));
    choose("mEditPaste");
    pressKeys(QStringLiteral("="), false);
    QCOMPARE(entry(), QStringLiteral("3+4i"));
}

QTEST_MAIN(NumberStylesTest)
#include "number_styles_test.moc"

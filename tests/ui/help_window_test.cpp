// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The help window: how Help > Help shows and hides it, its keys, its layout and its text.

#include <QAccessible>
#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "window_fixture.h"

class HelpWindowTest : public WindowFixture {
    Q_OBJECT

private slots:
    void menuToggles();
    void menuHidesItWhenCovered();
    void menuRestoresItWhenMinimised();
    void closeOnlyHides_data();
    void closeOnlyHides();
    void layout();
    void isAWindowToScreenReaders();
    void textHasItsSections();
    void keyboardSectionListsTheKeyboardTable();

private:
    void showHelp();
    QPlainTextEdit *memo() const
    {
        return help_->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
    }
    QPushButton *closeButton() const
    {
        return help_->findChild<QPushButton *>(QStringLiteral("btClose"));
    }
};

void HelpWindowTest::showHelp()
{
    choose("mHelpHelp");
    QVERIFY(QTest::qWaitForWindowExposed(help_.get()));
}

void HelpWindowTest::menuToggles()
{
    QVERIFY(!help_->isVisible());
    showHelp();
    QCOMPARE(help_->focusWidget(), closeButton());
    click(QStringLiteral("bt8"));  // the calculator stays usable
    QCOMPARE(entry(), QStringLiteral("8"));
    choose("mHelpHelp");
    QVERIFY(!help_->isVisible());
    choose("mHelpHelp");
    QVERIFY(help_->isVisible());
}

void HelpWindowTest::menuHidesItWhenCovered()
{
    showHelp();
    calculator_->raise();
    calculator_->activateWindow();
    choose("mHelpHelp");
    QVERIFY(!help_->isVisible());
}

void HelpWindowTest::menuRestoresItWhenMinimised()
{
    showHelp();
    help_->showMinimized();
    QTRY_VERIFY(help_->isMinimized());
    choose("mHelpHelp");
    QVERIFY(help_->isVisible());
    QVERIFY(!help_->isMinimized());
    choose("mHelpHelp");  // on the screen now: the menu hides it
    QVERIFY(!help_->isVisible());
}

void HelpWindowTest::closeOnlyHides_data()
{
    QTest::addColumn<QString>("how");
    for (const char *how : {"Close clicked", "Escape", "Return", "Enter",
                            "a close request from elsewhere, as a window manager sends"})
        QTest::newRow(how) << QString::fromLatin1(how);
}

void HelpWindowTest::closeOnlyHides()
{
    QFETCH(QString, how);
    showHelp();
    if (how == QLatin1String("Close clicked"))
        QTest::mouseClick(closeButton(), Qt::LeftButton);
    else if (how == QLatin1String("Escape"))
        QTest::keyClick(help_->focusWidget(), Qt::Key_Escape);
    else if (how == QLatin1String("Return"))
        QTest::keyClick(help_->focusWidget(), Qt::Key_Return);
    else if (how == QLatin1String("Enter"))
        QTest::keyClick(help_->focusWidget(), Qt::Key_Enter);
    else
        QVERIFY(help_->close());
    QVERIFY(!help_->isVisible());
    QVERIFY(calculator_->isVisible());
    QVERIFY(!help_->testAttribute(Qt::WA_QuitOnClose));
    choose("mHelpHelp");
    QVERIFY(help_->isVisible());
}

void HelpWindowTest::layout()
{
    QCOMPARE(help_->windowTitle(), QStringLiteral("Ambrel Help"));
    QCOMPARE(help_->size(), QSize(1111, 501));
    const Qt::WindowFlags flags = help_->windowFlags();
    QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                       Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint)));
    QVERIFY(memo() && closeButton());
    help_->show();
    help_->resize(1400, 800);
    QCOMPARE(memo()->geometry(), QRect(9, 10, 1092, 438));
    QCOMPARE(closeButton()->geometry(), QRect(1007, 464, 94, 31));
    QCOMPARE(closeButton()->text(), QStringLiteral("Close"));
    QVERIFY(memo()->isReadOnly());
    QVERIFY(!(memo()->focusPolicy() & Qt::TabFocus));
    QCOMPARE(memo()->font().family(), QStringLiteral("Consolas"));
    QCOMPARE(memo()->font().styleHint(), QFont::Monospace);
    QCOMPARE(memo()->font().pixelSize(), 15);
    QCOMPARE(memo()->wordWrapMode(), QTextOption::WordWrap);
    QCOMPARE(memo()->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
}

void HelpWindowTest::isAWindowToScreenReaders()
{
    QAccessibleInterface *help = QAccessible::queryAccessibleInterface(help_.get());
    QCOMPARE(help->role(), QAccessible::Window);
    QCOMPARE(help->text(QAccessible::Name), QStringLiteral("Ambrel Help"));
}

void HelpWindowTest::textHasItsSections()
{
    const QString text = memo()->toPlainText();
    QVERIFY(text.startsWith(QStringLiteral("Ambrel is a very simple calculator application,")));
    qsizetype at = 0;
    for (const char *heading :
         {"Digits, decimal separator and sign buttons.",
          "Arithmetic operations buttons:", "\"Imaginary\" buttons:", "Function buttons:",
          "Memory buttons:", "\"Clear\" buttons:", "Keyboard", "Licence"}) {
        const QString line = QString::fromUtf8(heading);
        const QString underlined =
            line + QLatin1Char('\n') + QString(line.size(), QLatin1Char('='));
        const qsizetype found = text.indexOf(underlined, at);
        QVERIFY2(found > at, heading);
        at = found;
    }
}

void HelpWindowTest::keyboardSectionListsTheKeyboardTable()
{
    const QString text = memo()->toPlainText();
    const QString before = QStringLiteral("Each button's tooltip names its keys.\n");
    const qsizetype start = text.indexOf(before) + before.size();
    const QString list = text.mid(start, text.indexOf(QStringLiteral("Ctrl+C copies")) - start);
    // clang-format off
    QCOMPARE(list, QStringLiteral(
        "  0 to 9: 0 to 9            .: . or ,                 +/-: F9                   +i: I or J\n"
        "  -i: Shift+I or Shift+J    <-: Backspace             CE: Del                   CA: Esc\n"
        "  +: +                      -: -                      x: * or X                 :: / or :\n"
        "  =: Return, Enter or =     a\u00b2: Q                     a\u00b3: #                     1/a: R\n"
        "  \u0101: ~                      MS: Ctrl+M                M+: Ctrl+P                M-: Ctrl+Q\n"
        "  MR: Ctrl+R                MC: Ctrl+L\n"));
    // clang-format on
}

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"

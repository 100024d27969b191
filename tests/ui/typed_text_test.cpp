// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the user types into the lines, as the keys read it: the line length limit at its edge,
// text typed or pasted past it cut as ambrel-keys cuts it, and every way of typing seen by the
// next key.

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include "ui/shared/announcer.h"
#include "window_fixture.h"

namespace {

const QString kFullMessage =
    QStringLiteral("The entry line is full: it holds at most 100000 characters");

QString times(qsizetype count, const QString &text) { return text.repeated(count); }

}  // namespace

class TypedTextTest : public WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void keyAtTheLimit_data();
    void keyAtTheLimit();
    void typedTextIsCutAtTheLimit_data();
    void typedTextIsCutAtTheLimit();
    void aKeyReadsWhatWasTyped_data();
    void aKeyReadsWhatWasTyped();

private:
    // Types the whole text at once, as a paste into the line does.
    void typeAtOnce(const char *lineName, const QString &text);
    // The notification the window last gave a screen reader.
    QString announced() const;
};

void TypedTextTest::init()
{
    AssumeAnAssistiveTechnology(true);
    WindowFixture::init();
}

void TypedTextTest::cleanup()
{
    WindowFixture::cleanup();
    AssumeAnAssistiveTechnology(false);
}

void TypedTextTest::keyAtTheLimit_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("refused");
    QTest::newRow("a point fills the entry to the limit")
        << times(99'999, QStringLiteral("1")) << QStringLiteral("btDS")
        << times(99'999, QStringLiteral("1")) + QStringLiteral(".") << false;
    QTest::newRow("a sign on a full entry is refused")
        << times(100'000, QStringLiteral("1")) << QStringLiteral("btSgn")
        << times(100'000, QStringLiteral("1")) << true;
    QTest::newRow("+i goes on past QLineEdit's own limit of 32767")
        << times(32'766, QStringLiteral("7")) << QStringLiteral("btImPlus")
        << times(32'766, QStringLiteral("7")) + QStringLiteral("+0i") << false;
}

// A refused key says why, at the line and to a screen reader, and opens no box.
void TypedTextTest::keyAtTheLimit()
{
    QFETCH(QString, typed);
    QFETCH(QString, button);
    QFETCH(QString, entry);
    QFETCH(bool, refused);
    typeAtOnce("edResult", typed);
    click(button);
    QCOMPARE(this->entry(), entry);
    QCOMPARE(history(), QString());
    if (refused) {
        QCOMPARE(QToolTip::text(), kFullMessage);
        // Said without the colon, which a screen reader would speak.
        QCOMPARE(announced(), QStringLiteral("The entry line is full, it holds at most 100000 "
                                             "characters"));
    }
    QVERIFY(!QApplication::activeModalWidget());
}

void TypedTextTest::typedTextIsCutAtTheLimit_data()
{
    QTest::addColumn<QString>("lineName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("ASCII past the limit")
        << QStringLiteral("edResult") << times(100'001, QStringLiteral("1"))
        << times(100'000, QStringLiteral("1"));
    QTest::newRow("é past the limit in bytes, not in characters")
        << QStringLiteral("edResult") << times(50'001, QStringLiteral("é"))
        << times(50'000, QStringLiteral("é"));
    QTest::newRow("a 4-byte character that would end past the limit")
        << QStringLiteral("edResult") << times(99'998, QStringLiteral("1")) + QStringLiteral("😀")
        << times(99'998, QStringLiteral("1"));
    QTest::newRow("an emoji after 99,999 digits goes whole, as in ambrel-keys")
        << QStringLiteral("edResult") << times(99'999, QStringLiteral("1")) + QStringLiteral("😀")
        << times(99'999, QStringLiteral("1"));
    QTest::newRow("é past the limit in the history line")
        << QStringLiteral("edCalc") << times(50'001, QStringLiteral("é"))
        << times(50'000, QStringLiteral("é"));
}

// <- then reads the line as it shows, one é fewer.
void TypedTextTest::typedTextIsCutAtTheLimit()
{
    QFETCH(QString, lineName);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    const QByteArray name = lineName.toLatin1();
    typeAtOnce(name.constData(), typed);
    QCOMPARE(line(name.constData())->text(), kept);
    QVERIFY(line(name.constData())->isModified());
    if (lineName == QLatin1String("edResult")) {
        click(QStringLiteral("btC1"));
        QCOMPARE(entry(), kept.chopped(1));
    }
}

void TypedTextTest::aKeyReadsWhatWasTyped_data()
{
    QTest::addColumn<QString>("how");
    for (const char *how : {"typed", "pasted with Ctrl+V", "written by an assistive technology"})
        QTest::newRow(how) << QString::fromLatin1(how);
}

// However the text came, the next key reads it, not what the last key wrote, and as a number
// entered: after an operator it is the next operand.
void TypedTextTest::aKeyReadsWhatWasTyped()
{
    QFETCH(QString, how);
    click(QStringLiteral("bt6 btMult"));
    if (how == QLatin1String("typed")) {
        type("edResult", QStringLiteral("3+4i"));
    } else if (how == QLatin1String("pasted with Ctrl+V")) {
        QGuiApplication::clipboard()->setText(QStringLiteral(" 3 + 4i\n"));
        button("btResult")->setFocus();
        QTest::keyClick(button("btResult"), Qt::Key_V, Qt::ControlModifier);
    } else {
        QAccessible::queryAccessibleInterface(line("edResult"))
            ->editableTextInterface()
            ->replaceText(0, 1, QStringLiteral("3+4i"));
    }
    QCOMPARE(entry(), QStringLiteral("3+4i"));
    click(QStringLiteral("btPlus"));
    QCOMPARE(history(), QStringLiteral("6 x 3+4i + "));
    QCOMPARE(entry(), QStringLiteral("18+24i"));
}

void TypedTextTest::typeAtOnce(const char *lineName, const QString &text)
{
    QLineEdit *edit = line(lineName);
    edit->setFocus();
    edit->selectAll();
    edit->insert(text);
}

QString TypedTextTest::announced() const
{
    const auto *announcer = calculator_->findChild<Announcer *>(QStringLiteral("announcer"),
                                                                Qt::FindDirectChildrenOnly);
    return announcer ? announcer->accessibleName() : QString();
}

QTEST_MAIN(TypedTextTest)
#include "typed_text_test.moc"

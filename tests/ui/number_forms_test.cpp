// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Numbers typed in polar, j or Python's notation, through every route that commits them.
// Pasting them is in lines_test.cpp, with the other pasted texts.

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include "ui/calculator/entry_line.h"
#include "window_fixture.h"

class NumberFormsTest final : public WindowFixture {
    Q_OBJECT

private slots:
    void typedThenAKey_data();
    void typedThenAKey();
    void typedThenEnter();
    void undoBringsTheTypedTextBack();
    void ctrlShiftATypesTheAngleSign();
    void aPasteIsOneStepOfTheLinesUndo();
    void aPastedNumberStaysAsItCameUntilAKeyReadsIt();
    void copyAsPastesBack_data();
    void copyAsPastesBack();
    void ctrlShiftCCopiesInTheLastFormat();
    void aPolarCopyBeyondTheRangeIsRefused();
};

void NumberFormsTest::typedThenAKey_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("buttons");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("history");
    const auto row = [](const char *typed, const char *buttons, const char *entry,
                        const char *history) {
        QTest::addRow("%s then %s", typed, buttons)
            << QString::fromUtf8(typed) << QString::fromLatin1(buttons) << QString::fromUtf8(entry)
            << QString::fromUtf8(history);
    };
    row("5\u222030", "btPlus bt0 btResult", "4.330127+2.5i", "");
    // The history line writes the operand as typed.
    row("5\u222030", "btPlus", "4.330127+2.5i", "5\u222030 + ");
    row("(3 + 4j)", "btMult", "3+4i", "3+4j x ");
    row("5<36.86989765", "btResult", "4+3i", "");
    row("1\u222090", "btSquare", "-1", "");
    row("2+3j", "btMS btMR", "2+3i", "");
    row("(3 + 4j)", "btSgn", "-3+4i", "");
    row("6.123233995736766e-17-1j", "btResult", "-i", "");
    // Keys that edit the text as text leave it as it is.
    row("5\u222030", "btC1", "5\u22203", "");
    row("5\u22203", "bt0 btResult", "4.330127+2.5i", "");
}

void NumberFormsTest::typedThenAKey()
{
    QFETCH(QString, typed);
    QFETCH(QString, buttons);
    QFETCH(QString, entry);
    QFETCH(QString, history);
    type("edResult", typed);
    click(buttons);
    QCOMPARE(this->entry(), entry);
    QCOMPARE(this->history(), history);
}

void NumberFormsTest::typedThenEnter()
{
    click(QStringLiteral("bt2 btPlus"));
    type("edResult", QString::fromUtf8("5\u222030\u00b0"));
    QLineEdit *edResult = line("edResult");
    QVERIFY(!static_cast<EntryLine *>(edResult)->showsWarning());
    edResult->setFocus();
    QTest::keyClick(edResult, Qt::Key_Return);
    QCOMPARE(entry(), QStringLiteral("6.330127+2.5i"));
    QCOMPARE(history(), QString());
}

// The conversion is part of the key: undoing it gives back the text as it was typed.
void NumberFormsTest::undoBringsTheTypedTextBack()
{
    type("edResult", QStringLiteral("2<-45"));
    click(QStringLiteral("btSquare"));
    QCOMPARE(entry(), QStringLiteral("-4i"));
    QTest::keyClick(button("btResult"), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(entry(), QStringLiteral("2<-45"));
    QTest::keyClick(button("btResult"), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(entry(), QStringLiteral("-4i"));
}

void NumberFormsTest::ctrlShiftATypesTheAngleSign()
{
    QLineEdit *edResult = line("edResult");
    edResult->setFocus();
    edResult->selectAll();
    QTest::keyClicks(edResult, QStringLiteral("5"));
    QTest::keyClick(edResult, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClicks(edResult, QStringLiteral("90"));
    QCOMPARE(entry(), QString::fromUtf8("5\u222090"));
    click(QStringLiteral("btResult"));
    QCOMPARE(entry(), QStringLiteral("5i"));
}

// The line shows the text as it came; its own Ctrl+Z gives back what it held before.
void NumberFormsTest::aPasteIsOneStepOfTheLinesUndo()
{
    click(QStringLiteral("bt7"));
    QGuiApplication::clipboard()->setText(QString::fromUtf8("5\u222090\u00b0"));
    QLineEdit *edResult = line("edResult");
    edResult->setFocus();
    QTest::keyClick(edResult, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(entry(), QString::fromUtf8("5\u222090\u00b0"));
    QTest::keyClick(edResult, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(entry(), QStringLiteral("7"));
    QTest::keyClick(edResult, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(entry(), QString::fromUtf8("5\u222090\u00b0"));
}

// No intermediate text: the entry shows the paste, then the result; the history line the
// operand as it came.
void NumberFormsTest::aPastedNumberStaysAsItCameUntilAKeyReadsIt()
{
    QGuiApplication::clipboard()->setText(QString::fromUtf8("5\u222030"));
    QTest::keyClick(button("btResult"), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(entry(), QString::fromUtf8("5\u222030"));
    click(QStringLiteral("btPlus"));
    QCOMPARE(entry(), QStringLiteral("4.330127+2.5i"));
    QCOMPARE(history(), QString::fromUtf8("5\u222030 + "));
    click(QStringLiteral("bt1 btResult"));
    QCOMPARE(entry(), QStringLiteral("5.330127+2.5i"));
}

void NumberFormsTest::copyAsPastesBack_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("copied");
    QTest::newRow("as shown") << QStringLiteral("mEditCopyAsShown") << QStringLiteral("-7+24i");
    QTest::newRow("with j") << QStringLiteral("mEditCopyWithJ") << QStringLiteral("-7+24j");
    // The digits that read back closest, not the 25 of the exact modulus.
    QTest::newRow("polar in degrees")
        << QStringLiteral("mEditCopyPolar")
        << QString::fromUtf8("24.999999999999996\u2220106.26020470831196\u00b0");
}

// Each format's text, pasted with Ctrl+V, gives the entry back.
void NumberFormsTest::copyAsPastesBack()
{
    QFETCH(QString, item);
    QFETCH(QString, copied);
    click(QStringLiteral("bt3 btImPlus bt4 btSquare"));
    choose(item.toLatin1().constData());
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    click(QStringLiteral("btCE"));
    QTest::keyClick(button("btResult"), Qt::Key_V, Qt::ControlModifier);
    click(QStringLiteral("btResult"));
    QCOMPARE(entry(), QStringLiteral("-7+24i"));
}

// As shown until a format is chosen, then that format, which Copy as marks; the keys work
// in the entry line too.
void NumberFormsTest::ctrlShiftCCopiesInTheLastFormat()
{
    const auto marked = [this] {
        QStringList names;
        for (const char *name : {"mEditCopyAsShown", "mEditCopyWithJ", "mEditCopyPolar"})
            if (action(name)->isCheckable() && action(name)->isChecked())
                names << QLatin1String(name);
        return names;
    };
    QCOMPARE(marked(), QStringList{"mEditCopyAsShown"});
    click(QStringLiteral("bt2 btImPlus bt1"));
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(button("btResult"), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("2+1i"));
    choose("mEditCopyPolar");
    // Seven decimals would come back as 2+1.00000001i: all the digits are needed.
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QString::fromUtf8("2.23606797749979\u222026.56505117707799\u00b0"));
    choose("mEditCopyWithJ");
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(button("btResult"), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("2+1j"));
    choose("mEditCopyInTheLastFormat");
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("2+1j"));
    QCOMPARE(entry(), QStringLiteral("2+1i"));
    QCOMPARE(marked(), QStringList{"mEditCopyWithJ"});
    line("edResult")->setFocus();
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(line("edResult"), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("2+1j"));
    QCOMPARE(entry(), QStringLiteral("2+1i"));
}

// The clipboard keeps what it held, and the reason shows below the line.
void NumberFormsTest::aPolarCopyBeyondTheRangeIsRefused()
{
    type("edResult", QStringLiteral("1.5e308+1.5e308i"));
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    choose("mEditCopyPolar");
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY(QToolTip::text().startsWith(QStringLiteral("The modulus is beyond the range")));
    QToolTip::hideText();
}

QTEST_MAIN(NumberFormsTest)
#include "number_forms_test.moc"

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The entry and history lines: what they say of their number and of the memory, the marks in
// them, typed and pasted text, and which end of a long number stays in view.

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ui/calculator/entry_line.h"
#include "window_fixture.h"

class LinesTest : public WindowFixture {
    Q_OBJECT

private slots:
    void entryDescribesItsNumber_data();
    void entryDescribesItsNumber();
    void descriptionFollowsTheKeys();
    void typedEntryIsTheOperand();
    void resultShowsItsStart();
    void typedNumberShowsItsEnd();
    void typedTextThatIsNoNumberIsMarked_data();
    void typedTextThatIsNoNumberIsMarked();
    void markGoesWithTheMistake();
    void pastedTextIsCleaned_data();
    void pastedTextIsCleaned();
    void pastedEntryIsTheOperand();
    void memoryMarkShowsTheMemory_data();
    void memoryMarkShowsTheMemory();
    void undoBringsTheMemoryMarkBack();

private:
    bool marked() const { return static_cast<EntryLine *>(line("edResult"))->showsWarning(); }
    QLabel *memoryMark() const
    {
        return line("edCalc")->findChild<QLabel *>(QStringLiteral("memoryMark"));
    }
};

void LinesTest::entryDescribesItsNumber_data()
{
    QTest::addColumn<QString>("description");
    QTest::newRow("3+4i") << QStringLiteral(
        "3+4i\nModulus 5, argument 53.13010235\u00b0 (0.927295218 rad)");
    QTest::newRow("0.1+0.2i") << QStringLiteral(
        "0.1+0.2i\nModulus 0.2236067977, argument 63.43494882\u00b0 (1.107148718 rad)");
    QTest::newRow("1e128") << QStringLiteral("1e128+0i\nModulus 1e128, argument 0\u00b0 (0 rad)");
    QTest::newRow("-1e-300") << QStringLiteral(
        "-1e-300+0i\nModulus 1e-300, argument 180\u00b0 (3.141592654 rad)");
    QTest::newRow("2.5i") << QStringLiteral(
        "0+2.5i\nModulus 2.5, argument 90\u00b0 (1.570796327 rad)");
    QTest::newRow("0.00000001+0.00000002i") << QStringLiteral(
        "0.00000001+0.00000002i\nModulus 2.236067977e-8, argument 63.43494882\u00b0 (1.107148718 "
        "rad)");
    QTest::newRow("0.3333333333333333")
        << QStringLiteral("0.3333333333333333+0i\nModulus 0.3333333333, argument 0\u00b0 (0 rad)");
    QTest::newRow("12345678901234567890") << QStringLiteral(
        "1.2345678901234567e19+0i\nModulus 1.23456789e19, argument 0\u00b0 (0 rad)");
    QTest::newRow("0.000012345678901234567") << QStringLiteral(
        "1.2345678901234568e-5+0i\nModulus 1.23456789e-5, argument 0\u00b0 (0 rad)");
    QTest::newRow("10000000000000000")
        << QStringLiteral("10000000000000000+0i\nModulus 1e16, argument 0\u00b0 (0 rad)");
    QTest::newRow("100000000000000000")
        << QStringLiteral("1e17+0i\nModulus 1e17, argument 0\u00b0 (0 rad)");
    QTest::newRow("3-0i") << QStringLiteral("3-0i\nModulus 3, argument -0\u00b0 (-0 rad)");
    QTest::newRow("-0") << QStringLiteral("-0+0i\nModulus 0, argument 180\u00b0 (3.141592654 rad)");
    const QString noNumber = QStringLiteral("Not a number: a part that is no number counts as "
                                            "0. Write numbers like 3.5-2i, without blanks.");
    QTest::newRow("3+4j") << noNumber + QStringLiteral("\nIt reads as 0.");
    QTest::newRow("1,5") << noNumber + QStringLiteral(" The decimal separator is the point, not "
                                                      "the comma.\nIt reads as 0.");
    QTest::newRow("1e-200i") << noNumber + QStringLiteral("\nIt reads as -200i.");
    QTest::newRow("1e400") << QStringLiteral(
        "Not a number: a part beyond the range of the calculator (about 1.8e308) "
        "counts as 0.\nIt reads as 0.");
}

void LinesTest::entryDescribesItsNumber()
{
    QFETCH(QString, description);
    type("edResult", QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(line("edResult")->toolTip(), description);
    QCOMPARE(line("edResult")->accessibleDescription(), description);
}

void LinesTest::descriptionFollowsTheKeys()
{
    click(QStringLiteral("bt2 btImPlus bt3 btSquare"));
    QCOMPARE(entry(), QStringLiteral("-5+12i"));
    QVERIFY(line("edResult")->toolTip().startsWith(QStringLiteral("-5+12i\nModulus 13,")));
    QCOMPARE(line("edResult")->accessibleDescription(), line("edResult")->toolTip());
}

void LinesTest::typedEntryIsTheOperand()
{
    type("edResult", QStringLiteral("2+3i"));
    click(QStringLiteral("btSquare"));
    QCOMPARE(entry(), QStringLiteral("-5+12i"));
}

void LinesTest::resultShowsItsStart()
{
    click(QStringLiteral("bt1 bt0"));
    for (int i = 0; i < 7; ++i)
        click(QStringLiteral("btSquare"));
    QCOMPARE(entry().size(), 129);
    QCOMPARE(line("edResult")->cursorPosition(), 0);  // the leading digits are in view
}

void LinesTest::typedNumberShowsItsEnd()
{
    for (int i = 0; i < 70; ++i)
        click(QStringLiteral("bt7"));
    QCOMPARE(line("edResult")->cursorPosition(), 70);  // what was just typed is in view
    click(QStringLiteral("btPlus"));
    QCOMPARE(line("edResult")->cursorPosition(), 0);
}

void LinesTest::typedTextThatIsNoNumberIsMarked_data()
{
    QTest::addColumn<QString>("typed");
    for (const char *garbage : {"3 + 4i", "3+4j", "1,5", "(3+4i)", "1e999"})
        QTest::newRow(garbage) << QString::fromLatin1(garbage);
}

void LinesTest::typedTextThatIsNoNumberIsMarked()
{
    QFETCH(QString, typed);
    QVERIFY(!marked());
    type("edResult", typed);
    QVERIFY(marked());
    QVERIFY(line("edResult")->toolTip().startsWith(QStringLiteral("Not a number")));
}

void LinesTest::markGoesWithTheMistake()
{
    type("edResult", QStringLiteral("3+4j"));
    type("edResult", QStringLiteral("3+4i"));  // a number again
    QVERIFY(!marked());
    type("edResult", QStringLiteral("3+4j"));
    type("edResult", QString());  // an empty line is no mistake
    QVERIFY(!marked());
    type("edResult", QStringLiteral("3+4j"));
    click(QStringLiteral("btCE"));  // a key rewrites the line
    QVERIFY(!marked());
    QCOMPARE(entry(), QStringLiteral("0"));
    click(QStringLiteral("bt1 bt0 btSquare"));  // the engine reads typed text as before
    type("edResult", QStringLiteral("3+4j"));
    click(QStringLiteral("btSquare"));
    QCOMPARE(entry(), QStringLiteral("0"));
}

void LinesTest::pastedTextIsCleaned_data()
{
    QTest::addColumn<bool>("byTheLine");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("marked");
    // clang-format off
    const struct {
        const char *name;
        QString clipboard;
        const char *entry;
        bool marked;
    } cases[] = {
        {"blanks, j and parentheses", QStringLiteral(" (3 + 4j)\n"), "3+4i", false},
        {"Unicode minus and tabs", QStringLiteral("\u22122.5\t-\ti"), "-2.5-i", false},
        {"a comma stays", QStringLiteral("1,5"), "1,5", true},
        {"one pair of parentheses goes", QStringLiteral("((2))"), "(2)", true},
    };
    // clang-format on
    for (const auto &c : cases) {
        QTest::addRow("Ctrl+V on a button: %s", c.name)
            << false << c.clipboard << QString::fromLatin1(c.entry) << c.marked;
        QTest::addRow("Ctrl+V in the entry line: %s", c.name)
            << true << c.clipboard << QString::fromLatin1(c.entry) << c.marked;
    }
}

// Ctrl+V on a button replaces the entry; in the line, it inserts into what the user left.
void LinesTest::pastedTextIsCleaned()
{
    QFETCH(bool, byTheLine);
    QFETCH(QString, clipboard);
    QFETCH(QString, entry);
    QFETCH(bool, marked);
    QGuiApplication::clipboard()->setText(clipboard);
    QWidget *target = line("edResult");
    if (byTheLine)
        type("edResult", QString());
    else
        target = button("btResult");
    target->setFocus();
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(this->entry(), entry);
    QCOMPARE(this->marked(), marked);
}

void LinesTest::pastedEntryIsTheOperand()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("1+i"));
    button("btResult")->setFocus();
    QTest::keyClick(button("btResult"), Qt::Key_V, Qt::ControlModifier);
    click(QStringLiteral("btSquare"));
    QCOMPARE(entry(), QStringLiteral("2i"));
}

void LinesTest::memoryMarkShowsTheMemory_data()
{
    QTest::addColumn<QString>("buttons");
    QTest::addColumn<QString>("memory");  // empty: no mark
    QTest::addColumn<QString>("mrTooltip");
    const auto row = [](const char *name, const char *buttons, const char *memory,
                        const char *mrTooltip) {
        QTest::newRow(name) << QString::fromLatin1(buttons) << QString::fromLatin1(memory)
                            << QString::fromLatin1(mrTooltip);
    };
    row("no mark at first", "", "", "Recall the memory (Ctrl+R)");
    row("MS stores 3+4i", "bt3 btImPlus bt4 btMS", "Memory: 3+4i",
        "Recall the memory (Ctrl+R)\nMemory: 3+4i");
    row("M- of the same number leaves 0", "bt3 btImPlus bt4 btMS btCA bt3 btImPlus bt4 btMMinus",
        "", "Recall the memory (Ctrl+R)");
    row("M+ adds to 0", "bt2 btMPlus", "Memory: 2", "Recall the memory (Ctrl+R)\nMemory: 2");
    row("M- subtracts", "bt2 btMPlus btCA bt5 btMMinus", "Memory: -3",
        "Recall the memory (Ctrl+R)\nMemory: -3");
    row("MC clears", "bt2 btMS btMC", "", "Recall the memory (Ctrl+R)");
}

void LinesTest::memoryMarkShowsTheMemory()
{
    QFETCH(QString, buttons);
    QFETCH(QString, memory);
    QFETCH(QString, mrTooltip);
    click(buttons);
    QCOMPARE(memoryMark()->isVisible(), !memory.isEmpty());
    QCOMPARE(memoryMark()->toolTip(), memory);
    QCOMPARE(line("edCalc")->accessibleDescription(), memory);
    QCOMPARE(button("btMR")->toolTip(), mrTooltip);
}

void LinesTest::undoBringsTheMemoryMarkBack()
{
    click(QStringLiteral("bt2 btMS btMC"));
    button("btResult")->setFocus();
    QTest::keyClick(button("btResult"), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(memoryMark()->isVisible());
    QCOMPARE(memoryMark()->toolTip(), QStringLiteral("Memory: 2"));
}

QTEST_MAIN(LinesTest)
#include "lines_test.moc"

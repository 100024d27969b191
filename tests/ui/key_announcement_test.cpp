// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told after each kind of key, from the lines and the memory before
// and after it.

#include <QTest>

#include <optional>

#include "ui/words/key_announcement.h"

// Checks the sentence that KeyAnnouncement() makes from a key and the calculator's state before
// and after it, without opening a window. Each row gives the key, the two states and the expected
// words, and a single comparison runs for every row. The metatype declarations let QTest store the
// optional key and the states in its columns.
Q_DECLARE_METATYPE(std::optional<Key>)
Q_DECLARE_METATYPE(CalculatorView)

class KeyAnnouncementTest : public QObject {
    Q_OBJECT

private slots:
    void saysWhatTheKeyDid_data();
    void saysWhatTheKeyDid();
};

void KeyAnnouncementTest::saysWhatTheKeyDid_data()
{
    QTest::addColumn<std::optional<Key>>("key");
    QTest::addColumn<CalculatorView>("before");
    QTest::addColumn<CalculatorView>("after");
    QTest::addColumn<QString>("said");
    // Empty, it stands for a step without a key of its own: undo and redo both pass it, and only
    // the two states tell them apart.
    const std::optional<Key> undo;
    // The members are the entry line, the chain so far and the memory as real and imaginary part.
    // Rows that leave out the angle unit get degrees, as "180 degrees" below shows.
    const CalculatorView start{"0", "", {0.0, 0.0}};
    const CalculatorView three{"3", "", {0.0, 0.0}};
    const CalculatorView threeAndI{"3+0i", "", {0.0, 0.0}};
    const CalculatorView running{"3+4i", "3+4i + ", {0.0, 0.0}};
    const CalculatorView result{"5+4i", "", {0.0, 0.0}};
    const CalculatorView stored{"5+4i", "", {5.0, 4.0}};
    // The line rounds this memory to 0 although it is not zero, and its imaginary part is a
    // negative zero.
    const CalculatorView tiny{"0", "", {1e-8, -0.0}};
    const CalculatorView error{"Error: Can't divide by 0", "", {0.0, 0.0}};
    const auto row = [](const char *name, std::optional<Key> key, const CalculatorView &before,
                        const CalculatorView &after, const char *said) {
        QTest::newRow(name) << key << before << after << QString::fromUtf8(said);
    };
    // The reader's own echo of the key is enough.
    row("a digit", Key::Digit3, start, three, "");
    row("the point", Key::DS, three, {"3.", "", {}}, "");
    // The echo says "i"; the line says where the number stands.
    row("+i starts the imaginary part", Key::ImPlus, three, threeAndI, "3 plus 0 i");
    row("-i", Key::ImMinus, three, {"3-0i", "", {}}, "3 minus 0 i");
    row("+/-", Key::Sgn, three, {"-3", "", {}}, "minus 3");
    row("backspace", Key::C1, {"3+4i", "", {}}, threeAndI, "3 plus 0 i");
    // The entry reads 3+4i before and after; the chain alone has changed, and that is enough for
    // the result to be said.
    row("an operator says the running result", Key::Plus, {"3+4i", "", {}}, running, "3 plus 4 i");
    row("=", Key::Result, {"2", "3+4i + ", {}}, result, "5 plus 4 i");
    row("a function", Key::Square, {"2+3i", "", {}}, {"-5+12i", "", {}}, "minus 5 plus 12 i");
    row("a square root", Key::Sqrt, {"-4", "", {}}, {"2i", "", {}}, "2 i");
    row("a modulus", Key::Abs, {"3+4i", "", {}}, {"5", "", {}}, "5");
    row("an argument, with its unit", Key::Arg, {"-1", "", {}}, {"180", "", {}}, "180 degrees");
    // The line has seven decimals but six are said, rounded: 3.1415927 becomes 3.141593.
    row("an argument in radians", Key::Arg, {"-1", "", {}, AngleUnit::Radians},
        {"3.1415927", "", {}, AngleUnit::Radians}, "3 point 1 4 1 5 9 3 radians");
    // Decimals are said digit by digit, and the suffix k as a word.
    row("a result in Engineering", Key::Inverse, {"62.83185\u00b5", "", {}}, {"15.9155k", "", {}},
        "15 point 9 1 5 5 kilo");
    row("a result in Polar", Key::Result, {"4i", "3 + ", {}}, {"5\u222053.1301\u00b0", "", {}},
        "5 at an angle of 53 point 1 3 0 1 degrees");
    // Before and after are equal, so not even the unit is said.
    row("an argument that changes nothing", Key::Arg, start, start, "");
    row("MR", Key::MR, {"0", "", {5.0, 4.0}}, {"5+4i", "", {5.0, 4.0}}, "5 plus 4 i");
    row("CA", Key::CA, running, start, "0");
    row("division by 0", Key::Result, {"0", "5 : ", {}}, error, "Error, can't divide by 0");
    row("a key after the error", Key::Square, error, start, "0");
    // The memory keys say the memory, not the entry.
    row("MS", Key::MS, result, stored, "memory 5 plus 4 i");
    // The memory after the key decides the words: 5+4i less 5+4i leaves 0, said as cleared, just
    // as for MC.
    row("M- leaving 0", Key::MMinus, stored, result, "memory cleared");
    row("MC", Key::MC, stored, result, "memory cleared");
    // The words come from the stored value, not from the line's 0, and keep the sign of the
    // negative zero: "minus 0 i".
    row("a memory too small for the line", Key::MPlus, {"0", "", {}}, tiny,
        "memory 1 times 10 to the minus 8 minus 0 i");
    // Undo and redo say the entry they restore, and the memory where it changed.
    row("undo", undo, result, running, "3 plus 4 i");
    // The entry is 5+4i on both sides and is said all the same, unlike after MS itself; the memory
    // follows after a comma.
    row("undo of MS", undo, stored, result, "5 plus 4 i, memory cleared");
    row("redo of MS", undo, result, stored, "5 plus 4 i, memory 5 plus 4 i");
    // Nothing new, nothing said.
    row("= that changes nothing", Key::Result, result, result, "");
    row("MS of the same number", Key::MS, stored, stored, "");
    row("M+ of 0", Key::MPlus, start, start, "");
    // With no key and two equal states there is silence, so undo says its entry only when
    // something has changed.
    row("nothing to undo", undo, start, start, "");
}

void KeyAnnouncementTest::saysWhatTheKeyDid()
{
    QFETCH(std::optional<Key>, key);
    QFETCH(CalculatorView, before);
    QFETCH(CalculatorView, after);
    QFETCH(QString, said);
    QCOMPARE(KeyAnnouncement(key, before, after), said);
}

// The function under test needs no application object, so this main creates none.
QTEST_APPLESS_MAIN(KeyAnnouncementTest)
#include "key_announcement_test.moc"

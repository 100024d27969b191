// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/words/key_announcement.h"

#include <charconv>
#include <cmath>

#include "engine/number_text.h"
#include "ui/words/spoken_number.h"

namespace {

// What a key pressed on the keypad is announced with.
enum class Announced {
    Nothing,  // a screen reader's echo of the key says it all
    Entry,    // the entry line
    Memory,   // the memory
};

Announced announcedFor(KeyKind kind)
{
    switch (kind) {
    case KeyKind::Digit:
    case KeyKind::Point: return Announced::Nothing;
    case KeyKind::Memory: return Announced::Memory;
    case KeyKind::Entry:
    case KeyKind::Clear:
    case KeyKind::Operator:
    case KeyKind::Result:
    case KeyKind::Function:
    case KeyKind::Recall: return Announced::Entry;
    }
    return Announced::Entry;
}

// The shortest digits that read back as exactly x: "1e-08", "3".
std::string shortest(double x)
{
    char text[32];
    return {text, std::to_chars(text, text + sizeof text, x).ptr};
}

// A memory too small for the line's seven decimals is said with its own digits, not as 0.
QString memoryWords(Complex memory)
{
    if (isExactZero(memory))
        return QStringLiteral("memory cleared");
    const std::string text = ComplexToText(memory);
    if (text != "0")
        return QStringLiteral("memory ") + SpokenForm(text);
    // Each part on its own: before an "i", the sign of an exponent would start the imaginary
    // part.
    return QStringLiteral("memory ") + SpokenForm(shortest(memory.re)) +
           (std::signbit(memory.im) ? QStringLiteral(" minus ") : QStringLiteral(" plus ")) +
           SpokenForm(shortest(std::fabs(memory.im))) + QStringLiteral(" i");
}

}  // namespace

QString KeyAnnouncement(std::optional<Key> key, const CalculatorView &before,
                        const CalculatorView &after)
{
    // Undo and redo are said as a key that changes the entry is.
    const Announced announced = key ? announcedFor(KindOf(*key)) : Announced::Entry;
    if (before == after || announced == Announced::Nothing)
        return {};
    if (announced == Announced::Memory)
        return before.memory == after.memory ? QString() : memoryWords(after.memory);
    QString words = SpokenForm(after.entry);
    if (key == Key::Arg)  // the angle's unit, which the line leaves out
        words += after.angles == AngleUnit::Degrees ? QStringLiteral(" degrees")
                                                    : QStringLiteral(" radians");
    if (!key && before.memory != after.memory)
        words += QStringLiteral(", ") + memoryWords(after.memory);
    return words;
}

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/calculator/key_announcement.h"

#include <charconv>
#include <cmath>

#include "engine/number_text.h"
#include "ui/calculator/spoken_number.h"

namespace {

bool changesTheMemoryOnly(Key key)
{
    return key == Key::MS || key == Key::MPlus || key == Key::MMinus || key == Key::MC;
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
    std::string text = ComplexToText(memory);
    if (text == "0")
        text = shortest(memory.re) + (std::signbit(memory.im) ? "-" : "+") +
               shortest(std::fabs(memory.im)) + "i";
    return QStringLiteral("memory ") + SpokenForm(text);
}

}  // namespace

QString KeyAnnouncement(std::optional<Key> key, const CalculatorView &before,
                        const CalculatorView &after)
{
    if (before == after || (key && (IsDigit(*key) || *key == Key::DS)))
        return {};
    if (key && changesTheMemoryOnly(*key))
        return before.memory == after.memory ? QString() : memoryWords(after.memory);
    QString words = SpokenForm(after.entry);
    if (!key && before.memory != after.memory)
        words += QStringLiteral(", ") + memoryWords(after.memory);
    return words;
}

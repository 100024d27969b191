// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keys that build a number on the entry line: digits, point, sign, +i and -i, ∠,
// backspace and clear entry. An entry being typed is real part, then optionally "+" or "-",
// the imaginary digits and a final "i"; or real part, "∠" and the angle's digits.

#include <optional>
#include <string>
#include <string_view>

#include "engine/calculator_display.h"
#include "engine/calculator_engine.h"
#include "engine/common_notation.h"
#include "engine/number_text.h"
#include "engine/utf8.h"

namespace {

constexpr std::string_view kAngleSign = "\u2220";

// Where the angle of an entry being typed starts, after its "∠".
std::size_t angleStart(std::string_view entry)
{
    const std::size_t sign = entry.find(kAngleSign);
    return sign == std::string_view::npos ? entry.size() : sign + kAngleSign.size();
}

// The digits of the imaginary part of an entry ending in "i", after its sign, as
// TextToComplex reads them: empty for "3+i", "-i" and a text without an imaginary part.
std::string_view imaginaryDigits(std::string_view entry)
{
    for (const NumberPart &part : ReadNumberText(entry))
        if (part.imaginary)
            return part.text.substr(part.sign == '\0' ? 0 : 1);
    return {};
}

// Whether the part reads as zero. A part as the keys type it, digits with at most one point
// after an optional "-", does when none of its digits is 1 to 9; any other text is converted,
// from a common notation too.
bool readsAsZero(std::string_view part)
{
    const std::string_view digits = part.substr(part.starts_with('-') ? 1 : 0);
    int points = 0;
    bool others = false;
    bool zero = true;
    for (const char c : digits) {
        points += c == '.';
        zero = zero && (c == '0' || c == '.');
        others = others || ((c < '0' || c > '9') && c != '.');
    }
    const bool typed = !others && points <= 1 && part.size() <= 255;
    if (typed)
        return zero;
    // "5∠3" is no placeholder: a digit goes after it.
    if (const std::optional<std::string> common = FromCommonNotation(part).text)
        return isExactZero(TextToComplex(*common));
    return TextToReal(part) == 0.0;
}

// Removes the last character, however many bytes of UTF-8 it takes.
void removeLast(std::string &s) { s.erase(s.size() - LastCharacterSize(s)); }

}  // namespace

// While the divide-by-zero message shows, an entry key first clears everything. Returns
// whether it did: the point, sign, backspace and CE keys then do nothing more.
bool CalculatorEngine::RecoverFromError()
{
    if (!state_.ErrorShown)
        return false;
    CA();
    state_.ErrorShown = false;
    return true;
}

void CalculatorEngine::StartNewEntry()
{
    if (state_.LastKey.empty())
        return;
    state_.LastKey.clear();
    display_.SetEntry("0");
    ResetEntryState();
}

void CalculatorEngine::Digit(char digit)
{
    RecoverFromError();
    StartNewEntry();
    const std::string s = display_.GetEntry();
    const bool imaginary = state_.EntryPart == Part::Im;
    const bool angle = state_.EntryPart == Part::Angle;
    // The digit goes before the final "i" of an imaginary part. What it replaces is always
    // whole characters, so a typed text never loses half of one.
    std::size_t replaced = imaginary ? LastCharacterSize(s) : 0;
    const std::string_view kept = std::string_view(s).substr(0, s.size() - replaced);
    const std::string_view part = imaginary ? imaginaryDigits(s)
                                  : angle   ? kept.substr(angleStart(kept))
                                            : kept;
    const bool hasDigits = imaginary ? !part.empty() : !(part.empty() || part == "-");
    const bool pointSet = imaginary ? state_.ImPointSet
                          : angle   ? state_.AnglePointSet
                                    : state_.RePointSet;
    // A part that reads as zero without a point ends in a placeholder 0 the digit replaces.
    if (hasDigits && readsAsZero(part) && !pointSet)
        replaced += LastCharacterSize(kept);
    const char typed[] = {digit, 'i'};
    display_.ReplaceEntryEnd(replaced, std::string_view(typed, imaginary ? 2 : 1));
}

void CalculatorEngine::DS()
{
    if (RecoverFromError())
        return;
    StartNewEntry();
    std::string s = display_.GetEntry();
    if (state_.EntryPart == Part::Re && !state_.RePointSet) {
        s += '.';
        state_.RePointSet = true;
    } else if (state_.EntryPart == Part::Im && !state_.ImPointSet) {
        removeLast(s);
        s += ".i";
        state_.ImPointSet = true;
    } else if (state_.EntryPart == Part::Angle && !state_.AnglePointSet) {
        s += s.ends_with(kAngleSign) ? "0." : ".";  // "5∠0.", as the real part starts "0."
        state_.AnglePointSet = true;
    }
    display_.SetEntry(s);
}

// Changes the sign of the real part, or of the angle while it is typed; the conjugate key
// changes the imaginary one.
void CalculatorEngine::Sgn()
{
    if (RecoverFromError())
        return;
    std::string s = display_.GetEntry();
    if (state_.EntryPart == Part::Angle) {
        const std::size_t start = angleStart(s);
        if (s.compare(start, 1, "-") == 0)
            s.erase(start, 1);
        else
            s.insert(start, 1, '-');
    } else if (state_.EntryPart == Part::Re && !s.empty()) {
        if (s.front() == '-')
            s.erase(0, 1);
        else
            s.insert(0, 1, '-');
    }
    display_.SetEntry(s);
}

void CalculatorEngine::ImPlus() { ImaginaryKey('+'); }
void CalculatorEngine::ImMinus() { ImaginaryKey('-'); }

void CalculatorEngine::ImaginaryKey(char sign)
{
    RecoverFromError();
    StartNewEntry();
    std::string s = display_.GetEntry();
    const bool endsInSign = !s.empty() && (s.back() == '+' || s.back() == '-');
    if (state_.EntryPart != Part::Re || endsInSign)
        return;
    const std::string zeroImaginary = sign == '+' ? "0i" : "-0i";
    if (s == "0")
        s = zeroImaginary;
    if (s != zeroImaginary)
        s += std::string{sign, '0', 'i'};
    state_.EntryPart = Part::Im;
    display_.SetEntry(s);
}

// Starts the angle of the number being typed, as +i starts its imaginary part: "5∠".
void CalculatorEngine::Angle()
{
    RecoverFromError();
    StartNewEntry();
    const std::string s = display_.GetEntry();
    const bool endsInSign = !s.empty() && (s.back() == '+' || s.back() == '-');
    if (state_.EntryPart != Part::Re || endsInSign || s.find(kAngleSign) != std::string::npos ||
        s.find('<') != std::string::npos)
        return;
    state_.EntryPart = Part::Angle;
    state_.AnglePointSet = false;
    display_.ReplaceEntryEnd(0, kAngleSign);
}

void CalculatorEngine::C1()
{
    if (RecoverFromError())
        return;
    std::string s = display_.GetEntry();
    const bool imaginary = state_.EntryPart == Part::Im;
    const bool angle = state_.EntryPart == Part::Angle;
    if (imaginary)
        removeLast(s);
    const char removed = s.empty() ? '\0' : s.back();
    if (removed == '.')
        (imaginary ? state_.ImPointSet : angle ? state_.AnglePointSet : state_.RePointSet) = false;
    else if (imaginary && (removed == '+' || removed == '-'))
        state_.EntryPart = Part::Re;
    else if (angle && s.ends_with(kAngleSign))
        state_.EntryPart = Part::Re;
    // A character of typed text goes as a whole, however many bytes it takes.
    const std::size_t lastSize = LastCharacterSize(s);
    if (lastSize != 0 && s.size() == lastSize)
        s = "0";
    else
        s.erase(s.size() - lastSize);
    if (state_.EntryPart == Part::Im)
        s += 'i';
    display_.SetEntry(s);
}

void CalculatorEngine::CE()
{
    if (RecoverFromError())
        return;
    display_.SetEntry("0");
    ResetEntryState();
}

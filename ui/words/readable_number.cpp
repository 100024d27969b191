// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/words/readable_number.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <QStringList>

#include "engine/number_text.h"

namespace {

constexpr std::size_t kLongNumber = 20;
const QString kEllipsis = QStringLiteral("\u2026");

// One part of a number: its sign ("" or "-"; "+" or "-" before an imaginary part), its
// significant digits, the power of ten of the first, and whether it is written with them.
struct Part {
    std::string sign;
    std::string fixed;   // as the line writes it, without sign and "i": "2.5", "1e300", ""
    std::string digits;  // "25"; empty for a zero or an imaginary part without digits
    int exponent = 0;    // 0 for 2.5
    bool imaginary = false;

    std::string exponentForm(std::size_t digitsKept) const
    {
        std::string text = digits.substr(0, 1);
        const std::size_t kept = std::min(digitsKept, digits.size());
        if (kept > 1)
            text += '.' + digits.substr(1, kept - 1);
        if (kept < digits.size())
            text += "\u2026";
        return text + 'e' + std::to_string(exponent);
    }
    // Exponent form only where it is shorter, with every digit.
    bool exponentIsShorter() const
    {
        return !digits.empty() && exponentForm(digits.size()).size() < fixed.size();
    }
};

// A part as the calculator reads it, with its significant digits and the power of ten of
// the first: "1234.5" has "12345" and 3, "0.00012" "12" and -4, "1.5e300" "15" and 300.
Part partOf(const NumberPart &number)
{
    Part part;
    part.fixed = number.magnitude;
    part.imaginary = number.imaginary;
    if (number.sign != '\0')
        part.sign = number.sign;
    std::string all = std::string(number.integerDigits) + std::string(number.fractionDigits);
    const std::size_t first = all.find_first_not_of('0');
    if (first == std::string::npos)
        return part;  // a zero: no digits to shorten
    part.exponent = number.exponent + static_cast<int>(number.integerDigits.size()) - 1 -
                    static_cast<int>(first);
    all.erase(0, first);
    while (all.size() > 1 && all.back() == '0')
        all.pop_back();
    part.digits = all;
    return part;
}

// The real and imaginary parts of a line's text as the calculator reads them ("3-4i", "-i",
// "2.5", "1e300+2i"), if it reads every part as a number and writes it as the line does:
// without blanks, and with a sign before an imaginary part that follows a real one.
std::optional<std::vector<Part>> readParts(std::string_view text)
{
    const NumberParts numbers = ReadNumberText(text);
    if (!numbers.AllNumbers())
        return std::nullopt;
    std::vector<Part> parts;
    for (const NumberPart &number : numbers) {
        if (number.text.find(' ') != std::string_view::npos ||
            number.magnitude.find_first_of("+-") == 0)
            return std::nullopt;
        parts.push_back(partOf(number));
    }
    return parts;
}

// How a part is shown: with all its digits as the line writes it, or in exponent form with
// its first `digits` digits.
struct Shown {
    bool exponent = false;
    std::size_t digits = 0;
};

std::vector<Shown> fullForms(const std::vector<Part> &parts)
{
    std::vector<Shown> shown;
    for (const Part &part : parts)
        shown.push_back({part.exponentIsShorter(), part.digits.size()});
    return shown;
}

std::string joined(const std::vector<Part> &parts, const std::vector<Shown> &shown)
{
    std::string text;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        if (k > 0)
            text += ' ' + parts[k].sign + ' ';
        else if (parts[k].sign == "-")
            text += '-';
        text += shown[k].exponent ? parts[k].exponentForm(shown[k].digits) : parts[k].fixed;
        if (parts[k].imaginary)
            text += 'i';
    }
    return text;
}

qsizetype length(const std::string &utf8) { return QString::fromStdString(utf8).size(); }

QString toQString(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The text's end, after an ellipsis: for a text that no shortening of its numbers makes fit.
QString keepTheEnd(const QString &text, qsizetype characters)
{
    return kEllipsis + text.right(std::max<qsizetype>(characters - 1, 1));
}

QString cut(std::string_view text, qsizetype characters)
{
    return toQString(text).left(std::max<qsizetype>(characters - 1, 1)) + kEllipsis;
}

QString withoutBlanks(QString text)
{
    text.remove(QLatin1Char(' '));
    return text;
}

// A run of digits in a text being typed, and how many of them stay in view: all, or a few
// at each end with an ellipsis between.
struct DigitRun {
    qsizetype start = 0;
    qsizetype length = 0;
    qsizetype kept = 0;

    qsizetype shown() const { return kept == length ? length : kept + 1; }
    // At least one digit stays on each side of the ellipsis.
    bool canShrink() const { return kept == length ? length >= 4 : kept > 2; }
    void shrink() { kept = kept == length ? length - 2 : kept - 1; }
};

std::vector<DigitRun> digitRuns(const QString &text)
{
    std::vector<DigitRun> runs;
    qsizetype i = 0;
    while (i < text.size()) {
        if (!text[i].isDigit()) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && text[end].isDigit())
            ++end;
        runs.push_back({i, end - i, end - i});
        i = end;
    }
    return runs;
}

// A number of a chain in at most `characters` characters, or as short as it gets. Unlike
// ReadableForm, a chain writes no blanks around a complex number's imaginary sign.
QString chainForm(std::string_view number, qsizetype characters)
{
    // A complex operand of a tape line stands in parentheses.
    if (number.size() > 2 && number.front() == '(' && number.back() == ')')
        return QLatin1Char('(') + chainForm(number.substr(1, number.size() - 2), characters - 2) +
               QLatin1Char(')');
    for (qsizetype blanks = 2; blanks >= 0; --blanks) {
        QString form = withoutBlanks(ReadableForm(number, characters + blanks));
        if (form.size() <= characters)
            return form;
    }
    return withoutBlanks(ReadableForm(number, 1));
}

// A word of a chain as the line shows it: a number longer than kLongNumber characters in
// exponent form with all its digits, any other word as it is.
QString readableWord(std::string_view word)
{
    if (word.size() > 2 && word.front() == '(' && word.back() == ')')
        return QLatin1Char('(') + readableWord(word.substr(1, word.size() - 2)) + QLatin1Char(')');
    const std::optional<std::vector<Part>> parts =
        word.size() > kLongNumber ? readParts(word) : std::nullopt;
    return parts ? withoutBlanks(QString::fromStdString(joined(*parts, fullForms(*parts))))
                 : toQString(word);
}

bool isOperatorWord(std::string_view word)
{
    return word == "+" || word == "-" || word == "x" || word == ":";
}

}  // namespace

QString ReadableForm(std::string_view text, qsizetype characters)
{
    if (static_cast<qsizetype>(text.size()) <= characters)
        return toQString(text);
    const std::optional<std::vector<Part>> parts = readParts(text);
    if (!parts)
        return cut(text, characters);
    std::vector<Shown> shown = fullForms(*parts);
    // Digits come off the part that shows the most, down to one digit each: down to the
    // next part's digits at once, one at a time near the end, where a digit can take the
    // point with it or bring the ellipsis.
    for (;;) {
        const qsizetype excess = length(joined(*parts, shown)) - characters;
        std::size_t most = 0;
        for (std::size_t k = 1; k < shown.size(); ++k)
            if (shown[k].digits > shown[most].digits)
                most = k;
        if (excess <= 0 || shown[most].digits <= 1)
            break;
        if (!shown[most].exponent) {
            shown[most].exponent = true;
            continue;
        }
        std::size_t next = 1;
        for (std::size_t k = 0; k < shown.size(); ++k)
            if (k != most)
                next = std::max(next, shown[k].digits);
        const std::size_t gap = shown[most].digits > next ? shown[most].digits - next : 0;
        const auto safe = static_cast<std::size_t>(std::max<qsizetype>(excess - 2, 1));
        shown[most].digits -=
            std::clamp<std::size_t>(std::min(gap, safe), 1, shown[most].digits - 1);
    }
    return QString::fromStdString(joined(*parts, shown));
}

QString ReadableEnds(std::string_view text, qsizetype characters)
{
    const QString whole = toQString(text);
    if (whole.size() <= characters)
        return whole;
    std::vector<DigitRun> runs = digitRuns(whole);
    qsizetype total = whole.size();
    while (total > characters) {
        const auto longest = std::ranges::max_element(
            runs, {}, [](const DigitRun &run) { return run.canShrink() ? run.shown() : 0; });
        if (longest == runs.end() || !longest->canShrink())
            break;
        const qsizetype before = longest->shown();
        longest->shrink();
        total -= before - longest->shown();
    }
    QString shown;
    qsizetype at = 0;
    for (const DigitRun &run : runs) {
        shown += whole.mid(at, run.start - at);
        if (run.kept == run.length) {
            shown += whole.mid(run.start, run.length);
        } else {
            const qsizetype head = run.kept / 2;
            const qsizetype tail = run.kept - head;
            shown += whole.mid(run.start, head) + kEllipsis +
                     whole.mid(run.start + run.length - tail, tail);
        }
        at = run.start + run.length;
    }
    shown += whole.mid(at);
    return shown.size() <= characters ? shown : keepTheEnd(shown, characters);
}

QString ReadableChain(std::string_view chain)
{
    QString readable;
    std::size_t start = 0;
    while (start < chain.size()) {
        std::size_t end = chain.find(' ', start);
        if (end == std::string_view::npos)
            end = chain.size();
        readable += readableWord(chain.substr(start, end - start));
        if (end < chain.size())
            readable += QLatin1Char(' ');
        start = end + 1;
    }
    return readable;
}

// The words are read from the end, and only as far as the line has room: a key costs the
// same however long the chain before it.
QString ShortenedChain(std::string_view chain, qsizetype characters)
{
    if (static_cast<qsizetype>(chain.size()) <= characters) {
        QString readable = ReadableChain(chain);
        if (readable.size() <= characters)
            return readable;
    }
    const QString dropped = kEllipsis + QLatin1Char(' ');
    QStringList newestFirst;
    qsizetype total = 0;  // the words kept, with the blanks between them
    bool operandKept = false;
    std::size_t end = chain.size();
    for (;;) {
        const std::size_t blank = end == 0 ? std::string_view::npos : chain.rfind(' ', end - 1);
        const std::size_t start = blank == std::string_view::npos ? 0 : blank + 1;
        const std::string_view word = chain.substr(start, end - start);
        const QString shown = readableWord(word);
        const qsizetype joining = newestFirst.isEmpty() ? 0 : 1;
        const bool older = start > 0;
        // With older words left out, the mark needs room too.
        const qsizetype room = characters - total - joining - (older ? dropped.size() : 0);
        if (shown.size() <= room) {
            newestFirst.append(shown);
            total += joining + shown.size();
            operandKept = operandKept || (!word.empty() && !isOperatorWord(word));
            if (!older)
                break;
            end = blank;
            continue;
        }
        if (!operandKept && !word.empty() && !isOperatorWord(word)) {
            // The newest operand alone is too long: it shortens, as the entry line's numbers do.
            const QString shorter = room > 0 ? chainForm(word, room) : QString();
            if (room > 0 && shorter.size() <= room) {
                newestFirst.append(shorter);
                total += joining + shorter.size();
                if (!older)
                    break;
            }
        }
        // Older words are left out; as many of the newest as leave room for the mark.
        while (!newestFirst.isEmpty() && total + dropped.size() > characters) {
            total -= newestFirst.last().size() + (newestFirst.size() > 1 ? 1 : 0);
            newestFirst.removeLast();
        }
        std::reverse(newestFirst.begin(), newestFirst.end());
        const QString shownChain = dropped + newestFirst.join(QLatin1Char(' '));
        return shownChain.size() <= characters ? shownChain : keepTheEnd(shownChain, characters);
    }
    std::reverse(newestFirst.begin(), newestFirst.end());
    return newestFirst.join(QLatin1Char(' '));
}

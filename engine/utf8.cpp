// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/utf8.h"

namespace {

// The top two bits are 10, which means 0x80 to 0xbf.
bool isContinuation(unsigned char byte) { return (byte & 0xc0) == 0x80; }

// The length of the sequence a lead byte starts, given its second byte, or 0 when the two
// cannot start a well-formed sequence (overlong forms, surrogates, beyond U+10FFFF).
std::size_t sequenceLength(unsigned char lead, unsigned char second)
{
    // 0xc0 and 0xc1 are left out, as they could only start overlong forms of ASCII. The second
    // byte is not checked to be a continuation here; both callers do that.
    if (lead >= 0xc2 && lead <= 0xdf)
        return 2;
    if (lead == 0xe0)
        return second >= 0xa0 ? 3 : 0;
    // After 0xed, a second byte from 0xa0 on would encode a surrogate, U+D800 to U+DFFF.
    if (lead == 0xed)
        return second <= 0x9f ? 3 : 0;
    if (lead >= 0xe1 && lead <= 0xef)
        return 3;
    if (lead == 0xf0)
        return second >= 0x90 ? 4 : 0;
    if (lead == 0xf4)
        return second <= 0x8f ? 4 : 0;
    if (lead >= 0xf1 && lead <= 0xf3)
        return 4;
    return 0;
}

}  // namespace

std::size_t LastCharacterSize(std::string_view text)
{
    if (text.empty())
        return 0;
    std::size_t continuations = 0;
    // A sequence has at most three continuation bytes, so the search back for its lead byte stops
    // there.
    while (continuations < 3 && continuations < text.size() &&
           isContinuation(static_cast<unsigned char>(text[text.size() - 1 - continuations])))
        ++continuations;
    // Either the last byte is no continuation, or no byte is left before them to be the lead.
    if (continuations == 0 || continuations == text.size())
        return 1;
    const std::size_t start = text.size() - 1 - continuations;
    const std::size_t length = sequenceLength(static_cast<unsigned char>(text[start]),
                                              static_cast<unsigned char>(text[start + 1]));
    // The lead must promise exactly the bytes found: in "\xc3\xa9\xa9" two continuations follow a
    // lead for one, so the last byte counts alone.
    return length == continuations + 1 ? length : 1;
}

std::size_t LastCharactersSize(std::string_view text, std::size_t count)
{
    std::size_t size = 0;
    // Each round takes at least one byte and no more than are left, so size cannot pass the text's
    // end.
    for (; count > 0 && size < text.size(); --count)
        size += LastCharacterSize(text.substr(0, text.size() - size));
    return size;
}

bool IsValidUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if (i + 1 >= text.size())
            return false;
        const std::size_t length = sequenceLength(lead, static_cast<unsigned char>(text[i + 1]));
        // A sequence cut off by the end of the text is refused before its bytes are read.
        if (length == 0 || i + length > text.size())
            return false;
        // Starts at the second byte, because sequenceLength limits it for some leads only, and
        // then on one side.
        for (std::size_t k = 1; k < length; ++k)
            if (!isContinuation(static_cast<unsigned char>(text[i + k])))
                return false;
        i += length;
    }
    return true;
}

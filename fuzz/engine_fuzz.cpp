// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any sequence of keys, undos, redos and typed texts through the calculator: every key
// completes or throws the floating-point error, a display that counts its typing shows the
// same lines after every step as one the calculator compares, the lines stay valid UTF-8
// while every text typed was, and afterwards the calculator still calculates.
//
// Input: one byte per step. Below kKeyCount it presses the key of that place in kKeys; the
// next two values undo and redo; the two after them type into the entry or the history line
// the text of the following bytes, as many as the byte after the command says (at most 63).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/calculator.h"
#include "engine/floating_point_error.h"
#include "engine/keys.h"
#include "engine/memory_display.h"
#include "engine/no_number.h"
#include "engine/utf8.h"

namespace {

void require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "%s\n", what);
        std::abort();
    }
}

enum Command : std::size_t { kUndo = kKeyCount, kRedo, kTypeEntry, kTypeHistory, kCommands };

template <typename Press>
void guarded(Press press)
{
    try {
        press();
    } catch (const FloatingPointError &) {
    } catch (const EntryIsNoNumber &) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    MemoryDisplay display(MemoryDisplay::Typing::Compared);
    Calculator calculator(display);
    calculator.Init();
    MemoryDisplay counted;
    Calculator countedCalculator(counted);
    countedCalculator.Init();
    const auto press = [&calculator](Key key) { guarded([&] { calculator.Press(key); }); };
    bool typedValidUtf8 = true;
    for (std::size_t i = 0; i < size;) {
        const std::size_t command = data[i++] % kCommands;
        if (command < kKeyCount) {
            press(kKeys[command].key);
            guarded([&] { countedCalculator.Press(kKeys[command].key); });
        } else if (command == kUndo || command == kRedo) {
            guarded([&] { command == kUndo ? calculator.Undo() : calculator.Redo(); });
            guarded(
                [&] { command == kUndo ? countedCalculator.Undo() : countedCalculator.Redo(); });
        } else {
            const std::size_t length = i < size ? data[i++] % 64 : 0;
            const std::size_t available = length < size - i ? length : size - i;
            const std::string text(reinterpret_cast<const char *>(data + i), available);
            i += available;
            typedValidUtf8 = typedValidUtf8 && IsValidUtf8(text);
            command == kTypeEntry ? display.TypeEntry(text) : display.TypeHistory(text);
            command == kTypeEntry ? counted.TypeEntry(text) : counted.TypeHistory(text);
        }
        require(counted.Entry() == display.Entry() && counted.History() == display.History(),
                "a display that counts its typing shows other lines");
        require(!typedValidUtf8 || (IsValidUtf8(display.Entry()) && IsValidUtf8(display.History())),
                "valid UTF-8 typed, invalid UTF-8 shown");
    }

    press(Key::CA);
    require(display.Entry() == "0" && display.History().empty(), "CA does not clear the lines");
    for (const Key key : {Key::Digit2, Key::Plus, Key::Digit3, Key::Result})
        press(key);
    require(display.Entry() == "5", "2 + 3 = does not give 5");
    return 0;
}

// Any sequence of keys and typed texts through the engine: every key completes or throws
// the floating-point error, and afterwards the calculator still calculates.
//
// Input: one byte per step. Below kKeyCount it presses that key; the next two values type
// into the entry or the history line the text of the following bytes, as many as the byte
// after the command says (at most 63).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/calculator_engine.h"
#include "engine/floating_point_error.h"
#include "engine/text_display.h"
#include "tools/key_names.h"

namespace {

constexpr const char *kKeys[] = {
    "0",    "1",       "2",         "5",    "9",     "DS",     "Sgn", "ImPlus", "ImMinus",
    "C1",   "CE",      "CA",        "Plus", "Minus", "Mult",   "Div", "Result", "Square",
    "Cube", "Inverse", "Conjugate", "MS",   "MPlus", "MMinus", "MR",  "MC"};
constexpr std::size_t kKeyCount = sizeof kKeys / sizeof kKeys[0];

void require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "%s\n", what);
        std::abort();
    }
}

void press(CalculatorEngine &engine, const char *key)
{
    try {
        require(PressKey(engine, key), "unknown key");
    } catch (const FloatingPointError &) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    TextDisplay display;
    CalculatorEngine engine(display);
    engine.Init();
    for (std::size_t i = 0; i < size;) {
        const std::uint8_t command = data[i++] % (kKeyCount + 2);
        if (command < kKeyCount) {
            press(engine, kKeys[command]);
            continue;
        }
        const std::size_t length = i < size ? data[i++] % 64 : 0;
        const std::size_t available = length < size - i ? length : size - i;
        std::string &line = command == kKeyCount ? display.entry : display.history;
        line.assign(reinterpret_cast<const char *>(data + i), available);
        i += available;
    }

    press(engine, "CA");
    require(display.entry == "0" && display.history.empty(), "CA does not clear the lines");
    for (const char *key : {"2", "Plus", "3", "Result"})
        press(engine, key);
    require(display.entry == "5", "2 + 3 = does not give 5");
    return 0;
}

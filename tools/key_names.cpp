/*
 * Turns a typed name into one call on the engine: a single digit goes to Digit as a character, and
 * other names are looked up in a constant table of pointers to member functions without arguments.
 */
#include "tools/key_names.h"

#include "engine/calculator_engine.h"

namespace {

struct NamedKey {
    std::string_view operation;
    std::string_view caption;
    std::string_view asciiCaption;
    void (CalculatorEngine::*press)();
};

// Searched from the top, and the first match wins: a name repeated in a later row would never be
// reached.
constexpr NamedKey kKeys[] = {
    {"DS", ".", {}, &CalculatorEngine::DS},
    {"Sgn", "+/-", {}, &CalculatorEngine::Sgn},
    {"ImPlus", "+i", {}, &CalculatorEngine::ImPlus},
    {"ImMinus", "-i", {}, &CalculatorEngine::ImMinus},
    {"C1", "<-", {}, &CalculatorEngine::C1},
    {"CE", "CE", {}, &CalculatorEngine::CE},
    {"CA", "CA", {}, &CalculatorEngine::CA},
    {"Plus", "+", {}, &CalculatorEngine::Plus},
    {"Minus", "-", {}, &CalculatorEngine::Minus},
    {"Mult", "x", {}, &CalculatorEngine::Mult},
    {"Div", ":", {}, &CalculatorEngine::Div},
    {"Result", "=", {}, &CalculatorEngine::Result},
    {"Square", "a\u00b2", "a2", &CalculatorEngine::Square},
    {"Cube", "a\u00b3", "a3", &CalculatorEngine::Cube},
    {"Inverse", "1/a", {}, &CalculatorEngine::Inverse},
    {"Conjugate", "\u0101", "conj", &CalculatorEngine::Conjugate},
    {"MS", "MS", {}, &CalculatorEngine::MS},
    {"MPlus", "M+", {}, &CalculatorEngine::MPlus},
    {"MMinus", "M-", {}, &CalculatorEngine::MMinus},
    {"MR", "MR", {}, &CalculatorEngine::MR},
    {"MC", "MC", {}, &CalculatorEngine::MC},
};

}  // namespace

bool PressKey(CalculatorEngine &engine, std::string_view name)
{
    // The size test comes first so that an empty name is not indexed; "12" goes on to the table
    // and matches no row.
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
        engine.Digit(name[0]);
        return true;
    }
    for (const NamedKey &key : kKeys) {
        // Without the emptiness test, an empty name would equal the first row's empty asciiCaption
        // and press DS.
        if (name == key.operation || name == key.caption ||
            (!key.asciiCaption.empty() && name == key.asciiCaption)) {
            (engine.*key.press)();
            return true;
        }
    }
    return false;
}

#pragma once

#include <string_view>

class CalculatorEngine;

// Presses the key with this name: an engine operation ("Plus", "Result", "7", "Conjugate")
// or a button's caption ("+", "=", "a²", "ā", "M+"), also as "a2", "a3" and "conj".
// Returns false, pressing nothing, when no key has the name. Names are case-sensitive.
// A key's FloatingPointError passes through.
bool PressKey(CalculatorEngine &engine, std::string_view name);

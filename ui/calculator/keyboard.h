#pragma once

#include <Qt>

// The keypad button a key presses while a button has the focus, as its object name
// ("bt7", "btResult"), or nullptr for a key that is no keypad key. Keys with Ctrl, Alt or
// Meta held are none; the numeric keypad's keys act like their twins.
//   7 -> bt7   . and , -> btDS   * and x -> btMult   / and : -> btDiv   i -> btImPlus
//   Enter, Return and = -> btResult   Backspace -> btC1   Delete -> btCE   Escape -> btCA
const char *ButtonForKey(int key, Qt::KeyboardModifiers modifiers);

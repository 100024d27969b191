#pragma once

// Rounding to nearest, every status flag cleared. Hardware traps stay off: the arithmetic
// checks its own steps and throws.
void ResetFloatingPointEnvironment();

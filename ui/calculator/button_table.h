#pragma once

#include <array>

class CalculatorEngine;

// One button of the keypad: its object name, caption, top-left corner (every button is
// 75 x 50), place in the tab order, a name for screen readers where the caption is a
// symbol, and the engine operation its click runs.
struct ButtonRow {
    const char *name;
    const char *caption;
    int left;
    int top;
    int tabOrder;
    const char *accessibleName;
    void (*click)(CalculatorEngine &);
};

extern const std::array<ButtonRow, 31> kButtonTable;

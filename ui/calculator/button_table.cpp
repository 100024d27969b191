#include "ui/calculator/button_table.h"

#include "engine/calculator_engine.h"

// Columns at x = 16, 112, 208, 304, 400; rows at y = 88, 152, 224, 288, 352, 416, 480.
const std::array<ButtonRow, 31> kButtonTable{{
    {"btMC", "MC", 16, 88, 26, "memory clear", [](CalculatorEngine &e) { e.MC(); }},
    {"btMR", "MR", 112, 88, 29, "memory recall", [](CalculatorEngine &e) { e.MR(); }},
    {"btMMinus", "M-", 208, 88, 30, "memory subtract", [](CalculatorEngine &e) { e.MMinus(); }},
    {"btMPlus", "M+", 304, 88, 27, "memory add", [](CalculatorEngine &e) { e.MPlus(); }},
    {"btMS", "MS", 400, 88, 28, "memory store", [](CalculatorEngine &e) { e.MS(); }},
    {"btCA", "CA", 112, 152, 24, "clear all", [](CalculatorEngine &e) { e.CA(); }},
    {"btCE", "CE", 208, 152, 23, "clear entry", [](CalculatorEngine &e) { e.CE(); }},
    {"btC1", "<-", 304, 152, 25, "backspace", [](CalculatorEngine &e) { e.C1(); }},
    {"btSquare", "a\u00b2", 16, 224, 19, "square", [](CalculatorEngine &e) { e.Square(); }},
    {"bt1", "1", 112, 224, 1, "", [](CalculatorEngine &e) { e.Digit('1'); }},
    {"bt2", "2", 208, 224, 2, "", [](CalculatorEngine &e) { e.Digit('2'); }},
    {"bt3", "3", 304, 224, 3, "", [](CalculatorEngine &e) { e.Digit('3'); }},
    {"btPlus", "+", 400, 224, 15, "plus", [](CalculatorEngine &e) { e.Plus(); }},
    {"btCube", "a\u00b3", 16, 288, 20, "cube", [](CalculatorEngine &e) { e.Cube(); }},
    {"bt4", "4", 112, 288, 4, "", [](CalculatorEngine &e) { e.Digit('4'); }},
    {"bt5", "5", 208, 288, 5, "", [](CalculatorEngine &e) { e.Digit('5'); }},
    {"bt6", "6", 304, 288, 6, "", [](CalculatorEngine &e) { e.Digit('6'); }},
    {"btMinus", "-", 400, 288, 16, "minus", [](CalculatorEngine &e) { e.Minus(); }},
    {"btInverse", "1/a", 16, 352, 21, "inverse", [](CalculatorEngine &e) { e.Inverse(); }},
    {"bt7", "7", 112, 352, 7, "", [](CalculatorEngine &e) { e.Digit('7'); }},
    {"bt8", "8", 208, 352, 8, "", [](CalculatorEngine &e) { e.Digit('8'); }},
    {"bt9", "9", 304, 352, 9, "", [](CalculatorEngine &e) { e.Digit('9'); }},
    {"btMult", "x", 400, 352, 17, "multiply", [](CalculatorEngine &e) { e.Mult(); }},
    {"btConjugate", "\u0101", 16, 416, 22, "conjugate", [](CalculatorEngine &e) { e.Conjugate(); }},
    {"btSgn", "+/-", 112, 416, 10, "change sign", [](CalculatorEngine &e) { e.Sgn(); }},
    {"bt0", "0", 208, 416, 11, "", [](CalculatorEngine &e) { e.Digit('0'); }},
    {"btDS", ".", 304, 416, 12, "decimal point", [](CalculatorEngine &e) { e.DS(); }},
    {"btDiv", ":", 400, 416, 18, "divide", [](CalculatorEngine &e) { e.Div(); }},
    {"btImMinus", "-i", 112, 480, 14, "minus i", [](CalculatorEngine &e) { e.ImMinus(); }},
    {"btImPlus", "+i", 304, 480, 13, "plus i", [](CalculatorEngine &e) { e.ImPlus(); }},
    {"btResult", "=", 400, 480, 0, "equals", [](CalculatorEngine &e) { e.Result(); }},
}};

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/calculator/button_table.h"

// Columns at x = 16, 112, 208, 304, 400; rows at y = 88, 152, 224, 288, 352, 416, 480.
// clang-format off
const std::array<ButtonRow, kButtonCount> kButtonTable{{
    {Key::MC, "btMC", 16, 88, 26},
    {Key::MR, "btMR", 112, 88, 29},
    {Key::MMinus, "btMMinus", 208, 88, 30},
    {Key::MPlus, "btMPlus", 304, 88, 27},
    {Key::MS, "btMS", 400, 88, 28},
    {Key::CA, "btCA", 112, 152, 24},
    {Key::CE, "btCE", 208, 152, 23},
    {Key::C1, "btC1", 304, 152, 25},
    {Key::Square, "btSquare", 16, 224, 19},
    {Key::Digit1, "bt1", 112, 224, 1},
    {Key::Digit2, "bt2", 208, 224, 2},
    {Key::Digit3, "bt3", 304, 224, 3},
    {Key::Plus, "btPlus", 400, 224, 15},
    {Key::Cube, "btCube", 16, 288, 20},
    {Key::Digit4, "bt4", 112, 288, 4},
    {Key::Digit5, "bt5", 208, 288, 5},
    {Key::Digit6, "bt6", 304, 288, 6},
    {Key::Minus, "btMinus", 400, 288, 16},
    {Key::Inverse, "btInverse", 16, 352, 21},
    {Key::Digit7, "bt7", 112, 352, 7},
    {Key::Digit8, "bt8", 208, 352, 8},
    {Key::Digit9, "bt9", 304, 352, 9},
    {Key::Mult, "btMult", 400, 352, 17},
    {Key::Conjugate, "btConjugate", 16, 416, 22},
    {Key::Sgn, "btSgn", 112, 416, 10},
    {Key::Digit0, "bt0", 208, 416, 11},
    {Key::DS, "btDS", 304, 416, 12},
    {Key::Div, "btDiv", 400, 416, 18},
    {Key::ImMinus, "btImMinus", 112, 480, 14},
    {Key::ImPlus, "btImPlus", 304, 480, 13},
    {Key::Result, "btResult", 400, 480, 0},
}};
// clang-format on

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include "engine/calculator_engine.h"

// How the entry keys go on from a text put into the entry line (typed, pasted, dropped,
// taken from the tape): as if the keys had built it. A text that ends in "i" is in its
// imaginary part, any other in its real part; a part's point flag is set when its text
// holds a ".". The parts are found as the number is read (ReadNumberText): after a leading
// "-", the first "+" (else the first "-") starts the imaginary part; without one, a text
// ending in "i" is imaginary only.
//   "35" -> Re            "3.5" -> Re, .        "3+4i" -> Im        "3.5-0.2i" -> Im, ., .i
//   "2.5i" -> Im, .i      "-i" -> Im            "i" -> Im           "" -> Re
// Text that is no number is read the same way: "abc" -> Re, "a.bi" -> Im, .i,
// "Error: Can't divide by 0" -> Re.
struct EntryBuilding {
    Part part = Part::Re;
    bool rePointSet = false;
    bool imPointSet = false;
};
EntryBuilding EntryBuildingOf(std::string_view text);

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

// The formats Edit > Copy as writes the entry in. Each text pastes back to the same entry.
enum class CopyFormat {
    AsShown,         // the entry line's text: "3+4i"
    WithJ,           // as Python's complex() reads it: "3+4j"
    PolarInDegrees,  // r∠θ°: "5∠53.1301024°"
};

// The entry line's text in a format to copy. A number typed in a common notation is copied as
// the number it becomes (common_notation.h); a text that is no number, the division message
// among them, as it is.
//   WithJ: "3+4i" -> "3+4j"    "-i" -> "-1j"    "2.5" -> "2.5"    "5∠90" -> "5j"
//   PolarInDegrees: "3+4i" -> "5∠53.1301024°"    "-2" -> "2∠180°"    "i" -> "1∠90°"
// The polar form has seven decimals, as the entry shows numbers, where they give the same
// entry back, otherwise the fewest digits that do, of r and θ or of their nearest doubles:
//   "1000000+1000000.5i" -> "1414213.9159265298∠45.0000143239413°"
// That holds for moduli up to about 10^6; beyond, the doubles of r and θ cannot always hold
// the seventh decimal of both parts. A modulus beyond the largest double is copied as shown.
std::string CopyText(std::string_view entry, CopyFormat format);

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/number_format.h"

// The formats Edit > Copy as writes the entry in. Each text pastes back to the same entry.
enum class CopyFormat {
    AsShown,  // the entry line's text: "3+4i"
    WithJ,    // as Python's complex() reads it: "3+4j"
    Polar,    // r∠θ in the angles chosen: "5∠53.13010235415598°"
};

// The entry line's text in a format to copy. A number typed in a common notation is copied as
// the number it becomes (common_notation.h); a text that is no number, the division message
// among them, as it is.
//   WithJ: "3+4i" -> "3+4j"    "-i" -> "-1j"    "2.5" -> "2.5"    "5∠90" -> "5j"
//   Polar: "3+4i" -> "5∠53.1301024°"    "-2" -> "2∠180°"    "i" -> "1∠90°"
// The polar form has r and θ in the digits that read back closest to the entry's number, of
// those that show the same entry again (seven decimals where they are as close, as on the
// axes), so that pasted and read by a key it gives the entry back:
//   "3+4i" -> "5∠53.13010235415598°"     "1-i" -> "1.4142135623730951∠-45°"
// In radians the digits are chosen in the same way:
//   "3+4i" -> "5∠0.9272952180016122rad"     "-2" -> "2∠3.141592653589793rad"
// A modulus beyond the largest double has no polar form (WhyNotCopied): the entry is copied
// as it is.
// A polar text without a unit is read in the angles given, and Polar writes them.
std::string CopyText(std::string_view entry, CopyFormat format,
                     AngleUnit angles = AngleUnit::Degrees);

// Why the entry cannot be copied in that format, if it cannot: a modulus beyond the largest
// double has no polar form.
std::optional<std::string_view> WhyNotCopied(std::string_view entry, CopyFormat format,
                                             AngleUnit angles = AngleUnit::Degrees);

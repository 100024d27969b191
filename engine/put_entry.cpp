// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/put_entry.h"

#include "engine/number_text.h"

// The parts are those TextToComplex reads (ReadNumberText), as the digit key finds them.
EntryBuilding EntryBuildingOf(std::string_view text)
{
    const auto hasPoint = [](std::string_view part) {
        return part.find('.') != std::string_view::npos;
    };
    if (!text.ends_with('i'))
        return {Part::Re, hasPoint(text), false};
    EntryBuilding building{Part::Im, false, false};
    for (const NumberPart &part : ReadNumberText(text))
        (part.imaginary ? building.imPointSet : building.rePointSet) = hasPoint(part.text);
    return building;
}

void CalculatorEngine::EntryPut(std::string_view text)
{
    const EntryBuilding building = EntryBuildingOf(text);
    state_.LastKey.clear();
    state_.ErrorShown = false;  // the message, if it showed, is gone
    state_.EntryPart = building.part;
    state_.RePointSet = building.rePointSet;
    state_.ImPointSet = building.imPointSet;
}

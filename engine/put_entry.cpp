// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/put_entry.h"

std::string_view ImaginaryDigits(std::string_view s)
{
    if (!s.empty() && s.front() == '-')
        s.remove_prefix(1);
    std::size_t sign = s.find('+');
    if (sign == std::string_view::npos)
        sign = s.find('-');
    return sign == std::string_view::npos ? s : s.substr(sign + 1);
}

EntryBuilding EntryBuildingOf(std::string_view text)
{
    if (!text.ends_with('i'))
        return {Part::Re, text.find('.') != std::string_view::npos, false};
    const std::string_view withoutI = text.substr(0, text.size() - 1);
    const std::string_view imaginary = ImaginaryDigits(withoutI);
    const std::string_view real = withoutI.substr(0, withoutI.size() - imaginary.size());
    return {Part::Im, real.find('.') != std::string_view::npos,
            imaginary.find('.') != std::string_view::npos};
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

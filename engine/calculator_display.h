// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// The engine's view of the calculator's two text lines. The engine keeps no copy of them:
// whatever the user typed into a line is what the next key reads.
class CalculatorDisplay {
public:
    virtual ~CalculatorDisplay() = default;

    virtual std::string GetEntry() const = 0;
    virtual void SetEntry(const std::string &text) = 0;
    virtual std::string GetHistory() const = 0;
    virtual void SetHistory(const std::string &text) = 0;
};

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// ambrel-keys: drives the calculation engine without a window, one command per line of
// standard input ("7", "Plus", "+", "Undo", "entry 2+3i", "history"), and writes one line per
// command: the entry line, a tab and the history line, or "error", a tab and the message
// of a floating-point error. An unknown command ends the run with exit status 2.

#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "engine/calculator_engine.h"
#include "engine/floating_point_error.h"
#include "engine/keys.h"
#include "engine/text_display.h"
#include "engine/undo_history.h"

namespace {

// The text after "command " (or empty for the bare command), if the line is that command.
std::optional<std::string_view> typedText(std::string_view line, std::string_view command)
{
    if (line == command)
        return std::string_view{};
    if (line.size() > command.size() && line.starts_with(command) && line[command.size()] == ' ')
        return line.substr(command.size() + 1);
    return std::nullopt;
}

}  // namespace

int main()
{
    std::ios::sync_with_stdio(false);
    TextDisplay display;
    CalculatorEngine engine(display);
    engine.Init();
    UndoHistory keys(engine, display);

    std::string line;
    for (long lineNumber = 1; std::getline(std::cin, line); ++lineNumber) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        try {
            if (const auto text = typedText(line, "entry")) {
                display.entry = *text;
            } else if (const auto text = typedText(line, "history")) {
                display.history = *text;
            } else if (line == "Undo") {
                keys.Undo();
            } else if (line == "Redo") {
                keys.Redo();
            } else if (const std::optional<Key> key = FindKey(line)) {
                keys.Press(*key);
            } else {
                std::cout.flush();
                std::cerr << "ambrel-keys: line " << lineNumber << ": unknown command: " << line
                          << '\n';
                return 2;
            }
            std::cout << display.entry << '\t' << display.history << '\n';
        } catch (const FloatingPointError &error) {
            std::cout << "error\t" << error.what() << '\n';
        }
        std::cout.flush();
    }
    return 0;
}

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// ambrel-keys: drives the calculation engine without a window, one command per line of
// standard input ("7", "Plus", "+", "Undo", "entry 2+3i", "history"), and writes one line per
// command: the entry line, a tab and the history line, or "error", a tab and the message
// of a floating-point error. Exit status: 0 at the end of the script, 1 when standard input
// cannot be read or standard output written, 2 for an unknown command or option.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "engine/calculator.h"
#include "engine/floating_point_error.h"
#include "engine/keys.h"
#include "engine/text_display.h"
#include "tools/standard_streams.h"
#include "version.h"

namespace {

constexpr const char *kUsage =
    "Usage: ambrel-keys [--help | --version] < SCRIPT\n"
    "Runs the Ambrel calculator without a window, one command per line of standard input:\n"
    "a key by its name or caption (7, Plus, +, Square, a2, MS ...), Undo, Redo, Tape, or\n"
    "'entry TEXT' and 'history TEXT' to type into a line. Writes, for each command, the\n"
    "entry line, a tab and the history line, or 'error', a tab and the message; for Tape,\n"
    "each line of the tape and an empty line.\n"
    "See ambrel-keys(1).\n";

constexpr std::size_t kLongestQuote = 80;

// The text after "command " (or empty for the bare command), if the line is that command.
std::optional<std::string_view> typedText(std::string_view line, std::string_view command)
{
    if (line == command)
        return std::string_view{};
    if (line.size() > command.size() && line.starts_with(command) && line[command.size()] == ' ')
        return line.substr(command.size() + 1);
    return std::nullopt;
}

// A line as a message can show it: its first 80 bytes, each byte that is not printable
// ASCII (and the backslash) as \xHH, and "..." when the line goes on.
std::string quoted(std::string_view line)
{
    std::string quote;
    for (const char c : line.substr(0, kLongestQuote)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && byte != '\\') {
            quote += c;
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            quote += escaped;
        }
    }
    if (line.size() > kLongestQuote)
        quote += "...";
    return quote;
}

int failure(const char *what)
{
    std::cerr << "ambrel-keys: " << what << '\n';
    return 1;
}

int writeFailure()
{
    std::cerr << "ambrel-keys: cannot write standard output: " << std::strerror(errno) << '\n';
    return 1;
}

int answerOptions(std::string_view option)
{
    if (option == "--help" || option == "-h") {
        std::cout << kUsage;
    } else if (option == "--version" || option == "-v") {
        std::cout << "ambrel-keys " << kAmbrelVersion << '\n';
    } else {
        std::cerr << "ambrel-keys: unknown option: " << quoted(option) << '\n' << kUsage;
        return 2;
    }
    if (!std::cout.flush())
        return writeFailure();
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    PrepareStandardStreams();
    if (argc > 2)
        return answerOptions(argv[2]);
    if (argc == 2)
        return answerOptions(argv[1]);
    std::ios::sync_with_stdio(false);
    if (StandardInputIsADirectory())
        return failure("standard input is a directory");

    TextDisplay display;
    Calculator calculator(display);
    calculator.Init();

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
                calculator.Undo();
            } else if (line == "Redo") {
                calculator.Redo();
            } else if (line == "Tape") {
                const Tape &tape = calculator.GetTape();
                for (std::size_t i = 0; i < tape.Size(); ++i)
                    std::cout << tape.Text(i) << '\n';
                std::cout << '\n';
                if (!std::cout.flush())
                    return writeFailure();
                continue;
            } else if (const std::optional<Key> key = FindKey(line)) {
                calculator.Press(*key);
            } else {
                if (!std::cout.flush())
                    return writeFailure();
                std::cerr << "ambrel-keys: line " << lineNumber
                          << ": unknown command: " << quoted(line) << '\n';
                return 2;
            }
            std::cout << display.entry << '\t' << display.history << '\n';
        } catch (const FloatingPointError &error) {
            std::cout << "error\t" << error.what() << '\n';
        }
        if (!std::cout.flush())
            return writeFailure();
    }
    if (std::cin.bad())
        return failure("cannot read standard input");
    return 0;
}

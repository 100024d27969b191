// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// ambrel-keys: drives the calculation engine without a window, one command per line of
// standard input ("7", "Plus", "+", "Undo", "entry 2+3i", "history", "format engineering",
// "angles radians"), and writes one line per
// command: the entry line, a tab and the history line, with control bytes and the backslash
// escaped; "error", a tab and the message of a floating-point error; or "refused", a tab and
// the reason for a key that would overfill the entry line or that needs the value of an entry
// that is no number. A UTF-8 byte order mark before the first line is skipped. Exit status: 0
// at the end of the script, 1 when standard input cannot be read or standard output written,
// 2 for an unknown command or option or a UTF-16 script.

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
#include "engine/line_limit.h"
#include "engine/memory_display.h"
#include "engine/no_number.h"
#include "engine/number_format.h"
#include "tools/bounded_line.h"
#include "tools/standard_streams.h"
#include "version.h"

namespace {

constexpr const char *kUsage =
    "Usage: ambrel-keys [--help | --version] < SCRIPT\n"
    "Runs the Ambrel calculator without a window, one command per line of standard input:\n"
    "a key by its name or caption (7, Plus, +, Square, a2, MS ...), Undo, Redo, Tape, or\n"
    "'entry TEXT' and 'history TEXT' to type into a line, 'format fixed|engineering|polar'\n"
    "and 'angles degrees|radians' to choose how results are written. Writes, for each\n"
    "command, the entry line, a tab and the history line (control bytes and backslash\n"
    "escaped), or 'error' or 'refused', a tab and the message; for Tape, each line of the\n"
    "tape and an empty line.\n"
    "See ambrel-keys(1).\n";

constexpr std::size_t kLongestQuote = 80;
// A command with the longest text a line takes, after a byte-order mark, "history " and
// before a carriage return: the rest of a longer line would be cut off anyway.
constexpr std::size_t kLongestLine = kLineLimit + 12;

// What Windows editors and PowerShell put at the start of a text file.
constexpr std::string_view kUtf8ByteOrderMark = "\xef\xbb\xbf";
constexpr std::string_view kUtf16LittleEndianMark = "\xff\xfe";
constexpr std::string_view kUtf16BigEndianMark = "\xfe\xff";

// The text after "command " (or empty for the bare command), if the line is that command.
std::optional<std::string_view> typedText(std::string_view line, std::string_view command)
{
    if (line == command)
        return std::string_view{};
    if (line.size() > command.size() && line.starts_with(command) && line[command.size()] == ' ')
        return line.substr(command.size() + 1);
    return std::nullopt;
}

std::optional<NumberFormat> formatNamed(std::string_view name)
{
    if (name == "fixed")
        return NumberFormat::Fixed;
    if (name == "engineering")
        return NumberFormat::Engineering;
    if (name == "polar")
        return NumberFormat::Polar;
    return std::nullopt;
}

std::optional<AngleUnit> anglesNamed(std::string_view name)
{
    if (name == "degrees")
        return AngleUnit::Degrees;
    if (name == "radians")
        return AngleUnit::Radians;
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

// Whether a byte of a line is written as an escape: control bytes, DEL and the backslash.
bool isEscaped(unsigned char byte) { return (byte < 0x20) | (byte == 0x7f) | (byte == '\\'); }

// A line as the output shows it: TAB, CR and LF as \t, \r and \n, the backslash as \\, other
// control bytes and DEL as \xHH; every other byte, UTF-8 included, as it is.
void writeEscaped(std::ostream &out, std::string_view line)
{
    // Looking at every byte instead of stopping at the first escape lets the compiler check
    // many bytes at once: a long history line is written with every command.
    unsigned char escapes = 0;
    for (const char c : line)
        escapes |= static_cast<unsigned char>(isEscaped(static_cast<unsigned char>(c)));
    if (!escapes) {
        out << line;
        return;
    }
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if (!isEscaped(byte)) {
            out << c;
        } else if (c == '\t') {
            out << "\\t";
        } else if (c == '\r') {
            out << "\\r";
        } else if (c == '\n') {
            out << "\\n";
        } else if (c == '\\') {
            out << "\\\\";
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            out << escaped;
        }
    }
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

bool isHelp(std::string_view option) { return option == "--help" || option == "-h"; }
bool isVersion(std::string_view option) { return option == "--version" || option == "-v"; }

// An unknown option anywhere ends the program with status 2; otherwise the first option
// is answered.
int answerOptions(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (!isHelp(argv[i]) && !isVersion(argv[i])) {
            std::cerr << "ambrel-keys: unknown option: " << quoted(argv[i]) << '\n' << kUsage;
            return 2;
        }
    }
    if (isHelp(argv[1]))
        std::cout << kUsage;
    else
        std::cout << "ambrel-keys " << kAmbrelVersion << '\n';
    if (!std::cout.flush())
        return writeFailure();
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    PrepareStandardStreams();
    if (argc > 1)
        return answerOptions(argc, argv);
    std::ios::sync_with_stdio(false);
    if (StandardInputIsADirectory())
        return failure("standard input is a directory");

    MemoryDisplay display;
    Calculator calculator(display);
    calculator.Init();

    std::string line;
    for (long lineNumber = 1; ReadBoundedLine(std::cin, line, kLongestLine); ++lineNumber) {
        if (lineNumber == 1) {
            if (line.starts_with(kUtf16LittleEndianMark) || line.starts_with(kUtf16BigEndianMark)) {
                std::cerr << "ambrel-keys: UTF-16 is not supported: save the script as UTF-8\n";
                return 2;
            }
            if (line.starts_with(kUtf8ByteOrderMark))
                line.erase(0, kUtf8ByteOrderMark.size());
        }
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        try {
            if (const auto text = typedText(line, "entry")) {
                display.TypeEntry(FitToLine(*text));
            } else if (const auto text = typedText(line, "history")) {
                display.TypeHistory(FitToLine(*text));
            } else if (const auto name = typedText(line, "format"); name && formatNamed(*name)) {
                calculator.SetNumberStyle({*formatNamed(*name), calculator.Style().angles});
            } else if (const auto name = typedText(line, "angles"); name && anglesNamed(*name)) {
                calculator.SetNumberStyle({calculator.Style().format, *anglesNamed(*name)});
            } else if (line == "Undo") {
                calculator.Undo();
            } else if (line == "Redo") {
                calculator.Redo();
            } else if (line == "Tape") {
                const Tape &tape = calculator.GetTape();
                for (std::size_t i = 0; i < tape.Size(); ++i) {
                    writeEscaped(std::cout, tape.Text(i));
                    std::cout << '\n';
                }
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
            writeEscaped(std::cout, display.Entry());
            std::cout << '\t';
            writeEscaped(std::cout, display.History());
            std::cout << '\n';
        } catch (const FloatingPointError &error) {
            std::cout << "error\t" << error.what() << '\n';
        } catch (const EntryLineFull &refusal) {
            std::cout << "refused\t" << refusal.what() << '\n';
        } catch (const EntryIsNoNumber &refusal) {
            std::cout << "refused\t" << refusal.what() << '\n';
        }
        if (!std::cout.flush())
            return writeFailure();
    }
    if (std::cin.bad())
        return failure("cannot read standard input");
    return 0;
}

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// ambrel-keys(1)'s table of keys and the key table of the engine name the same keys by the
// same names: a key added to one and not the other fails here.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ambrel_keys_page.h"
#include "engine/keys.h"

namespace {

// A row of the page's table: the key's name, and its caption with the other names it takes.
struct PageRow {
    std::string name;
    std::vector<std::string> captions;
};

// The text of a cell as the page shows it: roff's escapes for the characters it uses.
std::string shown(std::string cell)
{
    const std::pair<std::string_view, std::string_view> escapes[] = {
        {"\\-", "-"},
        {"\\&", ""},
        {"\\(S2", "\u00b2"},
        {"\\(S3", "\u00b3"},
        {"\\[u0101]", "\u0101"},
        {"\\[u221A]", "\u221a"},
        {"\\[u2220]", "\u2220"},
    };
    for (const auto &[escape, character] : escapes)
        for (std::size_t at = cell.find(escape); at != std::string::npos;
             at = cell.find(escape, at + character.size()))
            cell.replace(at, escape.size(), character);
    return cell;
}

std::vector<std::string> split(std::string_view text, std::string_view separator)
{
    std::vector<std::string> parts;
    for (std::size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator)) {
        parts.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    parts.emplace_back(text);
    return parts;
}

// The strings that the page defines at its top level (".ds name text"), each with its first
// text: the one that a terminal showing every character gets.
std::map<std::string, std::string, std::less<>> pageStrings(std::string_view page)
{
    std::map<std::string, std::string, std::less<>> strings;
    for (const std::string &line : split(page, "\n")) {
        const std::size_t space = line.find(' ', 4);
        if (line.starts_with(".ds ") && space != std::string::npos)
            strings.try_emplace(line.substr(4, space - 4), line.substr(space + 1));
    }
    return strings;
}

// The cell with each string that it calls ("\*[name]") written out.
std::string withStrings(std::string cell,
                        const std::map<std::string, std::string, std::less<>> &strings)
{
    for (std::size_t at = cell.find("\\*["); at != std::string::npos; at = cell.find("\\*[", at)) {
        const std::size_t end = cell.find(']', at);
        const auto string = end == std::string::npos
                                ? strings.end()
                                : strings.find(std::string_view(cell).substr(at + 3, end - at - 3));
        if (string == strings.end())
            return cell;
        cell.replace(at, end + 1 - at, string->second);
        at += string->second.size();
    }
    return cell;
}

// The rows between the table's header ("Name", "Caption", "Key") and its end.
std::vector<PageRow> pageRows()
{
    const std::string_view page = kAmbrelKeysPage;
    const auto strings = pageStrings(page);
    const std::size_t header = page.find("\nName\tCaption\tKey\n");
    const std::size_t end = page.find("\n.TE\n", header);
    if (header == std::string_view::npos || end == std::string_view::npos)
        return {};
    const std::size_t first = page.find('\n', header + 1) + 1;
    std::vector<PageRow> rows;
    for (const std::string &line : split(page.substr(first, end - first), "\n")) {
        const std::vector<std::string> cells = split(line, "\t");
        if (cells.size() != 3)
            return {};
        rows.push_back({shown(cells[0]), split(shown(withStrings(cells[1], strings)), " or ")});
    }
    return rows;
}

// The page writes the ten digits as one row.
constexpr std::string_view kDigitsRow = "0 ... 9";

std::string pageName(const KeyInfo &key)
{
    return IsDigit(key.key) ? std::string(kDigitsRow) : std::string(key.name);
}

std::vector<std::string> namesBesideTheName(const KeyInfo &key)
{
    if (IsDigit(key.key))
        return {std::string(kDigitsRow)};
    std::vector<std::string> names{std::string(key.caption)};
    if (!key.alias.empty())
        names.emplace_back(key.alias);
    return names;
}

TEST(KeyTablePage, ListsEveryKeyWithItsCaptionAndSecondName)
{
    const std::vector<PageRow> rows = pageRows();
    ASSERT_FALSE(rows.empty()) << "no table of keys in ambrel-keys(1)";
    for (const KeyInfo &key : kKeys) {
        const auto row = std::ranges::find(rows, pageName(key), &PageRow::name);
        ASSERT_NE(row, rows.end()) << "ambrel-keys(1) has no row for " << key.name;
        EXPECT_EQ(row->captions, namesBesideTheName(key)) << "the row of " << key.name;
    }
}

TEST(KeyTablePage, NamesNoKeyThatTheEngineLacks)
{
    for (const PageRow &row : pageRows()) {
        const bool known = std::ranges::any_of(
            kKeys, [&row](const KeyInfo &key) { return pageName(key) == row.name; });
        EXPECT_TRUE(known) << "ambrel-keys(1) names a key " << row.name;
        for (const std::string &caption : row.captions)
            EXPECT_TRUE(row.name == kDigitsRow || FindKey(caption))
                << "ambrel-keys(1) names a key " << caption;
    }
}

}  // namespace

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/bounded_line.h"

#include <algorithm>

bool ReadBoundedLine(std::istream &in, std::string &line, std::size_t limit)
{
    line.clear();
    bool read = false;
    char chunk[4096];
    for (;;) {
        // Stops after the line feed, at the end of the input, or with the chunk full.
        in.getline(chunk, sizeof chunk);
        const auto stored = static_cast<std::size_t>(in.gcount()) -
                            (in.good() && in.gcount() > 0 ? 1 : 0);  // the line feed
        read = read || in.gcount() > 0;
        line.append(chunk, std::min(stored, limit - std::min(limit, line.size())));
        if (in.good() || in.eof()) {
            if (in.eof() && read)
                in.clear(std::ios::eofbit);
            return read;
        }
        if (in.bad())
            return false;
        in.clear();  // the chunk was full: the line goes on
    }
}

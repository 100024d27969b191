// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QString;
class QTextDocument;

// Writes the help text (help_text.h) into the document, one block per line. A line underlined
// by a line of "=" is a heading: a block of heading level 2 in bold, the underline left out,
// so that a screen reader reads the heading and no row of equals signs.
void WriteHelpDocument(QTextDocument &document, const QString &text);

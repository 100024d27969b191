// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/calculator/copy_as.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QWidget>

#include <utility>

#include "engine/copy_formats.h"
#include "ui/modal_guard.h"

namespace {

// Builds a submenu from a table of formats and moves one shortcut among its items. A chosen item
// fetches the entry through the callback, copies it converted and takes over the shortcut, so the
// actions themselves remember the last choice.
struct CopyFormatRow {
    CopyFormat format;
    const char *name;
    const char *caption;
};

constexpr CopyFormatRow kCopyFormats[] = {
    {CopyFormat::AsShown, "mEditCopyAsShown", "As shown"},
    {CopyFormat::WithJ, "mEditCopyWithJ", "With j"},
    {CopyFormat::PolarInDegrees, "mEditCopyPolar", "Polar in degrees"},
};

}  // namespace

void AddCopyAsMenu(QMenu *menu, QWidget *window, std::function<std::string()> entry)
{
    QMenu *copyAs = menu->addMenu(QStringLiteral("Copy as"));
    copyAs->setObjectName(QStringLiteral("mEditCopyAs"));
    for (const CopyFormatRow &row : kCopyFormats) {
        QAction *item = copyAs->addAction(QString::fromLatin1(row.caption));
        item->setObjectName(QString::fromLatin1(row.name));
        if (row.format == CopyFormat::AsShown)
            item->setShortcut(kCopyAgainKeys);
        // The lambda holds its own copy of entry, as the parameter is gone when the item is
        // chosen.
        OnMenuItem(item, window, [copyAs, item, format = row.format, entry] {
            const std::string text = CopyText(entry(), format);
            QGuiApplication::clipboard()->setText(QString::fromStdString(text));
            // Clears the keys on the other items: Qt treats a shortcut shared by two active
            // actions as ambiguous and triggers neither.
            for (QAction *other : copyAs->actions())
                other->setShortcut(other == item ? kCopyAgainKeys : QKeySequence());
        });
    }
}

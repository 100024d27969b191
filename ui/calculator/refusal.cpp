// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/calculator/refusal.h"

#include <QApplication>
#include <QToolTip>
#include <QWidget>

#include "ui/shared/announcer.h"
#include "ui/words/speech_words.h"

// Beeps, then gives the same reason twice: unchanged in a tooltip at the line's lower left corner,
// and through SpokenSentence() to the announcer.
void ShowRefusal(QWidget *line, Announcer &announcer, const QString &reason)
{
    QApplication::beep();
    QToolTip::showText(line->mapToGlobal(QPoint(0, line->height())), reason, line);
    announcer.announce(SpokenSentence(reason));
}

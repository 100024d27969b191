// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The calculator of bench/keylat.sh with lines already on its tape: the program as its users
// start it, which presses a² AMBREL_TAPE_LINES times (default 0) in its first turn of the
// event loop, as that many key presses would, only without a second each hundred of them.

#include <QPushButton>

#include "app/program.h"
#include "ui/calculator/calculator.h"

int main(int argc, char **argv)
{
    const int lines = qEnvironmentVariableIntValue("AMBREL_TAPE_LINES");
    return RunProgram(argc, argv, [lines](TfCalculator &calculator) {
        auto *square = calculator.findChild<QPushButton *>(QStringLiteral("btSquare"));
        for (int i = 0; i < lines; ++i)
            square->click();
    });
}

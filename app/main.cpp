// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program.h"

int main(int argc, char **argv) { return RunProgram(argc, argv); }

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

// For a test class's initMain(), which QTEST_MAIN calls before it makes the application: the
// test runs on Qt's offscreen platform unless QT_QPA_PLATFORM names another, so that it runs
// by hand without a display too.
inline void UseTheOffscreenPlatformByDefault()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

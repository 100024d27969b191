// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QDir>
#include <QSize>
#include <QTemporaryFile>
#include <QtGlobal>

// For a test class's initMain(), which QTEST_MAIN calls before it makes the application: the
// test runs on Qt's offscreen platform unless QT_QPA_PLATFORM names another, so that it runs
// by hand without a display too. Its one screen is 800 x 800.
inline void UseTheOffscreenPlatformByDefault()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The same with one screen of this many pixels, at this scale (QT_SCALE_FACTOR): 1920 x 1080
// at scale 2 leaves the windows 960 x 540.
inline void UseAnOffscreenScreen(QSize pixels, const char *scaleFactor)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    // Read when the application starts the platform. Qt splits the platform's arguments at
    // each ':', so the file is named without a drive letter: in the working directory,
    // relative to it.
    static QTemporaryFile configuration(QStringLiteral("offscreen-screen-XXXXXX.json"));
    if (!configuration.open())
        qFatal("cannot write the offscreen screen's configuration");
    configuration.write(
        QByteArrayLiteral("{\"screens\": [{\"name\": \"test\", \"x\": 0, \"y\": 0, ") +
        "\"width\": " + QByteArray::number(pixels.width()) +
        ", \"height\": " + QByteArray::number(pixels.height()) +
        ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}");
    configuration.flush();
    qputenv("QT_QPA_PLATFORM",
            "offscreen:configfile=" +
                QDir::current().relativeFilePath(configuration.fileName()).toLocal8Bit());
    qputenv("QT_SCALE_FACTOR", scaleFactor);
}

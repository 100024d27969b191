// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/display_failure.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Holds Qt's messages in one static store while a DisplayFailureReport has its handler installed.
// A fatal message turns the stored reasons into a single line and ends the process; otherwise the
// destructor puts the earlier handler back and prints what was held. The store is shared, so
// reports must not overlap.
struct HeldMessages {
    QStringList formatted;  // as Qt would have written them
    QStringList reasons;    // what the platform messages said
};

HeldMessages &held()
{
    static HeldMessages messages;
    return messages;
}

bool environmentHas(const char *name) { return !qEnvironmentVariableIsEmpty(name); }

void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QString category = QString::fromLatin1(context.category ? context.category : "");
    if (type != QtFatalMsg) {
        held().formatted << qFormatLogMessage(type, context, message);
        if (category.startsWith(QLatin1String("qt.qpa")))
            held().reasons << message;
        return;
    }
    // The fatal message's own text is dropped; the line is built from the reasons held before it.
    const QString line =
        DisplayFailureLine(held().reasons, qEnvironmentVariable("DISPLAY"),
                           environmentHas("WAYLAND_DISPLAY") && !environmentHas("DISPLAY"));
    std::fputs(line.toLocal8Bit().constData(), stderr);
    std::fputc('\n', stderr);
    // Qt aborts once the handler returns; the program is not in a state to unwind.
    std::_Exit(1);
}

}  // namespace

DisplayFailureReport::DisplayFailureReport() : previous_(qInstallMessageHandler(holdMessage)) {}

DisplayFailureReport::~DisplayFailureReport()
{
    // Restored before the loop, so that a message arriving meanwhile cannot append to the list
    // being read.
    qInstallMessageHandler(previous_);
    for (const QString &message : std::as_const(held().formatted)) {
        std::fputs(message.toLocal8Bit().constData(), stderr);
        std::fputc('\n', stderr);
    }
    held() = {};
}

QString DisplayFailureLine(const QStringList &reasons, const QString &display, bool waylandSession)
{
    QStringList parts;
    bool waylandMissing = false;
    for (QString reason : reasons) {
        // Qt adds this to every plugin that failed to start; the reason came before it.
        if (reason.contains(QLatin1String("even though it was found")))
            continue;
        // Tested on the unedited text; a Wayland plugin that was found but failed to start does
        // not count.
        waylandMissing = waylandMissing || (reason.contains(QLatin1String("Could not find")) &&
                                            reason.contains(QLatin1String("\"wayland\"")));
        reason.remove(QLatin1String(" in \"\""));
        // The suffix test below needs this: "could not connect to display " ends in a space. With
        // a display name, as in "display :0", the test fails and nothing is added.
        reason = reason.trimmed();
        if (reason.endsWith(QLatin1String("display")) && display.isEmpty())
            reason += QLatin1String(" (DISPLAY is not set)");
        parts << reason;
    }
    if (parts.isEmpty())
        parts << QStringLiteral("no Qt platform plugin could be started");
    // Without a Wayland session the plugin's absence is no cause, so the hint needs both.
    if (waylandSession && waylandMissing)
        parts << QStringLiteral("Qt's Wayland plugin is missing: install qt6-wayland");
    return QStringLiteral("ambrel: cannot open a display: ") + parts.join(QLatin1String("; "));
}

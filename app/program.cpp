// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program.h"

#include <QIcon>
#include <QTimer>

#include <memory>
#include <optional>

#include "app/app_icon.h"
#include "app/application.h"
#include "app/command_line.h"
#include "app/display_failure.h"
#include "app/error_box.h"
#include "app/floating_point_environment.h"
#include "ui/calculator/calculator.h"
#include "ui/help/help.h"
#include "ui/shared/first_exposure.h"
#include "ui/tape/tape_window.h"

// Answers the command line first and returns its status if that settles the run; otherwise builds
// the application, then the calculator, and stays in the event loop. The windows and callbacks
// share this function's locals, which live until exec() returns.
int RunProgram(int &argc, char **argv, const std::function<void(TfCalculator &)> &whenStarted)
{
    // A copy: argv keeps Qt's own options for the Application constructor to read.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    NumberStyle style;
    if (const std::optional<int> status = AnswerCommandLine(arguments, style))
        return *status;

    ResetFloatingPointEnvironment();
    std::optional<DisplayFailureReport> displayFailure(std::in_place);
    Application app(argc, argv);
    // Ends the holding back of messages as soon as the constructor has succeeded, not at the end
    // of the run.
    displayFailure.reset();
    Application::setDesktopFileName(QStringLiteral("org.ambrel.Ambrel"));

    std::unique_ptr<TfHelp> fHelp;  // outlives the calculator, which shows and hides it
    TfCalculator fCalculator(ReportError, MakeTapeWindow);
    fCalculator.setNumberStyle(style);
    fCalculator.setHelpWindow([&fHelp] {
        // fHelp keeps ownership and the calculator gets a plain pointer; another call would
        // destroy the earlier window.
        fHelp = std::make_unique<TfHelp>();
        return fHelp.get();
    });
    // Decoding the icon's six images takes longer than building the window: it comes once
    // the window has been painted.
    OnFirstExposure(&fCalculator, [&app] {
        QTimer::singleShot(0, &app, [] { Application::setWindowIcon(AppIcon()); });
    });
    fCalculator.show();
    // Queued before exec() but run inside it, so capturing whenStarted by reference is sound.
    if (whenStarted)
        QTimer::singleShot(0, &app, [&] {
            fCalculator.completeMenus();
            whenStarted(fCalculator);
        });
    return Application::exec();
}

#include <QIcon>
#include <QTimer>

#include "app/app_icon.h"
#include "app/application.h"
#include "app/error_box.h"
#include "app/floating_point_environment.h"
#include "ui/calculator/calculator.h"
#include "ui/help/help.h"

int main(int argc, char **argv)
{
    ResetFloatingPointEnvironment();
    Application app(argc, argv);
    Application::setDesktopFileName(QStringLiteral("org.ambrel.Ambrel"));

    TfCalculator fCalculator(ReportError);
    TfHelp fHelp;
    fCalculator.setHelpWindow(&fHelp);
    fCalculator.show();
    // Decoding the icon's six images takes longer than building the window: it comes once
    // the window is on its way to the screen.
    QTimer::singleShot(0, &app, [] { Application::setWindowIcon(AppIcon()); });
    return Application::exec();
}

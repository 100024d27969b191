#include <QIcon>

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
    Application::setWindowIcon(AppIcon());
    Application::setDesktopFileName(QStringLiteral("org.ambrel.Ambrel"));

    TfCalculator fCalculator(ReportError);
    TfHelp fHelp;
    fCalculator.setHelpWindow(&fHelp);
    fCalculator.show();
    return Application::exec();
}

// The program as main() starts it, ended one way, named by the argument:
//   close  Help > Help, then File > Exit: the event loop ends although help is open.
//   abort  1 0, a² seven times, a³, then Abort in the error box: the process ends at once.
// What it prints tells program_end_test how far it got.

#include <QAction>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

#include "app/application.h"
#include "app/error_box.h"
#include "app/floating_point_environment.h"
#include "ui/calculator/calculator.h"
#include "ui/help/help.h"

int main(int argc, char **argv)
{
    ResetFloatingPointEnvironment();
    Application app(argc, argv);
    TfCalculator fCalculator(ReportError);
    TfHelp fHelp;
    fCalculator.setHelpWindow(&fHelp);
    fCalculator.show();

    const auto press = [&](const char *name) {
        fCalculator.findChild<QPushButton *>(QString::fromLatin1(name))->click();
    };
    const QString mode = Application::arguments().value(1);
    QTimer::singleShot(0, [&] {
        if (mode == QLatin1String("close")) {
            fCalculator.findChild<QAction *>(QStringLiteral("mHelpHelp"))->trigger();
            std::printf("help %s\n", fHelp.isVisible() ? "shown" : "hidden");
            fCalculator.findChild<QAction *>(QStringLiteral("mFileExit"))->trigger();
            return;
        }
        auto *answer = new QTimer(&app);
        QObject::connect(answer, &QTimer::timeout, [] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                std::printf("error box: %s\n", qPrintable(box->text().section('\n', 0, 0)));
                std::fflush(stdout);
                box->button(QMessageBox::Abort)->click();
            }
        });
        answer->start(20);
        for (const char *name : {"bt1", "bt0", "btSquare", "btSquare", "btSquare", "btSquare",
                                 "btSquare", "btSquare", "btSquare", "btCube"})
            press(name);
        std::printf("still running after Abort\n");
        std::fflush(stdout);
        std::_Exit(3);
    });
    const int status = Application::exec();
    std::printf("event loop ended\n");
    return status;
}

// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program as main() starts it, ended one way, named by the argument:
//   close       Help > Help, then File > Exit: the event loop ends although help is open.
//   close-tape  View > Tape, then File > Exit: the event loop ends although the tape is open.
//   abort       1 0, a² seven times, a³, then Abort in the error box: the process ends at once.
//   style       started with --format polar --angles radians, 3 +i 4 =, then File > Exit.
// What it prints tells program_end_test how far it got.

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "app/program.h"
#include "ui/calculator/calculator.h"

namespace {

// A menu item does its work once the event loop has control again.
void choose(TfCalculator &fCalculator, const char *itemName)
{
    fCalculator.findChild<QAction *>(QString::fromLatin1(itemName))->trigger();
    QCoreApplication::sendPostedEvents();
}

// The window of this title, if there is one, shown or hidden.
void printWhetherShown(const char *what, const QString &title)
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->windowTitle() == title)
            std::printf("%s %s\n", what, window->isVisible() ? "shown" : "hidden");
}

void closeWithHelpOpen(TfCalculator &fCalculator)
{
    choose(fCalculator, "mHelpHelp");
    printWhetherShown("help", QStringLiteral("Ambrel Help"));
    choose(fCalculator, "mFileExit");
}

void closeWithTheTapeOpen(TfCalculator &fCalculator)
{
    choose(fCalculator, "mViewTape");
    printWhetherShown("tape", QStringLiteral("Ambrel Tape"));
    choose(fCalculator, "mFileExit");
}

void abortInTheErrorBox(TfCalculator &fCalculator)
{
    auto *answer = new QTimer(&fCalculator);
    QObject::connect(answer, &QTimer::timeout, answer, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            std::printf("error box: %s\n", qPrintable(box->text().section('\n', 0, 0)));
            std::fflush(stdout);
            box->button(QMessageBox::Abort)->click();
        }
    });
    answer->start(20);
    for (const char *name : {"bt1", "bt0", "btSquare", "btSquare", "btSquare", "btSquare",
                             "btSquare", "btSquare", "btSquare", "btCube"})
        fCalculator.findChild<QPushButton *>(QString::fromLatin1(name))->click();
    std::printf("still running after Abort\n");
    std::fflush(stdout);
    std::_Exit(3);
}

// The items checked in View > Format and View > Angles, and the entry.
void printTheStyle(TfCalculator &fCalculator)
{
    for (QAction *item : fCalculator.findChildren<QAction *>())
        if (item->isChecked() && item->objectName().startsWith(QStringLiteral("mView")))
            std::printf("%s\n", qPrintable(item->objectName()));
    for (const char *name : {"bt3", "btImPlus", "bt4", "btResult"})
        fCalculator.findChild<QPushButton *>(QString::fromLatin1(name))->click();
    std::printf("%s\n", fCalculator.findChild<QLineEdit *>(QStringLiteral("edResult"))
                            ->text()
                            .toUtf8()
                            .constData());
    choose(fCalculator, "mFileExit");
}

}  // namespace

int main(int argc, char **argv)
{
    const std::string_view mode = argc > 1 ? argv[1] : "";
    char format[] = "--format", polar[] = "polar", angles[] = "--angles", radians[] = "radians";
    char *styleArgv[] = {argv[0], format, polar, angles, radians, nullptr};
    int programArgc = mode == "style" ? 5 : 1;
    const int status =
        RunProgram(programArgc, mode == "style" ? styleArgv : argv, [mode](TfCalculator &calc) {
            if (mode == "style")
                printTheStyle(calc);
            else if (mode == "close")
                closeWithHelpOpen(calc);
            else if (mode == "close-tape")
                closeWithTheTapeOpen(calc);
            else
                abortInTheErrorBox(calc);
        });
    std::printf("event loop ended\n");
    return status;
}

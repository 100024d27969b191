// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program as main() starts it, ended one way, named by the argument:
//   close       Help > Help, then File > Exit: the event loop ends although help is open.
//   close-tape  View > Tape, then File > Exit: the event loop ends although the tape is open.
//   abort       1 0, a² seven times, a³, then Abort in the error box: the process ends at once.
// What it prints tells program_end_test how far it got.

#include <QAction>
#include <QApplication>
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

}  // namespace

int main(int argc, char **argv)
{
    const std::string_view mode = argc > 1 ? argv[1] : "";
    int programArgc = 1;
    const int status = RunProgram(programArgc, argv, [mode](TfCalculator &calc) {
        if (mode == "close")
            closeWithHelpOpen(calc);
        else if (mode == "close-tape")
            closeWithTheTapeOpen(calc);
        else
            abortInTheErrorBox(calc);
    });
    std::printf("event loop ended\n");
    return status;
}

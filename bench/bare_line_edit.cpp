// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The baseline of bench/keylat.sh: a bare QLineEdit where the calculator has its entry line,
// under a menu bar like the calculator's, in a window of the calculator's size. It prints
// the line's rectangle in window coordinates ("x y width height") once the window is shown.

#include <QApplication>
#include <QFont>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("bare-line-edit"));
    window.menuBar()->setFixedHeight(25);
    window.menuBar()->addMenu(QStringLiteral("File"));
    window.menuBar()->addMenu(QStringLiteral("Help"));
    auto *central = new QWidget(&window);
    window.setCentralWidget(central);
    auto *edit = new QLineEdit(QStringLiteral("0"), central);
    edit->setGeometry(16, 48, 459, 28);
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont font = edit->font();
    font.setPixelSize(15);
    edit->setFont(font);
    edit->setFocus();
    window.resize(489, 576);
    window.show();
    QTimer::singleShot(0, &window, [&] {
        const QPoint topLeft = edit->mapTo(&window, QPoint(0, 0));
        std::printf("%d %d %d %d\n", topLeft.x(), topLeft.y(), edit->width(), edit->height());
        std::fflush(stdout);
    });
    return QApplication::exec();
}

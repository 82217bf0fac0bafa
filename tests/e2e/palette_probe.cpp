// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A bare window filled with the application's default palette, titled "palette-probe": what the
// desktop's colour scheme gives any Qt program, for the end-to-end tests to see on the screen.

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    using namespace Qt::StringLiterals;
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(u"palette-probe"_s);
    window.setAutoFillBackground(true);
    window.resize(120, 80);
    window.show();
    return QApplication::exec();
}

// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// ぬぷら練習: creates the one window and runs its event loop until the window is closed.

#include <QApplication>

#include "ui/form1.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    ui::Form1 form;
    form.show();
    return QApplication::exec();
}

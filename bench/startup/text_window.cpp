// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A second reference for the startup benchmark: the bare window with the least text a window of
// ours can show, one caption (問題１, where and in the font the main window draws it). What it
// costs over the bare window is what drawing any text costs: reading the desktop's font
// configuration, building Qt's font database, opening one face and rasterising its glyphs.
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <optional>

#include "ui/control_table.h"
#include "ui/fonts.h"
#include "ui/scaled_layout.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(480, 396);
    const auto table = ui::ControlTable();
    // A push button is named by its command, not by a name of its own.
    const auto found =
        std::ranges::find(table, std::optional(ui::Command::Command1), &ui::Control::command);
    if (found == table.end())
        return 1;
    const ui::Control& question = *found;
    const QString caption = ui::ToQString(question.caption);
    QLabel label(caption, &window);
    label.setFont(ui::CaptionFont(ui::DefaultFont(), caption));
    label.setGeometry(ui::ScaledGeometry(question, ui::LayoutScale{}));
    label.setAlignment(Qt::AlignCenter);
    window.show();
    return QApplication::exec();
}

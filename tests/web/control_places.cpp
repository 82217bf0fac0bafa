// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the window places each control of its table in a page of a given size, as the window
// itself places them there (scaled to fit and centred): one line "NAME left top width height" in
// CSS pixels of the page for each control, front to back. Built for Node.js beside the page, so
// that the page's tests click where the program's own table says.
//
//   node control_places.js WIDTHxHEIGHT

#include <QSize>
#include <cstdio>

#include "ui/control_table.h"
#include "ui/scaled_layout.h"

int main(int argc, char* argv[]) {
    int width = 0;
    int height = 0;
    char end = 0;
    if (argc != 2 || std::sscanf(argv[1], "%dx%d%c", &width, &height, &end) != 2 || width <= 0 ||
        height <= 0) {
        std::fprintf(stderr, "usage: control_places WIDTHxHEIGHT\n");
        return 2;
    }
    const ui::ScaledLayout layout = ui::ScaledLayout::forClientArea(QSize(width, height));
    for (const ui::Control& control : ui::ControlTable()) {
        const QRect rect = layout.geometry(control);
        std::printf("%s %d %d %d %d\n", ui::NameOf(control).toUtf8().constData(), rect.left(),
                    rect.top(), rect.width(), rect.height());
    }
    return 0;
}

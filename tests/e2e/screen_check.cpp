// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks a screenshot of the window's client area at its own size, with a digit typed into Text2,
// as a user would see it: the title, a column header, the plus sign, a grid line and the typed
// digit stand out from their own backgrounds with a WCAG contrast of at least 4.5, and each of
// the 26 round marks of the mode buttons is a whole circle. Prints one line for each check.
//
//   screen_check SCREENSHOT.png
//
// Exits 0 when every check holds, 1 when one does not, 2 when the image cannot be read.
//
//   screen_check geometry NAME WIDTHxHEIGHT
//
// Prints where the control NAME of the table (Text4, Command1 …), or for Form1 the whole layout,
// stands in a client area of WIDTH × HEIGHT pixels, as the window places it there: "left top
// width height" in pixels of the client area. Exits 2 for a name that is not in the table.

#include <QImage>
#include <QSize>
#include <QString>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "drill/drill_view.h"
#include "tests/ui/screen_measures.h"
#include "ui/control_table.h"
#include "ui/scaled_layout.h"

namespace {

using namespace Qt::StringLiterals;
using ui::testing::BackgroundOf;
using ui::testing::RowNamed;

struct Readable {
    const char* what;
    std::u16string_view control;
    int frame;  // the box's frame, whose lines are the style's and no text
};

constexpr Readable kReadable[] = {
    {"title", u"Label12", 0},    {"column header 一の段", u"Label1", 0}, {"plus sign", u"Line2", 0},
    {"grid line", u"Line12", 0}, {"typed digit", u"Text2", 3},
};

// The geometry subcommand: argv holds NAME and WIDTHxHEIGHT.
int PrintGeometry(const char* name, const char* clientSize) {
    int width = 0;
    int height = 0;
    char end = 0;
    if (std::sscanf(clientSize, "%dx%d%c", &width, &height, &end) != 2 || width <= 0 ||
        height <= 0) {
        std::fprintf(stderr, "screen_check: '%s' is not a size WIDTHxHEIGHT\n", clientSize);
        return 2;
    }
    const ui::ScaledLayout layout = ui::ScaledLayout::ForClientArea(QSize(width, height));
    const std::u16string wanted = QString::fromLocal8Bit(name).toStdU16String();
    QRect rect;
    if (wanted == ui::kForm1Layout.title) {
        rect = QRect(layout.origin, layout.Size());
    } else {
        for (const ui::Control& control : ui::ControlTable()) {
            if (control.name == wanted)
                rect = layout.Geometry(control);
        }
        if (rect.isNull()) {
            std::fprintf(stderr, "screen_check: no control named %s\n", name);
            return 2;
        }
    }
    std::printf("%d %d %d %d\n", rect.left(), rect.top(), rect.width(), rect.height());
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc == 4 && std::strcmp(argv[1], "geometry") == 0)
        return PrintGeometry(argv[2], argv[3]);
    if (argc != 2) {
        std::fprintf(stderr,
                     "usage: screen_check SCREENSHOT.png\n"
                     "       screen_check geometry NAME WIDTHxHEIGHT\n");
        return 2;
    }
    const QImage shot =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    const ui::TwipRect& client = ui::kForm1Layout.clientArea;
    const QSize size(ui::TwipsToPixels(client.width), ui::TwipsToPixels(client.height));
    if (shot.size() != size) {
        std::fprintf(stderr, "screen_check: %s is not a %d × %d image\n", argv[1], size.width(),
                     size.height());
        return 2;
    }
    bool allHold = true;
    for (const Readable& check : kReadable) {
        const ui::Control& control = RowNamed(check.control);
        const QRect region = ui::PixelGeometry(control).adjusted(check.frame, check.frame,
                                                                 -check.frame, -check.frame);
        const double best = ui::testing::BestContrast(shot, region, BackgroundOf(control));
        const bool holds = best >= ui::testing::kTextContrast;
        allHold = allHold && holds;
        std::printf("%s%s (%s): best contrast %.2f%s\n", holds ? "" : "FAIL: ", check.what,
                    qPrintable(ui::ToQString(control.name)), best, holds ? "" : ", below 4.5");
    }
    const auto ownPixels = ui::testing::NotUnderALine();
    int whole = 0;
    for (const drill::ModeButton button : drill::kModeButtons) {
        const QString name = QString::fromStdString(drill::NameOf(button));
        const ui::Control& control = RowNamed(name.toStdU16String());
        const auto fault = ui::testing::MarkFault(shot, ui::PixelGeometry(control),
                                                  BackgroundOf(control), ownPixels);
        if (fault) {
            allHold = false;
            std::printf("FAIL: round mark of %s: %s\n", qPrintable(name), qPrintable(*fault));
        } else {
            ++whole;
        }
    }
    std::printf("round marks whole: %d of %zu\n", whole, drill::kModeButtons.size());
    return allHold ? 0 : 1;
}

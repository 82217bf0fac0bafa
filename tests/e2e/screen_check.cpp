// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks a screenshot of the window's client area at its own size, with a digit typed into Text2,
// as a user would see it: the title, a column header, the plus sign, a grid line and the typed
// digit stand out from their own backgrounds with a WCAG contrast of at least 4.5, and the 26
// round marks of the mode buttons are as `marks` checks them. Prints one line for each check.
//
//   screen_check SCREENSHOT.png
//   screen_check marks SCREENSHOT.png
//
// `marks` checks the round marks alone, on a screenshot of the client area at its own size on a
// desktop scale of any factor (960 × 792 pixels at 2): each is a whole circle, each stands out
// from its cell with a WCAG contrast of at least 3 at its strongest pixel (an off mark's ring, an
// on mark's dot or ring), and all 26 are one size.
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
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <map>
#include <string_view>
#include <vector>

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

// A rectangle of the layout in pixels on a desktop scale of `scale`, with every pixel that it
// covers even in part.
QRect AtScale(const QRect& r, double scale) {
    const auto down = [scale](int v) { return static_cast<int>(std::floor(v * scale)); };
    const auto up = [scale](int v) { return static_cast<int>(std::ceil(v * scale)); };
    return QRect(QPoint(down(r.left()), down(r.top())),
                 QPoint(up(r.right() + 1) - 1, up(r.bottom() + 1) - 1));
}

// The checks of the 26 round marks on a screenshot at `scale`; prints a line for each fault and
// one for the whole grid.
bool MarksHold(const QImage& shot, double scale) {
    std::vector<QRect> lines;
    int thickest = 1;  // the rows of a mark that a grid line along its button's edge may hide
    for (const ui::Control& control : ui::ControlTable()) {
        if (control.kind == ui::ControlKind::Line) {
            lines.push_back(AtScale(ui::PixelGeometry(control), scale));
            if (control.from.y == control.to.y)
                thickest = std::max(thickest, lines.back().height());
        }
    }
    const auto ownPixels = [&lines](QPoint p) {
        for (const QRect& line : lines) {
            if (line.contains(p))
                return false;
        }
        return true;
    };
    bool allHold = true;
    double weakest = std::numeric_limits<double>::max();
    // Pixels across, the measure a grid line along a button's top edge leaves whole.
    std::map<int, QStringList> widths;
    for (const drill::ModeButton button : drill::kModeButtons) {
        const QString name = QString::fromStdString(drill::NameOf(button));
        const ui::Control& control = RowNamed(name.toStdU16String());
        const QRect cell = AtScale(ui::PixelGeometry(control), scale);
        const QRgb background = BackgroundOf(control);
        if (const auto fault =
                ui::testing::MarkFault(shot, cell, background, ownPixels, thickest)) {
            allHold = false;
            std::printf("FAIL: round mark of %s: %s\n", qPrintable(name), qPrintable(*fault));
        }
        const auto mark = ui::testing::MeasureMark(shot, cell, background, ownPixels);
        weakest = std::min(weakest, mark.contrast);
        if (mark.contrast < ui::testing::kMarkContrast) {
            allHold = false;
            std::printf("FAIL: round mark of %s: best contrast %.2f against its cell, below 3\n",
                        qPrintable(name), mark.contrast);
        }
        widths[mark.bounds.width()] << name;
    }
    if (widths.size() > 1) {
        allHold = false;
        for (const auto& [width, names] : widths)
            std::printf("FAIL: round marks %d pixels across: %s\n", width,
                        qPrintable(names.join(u", ")));
    }
    std::printf("round marks at %g ×: the weakest stands out with a best contrast of %.2f; %s\n",
                scale, weakest,
                widths.size() == 1
                    ? qPrintable(QString::asprintf("all %d pixels across", widths.begin()->first))
                    : "not one size");
    return allHold;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc == 4 && std::strcmp(argv[1], "geometry") == 0)
        return PrintGeometry(argv[2], argv[3]);
    const bool marksAlone = argc == 3 && std::strcmp(argv[1], "marks") == 0;
    if (argc != 2 && !marksAlone) {
        std::fprintf(stderr,
                     "usage: screen_check [marks] SCREENSHOT.png\n"
                     "       screen_check geometry NAME WIDTHxHEIGHT\n");
        return 2;
    }
    const char* path = argv[argc - 1];
    const QImage shot = QImage(QString::fromLocal8Bit(path)).convertToFormat(QImage::Format_RGB32);
    const ui::TwipRect& client = ui::kForm1Layout.clientArea;
    const QSize size(ui::TwipsToPixels(client.width), ui::TwipsToPixels(client.height));
    if (marksAlone) {
        const double scale = static_cast<double>(shot.width()) / size.width();
        if (shot.isNull() || std::abs(shot.height() - size.height() * scale) >= 1) {
            std::fprintf(stderr, "screen_check: %s is not a %d × %d image at any scale\n", path,
                         size.width(), size.height());
            return 2;
        }
        return MarksHold(shot, scale) ? 0 : 1;
    }
    if (shot.size() != size) {
        std::fprintf(stderr, "screen_check: %s is not a %d × %d image\n", path, size.width(),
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
    return MarksHold(shot, 1) && allHold ? 0 : 1;
}

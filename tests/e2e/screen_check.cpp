// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks a screenshot of the window's client area at its own size, with a digit typed into Text2,
// as a user would see it: the title, a column header, the plus sign, a grid line and the typed
// digit stand out from their own backgrounds with a WCAG contrast of at least kTextContrast, and
// the 26 round marks of the mode buttons are as `marks` checks them (both constants in
// tests/ui/screen_measures.h). Prints one line for each check.
//
//   screen_check SCREENSHOT.png
//   screen_check marks SCREENSHOT.png [WIDTHxHEIGHT RATIO]
//
// `marks` checks the round marks alone, on a screenshot of the client area at its own size on a
// desktop scale of any factor (960 × 792 pixels at 2), or with WIDTH × HEIGHT and RATIO, of a
// client area of that size in pixels of the window's on a screen of RATIO device pixels to one
// (1280 × 800 pixels for 640 × 400 at 2), where the window lays its grid out as at that size:
// each is a whole circle, each stands out from its cell with a WCAG contrast of at least
// kMarkContrast at its strongest pixel (an off mark's ring, an on mark's dot or ring), and all 26
// are one size.
//
// Exits 0 when every check holds, 1 when one does not, 2 when the image cannot be read.
//
//   screen_check lines SCREENSHOT.png RATIO
//
// Checks the weight of the window's lines on a screenshot at a desktop scale of RATIO device
// pixels to a pixel of the window's, 1.5 say: the client area is where the screenshot's rows and
// columns are mostly in the window's pale green, and the layout as the window scales it there. Read
// across each line at a few places along it, clear of the lines that cross it, within the device
// pixels its band touches: every pixel is the line's near black or a background, none grey, and
// every line of one width is equally thick. Prints the thicknesses, and a line for each grey pixel
// or other thickness; exits 0 when the lines hold, 1 when not, 2 on wrong arguments or an image
// that cannot be read.
//
//   screen_check geometry NAME WIDTHxHEIGHT
//
// Prints where the control NAME of the table (Text4, Command1 …), or for Form1 the whole layout,
// stands in a client area of WIDTH × HEIGHT pixels, as the window places it there: "left top
// width height" in pixels of the client area. Exits 2 for a name that is not in the table.
//
//   screen_check window
//
// Prints where the window's client area opens on a screen that holds it at its own size: "left
// top width height" in pixels of the screen.
//
//   screen_check layout SCREENSHOT.png LEFT TOP WIDTH HEIGHT RATIO
//
// Checks that a screenshot shows the window's whole layout in its client area, at whatever size
// the client area has: the client area lies on the screenshot, and the layout, scaled to fit it
// and centred as the window scales it, shows whole there: the grid's backdrop reaches its corners
// and each of the 26 mode buttons shows its round mark across nearly all its width. LEFT, TOP,
// WIDTH and HEIGHT give the client area in the screenshot's pixels, RATIO the whole number of
// them to a pixel of the window's own (QT_SCALE_FACTOR). Prints one line for each check; exits 0
// when every check holds, 1 when one does not, 2 on wrong arguments or an image that cannot be
// read.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <optional>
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
    const ui::ScaledLayout layout = ui::ScaledLayout::forClientArea(QSize(width, height));
    const std::u16string wanted = QString::fromLocal8Bit(name).toStdU16String();
    QRect rect;
    if (wanted == ui::kForm1Layout.title) {
        rect = QRect(layout.origin, layout.size());
    } else {
        for (const ui::Control& control : ui::ControlTable()) {
            if (ui::NameOf(control) == QString::fromLocal8Bit(name))
                rect = layout.geometry(control);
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

// The checks of the 26 round marks on a screenshot of a client area where the window lays its
// grid out as `layout` says, at `scale` device pixels to a pixel of the window's; prints a line
// for each fault and one for the whole grid.
bool MarksHold(const QImage& shot, const ui::ScaledLayout& layout, double scale) {
    std::vector<QRect> lines;
    int thickest = 1;  // the rows of a mark that a grid line along its button's edge may hide
    for (const ui::Control& control : ui::ControlTable()) {
        if (control.kind == ui::ControlKind::Line) {
            lines.push_back(AtScale(layout.geometry(control), scale));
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
        const ui::Control& control = RowNamed(name);
        const QRect cell = AtScale(layout.geometry(control), scale);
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
            std::printf(
                "FAIL: round mark of %s: best contrast %.2f against its cell, below "
                "kMarkContrast (%.2f)\n",
                qPrintable(name), mark.contrast, ui::testing::kMarkContrast);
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

constexpr QRgb kLightYellow = 0xFFFFFFC0;

bool ToInt(const char* text, int& value) {
    char* end = nullptr;
    const long parsed = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || parsed < 0 || parsed > 100000)
        return false;
    value = static_cast<int>(parsed);
    return true;
}

// Whether a mode button's area shows its mark: nothing when it does, else what is missing. The
// mark is the area's pixels that are not the background, nor under a line; it shows when it
// spans at least three quarters of the area's width and of its height, the grid lines left
// aside, and covers its middle.
std::optional<QString> MarkMissing(const QImage& image, const QRect& area, QRgb background,
                                   const std::function<bool(QPoint)>& counts) {
    QRect mark;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) != background && counts({x, y}))
                mark |= QRect(x, y, 1, 1);
        }
    }
    if (mark.isEmpty())
        return QStringLiteral("no mark");
    const int side = std::min(area.width(), area.height());
    if (mark.width() * 4 < side * 3 || mark.height() * 4 < side * 3 ||
        !mark.contains(area.center()))
        return QStringLiteral("a mark of only %1 × %2 pixels at %3, %4 in a %5 × %6 button")
            .arg(mark.width())
            .arg(mark.height())
            .arg(mark.left() - area.left())
            .arg(mark.top() - area.top())
            .arg(area.width())
            .arg(area.height());
    return std::nullopt;
}

// The screenshot at `path`, or a null image, said on the error output, where it cannot be read.
QImage Screenshot(const char* path) {
    QImage shot = QImage(QString::fromLocal8Bit(path)).convertToFormat(QImage::Format_RGB32);
    if (shot.isNull())
        std::fprintf(stderr, "screen_check: cannot read %s\n", path);
    return shot;
}

// The layout subcommand: argv holds SCREENSHOT.png LEFT TOP WIDTH HEIGHT RATIO after it.
int CheckLayout(int argc, char* argv[]) {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int ratio = 0;
    if (argc != 7 || !ToInt(argv[2], left) || !ToInt(argv[3], top) || !ToInt(argv[4], width) ||
        !ToInt(argv[5], height) || !ToInt(argv[6], ratio) || ratio < 1) {
        std::fprintf(stderr,
                     "usage: screen_check layout SCREENSHOT.png LEFT TOP WIDTH HEIGHT RATIO\n");
        return 2;
    }
    const QImage shot = Screenshot(argv[1]);
    if (shot.isNull())
        return 2;
    const QRect client(left, top, width, height);
    if (!shot.rect().contains(client)) {
        std::printf("FAIL: the client area %d × %d at %d, %d is not all on the %d × %d screen\n",
                    width, height, left, top, shot.width(), shot.height());
        return 1;
    }
    std::printf("client area %d × %d at %d, %d: on the screen\n", width, height, left, top);

    // The window's own pixels in the screenshot's.
    const ui::ScaledLayout layout =
        ui::ScaledLayout::forClientArea({width / ratio, height / ratio});
    const auto onShot = [&](QRect r) {
        return QRect(left + r.x() * ratio, top + r.y() * ratio, r.width() * ratio,
                     r.height() * ratio);
    };
    const auto geometry = [&](std::u16string_view name) {
        return onShot(layout.geometry(ui::testing::RowNamed(ui::ToQString(name))));
    };
    bool allHold = true;
    const QRect whole = onShot(QRect(layout.origin, layout.size()));
    std::printf("layout at %.3f ×: %d × %d at %d, %d\n", layout.scale.factor() * ratio,
                whole.width(), whole.height(), whole.left(), whole.top());

    // The backdrop's four corners, a pixel inside it, are its light yellow.
    const QRect backdrop = geometry(u"Shape1").adjusted(ratio, ratio, -ratio, -ratio);
    for (const QPoint corner :
         {backdrop.topLeft(), backdrop.topRight(), backdrop.bottomLeft(), backdrop.bottomRight()}) {
        const bool holds = client.contains(corner) && shot.pixel(corner) == kLightYellow;
        allHold = allHold && holds;
        std::printf("%sthe grid's backdrop at %d, %d%s\n", holds ? "" : "FAIL: ", corner.x(),
                    corner.y(), holds ? "" : ": not light yellow in the client area");
    }

    // Each mark shown, leaving out the lines that run along or through the buttons.
    std::vector<QRect> lines;
    for (const ui::Control& control : ui::ControlTable()) {
        if (control.kind == ui::ControlKind::Line)
            lines.push_back(onShot(layout.geometry(control)).adjusted(-1, -1, 1, 1));
    }
    const auto notUnderALine = [&](QPoint p) {
        for (const QRect& line : lines) {
            if (line.contains(p))
                return false;
        }
        return true;
    };
    int whole_marks = 0;
    for (const drill::ModeButton button : drill::kModeButtons) {
        const QString name = QString::fromStdString(drill::NameOf(button));
        const ui::Control& control = ui::testing::RowNamed(name);
        const QRect area = onShot(layout.geometry(control));
        std::optional<QString> fault;
        if (!client.contains(area))
            fault = QStringLiteral("outside the client area");
        else
            fault = MarkMissing(shot, area, ui::testing::BackgroundOf(control), notUnderALine);
        if (fault) {
            allHold = false;
            std::printf("FAIL: round mark of %s: %s\n", qPrintable(name), qPrintable(*fault));
        } else {
            ++whole_marks;
        }
    }
    std::printf("round marks shown: %d of %zu\n", whole_marks, drill::kModeButtons.size());
    return allHold ? 0 : 1;
}

// The lines subcommand: argv holds SCREENSHOT.png RATIO after it.
int CheckLines(int argc, char* argv[]) {
    char* end = nullptr;
    const double ratio = argc == 3 ? std::strtod(argv[2], &end) : 0;
    if (argc != 3 || !end || *end != 0 || ratio < 1) {
        std::fprintf(stderr, "usage: screen_check lines SCREENSHOT.png RATIO\n");
        return 2;
    }
    const QImage shot = Screenshot(argv[1]);
    if (shot.isNull())
        return 2;
    // The client area: the rows and then the columns that are at least half in the window's
    // pale green, as its edges are (nothing stands within 16 pixels of them at its own size), where
    // a few pixels of that colour elsewhere (in an icon) count for little.
    const QRgb window = ui::ColourOf(ui::kForm1Layout.background).rgb() & 0xFFFFFF;
    const auto pale = [&](int x, int y) { return (shot.pixel(x, y) & 0xFFFFFF) == window; };
    const auto band = [](const std::vector<int>& counts) {
        const int most = counts.empty() ? 0 : *std::ranges::max_element(counts);
        int first = -1;
        int last = -1;
        for (int n = 0; n < static_cast<int>(counts.size()); ++n) {
            if (most > 0 && 2 * counts[n] >= most) {
                first = first < 0 ? n : first;
                last = n;
            }
        }
        return std::pair(first, last);
    };
    std::vector<int> rows(static_cast<std::size_t>(shot.height()));
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x)
            rows[static_cast<std::size_t>(y)] += pale(x, y) ? 1 : 0;
    }
    const auto [top, bottom] = band(rows);
    std::vector<int> columns(static_cast<std::size_t>(shot.width()));
    for (int y = std::max(top, 0); y <= bottom; ++y) {
        for (int x = 0; x < shot.width(); ++x)
            columns[static_cast<std::size_t>(x)] += pale(x, y) ? 1 : 0;
    }
    const auto [left, right] = band(columns);
    QRect client;
    if (top >= 0 && left >= 0)
        client = QRect(QPoint(left, top), QPoint(right, bottom));
    if (client.isEmpty()) {
        std::fprintf(stderr, "screen_check: no pixel of the window's background in %s\n", argv[1]);
        return 2;
    }
    const QSize logical(static_cast<int>(std::lround(client.width() / ratio)),
                        static_cast<int>(std::lround(client.height() / ratio)));
    const ui::ScaledLayout layout = ui::ScaledLayout::forClientArea(logical);
    std::printf("client area %d × %d at %d, %d (%d × %d at %g)\n", client.width(), client.height(),
                client.left(), client.top(), logical.width(), logical.height(), ratio);
    // The device pixels a band of the layout touches, across it, from the client's corner.
    const auto touched = [&](int from, int length, int corner) {
        return std::pair(corner + static_cast<int>(std::floor(from * ratio)),
                         corner + static_cast<int>(std::ceil((from + length) * ratio)));
    };
    std::vector<std::pair<int, int>> downs;     // device columns of the lines down
    std::vector<std::pair<int, int>> acrosses;  // device rows of the lines across
    for (const ui::Control& control : ui::ControlTable()) {
        if (control.kind != ui::ControlKind::Line)
            continue;
        const QRect band = layout.geometry(control);
        if (control.from.y == control.to.y)
            acrosses.push_back(touched(band.top(), band.height(), client.top()));
        else
            downs.push_back(touched(band.left(), band.width(), client.left()));
    }
    const auto crossed = [](const std::vector<std::pair<int, int>>& lines, int at) {
        return std::ranges::any_of(lines, [at](const std::pair<int, int>& line) {
            return at >= line.first - 2 && at < line.second + 2;
        });
    };
    const auto grey = [](QRgb pixel) {
        const bool ink = qRed(pixel) <= 0x40 && qGreen(pixel) <= 0x40 && qBlue(pixel) <= 0x40;
        return !ink && qGray(pixel) < 0xB0;
    };
    bool hold = true;
    std::map<int, std::map<int, int>> thicknesses;  // width at 1 × -> thickness -> places
    for (const ui::Control& control : ui::ControlTable()) {
        if (control.kind != ui::ControlKind::Line)
            continue;
        const QRect band = layout.geometry(control);
        const bool across = control.from.y == control.to.y;
        const auto [first, last] = across ? touched(band.top(), band.height(), client.top())
                                          : touched(band.left(), band.width(), client.left());
        const auto [start, stop] = across ? touched(band.left(), band.width(), client.left())
                                          : touched(band.top(), band.height(), client.top());
        for (const double share : {0.23, 0.41, 0.59, 0.77}) {
            int along = start + static_cast<int>((stop - start) * share);
            while (along < stop && crossed(across ? downs : acrosses, along))
                ++along;
            if (along >= stop)
                continue;
            int ink = 0;
            for (int at = first; at < last; ++at) {
                const QPoint point = across ? QPoint(along, at) : QPoint(at, along);
                if (!shot.rect().contains(point))
                    continue;
                const QRgb pixel = shot.pixel(point);
                if (grey(pixel)) {
                    hold = false;
                    std::printf("FAIL: %s: a grey pixel #%06x at %d, %d\n",
                                qPrintable(ui::NameOf(control)), pixel & 0xFFFFFF, point.x(),
                                point.y());
                }
                ink += qGray(pixel) <= 0x40 ? 1 : 0;
            }
            ++thicknesses[control.lineWidth][ink];
        }
    }
    for (const auto& [width, counts] : thicknesses) {
        std::printf("lines of %d px at 1 ×:", width);
        for (const auto& [thickness, places] : counts)
            std::printf(" %d px at %d places", thickness, places);
        std::printf("\n");
        if (counts.size() != 1) {
            hold = false;
            std::printf("FAIL: lines of %d px at 1 × are not all of one thickness\n", width);
        }
    }
    return hold ? 0 : 1;
}

// The marks subcommand for a client area of another size: argv holds SCREENSHOT.png,
// WIDTHxHEIGHT and RATIO.
int CheckMarksAt(const char* path, const char* clientSize, const char* ratioText) {
    int width = 0;
    int height = 0;
    char end = 0;
    char* ratioEnd = nullptr;
    const double ratio = std::strtod(ratioText, &ratioEnd);
    if (std::sscanf(clientSize, "%dx%d%c", &width, &height, &end) != 2 || width <= 0 ||
        height <= 0 || !ratioEnd || *ratioEnd != 0 || ratio < 1) {
        std::fprintf(stderr, "usage: screen_check marks SCREENSHOT.png WIDTHxHEIGHT RATIO\n");
        return 2;
    }
    const QImage shot = Screenshot(path);
    if (shot.isNull())
        return 2;
    if (std::abs(shot.width() - width * ratio) >= 1 ||
        std::abs(shot.height() - height * ratio) >= 1) {
        std::fprintf(stderr, "screen_check: %s is not a %d × %d client area at %g\n", path, width,
                     height, ratio);
        return 2;
    }
    return MarksHold(shot, ui::ScaledLayout::forClientArea(QSize(width, height)), ratio) ? 0 : 1;
}

// The window subcommand: the client area as the window opens it at its own size.
int PrintWindow() {
    const ui::TwipRect& client = ui::kForm1Layout.clientArea;
    const ui::LayoutScale own;
    std::printf("%d %d %d %d\n", own.pixels(client.left), own.pixels(client.top),
                own.pixels(client.width), own.pixels(client.height));
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc == 4 && std::strcmp(argv[1], "geometry") == 0)
        return PrintGeometry(argv[2], argv[3]);
    if (argc == 2 && std::strcmp(argv[1], "window") == 0)
        return PrintWindow();
    if (argc >= 2 && std::strcmp(argv[1], "layout") == 0)
        return CheckLayout(argc - 1, argv + 1);
    if (argc >= 2 && std::strcmp(argv[1], "lines") == 0)
        return CheckLines(argc - 1, argv + 1);
    if (argc == 5 && std::strcmp(argv[1], "marks") == 0)
        return CheckMarksAt(argv[2], argv[3], argv[4]);
    const bool marksAlone = argc == 3 && std::strcmp(argv[1], "marks") == 0;
    if (argc != 2 && !marksAlone) {
        std::fprintf(stderr,
                     "usage: screen_check [marks] SCREENSHOT.png\n"
                     "       screen_check marks SCREENSHOT.png WIDTHxHEIGHT RATIO\n"
                     "       screen_check geometry NAME WIDTHxHEIGHT\n"
                     "       screen_check window\n"
                     "       screen_check layout SCREENSHOT.png LEFT TOP WIDTH HEIGHT RATIO\n"
                     "       screen_check lines SCREENSHOT.png RATIO\n");
        return 2;
    }
    const char* path = argv[argc - 1];
    const QImage shot = QImage(QString::fromLocal8Bit(path)).convertToFormat(QImage::Format_RGB32);
    const QSize size = ui::ScaledLayout{}.size();
    if (marksAlone) {
        const double scale = static_cast<double>(shot.width()) / size.width();
        if (shot.isNull() || std::abs(shot.height() - size.height() * scale) >= 1) {
            std::fprintf(stderr, "screen_check: %s is not a %d × %d image at any scale\n", path,
                         size.width(), size.height());
            return 2;
        }
        return MarksHold(shot, {}, scale) ? 0 : 1;
    }
    if (shot.size() != size) {
        std::fprintf(stderr, "screen_check: %s is not a %d × %d image\n", path, size.width(),
                     size.height());
        return 2;
    }
    bool allHold = true;
    for (const Readable& check : kReadable) {
        const ui::Control& control = RowNamed(ui::ToQString(check.control));
        const QRect region = ui::ScaledGeometry(control, ui::LayoutScale{})
                                 .adjusted(check.frame, check.frame, -check.frame, -check.frame);
        const double best = ui::testing::BestContrast(shot, region, BackgroundOf(control));
        const bool holds = best >= ui::testing::kTextContrast;
        allHold = allHold && holds;
        std::printf("%s%s (%s): best contrast %.2f%s\n", holds ? "" : "FAIL: ", check.what,
                    qPrintable(ui::NameOf(control)), best,
                    holds ? ""
                          : qPrintable(QString::asprintf(", below kTextContrast (%.2f)",
                                                         ui::testing::kTextContrast)));
    }
    return MarksHold(shot, {}, 1) && allHold ? 0 : 1;
}

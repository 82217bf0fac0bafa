// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/ui/screen_measures.h"

#include <QLibraryInfo>
#include <QTest>
#include <QVersionNumber>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <utility>
#include <vector>

#include "ui/scaled_layout.h"

namespace ui::testing {

using namespace Qt::StringLiterals;

namespace {

// Gives the window tests their styles, palettes and pixel measures. Colours and rectangles
// expected of a control come from the control table; the pixel scans then compare an image with
// them, taking the image's coordinates to be the window's. The scans share one convention: a
// predicate may narrow the pixels that count, and an empty one accepts them all. MarkFault builds
// on MeasureMark, and the predicates made at the end keep grid lines out of either.
bool QtCanHaveStyle(const QString& style) {
    const auto is = [&style](QLatin1StringView name) {
        return style.compare(name, Qt::CaseInsensitive) == 0;
    };
#if defined(Q_OS_WIN)
    // Plasma's Breeze is built for Linux desktops only; windows11 came with Qt 6.7.
    return !is("Breeze"_L1) &&
           (!is("Windows11"_L1) || QLibraryInfo::version() >= QVersionNumber(6, 7));
#else
    // Breeze for Qt 6 is Plasma 6's and needs Qt 6.6 or later: with an older Qt (Debian 12's)
    // no release has it, also in CI.
    return (!is("Breeze"_L1) || QLibraryInfo::version() >= QVersionNumber(6, 6)) &&
           !is("WindowsVista"_L1) && !is("Windows11"_L1);
#endif
}

}  // namespace

QStringList StylesOfThisQt() {
    const QStringList styles{u"Fusion"_s, u"Windows"_s, u"WindowsVista"_s, u"Windows11"_s,
                             u"Breeze"_s};
    QStringList kept;
    std::ranges::copy_if(styles, std::back_inserter(kept), QtCanHaveStyle);
    return kept;
}

QPalette SchemePalette(QColor text, QColor window, QColor base, QColor button) {
    // The shades derive from the button colour alone. With a black button lighter() and darker()
    // both give black again, so light, dark and mid are all black too.
    QPalette palette(text, button, button.lighter(150), button.darker(150), button.darker(120),
                     text, Qt::white, base, window);
    // The constructor above takes no brush for these three roles, so they are set by name, for
    // every colour group at once.
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Highlight, QColor(61, 174, 233));
    palette.setColor(QPalette::HighlightedText, text);
    return palette;
}

QPalette DarkScheme() {
    return SchemePalette(QColor(252, 252, 252), QColor(42, 46, 50), QColor(27, 30, 32),
                         QColor(49, 54, 59));
}

QPalette HighContrastLightOnBlack() {
    return SchemePalette(Qt::white, Qt::black, Qt::black, Qt::black);
}

QPalette HighContrastBlackOnWhite() {
    return SchemePalette(Qt::black, Qt::white, Qt::white, Qt::white);
}

// The first row of that name. A name not in the table ends the whole test program, so callers use
// the result unchecked.
const Control& RowNamed(QStringView name) {
    for (const Control& control : ControlTable()) {
        if (NameOf(control) == name)
            return control;
    }
    qFatal("no control in the table");
}

QRgb BackgroundOf(const Control& control) {
    if (control.background)
        return ColourOf(*control.background).rgb();
    const Control& backdrop = RowNamed(u"Shape1"_s);
    // The whole rectangle must lie on the backdrop: a control that only overlaps it counts as
    // standing on the window.
    if (ScaledGeometry(backdrop, LayoutScale{}).contains(ScaledGeometry(control, LayoutScale{})))
        return ColourOf(*backdrop.background).rgb();
    return ColourOf(kForm1Layout.background).rgb();
}

// A null rectangle when no pixel matches. The comparison is exact, alpha included, so a smoothed
// pixel one level off is not counted.
QRect PixelsOf(const QImage& image, QRect area, QRgb colour) {
    QRect box;
    // QRect's bottom() and right() are the last row and column inside it, hence <= here and in the
    // scans below.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) == colour)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

double BestContrast(const QImage& image, const QRect& region, QRgb background,
                    const std::function<bool(QPoint)>& counts) {
    // 1 is the contrast of a colour with itself, the least there is, and so the result when the
    // region is empty or no pixel is accepted.
    double best = 1;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            // An empty std::function throws when called, so it is tested first.
            if (!counts || counts({x, y}))
                best = std::max(best, Contrast(image.pixel(x, y), background));
        }
    }
    return best;
}

// Option1 must be on and Option2 off when the grab is taken. Each is cut out by its own geometry,
// so equal coordinates mean the same place in both buttons, and whatever they draw alike gives a
// contrast of 1.
void CheckOnMarkStandsOut(const QImage& grab, const QWidget& form) {
    const auto region = [&](const QString& name) {
        return grab.copy(form.findChild<QWidget*>(name, Qt::FindDirectChildrenOnly)->geometry());
    };
    const QImage on = region(u"Option1"_s);
    const QImage off = region(u"Option2"_s);
    // Equal sizes also keep the loop below, which runs over the first image, inside the second.
    QCOMPARE(on.size(), off.size());
    double best = 1;
    for (int y = 0; y < on.height(); ++y) {
        for (int x = 0; x < on.width(); ++x)
            best = std::max(best, Contrast(on.pixel(x, y), off.pixel(x, y)));
    }
    QVERIFY2(best >= kMarkContrast,
             qPrintable(u"on and off marks differ by a contrast of "_s + QString::number(best)));
}

MarkMeasure MeasureMark(const QImage& image, const QRect& button, QRgb background,
                        const std::function<bool(QPoint)>& counts) {
    MarkMeasure measure;
    for (int y = button.top(); y <= button.bottom(); ++y) {
        for (int x = button.left(); x <= button.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Any difference from the background counts here, even of one level; a caller that
            // wants fringes left out does so through the predicate, as MarkFault does.
            if (pixel == background || (counts && !counts({x, y})))
                continue;
            measure.bounds |= QRect(x, y, 1, 1);
            measure.contrast = std::max(measure.contrast, Contrast(pixel, background));
        }
    }
    return measure;
}

namespace {

// The most, in levels of 255 in any channel, that a smoothing fringe differs from its background.
constexpr int kFringe = 6;

}  // namespace

// Reports the first fault found, in this order: no mark at all, width and height too far apart,
// one straight edge.
std::optional<QString> MarkFault(const QImage& image, const QRect& button, QRgb background,
                                 const std::function<bool(QPoint)>& counts, int slack) {
    // A pixel is the mark's where it differs from the background by more than the faint fringe
    // a style's smoothing leaves round a small ring (a few levels of 255), which no eye tells
    // from the cell and which would make a whole ring's side look straight.
    const auto seen = [&](QPoint p) {
        const QRgb pixel = image.pixel(p);
        // The channel furthest off decides: on a white background (249, 249, 249) is 6 apart and
        // still background, while (255, 255, 248) is 7 apart and belongs to the mark.
        const int apart = std::max({std::abs(qRed(pixel) - qRed(background)),
                                    std::abs(qGreen(pixel) - qGreen(background)),
                                    std::abs(qBlue(pixel) - qBlue(background))});
        return apart > kFringe && (!counts || counts(p));
    };
    const auto isMark = [&](int x, int y) { return seen({x, y}); };
    // The bounds come from the same test as the runs below, so a fringe cannot widen the box and
    // leave its edges empty.
    const QRect mark = MeasureMark(image, button, background, seen).bounds;
    if (mark.isEmpty())
        return u"no mark"_s;
    // With a slack of 1, 12 × 13 passes and 12 × 14 does not.
    if (std::abs(mark.width() - mark.height()) > slack)
        return u"%1 × %2 pixels, not round"_s.arg(mark.width()).arg(mark.height());
    // The longest run of the mark's pixels along each of its four edges.
    struct Edge {
        const char16_t* name;
        QPoint start;
        QPoint step;
        int length;
    };
    // The order matters: the check below takes the first two as the upright edges and the last two
    // as the level ones.
    const std::array edges = {
        Edge{u"left", mark.topLeft(), {0, 1}, mark.height()},
        Edge{u"right", mark.topRight(), {0, 1}, mark.height()},
        Edge{u"top", mark.topLeft(), {1, 0}, mark.width()},
        Edge{u"bottom", mark.bottomLeft(), {1, 0}, mark.width()},
    };
    std::array<int, 4> longest{};
    for (std::size_t e = 0; e < edges.size(); ++e) {
        int run = 0;
        for (int n = 0; n < edges[e].length; ++n) {
            const QPoint p = edges[e].start + n * edges[e].step;
            // A gap starts the count again, so only unbroken runs count as straight.
            run = isMark(p.x(), p.y()) ? run + 1 : 0;
            longest[e] = std::max(longest[e], run);
        }
    }
    // A small smoothed circle shows faint pixels far along all four of its edges alike; a cut
    // edge is longer than the edges across it.
    for (std::size_t e = 0; e < edges.size(); ++e) {
        const int across =
            e < 2 ? std::max(longest[2], longest[3]) : std::max(longest[0], longest[1]);
        // More than three quarters of the side, in whole numbers. On a side of 12, a run of 9
        // passes (36 > 36 fails); a run of 10 is a fault if the edges across reach 8 at most, but
        // not if they reach 9.
        if (longest[e] * 4 > edges[e].length * 3 && longest[e] > across + 1)
            return u"a straight %1 edge %2 pixels long on a mark %3 pixels across"_s
                .arg(QString::fromUtf16(edges[e].name))
                .arg(longest[e])
                .arg(edges[e].length);
    }
    return std::nullopt;
}

namespace {

// The predicate owns its rectangles, so it may outlive the caller's list. With no rectangles it
// accepts every point.
std::function<bool(QPoint)> Outside(std::vector<QRect> lines) {
    return [lines = std::move(lines)](QPoint p) {
        return std::ranges::none_of(lines, [p](const QRect& line) { return line.contains(p); });
    };
}

}  // namespace

// Takes the lines from the table at the default scale, so it fits only images of the window at its
// own size.
std::function<bool(QPoint)> NotUnderALine() {
    std::vector<QRect> lines;
    for (const Control& control : ControlTable()) {
        if (control.kind == ControlKind::Line)
            lines.push_back(ScaledGeometry(control, LayoutScale{}));
    }
    return Outside(std::move(lines));
}

// Takes the lines where the widgets are now, so it fits any size of window, but must be made anew
// after a resize. Each line in the table must have a direct child of its name in the form.
std::function<bool(QPoint)> NotUnderALine(const QWidget& form) {
    std::vector<QRect> lines;
    for (const Control& control : ControlTable()) {
        if (control.kind == ControlKind::Line)
            lines.push_back(
                form.findChild<QWidget*>(NameOf(control), Qt::FindDirectChildrenOnly)->geometry());
    }
    return Outside(std::move(lines));
}

}  // namespace ui::testing

// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's looks as plain functions, from tables and without a window: the marks' palette and
// size under each style, palette, size and pixel ratio (the weakest mark and its dot), the focus
// colour, the check on a style's drawing of the focus and the focus look it gives, and a mode
// button's focus band; on light and on dark backgrounds that the window's own colours never give
// it, and with drawings of the tests' own that show each check's edge.

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "tests/skip.h"
#include "tests/ui/screen_measures.h"
#include "tests/ui/test_styles.h"
#include "ui/application.h"
#include "ui/looks/focus_look.h"
#include "ui/looks/grid_looks.h"
#include "ui/looks/mark_look.h"
#include "ui/scaled_layout.h"

using namespace Qt::StringLiterals;

namespace {

// A mark drawn as a style might: a ring one pixel wide in `ring` round a face in Base, and when on
// a dot in `dot`.
ui::MarkDrawing RingAndDot(QPalette::ColorRole ring, QPalette::ColorRole dot) {
    return [ring, dot](QPainter& painter, const QPalette& colours, bool on) {
        const QRectF area(0.5, 0.5, 11, 11);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(colours.color(ring), 1));
        painter.setBrush(colours.color(QPalette::Base));
        painter.drawEllipse(area);
        if (on) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(colours.color(dot));
            painter.drawEllipse(area.adjusted(3.5, 3.5, -3.5, -3.5));
        }
    };
}

QImage Framed(QSize size, int width, QColor frame) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(image.rect(), frame);
    painter.fillRect(image.rect().adjusted(width, width, -width, -width), Qt::white);
    return image;
}

std::unique_ptr<QStyle> StyleNamed(const QString& name) {
    if (name == u"Fusion, small dot")
        return std::make_unique<ui::testing::DrawnMarkStyle>(
            ui::testing::DrawnMarkStyle::Kind::SmallDot);
    if (name == u"Fusion, narrow off ring")
        return std::make_unique<ui::testing::DrawnMarkStyle>(
            ui::testing::DrawnMarkStyle::Kind::NarrowOff);
    if (name == u"Fusion, themed mark")
        return std::make_unique<ui::testing::DrawnMarkStyle>(
            ui::testing::DrawnMarkStyle::Kind::Themed);
    return std::unique_ptr<QStyle>(QStyleFactory::create(name));
}

QPalette LightScheme() {
    return ui::testing::SchemePalette(Qt::black, QColor(239, 239, 239), Qt::white,
                                      QColor(239, 239, 239));
}

QPalette PaletteNamed(const QString& name) {
    if (name == u"dark")
        return ui::testing::DarkScheme();
    if (name == u"light on black")
        return ui::testing::HighContrastLightOnBlack();
    if (name == u"black on white")
        return ui::testing::HighContrastBlackOnWhite();
    return LightScheme();
}

// A mark as its look draws it, on or off, on `cell`, `side` pixels across at `pixelRatio`.
QImage MarkAsDrawn(const QStyle& style, const ui::MarkLook& look, QColor cell, int side,
                   double pixelRatio, bool on) {
    const int pixels = static_cast<int>(std::lround(side * pixelRatio));
    QImage image(pixels, pixels, QImage::Format_RGB32);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(cell);
    QPainter painter(&image);
    const QRect mark(0, 0, side, side);
    if (look.programMark) {
        ui::DrawProgramMark(painter, *look.programMark, mark, on);
    } else {
        QStyleOptionButton option;
        option.palette = look.palette;
        option.state = QStyle::State_Enabled | (on ? QStyle::State_On : QStyle::State_Off);
        ui::DrawStyleMark(painter, style, option, mark, look.drawnSide, nullptr);
    }
    return image;
}

// A drawing of a control on a face of `face`, that shows its focus, while it has it, as a black
// band `width` pixels thick along `sides` of its four edges (top, bottom, left, right, in that
// order), and draws a black square in its middle while hovered over.
ui::ControlDrawing BandedFocus(QSize size, double pixelRatio, double width, int sides,
                               QStyle::State state = {}, QColor face = Qt::white) {
    return {size, pixelRatio, Qt::white, state,
            [size, width, sides, face](QPainter& painter, QStyle::State drawn) {
                painter.fillRect(QRect(QPoint(0, 0), size), face);
                if (drawn & QStyle::State_MouseOver)
                    painter.fillRect(QRectF(size.width() / 3.0, size.height() / 3.0,
                                            size.width() / 3.0, size.height() / 3.0),
                                     Qt::black);
                if (!(drawn & QStyle::State_HasFocus))
                    return;
                const QRectF edges[] = {
                    {0, 0, double(size.width()), width},
                    {0, size.height() - width, double(size.width()), width},
                    {0, 0, width, double(size.height())},
                    {size.width() - width, 0, width, double(size.height())},
                };
                for (int n = 0; n < sides; ++n)
                    painter.fillRect(edges[n], Qt::black);
            }};
}

// The pixels of `focused` that differ from `unfocused` by the focus contrast or more.
long ChangedPixels(const QImage& unfocused, const QImage& focused) {
    long changed = 0;
    for (int y = 0; y < unfocused.height(); ++y) {
        for (int x = 0; x < unfocused.width(); ++x)
            changed += ui::testing::Contrast(unfocused.pixel(x, y), focused.pixel(x, y)) >= 3;
    }
    return changed;
}

// The colour most of the pixels of `unfocused` have where `framed` shows the frame's `colour`.
QColor MostCovered(const QImage& unfocused, const QImage& framed, QColor colour) {
    std::map<QRgb, long> covered;
    for (int y = 0; y < framed.height(); ++y) {
        for (int x = 0; x < framed.width(); ++x) {
            if (framed.pixel(x, y) == colour.rgb())
                ++covered[unfocused.pixel(x, y)];
        }
    }
    const auto most = std::ranges::max_element(covered, {}, &std::pair<const QRgb, long>::second);
    return most == covered.end() ? QColor() : QColor(most->first);
}

}  // namespace

class TestLooks : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase();
    void markLook_data();
    void markLook();
    void markInDevicePixels_data();
    void markInDevicePixels();
    void focusLookOfStyles_data();
    void focusLookOfStyles();
    void focusLookOfDrawings_data();
    void focusLookOfDrawings();
    void modeFocusBand_data();
    void modeFocusBand();
    void gridMarksOnDevicePixels_data();
    void gridMarksOnDevicePixels();
    void markPalette_data();
    void markPalette();
    void onMarkTellsApart_data();
    void onMarkTellsApart();
    void focusColour_data();
    void focusColour();
    void focusSeen_data();
    void focusSeen();
};

void TestLooks::initTestCase() {
    ui::SetUpApplication(*qApp);
}

void TestLooks::markLook_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("palette");
    QTest::addColumn<QColor>("cell");
    QTest::addColumn<int>("side");
    QTest::addColumn<double>("pixelRatio");
    const QStringList styles = {u"Fusion"_s, u"Windows"_s, u"Fusion, small dot"_s,
                                u"Fusion, themed mark"_s, u"Fusion, narrow off ring"_s};
    const QStringList palettes = {u"light"_s, u"dark"_s, u"light on black"_s, u"black on white"_s};
    for (const QString& style : styles) {
        for (const QString& palette : palettes) {
            for (const int side : {8, 12, 14, 24}) {
                for (const double ratio : {1.0, 2.0}) {
                    QTest::addRow("%s, %s, %d px, %g ×", qPrintable(style), qPrintable(palette),
                                  side, ratio)
                        << style << palette << QColor(255, 255, 192) << side << ratio;
                }
            }
        }
        QTest::addRow("%s, dark cell", qPrintable(style))
            << style << u"dark"_s << QColor(42, 46, 50) << 12 << 1.0;
    }
}

// Whatever the style, the colours, the size and the pixel ratio, the marks as their look draws
// them stand out from the cell at 4.5:1, off (its ring) and on (its dot, apart from the off
// mark), and an on mark's dot is at least a third of its width.
void TestLooks::markLook() {
    QFETCH(QString, style);
    QFETCH(QString, palette);
    QFETCH(QColor, cell);
    QFETCH(int, side);
    QFETCH(double, pixelRatio);
    const std::unique_ptr<QStyle> drawing = StyleNamed(style);
    if (!drawing)
        NUPURA_SKIP("the style is not installed here");
    QStyleOptionButton option;
    option.rect = QRect(0, 0, 14, 17);
    option.palette = PaletteNamed(palette);
    option.state = QStyle::State_Enabled | QStyle::State_HasFocus | QStyle::State_MouseOver;
    const int styled =
        drawing->subElementRect(QStyle::SE_RadioButtonIndicator, &option, nullptr).width();
    const ui::MarkLook look =
        ui::WorkOutMarkLook(*drawing, option, option.palette, cell, side, styled, pixelRatio);

    const QImage off = MarkAsDrawn(*drawing, look, cell, side, pixelRatio, false);
    const QImage on = MarkAsDrawn(*drawing, look, cell, side, pixelRatio, true);
    double ring = 1;
    double dot = 1;
    for (int y = 0; y < off.height(); ++y) {
        for (int x = 0; x < off.width(); ++x) {
            ring = std::max(ring, ui::testing::Contrast(off.pixel(x, y), cell.rgb()));
            // The dot's strongest pixel against the cell and against the off mark there.
            dot = std::max(dot, std::min(ui::testing::Contrast(on.pixel(x, y), cell.rgb()),
                                         ui::testing::Contrast(on.pixel(x, y), off.pixel(x, y))));
        }
    }
    // The dot across the mark's middle row, from its centre out.
    const int y = on.height() / 2;
    int left = on.width() / 2;
    int right = left;
    const auto changed = [&](int x) {
        return ui::testing::Contrast(on.pixel(x, y), off.pixel(x, y)) >= 3;
    };
    while (left > 0 && changed(left - 1))
        --left;
    while (right + 1 < on.width() && changed(right + 1))
        ++right;
    const int dotWidth = changed(on.width() / 2) ? right - left + 1 : 0;
    // On and off show as wide: their columns that hold a pixel not of the cell's colour.
    const auto columns = [&cell](const QImage& image) {
        int shown = 0;
        for (int x = 0; x < image.width(); ++x) {
            for (int row = 0; row < image.height(); ++row) {
                if (image.pixel(x, row) != cell.rgb()) {
                    ++shown;
                    break;
                }
            }
        }
        return shown;
    };
    QCOMPARE(columns(on), columns(off));
    QVERIFY2(ring >= ui::kMarkContrast && dot >= ui::kMarkContrast && 3 * dotWidth >= on.width(),
             qPrintable(u"ring %1, dot %2, %3 of %4 pixels wide%5"_s.arg(ring, 0, 'f', 2)
                            .arg(dot, 0, 'f', 2)
                            .arg(dotWidth)
                            .arg(on.width())
                            .arg(look.programMark ? u" (the program's mark)"_s : QString())));
}

void TestLooks::markInDevicePixels_data() {
    QTest::addColumn<double>("pixelRatio");
    QTest::addColumn<bool>("reaches");
    QTest::newRow("1 ×: half a pixel, blended") << 1.0 << false;
    QTest::newRow("2 ×: a whole device pixel") << 2.0 << true;
}

// A mark is measured at the size it is drawn in the device's pixels: a ring half a pixel wide is
// a whole pixel of its colour at 2 ×, and a blend with the cell at 1 ×.
void TestLooks::markInDevicePixels() {
    QFETCH(double, pixelRatio);
    QFETCH(bool, reaches);
    const QColor cell(255, 255, 192);
    const auto draw = [](QPainter& painter, const QPalette&, bool on) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(QRectF(0, 0, 12, 0.5), Qt::black);
        if (on)
            painter.fillRect(QRectF(3, 3, 6, 6), Qt::black);
    };
    const ui::MarkContrast measure =
        ui::MarkContrastWith(QPalette(Qt::white), cell, 12, pixelRatio, draw);
    QCOMPARE(measure.ring >= ui::kMarkContrast, reaches);
    QVERIFY(measure.dot >= ui::kMarkContrast);
}

void TestLooks::focusLookOfStyles_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("palette");
    QTest::addColumn<bool>("box");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("pixelRatio");
    QTest::addColumn<int>("thickness");
    for (const QString& style : QStyleFactory::keys()) {
        for (const QString& palette : {u"light"_s, u"dark"_s}) {
            for (const double ratio : {1.0, 2.0}) {
                // The boxes and buttons at the window's own size and at twice it.
                for (const auto& [box, size, thickness] :
                     {std::tuple{true, QSize(73, 65), 2}, std::tuple{true, QSize(44, 30), 2},
                      std::tuple{false, QSize(49, 33), 2}, std::tuple{true, QSize(146, 130), 4},
                      std::tuple{false, QSize(98, 66), 4}}) {
                    QTest::addRow("%s, %s, %s %d × %d, band %d, %g ×", qPrintable(style),
                                  qPrintable(palette), box ? "box" : "button", size.width(),
                                  size.height(), thickness, ratio)
                        << style << palette << box << size << ratio << thickness;
                }
            }
        }
    }
}

// Under each style the control, as it shows its focus by its look (the style's own focus, or the
// program's frame over the style's drawing without it), changes by 3:1 over a band as thick as
// asked, counted in the device's pixels; the program's frame stands out from what it covers.
void TestLooks::focusLookOfStyles() {
    QFETCH(QString, style);
    QFETCH(QString, palette);
    QFETCH(bool, box);
    QFETCH(QSize, size);
    QFETCH(double, pixelRatio);
    QFETCH(int, thickness);
    const std::unique_ptr<QStyle> drawer(QStyleFactory::create(style));
    QVERIFY(drawer);
    const QPalette colours = PaletteNamed(palette);
    const QColor under = colours.color(box ? QPalette::Base : QPalette::Button);
    ui::ControlDrawing drawing{
        size, pixelRatio, colours.color(QPalette::Window),
        QStyle::State_Enabled | QStyle::State_Active, [&](QPainter& painter, QStyle::State state) {
            if (box) {
                QStyleOptionFrame option;
                option.rect = QRect(QPoint(0, 0), size);
                option.palette = colours;
                option.state = state | QStyle::State_Sunken;
                option.lineWidth = 1;
                drawer->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter);
            } else {
                QStyleOptionButton option;
                option.rect = QRect(QPoint(0, 0), size);
                option.palette = colours;
                option.state = state;
                option.text = u"答え"_s;
                drawer->drawControl(QStyle::CE_PushButton, &option, &painter);
            }
        }};
    const int inset = 2;
    const ui::FocusLook look = ui::WorkOutFocusLook(
        drawing, {thickness, inset, colours.color(QPalette::Highlight), under});

    const QImage unfocused = ui::DrawnByStyle(drawing, false);
    QImage shown = ui::DrawnByStyle(drawing, look.width == 0);
    if (look.width > 0) {
        QPainter painter(&shown);
        ui::DrawFocusFrame(painter, QRect(QPoint(0, 0), size), inset, look);
        painter.end();
        // What the frame covers is what the style drew there, which is not the palette's colour
        // where the style draws from a theme (windowsvista's push buttons).
        const QColor covered = MostCovered(unfocused, shown, look.colour);
        QVERIFY2(ui::testing::Contrast(look.colour.rgb(), covered.rgb()) >= ui::kFocusContrast,
                 qPrintable(u"%1 over %2"_s.arg(look.colour.name(), covered.name())));
    }
    const int pixels = static_cast<int>(std::lround(thickness * pixelRatio));
    const long needed = ui::BandArea(size * pixelRatio, pixels);
    const long changed = ChangedPixels(unfocused, shown);
    QVERIFY2(changed >= needed,
             qPrintable(u"%1 of %2 pixels (frame %3)"_s.arg(changed).arg(needed).arg(look.width)));
}

void TestLooks::focusLookOfDrawings_data() {
    QTest::addColumn<double>("pixelRatio");
    QTest::addColumn<double>("width");  // of the drawing's own focus band, in the window's pixels
    QTest::addColumn<int>("sides");
    QTest::addColumn<int>("state");  // the state the control stands in as it is measured
    QTest::addColumn<bool>("ownSeen");
    QTest::addColumn<QColor>("face");  // as drawn, where the palette says white
    const int plain = QStyle::State_Enabled;
    const int focusedHovered =
        QStyle::State_Enabled | QStyle::State_HasFocus | QStyle::State_MouseOver;
    QTest::newRow("2 px all round, 1 ×") << 1.0 << 2.0 << 4 << plain << true << QColor(Qt::white);
    QTest::newRow("1 px all round, 1 ×") << 1.0 << 1.0 << 4 << plain << false << QColor(Qt::white);
    // Counted in the device's pixels: at 2 × a band half as thick as asked is too thin.
    QTest::newRow("2 px all round, 2 ×") << 2.0 << 2.0 << 4 << plain << true << QColor(Qt::white);
    QTest::newRow("1 px all round, 2 ×") << 2.0 << 1.0 << 4 << plain << false << QColor(Qt::white);
    // The band's area counts both sides of each pair.
    QTest::newRow("2 px, top and bottom only")
        << 1.0 << 2.0 << 2 << plain << false << QColor(Qt::white);
    QTest::newRow("3 px, top and bottom only")
        << 1.0 << 3.0 << 2 << plain << false << QColor(Qt::white);
    // Worked out while the control has the focus and the pointer is over it, the style's
    // drawing without the focus shows neither.
    QTest::newRow("2 px all round, focused and hovered")
        << 1.0 << 2.0 << 4 << focusedHovered << true << QColor(Qt::white);
    QTest::newRow("1 px all round, focused and hovered")
        << 1.0 << 1.0 << 4 << focusedHovered << false << QColor(Qt::white);
    // A face drawn from a theme, not from the palette: a frame in the palette's focus colour
    // (black over white) would not be seen on it.
    QTest::newRow("1 px all round, on a black face")
        << 1.0 << 1.0 << 4 << plain << false << QColor(Qt::black);
    QTest::newRow("1 px all round, on a dark blue face, 2 ×")
        << 2.0 << 1.0 << 4 << plain << false << QColor(0, 0, 128);
}

// A style's own focus is taken where it covers the band, else the program's frame is drawn, made
// thick enough to be seen itself.
void TestLooks::focusLookOfDrawings() {
    QFETCH(double, pixelRatio);
    QFETCH(double, width);
    QFETCH(int, sides);
    QFETCH(int, state);
    QFETCH(bool, ownSeen);
    QFETCH(QColor, face);
    const QSize size(60, 40);
    const ui::ControlDrawing drawing =
        BandedFocus(size, pixelRatio, width, sides, QStyle::State(state), face);
    const ui::FocusLook look = ui::WorkOutFocusLook(drawing, {2, 0, Qt::black, Qt::white});
    QCOMPARE(look.width == 0, ownSeen);
    if (!ownSeen) {
        QVERIFY(look.width >= 2);
        if (face == Qt::white)
            QCOMPARE(look.colour, QColor(Qt::black));
        // The frame, over the drawing without the focus, is seen.
        QImage framed = ui::DrawnByStyle(drawing, false);
        QPainter painter(&framed);
        ui::DrawFocusFrame(painter, QRect(QPoint(0, 0), size), 0, look);
        painter.end();
        QVERIFY2(ui::FocusSeen(ui::DrawnByStyle(drawing, false), framed,
                               static_cast<int>(std::lround(2 * pixelRatio))),
                 qPrintable(u"%1 over %2"_s.arg(look.colour.name(), face.name())));
    }
    // Unfocused, the drawing shows no focus and no hover, whatever the state says.
    const ui::ControlDrawing plain = BandedFocus(size, pixelRatio, width, sides, {}, face);
    QCOMPARE(ui::DrawnByStyle(drawing, false), ui::DrawnByStyle(plain, false));
}

void TestLooks::modeFocusBand_data() {
    QTest::addColumn<QRect>("cell");
    QTest::addColumn<QRect>("mark");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("gap");
    QTest::addColumn<QSize>("button");
    // A test-row cell at the window's own size, a practice-row one, and a cell at 2 ×.
    QTest::newRow("own size, test row")
        << QRect(73, 289, 31, 15) << QRect(81, 290, 12, 12) << 2 << 1 << QSize(14, 17);
    QTest::newRow("own size, practice row")
        << QRect(73, 361, 31, 15) << QRect(81, 362, 12, 12) << 2 << 1 << QSize(14, 15);
    QTest::newRow("2 ×") << QRect(146, 578, 62, 30) << QRect(162, 580, 24, 24) << 4 << 2
                         << QSize(27, 34);
}

// A mode button's focus band lies inside its cell, keeps the gap round its mark clear, is as
// thick as asked beside the mark, and covers at least the band round the button.
void TestLooks::modeFocusBand() {
    QFETCH(QRect, cell);
    QFETCH(QRect, mark);
    QFETCH(int, width);
    QFETCH(int, gap);
    QFETCH(QSize, button);
    const QRegion band = ui::ModeFocusBand(cell, mark, width, gap);
    QVERIFY(QRegion(cell).contains(band.boundingRect()));
    QVERIFY(!band.intersects(mark.adjusted(-gap, -gap, gap, gap)));
    long area = 0;
    for (const QRect& rect : band)
        area += static_cast<long>(rect.width()) * rect.height();
    QVERIFY2(area >= ui::BandArea(button, width),
             qPrintable(u"%1 of %2"_s.arg(area).arg(ui::BandArea(button, width))));
    const QPoint middleLeft(cell.left() + width - 1, mark.center().y());
    const QPoint middleRight(cell.right() - width + 1, mark.center().y());
    QVERIFY(band.contains(middleLeft) && band.contains(middleRight));
    QVERIFY(!band.contains(QPoint(cell.left() + width, mark.center().y())));
}

void TestLooks::gridMarksOnDevicePixels_data() {
    QTest::addColumn<double>("pixelRatio");
    QTest::addColumn<int>("gap");
    for (const double ratio : {1.0, 1.25, 1.5, 1.75, 2.0}) {
        for (const int gap : {1, 2})
            QTest::addRow("%g ×, a gap of %d", ratio, gap) << ratio << gap;
    }
}

// A row of mode buttons at odd and even pixels, a pixel narrower in every third column, between
// two lines across that leave less room than the style's mark and with a line down between each
// two: at every pixel ratio every mark is as
// many device pixels across as the others and as tall as it is wide, on whole device pixels
// within its button's, as many device pixels clear of every line as drawn as the gap at the ratio
// (rounded), its middle within a device pixel of its button's, and held by its rectangle of the
// button's pixels; at a whole ratio on whole pixels of the window too, and at 1 × its rectangle
// itself.
void TestLooks::gridMarksOnDevicePixels() {
    QFETCH(double, pixelRatio);
    QFETCH(int, gap);
    const std::unique_ptr<QStyle> style = StyleNamed(u"Fusion"_s);
    ui::GridInputs in;
    in.style = style.get();
    in.markOption.rect = QRect(0, 0, 14, 17);
    in.markOption.palette = LightScheme();
    in.markOption.state = QStyle::State_Enabled;
    in.cell = QColor(255, 255, 192);
    in.gap = gap;
    in.pixelRatio = pixelRatio;
    const auto addLine = [&](QRect band) {
        in.lines.push_back(band);
        in.deviceLines.push_back(ui::DeviceLine(
            band, band.width() > band.height() ? Qt::Horizontal : Qt::Vertical, pixelRatio));
    };
    // Rows lower than the style's mark, so that the lines and the gap bound the marks.
    addLine(QRect(0, 99, 260, 1));
    addLine(QRect(0, 114, 260, 1));
    for (int n = 0; n < 7; ++n) {
        const int left = 21 + 31 * n;
        in.modeButtons.emplace_back(left, 100, n % 3 == 2 ? 13 : 14, 14);
        addLine(QRect(left - 8, 99, 1, 16));
    }
    const ui::GridLooks looks = ui::WorkOutGridLooks(in);
    QCOMPARE(looks.markPixels.size(), in.modeButtons.size());
    QCOMPARE(looks.mark.devicePixels, looks.markPixels.front());
    QCOMPARE(looks.mark.pixelRatio, pixelRatio);

    const int deviceGap = std::max(1, static_cast<int>(std::lround(gap * pixelRatio)));
    const bool whole = pixelRatio == std::round(pixelRatio);
    QStringList faults;
    for (std::size_t n = 0; n < in.modeButtons.size(); ++n) {
        const QRect& button = in.modeButtons[n];
        const QRect& pixels = looks.markPixels[n];
        const QRectF exact(button.left() * pixelRatio, button.top() * pixelRatio,
                           button.width() * pixelRatio, button.height() * pixelRatio);
        const QRect held = looks.markRects[n].translated(button.topLeft());
        const QRectF back(pixels.left() / pixelRatio, pixels.top() / pixelRatio,
                          pixels.width() / pixelRatio, pixels.height() / pixelRatio);
        QStringList wrong;
        if (pixels.size() != looks.markPixels.front().size() || pixels.width() != pixels.height())
            wrong << u"%1 × %2 device pixels"_s.arg(pixels.width()).arg(pixels.height());
        if (!exact.contains(QRectF(pixels)))
            wrong << u"beyond its button's device pixels"_s;
        for (const QRect& line : in.deviceLines) {
            if (line.intersects(pixels.adjusted(-deviceGap, -deviceGap, deviceGap, deviceGap)))
                wrong << u"within %1 of the line at %2,%3"_s.arg(deviceGap).arg(line.x()).arg(
                    line.y());
        }
        if (std::abs(QRectF(pixels).center().x() - exact.center().x()) > 1)
            wrong << u"off its button's middle"_s;
        if (!QRectF(held).contains(back.adjusted(1e-6, 1e-6, -1e-6, -1e-6)))
            wrong << u"not held by %1,%2 %3 × %4"_s.arg(held.x())
                         .arg(held.y())
                         .arg(held.width())
                         .arg(held.height());
        if (whole && QRectF(held) != back)
            wrong << u"not on whole pixels of the window"_s;
        if (!wrong.isEmpty())
            faults << u"button %1: mark at %2,%3: %4"_s.arg(n)
                          .arg(pixels.x())
                          .arg(pixels.y())
                          .arg(wrong.join(u", "));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; ")));
}

void TestLooks::markPalette_data() {
    QTest::addColumn<QColor>("cell");
    QTest::addColumn<QColor>("face");
    QTest::addColumn<int>("ring");  // QPalette::ColorRole
    QTest::addColumn<QColor>("ringColour");
    QTest::addColumn<int>("dot");
    QTest::addColumn<QColor>("dotColour");
    QTest::addColumn<bool>("changed");
    const QColor yellow(255, 255, 192);
    const QColor dark(42, 46, 50);
    const QColor white(Qt::white);
    const QColor black(Qt::black);
    QTest::newRow("outline from Window, on a pale cell")
        << yellow << white << int(QPalette::Window) << QColor(200, 230, 200) << int(QPalette::Text)
        << black << true;
    QTest::newRow("bevel from Dark, on a pale cell")
        << yellow << white << int(QPalette::Dark) << QColor(159, 159, 159) << int(QPalette::Text)
        << black << true;
    QTest::newRow("dot from Highlight, on a pale cell")
        << yellow << white << int(QPalette::Shadow) << black << int(QPalette::Highlight)
        << QColor(61, 174, 233) << true;
    QTest::newRow("already dark enough")
        << yellow << white << int(QPalette::Dark) << black << int(QPalette::Text) << black << false;
    QTest::newRow("outline from Window, dot from Mid, on a dark cell")
        << dark << black << int(QPalette::Window) << QColor(70, 70, 70) << int(QPalette::Mid)
        << QColor(90, 90, 90) << true;
}

// Moved as far as it takes, towards whichever of black and white stands out from the cell, and
// not at all where the marks stand out already.
void TestLooks::markPalette() {
    QFETCH(QColor, cell);
    QFETCH(QColor, face);
    QFETCH(int, ring);
    QFETCH(QColor, ringColour);
    QFETCH(int, dot);
    QFETCH(QColor, dotColour);
    QFETCH(bool, changed);
    QPalette base(Qt::white);
    base.setColor(QPalette::Base, face);
    base.setColor(static_cast<QPalette::ColorRole>(ring), ringColour);
    base.setColor(static_cast<QPalette::ColorRole>(dot), dotColour);
    const auto draw =
        RingAndDot(static_cast<QPalette::ColorRole>(ring), static_cast<QPalette::ColorRole>(dot));
    const ui::MarkColours colours = ui::MarkPalette(base, cell, 12, 1, draw);
    const ui::MarkContrast reached = ui::MarkContrastWith(colours.palette, cell, 12, 1, draw);
    QVERIFY2(reached.ring >= ui::kMarkContrast && reached.dot >= ui::kMarkContrast,
             qPrintable(u"ring %1, dot %2"_s.arg(reached.ring).arg(reached.dot)));
    QCOMPARE(reached.weakest(), colours.contrast.weakest());
    QCOMPARE(colours.palette != base, changed);
}

void TestLooks::onMarkTellsApart_data() {
    QTest::addColumn<QColor>("onRing");
    QTest::addColumn<QColor>("dot");  // none: no dot, the ring alone changes colour
    QTest::addColumn<bool>("apart");
    QTest::newRow("a black dot") << QColor(Qt::black) << QColor(Qt::black) << true;
    QTest::newRow("no dot, a dark blue ring for a black one")
        << QColor(29, 67, 87) << QColor() << false;
}

// An on mark tells itself from an off one where it differs from it enough, not only from the
// cell: a ring that changes from black to dark blue stands out from the cell alike in both.
void TestLooks::onMarkTellsApart() {
    QFETCH(QColor, onRing);
    QFETCH(QColor, dot);
    QFETCH(bool, apart);
    const QColor cell(255, 255, 192);
    QPalette base(Qt::white);
    base.setColor(QPalette::Dark, Qt::black);
    base.setColor(QPalette::Highlight, onRing);
    base.setColor(QPalette::Text, dot.isValid() ? dot : QColor(Qt::white));
    const auto draw = [dot](QPainter& painter, const QPalette& colours, bool on) {
        const QRectF area(0.5, 0.5, 11, 11);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(colours.color(on ? QPalette::Highlight : QPalette::Dark), 1));
        painter.setBrush(colours.color(QPalette::Base));
        painter.drawEllipse(area);
        if (on && dot.isValid()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(colours.color(QPalette::Text));
            painter.drawEllipse(area.adjusted(3.5, 3.5, -3.5, -3.5));
        }
    };
    const ui::MarkContrast measure = ui::MarkContrastWith(base, cell, 12, 1, draw);
    QVERIFY2(measure.ring >= ui::kMarkContrast, qPrintable(QString::number(measure.ring)));
    QCOMPARE(measure.dot >= ui::kMarkContrast, apart);
}

void TestLooks::focusColour_data() {
    QTest::addColumn<QColor>("preferred");
    QTest::addColumn<QColor>("under");
    QTest::addColumn<bool>("kept");
    QTest::newRow("blue on white") << QColor(48, 140, 198) << QColor(Qt::white) << true;
    QTest::newRow("pale blue on white") << QColor(61, 174, 233) << QColor(Qt::white) << false;
    QTest::newRow("blue on a button face")
        << QColor(61, 174, 233) << QColor(239, 239, 239) << false;
    QTest::newRow("blue on black") << QColor(48, 140, 198) << QColor(Qt::black) << true;
    QTest::newRow("dark blue on black") << QColor(0, 0, 128) << QColor(Qt::black) << false;
}

void TestLooks::focusColour() {
    QFETCH(QColor, preferred);
    QFETCH(QColor, under);
    QFETCH(bool, kept);
    const QColor colour = ui::FocusColour(preferred, under);
    QVERIFY2(ui::testing::Contrast(colour.rgb(), under.rgb()) >= 3, qPrintable(colour.name()));
    QCOMPARE(colour == preferred, kept);
}

void TestLooks::focusSeen_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<QColor>("frame");
    QTest::addColumn<int>("thickness");
    QTest::addColumn<bool>("seen");
    QTest::newRow("2 px, black, 2 asked") << 2 << QColor(Qt::black) << 2 << true;
    QTest::newRow("1 px, black, 2 asked") << 1 << QColor(Qt::black) << 2 << false;
    QTest::newRow("4 px, black, 4 asked") << 4 << QColor(Qt::black) << 4 << true;
    QTest::newRow("3 px, black, 4 asked") << 3 << QColor(Qt::black) << 4 << false;
    // 2.9:1 against white.
    QTest::newRow("2 px, grey, 2 asked") << 2 << QColor(150, 150, 150) << 2 << false;
    // The band counts all four sides: a frame as thick but along two of them falls short.
    QTest::newRow("2 px along two sides, 2 asked") << -2 << QColor(Qt::black) << 2 << false;
}

void TestLooks::focusSeen() {
    QFETCH(int, width);
    QFETCH(QColor, frame);
    QFETCH(int, thickness);
    QFETCH(bool, seen);
    const QSize size(60, 40);
    QImage focused = Framed(size, std::abs(width), frame);
    if (width < 0) {  // along the top and the left only
        QPainter painter(&focused);
        painter.fillRect(QRect(0, size.height() + width, size.width(), -width), Qt::white);
        painter.fillRect(QRect(size.width() + width, 0, -width, size.height()), Qt::white);
    }
    QCOMPARE(ui::FocusSeen(Framed(size, 0, Qt::white), focused, thickness), seen);
}

QTEST_MAIN(TestLooks)
#include "tst_looks.moc"

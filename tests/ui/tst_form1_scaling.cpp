// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Form1 at other sizes than its own: the whole layout scaled to the client area and centred,
// every control's place and font at that scale, the headers still one character a line, the
// mode buttons' click areas (their marks: tst_form1_marks), and resizing that changes nothing
// but the layout (full screen: tst_full_screen).

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMargins>
#include <QScreen>
#include <QTest>
#include <QTextLayout>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <utility>

#include "drill/mode_grid.h"
#include "tests/skip.h"
#include "tests/ui/form1_harness.h"
#include "tests/ui/screen_measures.h"
#include "ui/application.h"
#include "ui/control_table.h"
#include "ui/drawn_controls.h"
#include "ui/fonts.h"
#include "ui/form1.h"
#include "ui/mode_button.h"
#include "ui/scaled_layout.h"
#include "ui/wayland_outputs.h"

using namespace Qt::StringLiterals;
using ui::testing::ClickAt;
using ui::testing::ClickOn;
using ui::testing::ControlNamed;
using ui::testing::FocusName;
using ui::testing::PixelsOf;
using ui::testing::PressKey;
using ui::testing::ResizeAndWait;
using ui::testing::Shown;

namespace {

using Sizes = QList<QSize>;

constexpr QRgb kPaleGreen = 0xFFC0FFC0;
constexpr QRgb kBlack = 0xFF000000;

// A position in twips at the scale numerator / denominator, rounded as at 1 ×: (t × s + 7) / 15.
int Scaled(int twips, int numerator, int denominator) {
    return static_cast<int>((static_cast<long long>(twips) * numerator + 7LL * denominator) /
                            (15LL * denominator));
}

// What the table says of a control's place at a scale, each edge from its own twips.
QRect Expected(const ui::Control& control, int numerator, int denominator, int lineWidth,
               QPoint origin) {
    const auto at = [&](int twips) { return Scaled(twips, numerator, denominator); };
    if (control.kind != ui::ControlKind::Line) {
        const ui::TwipRect& r = control.rect;
        return QRect(QPoint(at(r.left), at(r.top)),
                     QPoint(at(r.left + r.width) - 1, at(r.top + r.height) - 1))
            .translated(origin);
    }
    const int before = (lineWidth - 1) / 2;
    const int x0 = at(std::min(control.from.x, control.to.x));
    const int x1 = at(std::max(control.from.x, control.to.x));
    const int y0 = at(std::min(control.from.y, control.to.y));
    const int y1 = at(std::max(control.from.y, control.to.y));
    const QRect band = y0 == y1 ? QRect(x0, y0 - before, x1 - x0 + 1, lineWidth)
                                : QRect(x0 - before, y0, lineWidth, y1 - y0 + 1);
    return band.translated(origin);
}

// The rows of the client-area table: the sizes the window is given in turn, the scale and the
// layout's corner at the last of them, the pixel widths of the sign bars and grid lines there,
// and where 問題１ then stands, worked out by hand.
void ClientSizeRows() {
    QTest::addColumn<Sizes>("sizes");
    QTest::addColumn<int>("numerator");
    QTest::addColumn<int>("denominator");
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<int>("signWidth");
    QTest::addColumn<int>("gridWidth");
    QTest::addColumn<QRect>("command1");
    QTest::newRow("480 × 396, its own size")
        << Sizes{{480, 396}} << 1 << 1 << QPoint(0, 0) << 3 << 1 << QRect(336, 176, 49, 33);
    QTest::newRow("960 × 792, twice")
        << Sizes{{960, 792}} << 2 << 1 << QPoint(0, 0) << 6 << 2 << QRect(672, 352, 98, 66);
    QTest::newRow("1366 × 768, letterboxed left and right")
        << Sizes{{1366, 768}} << 768 << 396 << QPoint(217, 0) << 6 << 2 << QRect(869, 341, 94, 64);
    QTest::newRow("800 × 1280, letterboxed top and bottom")
        << Sizes{{800, 1280}} << 800 << 480 << QPoint(0, 310) << 5 << 2 << QRect(560, 603, 81, 55);
    QTest::newRow("960 × 792 and back to 480 × 396")
        << Sizes{{960, 792}, {480, 396}} << 1 << 1 << QPoint(0, 0) << 3 << 1
        << QRect(336, 176, 49, 33);
    QTest::newRow("471 × 389, a little smaller")
        << Sizes{{471, 389}} << 471 << 480 << QPoint(0, 0) << 3 << 1 << QRect(330, 173, 48, 32);
    QTest::newRow("400 × 330, five sixths")
        << Sizes{{400, 330}} << 400 << 480 << QPoint(0, 0) << 3 << 1 << QRect(280, 147, 41, 27);
    QTest::newRow("640 × 372, maximised on a 640 × 400 screen, letterboxed")
        << Sizes{{640, 372}} << 372 << 396 << QPoint(94, 0) << 3 << 1 << QRect(410, 165, 45, 31);
    QTest::newRow("960 × 792 and down to 320 × 264, two thirds, the least")
        << Sizes{{960, 792}, {320, 264}} << 2 << 3 << QPoint(0, 0) << 2 << 1
        << QRect(224, 117, 33, 22);
}

// The window shown and given each size in turn.
[[nodiscard]] bool ShowAtSizes(QWidget& form, const Sizes& sizes) {
    if (!ui::testing::ShowAndWait(form))
        return false;
    for (const QSize size : sizes) {
        if (!ResizeAndWait(form, size))
            return false;
    }
    return true;
}

int CountOf(const QImage& image, QRect area, QRgb colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) == colour ? 1 : 0;
    }
    return count;
}

// The lines a label breaks its caption into at its own width, and whether they fit its height.
struct Broken {
    QStringList lines;
    bool fitsWidth = true;
    qreal height = 0;
};

Broken BreakCaption(const QLabel& label) {
    Broken broken;
    const QString caption = label.text();
    QTextLayout layout(caption, label.font());
    QTextOption option;
    option.setWrapMode(label.wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    const int width = label.contentsRect().width();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        broken.lines << caption.mid(line.textStart(), line.textLength());
        broken.fitsWidth = broken.fitsWidth && line.naturalTextWidth() <= width;
        broken.height += line.height();
    }
    layout.endLayout();
    return broken;
}

}  // namespace

class TestForm1Scaling : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { ui::SetUpApplication(*qApp); }
    void fit_data();
    void fit();
    void opening_data();
    void opening();
    void workArea_data();
    void workArea();
    void waylandScreen_data();
    void waylandScreen();
    void waylandOutputs();
    void opensOnItsScreen_data();
    void opensOnItsScreen();
    void minimumSize_data();
    void minimumSize();
    void layout_data();
    void layout();
    void painted_data();
    void painted();
    void headersFit_data();
    void headersFit();
    void modeButtons_data();
    void modeButtons();
    void resizingKeepsEverything_data();
    void resizingKeepsEverything();
    void opensAtItsOwnSize();
};

void TestForm1Scaling::fit_data() {
    QTest::addColumn<QSize>("clientArea");
    QTest::addColumn<QSize>("layout");
    QTest::addColumn<QPoint>("origin");
    QTest::newRow("own size") << QSize(480, 396) << QSize(480, 396) << QPoint(0, 0);
    QTest::newRow("one pixel wider") << QSize(481, 396) << QSize(480, 396) << QPoint(0, 0);
    QTest::newRow("two pixels wider") << QSize(482, 396) << QSize(480, 396) << QPoint(1, 0);
    QTest::newRow("smaller than its own size")
        << QSize(300, 200) << QSize(242, 200) << QPoint(29, 0);
    QTest::newRow("half size") << QSize(240, 198) << QSize(240, 198) << QPoint(0, 0);
    QTest::newRow("narrow and small") << QSize(360, 500) << QSize(360, 297) << QPoint(0, 101);
    QTest::newRow("a pixel") << QSize(1, 1) << QSize(1, 1) << QPoint(0, 0);
    QTest::newRow("nothing") << QSize(0, 0) << QSize(1, 1) << QPoint(0, 0);
    QTest::newRow("1920 × 1080, full HD")
        << QSize(1920, 1080) << QSize(1309, 1080) << QPoint(305, 0);
    QTest::newRow("7680 × 4320") << QSize(7680, 4320) << QSize(5236, 4320) << QPoint(1222, 0);
    QTest::newRow("tall and narrow") << QSize(600, 4000) << QSize(600, 495) << QPoint(0, 1752);
}

// The layout's size and corner in a client area: as large as fits, larger or smaller than its
// own, centred; above 0 however small the area, so that no font is of 0 points.
void TestForm1Scaling::fit() {
    QFETCH(QSize, clientArea);
    QFETCH(QSize, layout);
    QFETCH(QPoint, origin);
    const ui::ScaledLayout fitted = ui::ScaledLayout::forClientArea(clientArea);
    QCOMPARE(fitted.size(), layout);
    QCOMPARE(fitted.origin, origin);
    QVERIFY(fitted.scale.factor() > 0);
    QVERIFY(fitted.scale.lineWidth(1) >= 1);
}

void TestForm1Scaling::opening_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QRect>("client");
    const QMargins openbox(1, 20, 1, 1);
    QTest::newRow("1280 × 1024: its own size and place")
        << QRect(0, 0, 1280, 1024) << openbox << QRect(76, 101, 480, 396);
    QTest::newRow("exactly room for it and its frame")
        << QRect(0, 0, 482, 417) << openbox << QRect(1, 20, 480, 396);
    QTest::newRow("a pixel too low: smaller, by its height")
        << QRect(0, 0, 482, 416) << openbox << QRect(2, 20, 479, 395);
    QTest::newRow("640 × 400 (1280 × 800 at scale 2): by its height")
        << QRect(0, 0, 640, 400) << openbox << QRect(76, 20, 459, 379);
    QTest::newRow("640 × 400 with a panel of 32 at the top")
        << QRect(0, 32, 640, 368) << openbox << QRect(76, 52, 421, 347);
    QTest::newRow("a screen to the right with a panel on its left")
        << QRect(1340, 0, 600, 1080) << openbox << QRect(1341, 101, 480, 396);
    QTest::newRow("narrow: by its width, moved left")
        << QRect(0, 0, 400, 900) << QMargins(4, 30, 4, 4) << QRect(5, 101, 391, 323);
    QTest::newRow("no frame, 480 × 396 exactly")
        << QRect(0, 0, 480, 396) << QMargins() << QRect(0, 0, 480, 396);
    QTest::newRow("exactly room for the floor and its frame")
        << QRect(0, 0, 322, 285) << openbox << QRect(1, 20, 320, 264);
    QTest::newRow("a pixel too low for the floor: at the floor, its bottom edge off")
        << QRect(0, 0, 322, 284) << openbox << QRect(1, 20, 320, 264);
    QTest::newRow("a free area of 200 × 160: at the floor, its title bar on the screen")
        << QRect(0, 0, 200, 160) << openbox << QRect(1, 20, 320, 264);
    QTest::newRow("400 × 300 with a title bar of 46: at the floor, the title bar on the screen")
        << QRect(0, 0, 400, 300) << QMargins(1, 46, 1, 1) << QRect(76, 46, 320, 264);
    QTest::newRow("a second screen's free area smaller than the floor")
        << QRect(1280, 40, 300, 200) << openbox << QRect(1281, 60, 320, 264);
    QTest::newRow("smaller than the frame")
        << QRect(0, 0, 10, 10) << QMargins(4, 30, 4, 4) << QRect(4, 30, 320, 264);
}

namespace {

// Whether a window's frame, `outer`, lies on the screen's free area as it must: wholly where the
// area has room for it, else with its title bar and left edge in the area.
bool FrameOnScreen(QRect available, QRect outer) {
    if (outer.width() <= available.width() && outer.height() <= available.height())
        return available.contains(outer);
    return available.contains(outer.topLeft()) &&
           (outer.width() > available.width() || outer.right() <= available.right()) &&
           (outer.height() > available.height() || outer.bottom() <= available.bottom());
}

}  // namespace

// Where the window opens: at its own place and size where the screen holds them with the
// frame; else at the largest scale that fits, but never below its floor of 320 × 264, moved as
// little as keeps its frame in the screen's available area, the title bar before the bottom
// edge where both cannot be.
void TestForm1Scaling::opening() {
    QFETCH(QRect, available);
    QFETCH(QMargins, frame);
    QFETCH(QRect, client);
    const QRect opened = ui::OpeningGeometry(available, frame, QPoint(76, 101));
    QCOMPARE(opened, client);
    const QRect outer = opened.marginsAdded(frame);
    QVERIFY(FrameOnScreen(available, outer));
    QVERIFY(opened.width() <= 480 && opened.height() <= 396);
    QVERIFY(opened.width() >= 320 && opened.height() >= 264);
    // What it opens at is a layout that fills it, as large as fits.
    QCOMPARE(ui::ScaledLayout::forClientArea(opened.size()).size(), opened.size());
}

void TestForm1Scaling::workArea_data() {
    QTest::addColumn<QRect>("reported");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QRect>("believed");
    const QRect laptop(0, 0, 640, 400);  // 1280 × 800 at 2
    QTest::newRow("at 2, the screen's 640 × 400 taken for device pixels: the whole screen")
        << QRect(0, 0, 320, 200) << laptop << 2.0 << laptop;
    QTest::newRow("at 1.5, the screen divided by 1.5 again: the whole screen")
        << QRect(0, 0, 569, 355) << QRect(0, 0, 853, 533) << 1.5 << QRect(0, 0, 853, 533);
    QTest::newRow("at 1.5, a pixel off each way: the whole screen")
        << QRect(0, 0, 568, 356) << QRect(0, 0, 853, 533) << 1.5 << QRect(0, 0, 853, 533);
    QTest::newRow("at 2, a second screen's divided again: that screen")
        << QRect(640, 0, 320, 200) << QRect(640, 0, 640, 400) << 2.0 << QRect(640, 0, 640, 400);
    QTest::newRow("at 2, a top panel of 32: believed")
        << QRect(0, 32, 640, 368) << laptop << 2.0 << QRect(0, 32, 640, 368);
    QTest::newRow("at 2, a work area of 1.5's units, 480 × 300: merely small, believed")
        << QRect(0, 0, 480, 300) << laptop << 2.0 << QRect(0, 0, 480, 300);
    QTest::newRow("at 1, 200 × 160 on 1280 × 1024: merely small, believed")
        << QRect(0, 0, 200, 160) << QRect(0, 0, 1280, 1024) << 1.0 << QRect(0, 0, 200, 160);
    QTest::newRow("at 2, 200 × 160 on 640 × 512: merely small, believed")
        << QRect(0, 0, 200, 160) << QRect(0, 0, 640, 512) << 2.0 << QRect(0, 0, 200, 160);
}

// A work area that is the screen divided by its scale a second time cannot be right for the
// screen: the window fits the screen then, as where the desktop reports none; any other is
// believed, however small.
void TestForm1Scaling::workArea() {
    QFETCH(QRect, reported);
    QFETCH(QRect, screen);
    QFETCH(double, ratio);
    QFETCH(QRect, believed);
    QCOMPARE(ui::BelievedWorkArea(reported, screen, ratio), believed);
}

void TestForm1Scaling::waylandScreen_data() {
    using Outputs = QList<ui::WaylandOutput>;
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<Outputs>("outputs");
    QTest::addColumn<QRect>("logical");
    const QRect device(0, 0, 1280, 800);
    const QSize mode(1280, 800);
    QTest::newRow("GNOME 43 at 2: named in device pixels, halved")
        << device << 2.0 << Outputs{{mode, 2}} << QRect(0, 0, 640, 400);
    QTest::newRow("GNOME 43 at 2 on 2560 × 1600: halved")
        << QRect(0, 0, 2560, 1600) << 2.0 << Outputs{{QSize(2560, 1600), 2}}
        << QRect(0, 0, 1280, 800);
    QTest::newRow("at 3: a third") << QRect(0, 0, 3840, 2160) << 3.0
                                   << Outputs{{QSize(3840, 2160), 3}} << QRect(0, 0, 1280, 720);
    QTest::newRow("a second screen to the right: its place too")
        << QRect(1280, 0, 1280, 800) << 2.0 << Outputs{{QSize(1920, 1080), 1}, {mode, 2}}
        << QRect(640, 0, 640, 400);
    QTest::newRow("logical pixels (KWin, Weston, GNOME 48): as it is")
        << QRect(0, 0, 640, 400) << 2.0 << Outputs{{mode, 2}} << QRect(0, 0, 640, 400);
    QTest::newRow("another output of that size at scale 1: as it is")
        << device << 2.0 << Outputs{{mode, 1}} << device;
    QTest::newRow("at 1: as it is") << device << 1.0 << Outputs{{mode, 1}} << device;
    QTest::newRow("at 1.5, a fractional scale: as it is")
        << QRect(0, 0, 853, 533) << 1.5 << Outputs{{mode, 2}} << QRect(0, 0, 853, 533);
    QTest::newRow("no outputs read: as it is") << device << 2.0 << Outputs{} << device;
}

// A screen that the compositor names in device pixels is its mode divided by its scale; one named
// in logical pixels, as most compositors do, is left as it is.
void TestForm1Scaling::waylandScreen() {
    QFETCH(QRect, geometry);
    QFETCH(double, ratio);
    QFETCH(QList<ui::WaylandOutput>, outputs);
    QFETCH(QRect, logical);
    QCOMPARE(ui::ScreenInLogicalPixels(geometry, ratio, outputs), logical);
}

// On Wayland the compositor's outputs are read over a connection of their own: each screen Qt
// names is one of them, its mode Qt's geometry times the ratio (Weston counts in logical pixels),
// turned as the output is, at its scale. On any other platform none are read.
void TestForm1Scaling::waylandOutputs() {
    const std::vector<ui::WaylandOutput> outputs = ui::DesktopWaylandOutputs();
    if (!QGuiApplication::platformName().startsWith(u"wayland"_s)) {
        QVERIFY(outputs.empty());
        return;
    }
    const QList<QScreen*> screens = QGuiApplication::screens();
    QCOMPARE(outputs.size(), static_cast<std::size_t>(screens.size()));
    for (const QScreen* screen : screens) {
        const double ratio = screen->devicePixelRatio();
        const QSize device = (QSizeF(screen->geometry().size()) * ratio).toSize();
        const bool found = std::ranges::any_of(outputs, [&](const ui::WaylandOutput& output) {
            return output.mode == device && output.scale == qRound(ratio);
        });
        QVERIFY2(found,
                 qPrintable(u"%1 at %2: %3 × %4 in device pixels, %5 outputs"_s.arg(screen->name())
                                .arg(ratio)
                                .arg(device.width())
                                .arg(device.height())
                                .arg(outputs.size())));
        QCOMPARE(ui::ScreenInLogicalPixels(screen->geometry(), ratio, outputs), screen->geometry());
    }
}

void TestForm1Scaling::layout_data() {
    ClientSizeRows();
}

// Every one of the 72 controls at the table's twips × s / 15, each edge rounded on its own and
// moved to the centred layout's corner; every font at its point size × s.
void TestForm1Scaling::layout() {
    QFETCH(Sizes, sizes);
    QFETCH(int, numerator);
    QFETCH(int, denominator);
    QFETCH(QPoint, origin);
    QFETCH(int, signWidth);
    QFETCH(int, gridWidth);
    QFETCH(QRect, command1);
    ui::Form1 form;
    QVERIFY(ShowAtSizes(form, sizes));
    QCOMPARE(ControlNamed(form, u"Command1"_s)->geometry(), command1);

    const double factor = static_cast<double>(numerator) / denominator;
    for (const ui::Control& control : ui::ControlTable()) {
        const QString name = ui::NameOf(control);
        const QWidget* widget = ControlNamed(form, name);
        const int lineWidth = control.lineWidth == 3 ? signWidth : gridWidth;
        const QRect expected = Expected(control, numerator, denominator, lineWidth, origin);
        QVERIFY2(widget->geometry() == expected, qPrintable(u"%1 at %2,%3 %4×%5"_s.arg(name)
                                                                .arg(widget->x())
                                                                .arg(widget->y())
                                                                .arg(widget->width())
                                                                .arg(widget->height())));
        const double points =
            control.font.face.empty() ? ui::DefaultFont().pointSizeF() : control.font.points;
        QVERIFY2(qFuzzyCompare(widget->font().pointSizeF(), points * factor),
                 qPrintable(name + u": "_s + QString::number(widget->font().pointSizeF())));
        const QStringList families = control.font.face.empty()
                                         ? ui::DefaultFont().families()
                                         : ui::FontFor(control.font).families();
        QCOMPARE(widget->font().families(), families);
        if (control.kind == ui::ControlKind::Shape)
            QCOMPARE(static_cast<const ui::ShapeWidget*>(widget)->borderWidth(), gridWidth);
        QVERIFY2(form.rect().contains(widget->geometry()),
                 qPrintable(name + u" outside the client area"_s));
    }

    // The layout's edges meet the letterbox: Shape1 reaches 12 twips past the grid, to the
    // layout's bottom 288 twips short of the client area's.
    const QRect title = ControlNamed(form, u"Label12"_s)->geometry();
    QCOMPARE(title.topLeft(), origin + QPoint(Scaled(240, numerator, denominator),
                                              Scaled(240, numerator, denominator)));
    const QSize layoutSize(Scaled(7200, numerator, denominator),
                           Scaled(5940, numerator, denominator));
    QCOMPARE((form.width() - layoutSize.width()) / 2, origin.x());
    QCOMPARE((form.height() - layoutSize.height()) / 2, origin.y());
}

void TestForm1Scaling::painted_data() {
    ClientSizeRows();
}

// What the window paints at the size: the letterbox in the window's pale green all round the
// layout, the sign bars and grid lines as thick as the scale makes them.
void TestForm1Scaling::painted() {
    QFETCH(Sizes, sizes);
    QFETCH(QPoint, origin);
    QFETCH(int, signWidth);
    QFETCH(int, gridWidth);
    ui::Form1 form;
    QVERIFY(ShowAtSizes(form, sizes));
    const QImage image = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(image.size(), sizes.back());

    // Nothing but pale green outside the layout.
    const QRect inside = ControlNamed(form, u"Shape1"_s)->geometry() |
                         ControlNamed(form, u"Label12"_s)->geometry() |
                         ControlNamed(form, u"Text4"_s)->geometry();
    QRect layout(origin, QSize(image.width() - 2 * origin.x(), image.height() - 2 * origin.y()));
    QVERIFY(layout.contains(inside));
    const QList<QRect> bands = {QRect(0, 0, origin.x(), image.height()),
                                QRect(image.width() - origin.x(), 0, origin.x(), image.height()),
                                QRect(0, 0, image.width(), origin.y()),
                                QRect(0, image.height() - origin.y(), image.width(), origin.y())};
    for (const QRect& band : bands) {
        if (band.isEmpty())
            continue;
        QCOMPARE(CountOf(image, band, kPaleGreen), band.width() * band.height());
    }

    // The plus sign's bar across, counted down one column; a grid line between two rows.
    const QRect plus = ControlNamed(form, u"Line2"_s)->geometry();
    const int middle = plus.left() + plus.width() / 4;  // clear of the bar down
    const QRect bar = PixelsOf(image, QRect(middle, plus.top() - 4, 1, plus.height() + 8), kBlack);
    QCOMPARE(bar.height(), signWidth);
    const QRect rowLine = ControlNamed(form, u"Line9"_s)->geometry();
    const int x = ControlNamed(form, u"Label1"_s)->geometry().center().x();
    const QRect grid =
        PixelsOf(image, QRect(x, rowLine.top() - 3, 1, rowLine.height() + 6), kBlack);
    QCOMPARE(grid.height(), gridWidth);
}

void TestForm1Scaling::headersFit_data() {
    QTest::addColumn<QSize>("size");
    for (const QSize size :
         {QSize(320, 264), QSize(336, 277), QSize(360, 297), QSize(420, 347), QSize(480, 396),
          QSize(600, 495), QSize(720, 594), QSize(960, 792), QSize(1366, 768), QSize(800, 1280),
          QSize(1920, 1080), QSize(1440, 1188), QSize(3840, 2160)}) {
        QTest::newRow(qPrintable(u"%1 × %2"_s.arg(size.width()).arg(size.height()))) << size;
    }
}

// At every scale the column headers still read top to bottom one character a line, and the row
// headers across, inside their labels.
void TestForm1Scaling::headersFit() {
    QFETCH(QSize, size);
    ui::Form1 form;
    QVERIFY(ShowAtSizes(form, {size}));
    for (const QLabel* label : form.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->objectName() == u"Label12"_s)
            continue;  // the title, on one line in its own face
        const QString caption = label->text();
        const Broken broken = BreakCaption(*label);
        QStringList expected;
        if (label->wordWrap()) {
            for (const QChar c : caption)
                expected << QString(c);
        } else {
            expected << caption;
        }
        const QRect space = label->contentsRect();
        const QString where = label->objectName() + u" in "_s + QString::number(space.width()) +
                              u"×"_s + QString::number(space.height()) + u": "_s;
        QVERIFY2(broken.lines == expected, qPrintable(where + broken.lines.join(u'|')));
        QVERIFY2(broken.fitsWidth, qPrintable(where + u"too wide"_s));
        QVERIFY2(broken.height <= space.height(),
                 qPrintable(where + QString::number(broken.height)));
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect needed = QFontMetrics(label->font()).boundingRect(space, flags, caption);
        QVERIFY2(space.contains(needed),
                 qPrintable(where + u"%1×%2"_s.arg(needed.width()).arg(needed.height())));
    }
}

void TestForm1Scaling::modeButtons_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("other");  // a button to turn on before each click
    for (const drill::ModeButton button : drill::kModeButtons) {
        const QString name = ui::testing::ControlName(button);
        QTest::newRow(qPrintable(name))
            << name << (name == u"Option1"_s ? u"Option2"_s : u"Option1"_s);
    }
}

// At 2 × a click on any pixel of a mode button's edges, corners and middle turns it on and
// selects its mode.
void TestForm1Scaling::modeButtons() {
    QFETCH(QString, button);
    QFETCH(QString, other);
    ui::Form1 form;
    QVERIFY(ShowAtSizes(form, {{960, 792}}));
    auto* radio = qobject_cast<ui::ModeButtonWidget*>(ControlNamed(form, button));
    QVERIFY(radio);
    const QRect area = radio->geometry();

    QList<QPoint> points{area.center()};
    for (int x = area.left(); x <= area.right(); ++x)
        points << QPoint(x, area.top()) << QPoint(x, area.bottom());
    for (int y = area.top() + 1; y < area.bottom(); ++y)
        points << QPoint(area.left(), y) << QPoint(area.right(), y);
    QStringList missed;
    for (const QPoint point : points) {
        ClickOn(form, other);
        form.SetBoxText(drill::Box::Text1, "5");
        ClickAt(form, point);
        if (!radio->isChecked() || form.GetBoxText(drill::Box::Text1) != "")
            missed << u"(%1,%2)"_s.arg(point.x() - area.left()).arg(point.y() - area.top());
    }
    QVERIFY2(missed.isEmpty(), qPrintable(u"clicks that do nothing: "_s + missed.join(u' ')));
}

void TestForm1Scaling::resizingKeepsEverything_data() {
    QTest::addColumn<int>("change");
    QTest::newRow("grown to 960 × 792") << 0;
    QTest::newRow("letterboxed at 1366 × 768") << 1;
    QTest::newRow("maximised") << 2;
    QTest::newRow("full screen by F11") << 3;
}

// Growing the window and bringing it back keeps every box's text, cursor and selection, the
// answer box hidden, the mode button on, the focus in Text2 and the drill's values: the next
// question is the one it would have been.
void TestForm1Scaling::resizingKeepsEverything() {
    QFETCH(int, change);
    ui::Form1 form;
    if (!ui::testing::ShowAndActivate(form))
        NUPURA_SKIP("the window cannot be activated on this platform");
    ClickOn(form, u"Option3"_s);
    ClickOn(form, u"Command1"_s);
    ClickOn(form, u"Text2"_s);
    auto* text2 = qobject_cast<QLineEdit*>(ControlNamed(form, u"Text2"_s));
    text2->end(false);
    QTest::keyClicks(text2, u"45"_s);
    PressKey(form, Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(Shown(form), u"Text1=8 Text2=345 Text3=() Text4=1 on=Option3"_s);
    QCOMPARE(text2->selectedText(), u"5"_s);
    const QList<ui::testing::BoxState> before = ui::testing::Boxes(form);
    const QRect command1 = ControlNamed(form, u"Command1"_s)->geometry();

    switch (change) {
        case 0:
            QVERIFY(ResizeAndWait(form, {960, 792}));
            break;
        case 1:
            QVERIFY(ResizeAndWait(form, {1366, 768}));
            break;
        case 2:
            form.showMaximized();
            QTRY_VERIFY(form.isMaximized() && form.size() != QSize(480, 396));
            break;
        case 3:
            PressKey(form, Qt::Key_F11);
            QTRY_VERIFY(form.isFullScreen() && form.size() != QSize(480, 396));
            break;
    }
    QVERIFY(ControlNamed(form, u"Command1"_s)->geometry() != command1);
    QCOMPARE(ui::testing::Describe(ui::testing::Boxes(form)), ui::testing::Describe(before));
    QCOMPARE(FocusName(), u"Text2"_s);
    QCOMPARE(Shown(form), u"Text1=8 Text2=345 Text3=() Text4=1 on=Option3"_s);

    if (change == 3)
        PressKey(form, Qt::Key_Escape);
    else
        form.showNormal();
    QVERIFY(ResizeAndWait(form, {480, 396}));
    QCOMPARE(ControlNamed(form, u"Command1"_s)->geometry(), command1);
    QCOMPARE(ui::testing::Describe(ui::testing::Boxes(form)), ui::testing::Describe(before));
    QCOMPARE(FocusName(), u"Text2"_s);
    ClickOn(form, u"Command1"_s);
    QCOMPARE(Shown(form), u"Text1=2 Text2=3 Text3=() Text4=2 on=Option3"_s);
}

// Every window opens at 480 × 396 whatever size the one before it had: nothing is kept.
void TestForm1Scaling::opensAtItsOwnSize() {
    {
        ui::Form1 grown;
        QVERIFY(ShowAtSizes(grown, {{1200, 990}}));
        grown.showMaximized();
    }
    ui::Form1 form;
    QCOMPARE(form.size(), QSize(480, 396));
    QVERIFY(ui::testing::ShowAndWait(form));
    QCOMPARE(form.size(), QSize(480, 396));
    QCOMPARE(form.minimumSize(), QSize(320, 264));
    QCOMPARE(form.windowState(), Qt::WindowNoState);
    QCOMPARE(ControlNamed(form, u"Command1"_s)->geometry(), QRect(336, 176, 49, 33));
}

void TestForm1Scaling::opensOnItsScreen_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QRect>("opening");  // as the window is built, before it is shown
    QTest::addColumn<QRect>("shown");    // once shown, with this platform's frame
    QTest::addColumn<QSize>("minimum");
    // The offscreen platform's own screen, and those of tests/ui/screen_*.json. Its frame has
    // 2 pixels on each side.
    QTest::newRow("800 × 600") << QSize(800, 600) << QRect(76, 101, 480, 396)
                               << QRect(76, 101, 480, 396) << QSize(320, 264);
    QTest::newRow("640 × 400") << QSize(640, 400) << QRect(76, 32, 441, 364)
                               << QRect(76, 2, 480, 396) << QSize(320, 264);
    // Smaller than the floor: at the floor, the title bar on the screen.
    QTest::newRow("200 × 150") << QSize(200, 150) << QRect(4, 32, 320, 264) << QRect(2, 2, 320, 264)
                               << QSize(320, 264);
    // A screen from 0, 200 that leaves the window's own place bare, as where a smaller monitor
    // stands lower beside a larger one: the window opens on the primary screen, below the bare
    // band.
    QTest::newRow("1024 × 768") << QSize(1024, 768) << QRect(76, 232, 480, 396)
                                << QRect(76, 232, 480, 396) << QSize(320, 264);
}

// On its screen the window opens at its own size where the screen holds it and its frame, and
// smaller where it does not, never asking for more than the screen's available area unless that
// is less than its floor, where it opens at the floor with its title bar on the screen; once shown
// it fits itself to the frame it actually has. Each run has one screen: the rows for
// other screens are skipped.
void TestForm1Scaling::opensOnItsScreen() {
    QFETCH(QSize, screen);
    QFETCH(QRect, opening);
    QFETCH(QRect, shown);
    QFETCH(QSize, minimum);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    if (available.size() != screen)
        QSKIP("for another screen");
    ui::Form1 form;
    QCOMPARE(form.geometry(), opening);
    QCOMPARE(form.minimumSize(), minimum);
    QVERIFY(FrameOnScreen(available, form.geometry()));
    QVERIFY(ui::testing::ShowAndWait(form));
    QTRY_COMPARE(form.geometry(), shown);
    QVERIFY(FrameOnScreen(available, form.frameGeometry()));
    // The layout fills the window as far as it can, every control inside it.
    const ui::ScaledLayout layout = ui::ScaledLayout::forClientArea(shown.size());
    QVERIFY(layout.size().width() == shown.width() || layout.size().height() == shown.height());
    for (const QWidget* control : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QVERIFY2(form.rect().contains(control->geometry()), qPrintable(control->objectName()));
    }
}

void TestForm1Scaling::minimumSize_data() {
    QTest::addColumn<QSize>("asked");
    QTest::addColumn<QSize>("given");
    QTest::newRow("two thirds") << QSize(320, 264) << QSize(320, 264);
    QTest::newRow("half size") << QSize(240, 198) << QSize(320, 264);
    QTest::newRow("narrower than two thirds") << QSize(200, 396) << QSize(320, 396);
    QTest::newRow("lower than two thirds") << QSize(480, 150) << QSize(480, 264);
}

// The window can be made smaller than its own size down to two thirds of it, and no smaller;
// the whole layout still shows in it.
void TestForm1Scaling::minimumSize() {
    QFETCH(QSize, asked);
    QFETCH(QSize, given);
    ui::Form1 form;
    QVERIFY(ui::testing::ShowAndWait(form));
    form.resize(asked);
    QTRY_COMPARE(form.size(), given);
    const QRect grid = ControlNamed(form, u"Shape1"_s)->geometry();
    QVERIFY(form.rect().contains(grid));
    QVERIFY(grid.width() >= 290);
}

QTEST_MAIN(TestForm1Scaling)
#include "tst_form1_scaling.moc"

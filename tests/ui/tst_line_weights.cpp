// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's lines on the screen's own pixels, at any pixel ratio (run at 1.25, 1.5, 1.75 and
// 1.4953 through QT_SCALE_FACTOR, see CMakeLists.txt): every sign bar and every grid line lies on
// whole device pixels, wholly in the line colour, with nothing but its background beside it, and
// every line of one width is as thick as the others, as its width at the scale times the pixel
// ratio, rounded, makes it. The window's pixels are read as the X server has them on X11, and as
// the window paints them offscreen.
//
// Also the device pixels a line is given, from a table, with no window.

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <map>

#include "tests/ui/form1_harness.h"
#include "ui/application.h"
#include "ui/control_table.h"
#include "ui/drawn_controls.h"
#include "ui/form1.h"
#include "ui/scaled_layout.h"

using namespace Qt::StringLiterals;
using ui::testing::ControlNamed;

namespace {

constexpr QRgb kLineColour = 0xFF000000;
constexpr QRgb kPaleGreen = 0xFFC0FFC0;    // the window's background
constexpr QRgb kLightYellow = 0xFFFFFFC0;  // the grid's backdrop

int Device(double pixels, double ratio) {
    return static_cast<int>(std::lround(pixels * ratio));
}

// What one line shows across it at one place along it: the run of pixels in the line colour,
// and whether anything beside the run is neither the line colour nor a background.
struct Profile {
    int first = -1;  // device pixel where the run starts, -1 where there is none
    int length = 0;
    int runs = 0;
    QString stray;  // a pixel that is neither line nor background, where there is one
};

// Reads from `from` to `to` across the line; a pixel that is neither line nor background counts
// as stray only within `strayFrom` to `strayTo`, the device pixels the line's band touches: beyond
// them the smoothed edge of a round mark or a caption may come as near as its gap lets it.
Profile ProfileAt(const QImage& image, bool across, int along, int from, int to, int strayFrom,
                  int strayTo) {
    Profile profile;
    bool inRun = false;
    for (int at = from; at < to; ++at) {
        const QPoint point = across ? QPoint(along, at) : QPoint(at, along);
        if (!image.rect().contains(point))
            continue;
        const QRgb pixel = image.pixel(point);
        const bool ink = pixel == kLineColour;
        if (ink && !inRun) {
            ++profile.runs;
            if (profile.first < 0)
                profile.first = at;
        }
        inRun = ink;
        if (ink)
            ++profile.length;
        else if (pixel != kPaleGreen && pixel != kLightYellow && profile.stray.isEmpty() &&
                 at >= strayFrom && at < strayTo)
            profile.stray = u"#%1 at %2,%3"_s.arg(pixel & 0xFFFFFF, 6, 16, QChar(u'0'))
                                .arg(point.x())
                                .arg(point.y());
    }
    return profile;
}

// The window's pixels as the screen has them. The offscreen platform's screen hands back only as
// many of its backing store's pixels as the window has device-independent ones: there, the window
// as it paints itself, which is what it paints into the backing store.
QImage ScreenPixels(QWidget& form) {
    const QPixmap pixels = QGuiApplication::platformName() == u"offscreen"_s
                               ? form.grab()
                               : form.screen()->grabWindow(form.winId());
    return pixels.toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class TestLineWeights : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() {
        ui::SetUpApplication(*qApp);
        // A text cursor that does not blink is drawn the same in every grab.
        QApplication::setCursorFlashTime(0);
    }
    void deviceLine_data();
    void deviceLine();
    void onTheScreen_data();
    void onTheScreen();
};

void TestLineWeights::deviceLine_data() {
    QTest::addColumn<QRect>("band");
    QTest::addColumn<bool>("across");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QRect>("pixels");
    QTest::addColumn<QRect>("holding");
    const QRect across(16, 288, 441, 1);
    const QRect down(16, 288, 1, 89);
    QTest::newRow("1: the band itself") << across << true << 1.0 << across << across;
    QTest::newRow("2: twice over") << QRect(16, 288, 441, 2) << true << 2.0
                                   << QRect(32, 576, 882, 4) << QRect(16, 288, 441, 2);
    QTest::newRow("1.5, an even row: 2 pixels")
        << across << true << 1.5 << QRect(24, 432, 662, 2) << QRect(16, 288, 442, 2);
    QTest::newRow("1.5, an odd row: 2 pixels") << QRect(16, 289, 441, 1) << true << 1.5
                                               << QRect(24, 433, 662, 2) << QRect(16, 288, 442, 2);
    QTest::newRow("1.5, down") << down << false << 1.5 << QRect(24, 432, 2, 134)
                               << QRect(16, 288, 2, 90);
    QTest::newRow("1.25: 1 pixel") << QRect(17, 289, 1, 89) << false << 1.25
                                   << QRect(21, 361, 1, 112) << QRect(16, 288, 2, 91);
    QTest::newRow("1.5, a sign bar of 3: 5 pixels, within those its band touches")
        << QRect(100, 111, 52, 3) << true << 1.5 << QRect(150, 166, 78, 5)
        << QRect(100, 110, 52, 4);
    QTest::newRow("1.75, a sign bar of 3: 5 pixels")
        << QRect(100, 111, 52, 3) << true << 1.75 << QRect(175, 194, 91, 5)
        << QRect(100, 110, 52, 4);
    QTest::newRow("1.4953: 1 pixel")
        << across << true << 1.4953 << QRect(24, 431, 659, 1) << QRect(16, 288, 441, 1);
}

// A line's device pixels: each end at the band's times the ratio, rounded; as thick as the band
// times the ratio, rounded, never less than a pixel, centred on the band's middle, within the
// device pixels the band touches; and the device-independent pixels round them hold them whole.
void TestLineWeights::deviceLine() {
    QFETCH(QRect, band);
    QFETCH(bool, across);
    QFETCH(double, ratio);
    QFETCH(QRect, pixels);
    QFETCH(QRect, holding);
    const QRect drawn = ui::DeviceLine(band, across ? Qt::Horizontal : Qt::Vertical, ratio);
    QCOMPARE(drawn, pixels);
    const QRect held = ui::HoldingRect(drawn, ratio);
    QCOMPARE(held, holding);
    // Held whole: the holding rectangle's device pixels cover the line's.
    const QRectF inDevice(held.left() * ratio, held.top() * ratio, held.width() * ratio,
                          held.height() * ratio);
    QVERIFY(inDevice.contains(QRectF(drawn)));
    const double from = (across ? band.top() : band.left()) * ratio;
    const double to = (across ? band.top() + band.height() : band.left() + band.width()) * ratio;
    const int first = across ? drawn.top() : drawn.left();
    const int thickness = across ? drawn.height() : drawn.width();
    QVERIFY(first >= std::floor(from) && first + thickness <= std::ceil(to));
}

void TestLineWeights::onTheScreen_data() {
    QTest::addColumn<QSize>("size");  // none: as it opens
    QTest::newRow("as it opens") << QSize();
    for (const QSize size :
         {QSize(320, 264), QSize(400, 330), QSize(441, 364), QSize(555, 458), QSize(857, 707)})
        QTest::addRow("%d × %d", size.width(), size.height()) << size;
}

// Every line's device pixels, read across it at every pixel along it that no other line
// crosses, over all its widget holds: one run of the line colour, of its width's one thickness,
// within the device pixels its own band touches, with only the backgrounds beside it there.
void TestLineWeights::onTheScreen() {
    QFETCH(QSize, size);
    ui::Form1 form;
    QVERIFY(ui::testing::ShowAndWait(form));
    if (size.isValid())
        QVERIFY(ui::testing::ResizeAndWait(form, size));
    const double ratio = form.windowHandle()->devicePixelRatio();
    // The screen's pixels once nothing is left to paint: three grabs 50 ms apart alike, of the
    // window's size as it is then (the native window's edges are rounded each on its own: its size
    // may be a pixel more).
    const auto ofItsSize = [&](const QImage& pixels) {
        return std::abs(pixels.width() - Device(form.width(), ratio)) <= 1 &&
               std::abs(pixels.height() - Device(form.height(), ratio)) <= 1;
    };
    QImage image;
    int alike = 0;
    for (int grab = 0; grab < 400 && alike < 3; ++grab) {
        QTest::qWait(50);
        QImage now = ScreenPixels(form);
        alike = !now.isNull() && ofItsSize(now) && now == image ? alike + 1 : 0;
        image = std::move(now);
    }
    QVERIFY2(alike >= 3,
             qPrintable(u"the window's pixels kept changing, %1 × %2 of them"_s.arg(image.width())
                            .arg(image.height())));

    const ui::ScaledLayout layout = ui::ScaledLayout::forClientArea(form.size());
    // Where lines cross: the device columns (for lines across) and rows (down) other lines hold.
    std::vector<std::pair<int, int>> downHeld;
    std::vector<std::pair<int, int>> acrossHeld;
    for (const ui::Control& control : ui::ControlTable()) {
        if (control.kind != ui::ControlKind::Line)
            continue;
        const QRect held = ControlNamed(form, ui::NameOf(control))->geometry();
        const bool across = control.from.y == control.to.y;
        (across ? acrossHeld : downHeld)
            .emplace_back(static_cast<int>(std::floor(held.top() * ratio)) - 1,
                          static_cast<int>(std::ceil((held.top() + held.height()) * ratio)) + 1);
        if (!across)
            downHeld.back() = {
                static_cast<int>(std::floor(held.left() * ratio)) - 1,
                static_cast<int>(std::ceil((held.left() + held.width()) * ratio)) + 1};
    }

    std::map<int, int> thickness;  // by the line's width at 1 ×
    for (const ui::Control& control : ui::ControlTable()) {
        if (control.kind != ui::ControlKind::Line)
            continue;
        const QString name = ui::NameOf(control);
        const QWidget* widget = ControlNamed(form, name);
        const bool across = control.from.y == control.to.y;
        const QRect band = layout.geometry(control);  // device-independent
        const int width = across ? band.height() : band.width();
        const int expected = std::max(1, Device(width, ratio));
        // Across the line: its band's device pixels and those its widget holds.
        const QRect held = widget->geometry() | band;
        const int from = static_cast<int>(std::floor((across ? held.top() : held.left()) * ratio));
        const int to = static_cast<int>(
            std::ceil((across ? held.top() + held.height() : held.left() + held.width()) * ratio));
        const double bandFrom = (across ? band.top() : band.left()) * ratio;
        const double bandTo = bandFrom + width * ratio;
        // Along it: every device pixel of the band's length, but where another line crosses.
        const int start = Device(across ? band.left() : band.top(), ratio);
        const int end =
            Device(across ? band.left() + band.width() : band.top() + band.height(), ratio);
        const auto& crossing = across ? downHeld : acrossHeld;
        int first = -1;
        int samples = 0;
        for (int along = start; along < end; ++along) {
            if (std::ranges::any_of(crossing, [along](const std::pair<int, int>& range) {
                    return along >= range.first && along < range.second;
                }))
                continue;
            const Profile profile =
                ProfileAt(image, across, along, from, to, static_cast<int>(std::floor(bandFrom)),
                          static_cast<int>(std::ceil(bandTo)));
            const QString where = u"%1 at %2 (pixel ratio %3, %4 × %5): "_s.arg(name)
                                      .arg(along)
                                      .arg(ratio)
                                      .arg(form.width())
                                      .arg(form.height());
            QVERIFY2(profile.stray.isEmpty(), qPrintable(where + u"a pixel "_s + profile.stray));
            QVERIFY2(profile.runs == 1 && profile.length == expected,
                     qPrintable(where + u"%1 runs of %2 pixels, not one of %3"_s.arg(profile.runs)
                                            .arg(profile.length)
                                            .arg(expected)));
            // Within the device pixels the line's own band touches, and straight.
            QVERIFY2(profile.first >= std::floor(bandFrom) &&
                         profile.first + profile.length <= std::ceil(bandTo),
                     qPrintable(where + u"from %1, off its band"_s.arg(profile.first)));
            if (first < 0)
                first = profile.first;
            QVERIFY2(profile.first == first,
                     qPrintable(where +
                                u"from %1 where it began from %2"_s.arg(profile.first).arg(first)));
            ++samples;
        }
        QVERIFY2(samples > 0, qPrintable(name + u" never read"_s));
        const auto [kept, added] = thickness.emplace(control.lineWidth, expected);
        QCOMPARE(kept->second, expected);
    }
    QCOMPARE(thickness.size(), std::size_t{2});
}

QTEST_MAIN(TestLineWeights)
#include "tst_line_weights.moc"

// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop's text factor: the size the window opens at for a factor, bounded by the screen's
// free area and the window's floor; where the factor comes from on each platform and desktop;
// and KDE's font DPI read from its font settings.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <limits>
#include <optional>

#include "ui/scaled_layout.h"
#include "ui/text_factor.h"

using namespace Qt::StringLiterals;

namespace {

using Source = ui::TextFactorSource;
using OptionalFactor = std::optional<double>;

}  // namespace

Q_DECLARE_METATYPE(Source)
Q_DECLARE_METATYPE(OptionalFactor)

class TestTextFactor final : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void openingSize_data();
    void openingSize();
    void source_data();
    void source();
    void kdeFontDpi_data();
    void kdeFontDpi();
};

void TestTextFactor::openingSize_data() {
    QTest::addColumn<double>("factor");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("size");
    // 1280 × 800 under a top bar of 32 pixels.
    const QRect laptop(0, 32, 1280, 768);
    QTest::newRow("1: its own size") << 1.0 << laptop << QSize(480, 396);
    QTest::newRow("1.25, GNOME's Large Text") << 1.25 << laptop << QSize(600, 495);
    QTest::newRow("1.5, KDE's 144 DPI") << 1.5 << laptop << QSize(720, 594);
    QTest::newRow("1.1: each side rounded, a layout that fills it")
        << 1.1 << laptop << QSize(528, 436);
    QTest::newRow("2: as large as the free area holds with the frame")
        << 2.0 << laptop << QSize(887, 732);
    QTest::newRow("3, GNOME's largest, on a 4 K screen")
        << 3.0 << QRect(0, 0, 3840, 2160) << QSize(1440, 1188);
    QTest::newRow("0.5: the floor, not below") << 0.5 << laptop << QSize(320, 264);
    QTest::newRow("0.8: smaller, above the floor") << 0.8 << laptop << QSize(384, 317);
    QTest::newRow("1.25 on a screen smaller than that: what fits")
        << 1.25 << QRect(0, 0, 560, 460) << QSize(514, 424);
    QTest::newRow("0: no factor") << 0.0 << laptop << QSize(480, 396);
    QTest::newRow("-1.25: no factor") << -1.25 << laptop << QSize(480, 396);
    QTest::newRow("NaN: no factor")
        << std::numeric_limits<double>::quiet_NaN() << laptop << QSize(480, 396);
    QTest::newRow("infinity: no factor")
        << std::numeric_limits<double>::infinity() << laptop << QSize(480, 396);
    QTest::newRow("1e300: at most 4") << 1e300 << QRect(0, 0, 3840, 2160) << QSize(1920, 1584);
}

// The size the window opens at for a factor: the layout at that scale where the screen's free
// area holds it with the frame, else as large as fits; never below the floor of 320 × 264 for a
// small factor; its own size where the factor is no number above 0. Whatever it is, it is a size
// the layout fills exactly, so the first frame has no band of background round the layout.
void TestTextFactor::openingSize() {
    QFETCH(double, factor);
    QFETCH(QRect, available);
    QFETCH(QSize, size);
    const QMargins frame(4, 32, 4, 4);
    const QRect opened =
        ui::OpeningGeometry(available, frame, QPoint(76, 101), ui::TextScale(factor));
    QCOMPARE(opened.size(), size);
    QVERIFY(available.contains(opened.marginsAdded(frame)));
    QCOMPARE(ui::ScaledLayout::forClientArea(opened.size()).size(), opened.size());
    QVERIFY(opened.width() >= ui::MinimumClientArea().width());
    QVERIFY(opened.height() >= ui::MinimumClientArea().height());
}

void TestTextFactor::source_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QByteArray>("waylandForcedDpi");
    QTest::addColumn<QByteArray>("fontDpi");
    QTest::addColumn<QByteArray>("desktop");
    QTest::addColumn<Source>("source");
    QTest::newRow("X11 under GNOME: Qt, from Xft.dpi")
        << u"xcb"_s << QByteArray() << QByteArray() << "GNOME"_ba << Source::QtItself;
    QTest::newRow("X11 under KDE: Qt, from Xft.dpi")
        << u"xcb"_s << QByteArray() << QByteArray() << "KDE"_ba << Source::QtItself;
    QTest::newRow("offscreen: none")
        << u"offscreen"_s << QByteArray() << QByteArray() << QByteArray() << Source::QtItself;
    QTest::newRow("Wayland under GNOME: the portal")
        << u"wayland"_s << QByteArray() << QByteArray() << "GNOME"_ba << Source::SettingsPortal;
    QTest::newRow("Wayland under ubuntu:GNOME: the portal")
        << u"wayland"_s << QByteArray() << QByteArray() << "ubuntu:GNOME"_ba
        << Source::SettingsPortal;
    QTest::newRow("Wayland, no desktop named: the portal")
        << u"wayland"_s << QByteArray() << QByteArray() << QByteArray() << Source::SettingsPortal;
    QTest::newRow("Wayland under KDE: its font settings")
        << u"wayland"_s << QByteArray() << QByteArray() << "KDE"_ba << Source::KdeFontSettings;
    QTest::newRow("wayland-egl under KDE: its font settings")
        << u"wayland-egl"_s << QByteArray() << QByteArray() << "KDE"_ba << Source::KdeFontSettings;
    QTest::newRow("a desktop whose name holds KDE: the portal")
        << u"wayland"_s << QByteArray() << QByteArray() << "NotKDE"_ba << Source::SettingsPortal;
    QTest::newRow("Plasma 5's forced DPI, even 96: Qt")
        << u"wayland"_s << "96"_ba << QByteArray() << "KDE"_ba << Source::QtItself;
    QTest::newRow("a forced physical DPI: Qt")
        << u"wayland"_s << "physical"_ba << QByteArray() << "GNOME"_ba << Source::QtItself;
    QTest::newRow("QT_FONT_DPI: Qt") << u"wayland"_s << QByteArray() << "120"_ba
                                     << "GNOME"_ba << Source::QtItself;
    QTest::newRow("a forced DPI of 0: none, the portal") << u"wayland"_s << "0"_ba
                                                         << "0"_ba
                                                         << "GNOME"_ba << Source::SettingsPortal;
    QTest::newRow("a forced DPI that is no number: none, KDE's")
        << u"wayland"_s << "large"_ba << QByteArray() << "KDE"_ba << Source::KdeFontSettings;
}

// Where the factor comes from: Qt itself wherever it already scales the window by a DPI (X11's
// Xft.dpi, a DPI forced on Qt's Wayland platform), else the desktop's own setting. Were X11 given
// the factor as well, the window would open at 1.25 × 1.25 its size under GNOME's Large Text.
void TestTextFactor::source() {
    QFETCH(QString, platform);
    QFETCH(QByteArray, waylandForcedDpi);
    QFETCH(QByteArray, fontDpi);
    QFETCH(QByteArray, desktop);
    QFETCH(Source, source);
    const ui::TextFactorSources sources{.platform = platform,
                                        .waylandForcedDpi = waylandForcedDpi,
                                        .fontDpi = fontDpi,
                                        .currentDesktop = desktop};
    QCOMPARE(ui::SourceOfTextFactor(sources), source);
}

void TestTextFactor::kdeFontDpi_data() {
    QTest::addColumn<QStringList>("files");  // the contents of each file, the user's first
    QTest::addColumn<OptionalFactor>("factor");
    QTest::newRow("144 DPI") << QStringList{u"[General]\nforceFontDPI=144\n"_s}
                             << OptionalFactor(1.5);
    QTest::newRow("among other settings")
        << QStringList{u"[General]\nXftAntialias=true\nforceFontDPI=120\nXftHintStyle=hintslight\n"_s}
        << OptionalFactor(1.25);
    QTest::newRow("Wayland's own DPI before X11's")
        << QStringList{u"[General]\nforceFontDPI=144\nforceFontDPIWayland=120\n"_s}
        << OptionalFactor(1.25);
    QTest::newRow("0: not forced")
        << QStringList{u"[General]\nforceFontDPI=0\n"_s} << OptionalFactor();
    QTest::newRow("no number") << QStringList{u"[General]\nforceFontDPI=large\n"_s}
                               << OptionalFactor();
    QTest::newRow("in another group")
        << QStringList{u"[Other]\nforceFontDPI=144\n"_s} << OptionalFactor();
    QTest::newRow("no setting") << QStringList{u"[General]\nXftAntialias=true\n"_s}
                                << OptionalFactor();
    QTest::newRow("no file") << QStringList{} << OptionalFactor();
    QTest::newRow("the user's over the system's")
        << QStringList{u"[General]\nforceFontDPI=144\n"_s, u"[General]\nforceFontDPI=120\n"_s}
        << OptionalFactor(1.5);
    QTest::newRow("the system's where the user's sets none")
        << QStringList{u"[General]\nXftAntialias=true\n"_s, u"[General]\nforceFontDPI=120\n"_s}
        << OptionalFactor(1.25);
}

// KDE's forced font DPI as a factor, from the first of its font settings files that sets one.
void TestTextFactor::kdeFontDpi() {
    QFETCH(QStringList, files);
    QFETCH(OptionalFactor, factor);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList paths;
    for (qsizetype n = 0; n < files.size(); ++n) {
        paths.append(dir.filePath(u"config%1/kcmfonts"_s.arg(n)));
        QVERIFY(QDir().mkpath(QFileInfo(paths.last()).path()));
        QFile file(paths.last());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(files[n].toUtf8());
    }
    QCOMPARE(ui::KdeFontDpiFactor(paths), factor);
}

QTEST_GUILESS_MAIN(TestTextFactor)
#include "tst_text_factor.moc"

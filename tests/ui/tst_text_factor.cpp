// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop's text factor: the size the window opens at for a factor, bounded by the screen's
// free area and the window's floor; the least size it lets itself be made where Qt applies a
// factor, and how much of Qt's pixel ratio that factor is; where the factor comes from on each
// platform and desktop; KDE's font DPI read from its font settings, and the X desktop's settings
// as a settings manager publishes them.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

#include "ui/scaled_layout.h"
#include "ui/text_factor.h"
#include "ui/xsettings.h"

using namespace Qt::StringLiterals;

namespace {

using Source = ui::TextFactorSource;
using OptionalFactor = std::optional<double>;
using OptionalInteger = std::optional<int>;

// Settings in the XSETTINGS protocol's form, in either byte order, built a setting at a time.
class Settings {
  public:
    explicit Settings(bool mostFirst = false) : mostFirst_(mostFirst) {
        bytes_.append(mostFirst ? '\1' : '\0');
        bytes_.append(3, '\0');
        number(7, 4);  // the serial
        number(0, 4);  // how many settings, counted as they are added
    }

    Settings& integer(QByteArrayView name, int value) {
        named(0, name);
        number(static_cast<quint32>(value), 4);
        return counted();
    }
    Settings& string(QByteArrayView name, QByteArrayView value) {
        named(1, name);
        number(static_cast<quint32>(value.size()), 4);
        text(value);
        return counted();
    }
    Settings& colour(QByteArrayView name) {
        named(2, name);
        for (const quint32 channel : {0xffffU, 0x8000U, 0U, 0xffffU})
            number(channel, 2);
        return counted();
    }
    Settings& kind(quint8 kind, QByteArrayView name) {
        named(kind, name);
        number(0, 4);
        return counted();
    }
    QByteArray bytes() const { return bytes_; }

  private:
    void number(quint32 value, int size) {
        for (int n = 0; n < size; ++n) {
            const int shift = 8 * (mostFirst_ ? size - 1 - n : n);
            bytes_.append(static_cast<char>((value >> shift) & 0xff));
        }
    }
    void text(QByteArrayView value) {
        bytes_.append(value);
        bytes_.append((4 - value.size() % 4) % 4, '\0');
    }
    void named(quint8 kind, QByteArrayView name) {
        number(kind, 1);
        number(0, 1);
        number(static_cast<quint32>(name.size()), 2);
        text(name);
        number(3, 4);  // the serial of its last change
    }
    Settings& counted() {
        ++count_;
        const quint32 value = mostFirst_ ? qToBigEndian(count_) : qToLittleEndian(count_);
        std::memcpy(bytes_.data() + 8, &value, sizeof value);
        return *this;
    }

    QByteArray bytes_;
    quint32 count_ = 0;
    bool mostFirst_;
};

}  // namespace

Q_DECLARE_METATYPE(Source)
Q_DECLARE_METATYPE(OptionalFactor)
Q_DECLARE_METATYPE(OptionalInteger)

class TestTextFactor final : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void openingSize_data();
    void openingSize();
    void leastSize_data();
    void leastSize();
    void appliedTextFactor_data();
    void appliedTextFactor();
    void source_data();
    void source();
    void kdeFontDpi_data();
    void kdeFontDpi();
    void xsettingsInteger_data();
    void xsettingsInteger();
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

void TestTextFactor::leastSize_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QSize>("least");
    // GNOME 48 on X11 at 200 % with Large Text, in the window's pixels at Qt's ratio of 2.5: a
    // 1280 × 800 screen below an 80-pixel top bar, a 74-pixel title bar. 320 × 264 and the title
    // bar take 734 of the 720 pixels; the floor, 256 × 211, would leave the window smaller than
    // the area holds.
    const QRect gnomeLargeText(0, 32, 512, 288);
    const QMargins titleBar(0, 30, 0, 0);
    QTest::newRow("Large Text at 200 %: as large as the free area holds")
        << gnomeLargeText << titleBar << 1.25 << QSize(313, 258);
    QTest::newRow("Large Text at 200 % with Qt's own guess of a frame")
        << gnomeLargeText << QMargins(4, 32, 4, 4) << 1.25 << QSize(305, 252);
    QTest::newRow("Large Text at 100 %: room for the floor times the factor")
        << QRect(0, 26, 1024, 614) << QMargins(0, 30, 0, 0) << 1.25 << QSize(320, 264);
    QTest::newRow("Large Text on a free area that is merely small: the floor")
        << QRect(0, 0, 160, 120) << titleBar << 1.25 << QSize(256, 211);
    QTest::newRow("twice the text, a small free area: the floor")
        << QRect(0, 0, 160, 120) << titleBar << 2.0 << QSize(160, 132);
    QTest::newRow("no factor on a small free area: the floor, 320 × 264")
        << QRect(0, 0, 160, 120) << titleBar << 1.0 << QSize(320, 264);
    QTest::newRow("no factor on a free area just too small: still the floor")
        << QRect(0, 0, 400, 290) << titleBar << 1.0 << QSize(320, 264);
    QTest::newRow("a factor below 1 counts as 1")
        << QRect(0, 0, 160, 120) << titleBar << 0.8 << QSize(320, 264);
    QTest::newRow("a factor that is no number counts as 1")
        << QRect(0, 0, 160, 120) << titleBar << std::numeric_limits<double>::quiet_NaN()
        << QSize(320, 264);
}

// The least size the window lets itself be made: the floor times Qt's text factor where the free
// area holds that with the frame, else what it holds, never below the floor at the desktop's
// scale. The window then opens within the free area wherever that holds the floor with its frame,
// at least at its least size.
void TestTextFactor::leastSize() {
    QFETCH(QRect, available);
    QFETCH(QMargins, frame);
    QFETCH(double, factor);
    QFETCH(QSize, least);
    QCOMPARE(ui::LeastClientArea(available, frame, factor), least);
    const QRect opened = ui::OpeningGeometry(available, frame, QPoint(76, 101), {}, least);
    QVERIFY(opened.width() >= least.width() && opened.height() >= least.height());
    const QSize room = available.marginsRemoved(frame).size();
    if (room.expandedTo(least) == room)
        QVERIFY(available.contains(opened.marginsAdded(frame)));
    else
        QCOMPARE(opened.size(), least);
}

void TestTextFactor::appliedTextFactor_data() {
    QTest::addColumn<double>("pixelRatio");
    QTest::addColumn<OptionalInteger>("desktopScale");
    QTest::addColumn<double>("factor");
    QTest::newRow("Large Text at 200 %") << 2.5 << OptionalInteger(2) << 1.25;
    QTest::newRow("Large Text at 100 %") << 1.25 << OptionalInteger(1) << 1.25;
    QTest::newRow("200 %, no larger text") << 2.0 << OptionalInteger(2) << 1.0;
    QTest::newRow("a ratio below the scale: none") << 1.5 << OptionalInteger(2) << 1.0;
    QTest::newRow("no scale published: none") << 2.5 << OptionalInteger() << 1.0;
    QTest::newRow("a scale of 0: none") << 2.5 << OptionalInteger(0) << 1.0;
    QTest::newRow("a ratio that is no number: none")
        << std::numeric_limits<double>::quiet_NaN() << OptionalInteger(2) << 1.0;
}

// How much of Qt's pixel ratio is the desktop's larger text: the ratio over the desktop's scale.
void TestTextFactor::appliedTextFactor() {
    QFETCH(double, pixelRatio);
    QFETCH(OptionalInteger, desktopScale);
    QFETCH(double, factor);
    QCOMPARE(ui::AppliedTextFactor(pixelRatio, desktopScale), factor);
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

void TestTextFactor::xsettingsInteger_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<OptionalInteger>("value");
    const QByteArray scale = "Gdk/WindowScalingFactor";
    // As a settings manager publishes them: strings, colours and integers, names of every
    // length that padding can follow.
    const auto desktop = [](bool mostFirst) {
        return Settings(mostFirst)
            .string("Net/ThemeName", "Adwaita")
            .colour("Gtk/Color")
            .integer("Xft/DPI", 245760)
            .string("Gtk/FontName", "Cantarell 11")
            .integer("Gdk/WindowScalingFactor", 2)
            .integer("Gdk/UnscaledDPI", 122880)
            .bytes();
    };
    QTest::newRow("the scale after strings and a colour")
        << desktop(false) << scale << OptionalInteger(2);
    QTest::newRow("most significant byte first") << desktop(true) << scale << OptionalInteger(2);
    QTest::newRow("the last setting")
        << desktop(false) << "Gdk/UnscaledDPI"_ba << OptionalInteger(122880);
    QTest::newRow("not there") << desktop(false) << "Gdk/Scale"_ba << OptionalInteger();
    QTest::newRow("a name that only begins another's")
        << desktop(false) << "Gdk/Window"_ba << OptionalInteger();
    QTest::newRow("a string, not an integer")
        << desktop(false) << "Net/ThemeName"_ba << OptionalInteger();
    QTest::newRow("a colour, not an integer")
        << desktop(false) << "Gtk/Color"_ba << OptionalInteger();
    QTest::newRow("a negative integer") << Settings().integer("Gdk/WindowScalingFactor", -1).bytes()
                                        << scale << OptionalInteger(-1);
    // The last setting, Gdk/UnscaledDPI, takes 28 bytes.
    const QByteArray whole = desktop(false);
    QTest::newRow("cut off within the scale's value")
        << whole.first(whole.size() - 28 - 2) << scale << OptionalInteger();
    QTest::newRow("cut off within the header") << whole.first(6) << scale << OptionalInteger();
    QTest::newRow("none at all") << QByteArray() << scale << OptionalInteger();
    QTest::newRow("a kind of setting not known before it: where it ends cannot be told")
        << Settings().kind(9, "Odd/Setting").integer("Gdk/WindowScalingFactor", 2).bytes() << scale
        << OptionalInteger();
    QByteArray overcounted = Settings().integer("Gdk/WindowScalingFactor", 2).bytes();
    overcounted[8] = 5;
    QTest::newRow("more settings counted than there are, the scale among them")
        << overcounted << scale << OptionalInteger(2);
    QTest::newRow("more settings counted than there are, the name not among them")
        << overcounted << "Gdk/UnscaledDPI"_ba << OptionalInteger();
}

// One integer of the X desktop's settings, read from the settings manager's property.
void TestTextFactor::xsettingsInteger() {
    QFETCH(QByteArray, settings);
    QFETCH(QByteArray, name);
    QFETCH(OptionalInteger, value);
    QCOMPARE(ui::XSettingsInteger(settings, name), value);
}

QTEST_GUILESS_MAIN(TestTextFactor)
#include "tst_text_factor.moc"

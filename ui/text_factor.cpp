// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/text_factor.h"

#include <QGuiApplication>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>

#include "ui/settings_portal.h"
#include "ui/xsettings.h"

namespace ui {

using namespace Qt::StringLiterals;

namespace {

// The font DPI at which text is at its own size.
constexpr double kBaseDpi = 96;
// Factors to a thousandth, and every DPI / 96, are exact ratios of this.
constexpr int kFactorDenominator = 960;
constexpr double kLargestFactor = 4;
// A running portal answers within a few milliseconds; one that is still being started, or hangs,
// leaves the window at its own size this time rather than holding up its first frame.
constexpr std::chrono::milliseconds kPortalLimit{200};

// A DPI that Qt takes: a number above 0, or its screen's physical DPI.
bool ForcesDpi(const QByteArray& value) {
    bool number = false;
    return (value.trimmed().toInt(&number) > 0 && number) || value == "physical";
}

}  // namespace

LayoutScale TextScale(double factor) {
    if (!std::isfinite(factor) || factor <= 0)
        return {};
    const LayoutScale asked(
        static_cast<int>(std::lround(std::min(factor, kLargestFactor) * kFactorDenominator)),
        kFactorDenominator);
    const LayoutScale floor = LayoutScale::toFit(MinimumClientArea());
    return asked.factor() < floor.factor() ? floor : asked;
}

TextFactorSource SourceOfTextFactor(const TextFactorSources& sources) {
    // X11 and every other platform: Qt scales by the desktop's DPI itself, or there is none.
    if (!sources.platform.startsWith(u"wayland"_s))
        return TextFactorSource::QtItself;
    // A session that forces a DPI on Qt's Wayland platform (Plasma 5 does, from its font DPI) has
    // told Qt already, and Qt scales the window by it as on X11.
    if (ForcesDpi(sources.waylandForcedDpi) || ForcesDpi(sources.fontDpi))
        return TextFactorSource::QtItself;
    const QList<QByteArray> desktops = sources.currentDesktop.split(':');
    if (desktops.contains("KDE"))
        return TextFactorSource::KdeFontSettings;
    return TextFactorSource::SettingsPortal;
}

std::optional<double> KdeFontDpiFactor(const QStringList& files) {
    for (const QString& file : files) {
        // Its [General] group is QSettings' top level.
        const QSettings settings(file, QSettings::IniFormat);
        for (const QLatin1StringView key : {"forceFontDPIWayland"_L1, "forceFontDPI"_L1}) {
            bool number = false;
            const int dpi = settings.value(key).toString().trimmed().toInt(&number);
            if (number && dpi > 0)
                return dpi / kBaseDpi;
        }
    }
    return std::nullopt;
}

double AppliedTextFactor(double pixelRatio, std::optional<int> desktopScale) {
    if (!desktopScale || *desktopScale <= 0 || !std::isfinite(pixelRatio))
        return 1;
    return std::max(1.0, pixelRatio / *desktopScale);
}

double DesktopAppliedTextFactor(double pixelRatio) {
    if (QGuiApplication::platformName() != u"xcb"_s)
        return 1;
    return AppliedTextFactor(pixelRatio, DesktopXSettingsInteger("Gdk/WindowScalingFactor"));
}

double DesktopTextFactor() {
    static const double factor = [] {
        const TextFactorSources sources{
            .platform = QGuiApplication::platformName(),
            .waylandForcedDpi = qgetenv("QT_WAYLAND_FORCE_DPI"),
            .fontDpi = qgetenv("QT_FONT_DPI"),
            .currentDesktop = qgetenv("XDG_CURRENT_DESKTOP"),
        };
        switch (SourceOfTextFactor(sources)) {
            case TextFactorSource::QtItself:
                return 1.0;
            case TextFactorSource::KdeFontSettings:
                return KdeFontDpiFactor(QStandardPaths::locateAll(
                                            QStandardPaths::GenericConfigLocation, u"kcmfonts"_s))
                    .value_or(1.0);
            case TextFactorSource::SettingsPortal:
                return PortalNumber(u"org.gnome.desktop.interface"_s, u"text-scaling-factor"_s,
                                    kPortalLimit)
                    .value_or(1.0);
        }
        return 1.0;
    }();
    return factor;
}

}  // namespace ui

// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The desktop's larger (or smaller) text, as a factor on the size the window opens at.
//
// On X11 Qt takes the desktop's font DPI from the X resource Xft.dpi, which GNOME sets from its
// Large Text (text-scaling-factor × 96) and KDE from its font DPI, and scales the whole window by
// DPI / 96: its device-independent pixels grow, and the window's 480 × 396 with them. On Wayland
// Qt does the same only where the session forces a DPI on it (QT_WAYLAND_FORCE_DPI, QT_FONT_DPI);
// GNOME and Plasma 6 tell it nothing there. So on Wayland, and only there, the window asks the
// desktop itself, once a run, before it is first shown: KDE's forced font DPI from its font
// settings (kcmfonts), other desktops' text-scaling-factor of org.gnome.desktop.interface through
// the settings portal, which answers within a short time limit or not at all. A change of the
// setting while the window is open takes effect at the next start.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "ui/scaled_layout.h"

namespace ui {

// The layout's scale the window asks to open at for a text factor: the factor as an exact ratio
// (to a thousandth and more), not below the window's floor of two thirds, and at most 4; the
// layout's own scale, 1, for a factor that is not a number above 0. The screen's free area bounds
// it further as the window opens (OpeningGeometry).
LayoutScale TextScale(double factor);

// What decides the desktop's text factor, as the program finds it at start-up.
struct TextFactorSources {
    QString platform;             // Qt's platform name: "xcb", "wayland", "offscreen"...
    QByteArray waylandForcedDpi;  // QT_WAYLAND_FORCE_DPI
    QByteArray fontDpi;           // QT_FONT_DPI
    QByteArray currentDesktop;    // XDG_CURRENT_DESKTOP, desktops' names joined by ':'
};

// Where the factor comes from, for those sources: nowhere, where Qt applies the desktop's DPI
// itself (not on Wayland, or a DPI forced on Qt's Wayland platform); else KDE's font settings on
// KDE, the settings portal elsewhere.
enum class TextFactorSource { QtItself, KdeFontSettings, SettingsPortal };
TextFactorSource SourceOfTextFactor(const TextFactorSources& sources);

// KDE's forced font DPI as a factor, DPI / 96, from the first of the files that sets it
// (forceFontDPIWayland before forceFontDPI, in [General]); nothing where none sets one above 0.
std::optional<double> KdeFontDpiFactor(const QStringList& files);

// How many times the desktop's scale Qt draws the window for the desktop's larger text, on a
// screen of `pixelRatio` device pixels to a pixel, where the desktop's own scale is
// `desktopScale`: on X11 Qt's pixel ratio comes from Xft.dpi, which GNOME sets to 96 × its scale
// × its text factor, and the scale itself it publishes as the X setting Gdk/WindowScalingFactor.
// The ratio over that scale, and at least 1; 1 where there is no scale above 0.
double AppliedTextFactor(double pixelRatio, std::optional<int> desktopScale);

// The same for a screen of `pixelRatio` on this run's desktop, with its scale as the desktop
// publishes it now (on X11 only; 1 elsewhere, where Qt applies no text factor of its own).
double DesktopAppliedTextFactor(double pixelRatio);

// The desktop's text factor for this run, which Qt does not already apply: asked at the first
// call (on Wayland, at most once the settings portal's time limit), remembered after it. 1 where
// the desktop asks for nothing.
double DesktopTextFactor();

}  // namespace ui

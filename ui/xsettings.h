// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The X desktop's settings as its settings manager publishes them (the XSETTINGS protocol): the
// property _XSETTINGS_SETTINGS of the window that owns the selection _XSETTINGS_S<screen>, which
// GNOME's gsd-xsettings and KDE's xsettingsd keep, with such settings as Gdk/WindowScalingFactor,
// the desktop's scale. Read from the X server only on Qt's X11 platform, and only where the
// program is built with it; elsewhere nothing is found.

#include <QByteArrayView>
#include <optional>

namespace ui {

// The integer setting `name` in `settings`, the property's bytes in either byte order; nothing
// where it is not there, is not an integer, or the bytes end before it does.
std::optional<int> XSettingsInteger(QByteArrayView settings, QByteArrayView name);

// The integer setting `name` of the X display the application runs on, asked at each call: nothing
// where the platform is not X11, no settings manager runs, or it has no such integer.
std::optional<int> DesktopXSettingsInteger(QByteArrayView name);

}  // namespace ui

// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One number of the desktop's settings, read through the settings portal
// (org.freedesktop.portal.Settings) on the session bus. Built with Qt's D-Bus module where the
// platform has D-Bus; elsewhere a stand-in that never finds one.

#include <QString>
#include <chrono>
#include <optional>

namespace ui {

// The setting `key` of the settings' namespace `group` (such as "org.gnome.desktop.interface")
// where the portal holds it as a number: asked with ReadOne, and with the older Read of portals
// without it, both within `limit` in all. Nothing where there is no session bus, no portal, no
// such setting, no number, or no answer within the limit.
std::optional<double> PortalNumber(const QString& group, const QString& key,
                                   std::chrono::milliseconds limit);

}  // namespace ui

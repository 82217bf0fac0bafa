// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The X desktop's settings, read through the connection of Qt's X11 platform.

#include <QByteArray>
#include <cstdlib>

#include "ui/x11_connection.h"
#include "ui/xsettings.h"

namespace ui {

std::optional<int> DesktopXSettingsInteger(QByteArrayView name) {
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return std::nullopt;
    // The settings of the display's default screen, as DISPLAY names it (":0.1" screen 1).
    char* host = nullptr;
    int display = 0;
    int screen = 0;
    if (!xcb_parse_display(nullptr, &host, &display, &screen))
        screen = 0;
    std::free(host);
    const QByteArray selection = "_XSETTINGS_S" + QByteArray::number(screen);
    const xcb_atom_t selectionAtom = X11Atom(connection, selection);
    const xcb_atom_t property = X11Atom(connection, "_XSETTINGS_SETTINGS");
    if (selectionAtom == XCB_ATOM_NONE || property == XCB_ATOM_NONE)
        return std::nullopt;
    const OwnedReply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(connection,
                                      xcb_get_selection_owner(connection, selectionAtom), nullptr),
        &std::free);
    if (!owner || owner->owner == XCB_WINDOW_NONE)
        return std::nullopt;
    // The whole property, in units of four bytes; a settings manager's holds a few kilobytes.
    constexpr std::uint32_t kLongest = 1 << 16;
    const OwnedReply<xcb_get_property_reply_t> settings(
        xcb_get_property_reply(
            connection,
            xcb_get_property(connection, 0, owner->owner, property, property, 0, kLongest),
            nullptr),
        &std::free);
    if (!settings || settings->format != 8)
        return std::nullopt;
    return XSettingsInteger(
        QByteArrayView(static_cast<const char*>(xcb_get_property_value(settings.get())),
                       xcb_get_property_value_length(settings.get())),
        name);
}

}  // namespace ui

// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The X desktop's settings, read through the connection of Qt's X11 platform.

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QString>
#include <cstdlib>
#include <memory>

#include "ui/xsettings.h"

namespace ui {

namespace {

template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t* connection, QByteArrayView name) {
    const Owned<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
            nullptr),
        &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

}  // namespace

std::optional<int> DesktopXSettingsInteger(QByteArrayView name) {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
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
    const xcb_atom_t selectionAtom = Atom(connection, selection);
    const xcb_atom_t property = Atom(connection, "_XSETTINGS_SETTINGS");
    if (selectionAtom == XCB_ATOM_NONE || property == XCB_ATOM_NONE)
        return std::nullopt;
    const Owned<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(connection,
                                      xcb_get_selection_owner(connection, selectionAtom), nullptr),
        &std::free);
    if (!owner || owner->owner == XCB_WINDOW_NONE)
        return std::nullopt;
    // The whole property, in units of four bytes; a settings manager's holds a few kilobytes.
    constexpr std::uint32_t kLongest = 1 << 16;
    const Owned<xcb_get_property_reply_t> settings(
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

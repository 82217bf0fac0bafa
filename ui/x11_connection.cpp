// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/x11_connection.h"

#include <QGuiApplication>
#include <cstdint>

namespace ui {

// Lends callers the connection Qt itself opened, which they must not close, and looks up atoms by
// name over whichever connection they pass.
xcb_connection_t* X11Connection() {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t X11Atom(xcb_connection_t* connection, QByteArrayView name) {
    // Each call waits for a round trip to the server, as no atom is kept here; the name goes with
    // its length, so it needs no terminating null.
    const OwnedReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
            nullptr),
        &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

}  // namespace ui

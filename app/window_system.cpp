// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window_system.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace app {
namespace {

std::optional<std::string> Variable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0')
        return std::nullopt;
    return std::string(value);
}

// The outcome of trying one window system: nullopt when it answers or Qt must judge, else what
// was found, for the line.
using Finding = std::optional<std::string>;

// Connects to the X server as Qt's X11 plugin will, through libxcb, which reads DISPLAY's
// grammar and finds the server's socket (abstract, the socket file, or TCP to another host), and
// hangs up once the server has answered the connection setup.
Finding TryX(const WindowSystemPlaces& places) {
    if (!places.xDisplay)
        return "DISPLAY is not set";
    xcb_connection_t* connection = ::xcb_connect(places.xDisplay->c_str(), nullptr);
    const bool failed = ::xcb_connection_has_error(connection) != 0;
    ::xcb_disconnect(connection);
    if (!failed)
        return std::nullopt;
    return "no X server answers at " + (places.xDisplayFromOption ? "-display " + *places.xDisplay
                                                                  : "DISPLAY=" + *places.xDisplay);
}

// Whether a compositor listens on the Unix socket at `path`: connects without waiting and hangs
// up at once; a full queue of connections waiting to be accepted still counts as listening, as
// libwayland would wait its turn there. Nothing when the path is too long for a socket address:
// libwayland refuses it too, and Qt says so itself.
std::optional<bool> Listens(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return std::nullopt;
    std::memcpy(address.sun_path, path.data(), path.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return std::nullopt;  // nothing learnt: Qt will see for itself
    const bool answered =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ||
        errno == EAGAIN || errno == EINPROGRESS;
    ::close(fd);
    return answered;
}

// The compositor's socket as libwayland finds it: WAYLAND_DISPLAY, wayland-0 when unset, as a
// path or a name in XDG_RUNTIME_DIR. A socket handed down in WAYLAND_SOCKET is left to Qt.
// Connecting through libwayland itself would cost every start-up, on X11 too, the loading of
// libwayland-client, which Qt loads only for Wayland.
Finding TryWayland(const WindowSystemPlaces& places) {
    if (places.waylandSocket)
        return std::nullopt;
    const std::string name = places.waylandDisplay.value_or("wayland-0");
    const std::string named = places.waylandDisplay ? "WAYLAND_DISPLAY=" + name
                                                    : std::string("WAYLAND_DISPLAY is not set");
    std::string path = name;
    if (!name.starts_with('/')) {
        if (!places.runtimeDir)
            return places.waylandDisplay ? named + " but XDG_RUNTIME_DIR is not set" : named;
        path = *places.runtimeDir + "/" + name;
    }
    if (Listens(path).value_or(true))
        return std::nullopt;
    return places.waylandDisplay ? "no Wayland compositor answers at " + named : named;
}

}  // namespace

WindowSystemPlaces PlacesFor(const CommandLine& line) {
    WindowSystemPlaces places;
    places.platform = line.platform.isEmpty() ? Variable("QT_QPA_PLATFORM").value_or("")
                                              : line.platform.toStdString();
    places.xDisplayFromOption = !line.display.isEmpty();
    places.xDisplay = places.xDisplayFromOption ? line.display.toStdString() : Variable("DISPLAY");
    places.waylandDisplay = Variable("WAYLAND_DISPLAY");
    places.waylandSocket = Variable("WAYLAND_SOCKET");
    places.runtimeDir = Variable("XDG_RUNTIME_DIR");
    return places;
}

std::optional<std::string> UnreachableWindowSystem(const WindowSystemPlaces& places) {
    // The platforms Qt would try, in its order: "wayland;xcb", "xcb:option=value" …
    bool wayland = places.platform.empty();
    bool x = places.platform.empty();
    for (std::string_view rest = places.platform; !rest.empty();) {
        const std::size_t end = rest.find(';');
        std::string_view entry = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        entry = entry.substr(0, entry.find(':'));
        if (entry == "xcb")
            x = true;
        else if (entry.starts_with("wayland"))
            wayland = true;
        else if (!entry.empty())
            return std::nullopt;  // a platform of another kind, which Qt alone can judge
    }

    std::vector<std::string> findings;
    for (const auto& [tried, attempt] : {std::pair{wayland, &TryWayland}, std::pair{x, &TryX}}) {
        if (!tried)
            continue;
        Finding finding = attempt(places);
        if (!finding)
            return std::nullopt;
        findings.push_back(std::move(*finding));
    }
    if (findings.empty())
        return std::nullopt;
    // X first in the line, as DISPLAY is the one a user most often sets.
    std::string line = "nupura: no window system can be reached: ";
    for (auto it = findings.rbegin(); it != findings.rend(); ++it)
        line += (it == findings.rbegin() ? "" : ", ") + *it;
    return line;
}

}  // namespace app

// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window_system.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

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

enum class Socket { Answers, Silent, TooLong };

// Connects to the Unix socket at `path` (in the abstract namespace when `abstract`) without
// waiting, and closes the connection. A full backlog still counts as an answer.
Socket TryConnecting(std::string_view path, bool abstract) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0;
    if (path.size() + offset >= sizeof address.sun_path)
        return Socket::TooLong;
    std::memcpy(address.sun_path + offset, path.data(), path.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset +
                                               path.size() + (abstract ? 0 : 1));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return Socket::Answers;  // nothing learnt: Qt will see for itself
    const bool answered = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0 ||
                          errno == EAGAIN || errno == EINPROGRESS;
    ::close(fd);
    return answered ? Socket::Answers : Socket::Silent;
}

// DISPLAY as libxcb reads it: [unix/][host]:number[.screen]. Only the local forms, with no host
// or the host "unix", are tried, at the X server's socket; any other form is left to Qt.
Finding TryX(const WindowSystemPlaces& places) {
    if (!places.xDisplay)
        return "DISPLAY is not set";
    std::string_view display = *places.xDisplay;
    const std::string named =
        places.xDisplayFromOption ? "-display " + *places.xDisplay : "DISPLAY=" + *places.xDisplay;
    if (display.starts_with("unix/"))
        display.remove_prefix(5);
    const std::size_t colon = display.rfind(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const std::string_view host = display.substr(0, colon);
    std::string_view number = display.substr(colon + 1);
    number = number.substr(0, number.find('.'));
    if ((!host.empty() && host != "unix") || number.empty() ||
        number.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    const std::string path = "/tmp/.X11-unix/X" + std::string(number);
    if (TryConnecting(path, true) != Socket::Silent || TryConnecting(path, false) != Socket::Silent)
        return std::nullopt;
    return "no X server answers at " + named;
}

// The compositor's socket as libwayland finds it: WAYLAND_DISPLAY, wayland-0 when unset, as a
// path or a name in XDG_RUNTIME_DIR.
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
    if (TryConnecting(path, false) != Socket::Silent)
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

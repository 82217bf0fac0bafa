// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window_system.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/app/refusing_port.h"

namespace app {
namespace {

constexpr const char* kNothing =
    "nupura: no window system can be reached: DISPLAY is not set, WAYLAND_DISPLAY is not set";

// A Unix socket bound at `path` (abstract when `abstract`) for as long as it lives, listening
// or not: one that does not listen is a compositor's socket left behind, and holds the name, so
// that nobody else can answer there.
class Socket {
  public:
    Socket(const std::string& path, bool abstract, bool listening, int backlog = 4) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::size_t offset = abstract ? 1 : 0;
        std::memcpy(address.sun_path + offset, path.data(), path.size());
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset +
                                                   path.size() + (abstract ? 0 : 1));
        bound_ = fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                 (!listening || ::listen(fd_, backlog) == 0);
    }
    ~Socket() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    bool bound() const { return bound_; }
    int fd() const { return fd_; }

  private:
    int fd_ = -1;
    bool bound_ = false;
};

// An X server that answers the connection setup as a real one does, and nothing more: in the
// abstract namespace at `path`, where X servers on Linux listen, for as long as it lives.
// Connections to the Unix socket at `path` that wait, not yet accepted, until the listener's
// queue is full, for as long as this lives.
class FullQueue {
  public:
    explicit FullQueue(const std::string& path) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.data(), path.size());
        while (!full_ && waiting_.size() < 64) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
            if (fd < 0)
                break;
            if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
                waiting_.push_back(fd);
            else {
                full_ = errno == EAGAIN;
                ::close(fd);
            }
        }
    }
    ~FullQueue() {
        for (const int fd : waiting_)
            ::close(fd);
    }
    FullQueue(const FullQueue&) = delete;
    FullQueue& operator=(const FullQueue&) = delete;
    bool full() const { return full_; }

  private:
    std::vector<int> waiting_;
    bool full_ = false;
};

class AnsweringXServer {
  public:
    explicit AnsweringXServer(const std::string& path) : socket_(path, true, true) {
        if (socket_.bound())
            thread_ = std::thread([this] { Serve(); });
    }
    ~AnsweringXServer() {
        if (thread_.joinable()) {
            ::shutdown(socket_.fd(), SHUT_RDWR);  // wakes accept()
            thread_.join();
        }
    }
    AnsweringXServer(const AnsweringXServer&) = delete;
    AnsweringXServer& operator=(const AnsweringXServer&) = delete;
    bool bound() const { return socket_.bound(); }

  private:
    void Serve() const {
        for (;;) {
            const int client = ::accept4(socket_.fd(), nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0)
                return;
            // The client's setup request: 12 bytes, then the authorisation's name and data.
            std::array<unsigned char, 12> request{};
            if (::recv(client, request.data(), request.size(), MSG_WAITALL) == 12) {
                const auto padded = [](unsigned length) { return (length + 3) / 4 * 4; };
                std::vector<char> rest(padded(request[6] | request[7] << 8) +
                                       padded(request[8] | request[9] << 8));
                if (rest.empty() || ::recv(client, rest.data(), rest.size(), MSG_WAITALL) ==
                                        static_cast<ssize_t>(rest.size())) {
                    // Success, protocol 11.0, and an empty setup of 32 bytes after the 8.
                    std::array<unsigned char, 40> reply{1, 0, 11, 0, 0, 0, 8, 0};
                    if (request[0] == 'B')
                        reply = {1, 0, 0, 11, 0, 0, 0, 8};
                    (void)::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
                }
            }
            ::close(client);
        }
    }

    Socket socket_;
    std::thread thread_;
};

class WindowSystemTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "nupura-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        runtime_ = pattern;
        // Two display numbers that no X server here has, held in the abstract namespace, where
        // X servers on Linux listen: one that this test answers, and one that nobody answers.
        for (int number = 4000; silent_.empty() && number < 5000; ++number) {
            const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
            if (std::filesystem::exists(path))
                continue;
            const std::string display = ":" + std::to_string(number);
            if (answered_.empty()) {
                server_ = std::make_unique<AnsweringXServer>(path);
                if (server_->bound())
                    answered_ = display;
            } else {
                held_ = std::make_unique<Socket>(path, true, false);
                if (held_->bound())
                    silent_ = display;
            }
        }
        ASSERT_FALSE(silent_.empty());
    }
    void TearDown() override { std::filesystem::remove_all(runtime_); }

    std::string InRuntime(const std::string& name) const { return runtime_ + "/" + name; }

    std::string runtime_;
    std::string answered_;
    std::string silent_;
    std::unique_ptr<AnsweringXServer> server_;
    std::unique_ptr<Socket> held_;
};

struct Case {
    std::string name;
    WindowSystemPlaces places;
    std::optional<std::string> line;
};

TEST_F(WindowSystemTest, NamesWhatItTriedWhenNothingAnswers) {
    const std::string& answered = answered_;
    const std::string& silent = silent_;
    const RefusingPort port;
    ASSERT_GE(port.display(), 0);
    const std::string remote = "127.0.0.1:" + std::to_string(port.display());
    const Socket compositor(InRuntime("wayland-7"), false, true);
    const Socket dead(InRuntime("wayland-8"), false, false);
    const Socket busy(InRuntime("wayland-9"), false, true, 0);
    ASSERT_TRUE(compositor.bound());
    ASSERT_TRUE(dead.bound());
    ASSERT_TRUE(busy.bound());
    const FullQueue waiting(InRuntime("wayland-9"));
    ASSERT_TRUE(waiting.full());
    // A name that makes the socket's path 107 bytes long, 108 with its NUL: sun_path's size.
    const std::string longest(sizeof(sockaddr_un::sun_path) - 1 - InRuntime("").size(), 'w');
    const Socket deadLongest(InRuntime(longest), false, false);
    ASSERT_TRUE(deadLongest.bound());
    const std::string prefix = "nupura: no window system can be reached: ";

    const std::vector<Case> cases = {
        {"nothing set", {}, kNothing},
        {"empty runtime folder", {.runtimeDir = runtime_}, kNothing},
        {"explicit xcb", {.platform = "xcb"}, prefix + "DISPLAY is not set"},
        {"xcb with an option", {.platform = "xcb:nograb"}, prefix + "DISPLAY is not set"},
        {"explicit wayland", {.platform = "wayland"}, prefix + "WAYLAND_DISPLAY is not set"},
        {"wayland-egl", {.platform = "wayland-egl"}, prefix + "WAYLAND_DISPLAY is not set"},
        {"a list of both", {.platform = "wayland;xcb"}, kNothing},
        // Platforms that need no display, or that only Qt can judge.
        {"offscreen", {.platform = "offscreen"}, std::nullopt},
        {"minimal", {.platform = "minimal"}, std::nullopt},
        {"vnc with an option", {.platform = "vnc:size=800x600"}, std::nullopt},
        {"xcb falling back to offscreen", {.platform = "xcb;offscreen"}, std::nullopt},
        // X servers.
        {"X answers", {.xDisplay = answered}, std::nullopt},
        {"X answers, with a screen",
         {.platform = "xcb", .xDisplay = answered + ".0"},
         std::nullopt},
        // "unix/" names the local server to every libxcb; "unix:N" only to some (1.15, not
        // 1.17), and the check reads it as Qt will, through the same libxcb.
        {"X answers, unix/", {.platform = "xcb", .xDisplay = "unix/" + answered}, std::nullopt},
        {"X silent",
         {.xDisplay = silent},
         prefix + "no X server answers at DISPLAY=" + silent + ", WAYLAND_DISPLAY is not set"},
        {"X silent, from -display",
         {.platform = "xcb", .xDisplay = silent, .xDisplayFromOption = true},
         prefix + "no X server answers at -display " + silent},
        // Another host that nobody answers, and a DISPLAY that names no X server.
        {"X on another host, silent",
         {.platform = "xcb", .xDisplay = remote},
         prefix + "no X server answers at DISPLAY=" + remote},
        {"X unreadable",
         {.platform = "xcb", .xDisplay = "nonsense"},
         prefix + "no X server answers at DISPLAY=nonsense"},
        {"X silent but Wayland answers",
         {.xDisplay = silent, .waylandDisplay = "wayland-7", .runtimeDir = runtime_},
         std::nullopt},
        // Wayland compositors.
        {"Wayland answers", {.waylandDisplay = "wayland-7", .runtimeDir = runtime_}, std::nullopt},
        {"Wayland answers at a path",
         {.platform = "wayland", .waylandDisplay = InRuntime("wayland-7")},
         std::nullopt},
        {"Wayland's socket left behind",
         {.waylandDisplay = "wayland-8", .runtimeDir = runtime_},
         prefix + "DISPLAY is not set, no Wayland compositor answers at WAYLAND_DISPLAY=wayland-8"},
        {"Wayland with no runtime folder",
         {.platform = "wayland", .waylandDisplay = "wayland-7"},
         prefix + "WAYLAND_DISPLAY=wayland-7 but XDG_RUNTIME_DIR is not set"},
        {"a socket handed down", {.platform = "wayland", .waylandSocket = "3"}, std::nullopt},
        {"Wayland too busy to accept",
         {.platform = "wayland", .waylandDisplay = "wayland-9", .runtimeDir = runtime_},
         std::nullopt},
        // The longest path a socket address holds, and one longer, which Qt reports itself.
        {"Wayland silent at the longest path",
         {.platform = "wayland", .waylandDisplay = longest, .runtimeDir = runtime_},
         prefix + "no Wayland compositor answers at WAYLAND_DISPLAY=" + longest},
        {"Wayland at a path too long",
         {.platform = "wayland", .waylandDisplay = longest + "w", .runtimeDir = runtime_},
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UnreachableWindowSystem(c.places), c.line);
    }
}

// libwayland connects to wayland-0 when WAYLAND_DISPLAY is unset, and so does Qt on Wayland.
TEST_F(WindowSystemTest, WaylandZeroAnswersForAnUnsetWaylandDisplay) {
    const WindowSystemPlaces places{.runtimeDir = runtime_};
    EXPECT_EQ(UnreachableWindowSystem(places), kNothing);
    const Socket compositor(InRuntime("wayland-0"), false, true);
    ASSERT_TRUE(compositor.bound());
    EXPECT_EQ(UnreachableWindowSystem(places), std::nullopt);
}

TEST(PlacesFor, TakesQtsOptionsBeforeTheEnvironment) {
    ::setenv("QT_QPA_PLATFORM", "wayland", 1);
    ::setenv("DISPLAY", ":5", 1);
    ::setenv("WAYLAND_DISPLAY", "", 1);
    CommandLine line;
    WindowSystemPlaces places = PlacesFor(line);
    EXPECT_EQ(places.platform, "wayland");
    EXPECT_EQ(places.xDisplay, ":5");
    EXPECT_FALSE(places.xDisplayFromOption);
    EXPECT_EQ(places.waylandDisplay, std::nullopt);  // empty is unset

    line.platform = QStringLiteral("xcb");
    line.display = QStringLiteral(":9");
    places = PlacesFor(line);
    EXPECT_EQ(places.platform, "xcb");
    EXPECT_EQ(places.xDisplay, ":9");
    EXPECT_TRUE(places.xDisplayFromOption);
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        ::unsetenv(name);
}

}  // namespace
}  // namespace app

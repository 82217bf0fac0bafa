// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window_system.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace app {
namespace {

constexpr const char* kNothing =
    "nupura: no window system can be reached: DISPLAY is not set, WAYLAND_DISPLAY is not set";

// A Unix socket bound at `path` (abstract when `abstract`) for as long as it lives, listening
// or not: one that does not listen is a compositor's socket left behind, and holds the name, so
// that nobody else can answer there.
class Socket {
  public:
    Socket(const std::string& path, bool abstract, bool listening) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::size_t offset = abstract ? 1 : 0;
        std::memcpy(address.sun_path + offset, path.data(), path.size());
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset +
                                                   path.size() + (abstract ? 0 : 1));
        bound_ = fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                 (!listening || ::listen(fd_, 4) == 0);
    }
    ~Socket() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    bool bound() const { return bound_; }

  private:
    int fd_ = -1;
    bool bound_ = false;
};

class WindowSystemTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "nupura-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        runtime_ = pattern;
        // Two display numbers that no X server here has, held in the abstract namespace, where
        // X servers on Linux listen: one that this test answers, and one that nobody answers.
        for (int number = 4000; displays_.size() < 2 && number < 5000; ++number) {
            const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
            if (std::filesystem::exists(path))
                continue;
            auto held = std::make_unique<Socket>(path, true, displays_.empty());
            if (held->bound())
                displays_.emplace_back(":" + std::to_string(number), std::move(held));
        }
        ASSERT_EQ(displays_.size(), 2U);
    }
    void TearDown() override { std::filesystem::remove_all(runtime_); }

    std::string InRuntime(const std::string& name) const { return runtime_ + "/" + name; }

    std::string runtime_;
    std::vector<std::pair<std::string, std::unique_ptr<Socket>>> displays_;  // answered, silent
};

struct Case {
    std::string name;
    WindowSystemPlaces places;
    std::optional<std::string> line;
};

TEST_F(WindowSystemTest, NamesWhatItTriedWhenNothingAnswers) {
    const std::string answered = displays_[0].first;
    const std::string silent = displays_[1].first;
    const Socket compositor(InRuntime("wayland-7"), false, true);
    const Socket dead(InRuntime("wayland-8"), false, false);
    ASSERT_TRUE(compositor.bound());
    ASSERT_TRUE(dead.bound());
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
        {"X answers, host unix", {.platform = "xcb", .xDisplay = "unix" + answered}, std::nullopt},
        {"X silent",
         {.xDisplay = silent},
         prefix + "no X server answers at DISPLAY=" + silent + ", WAYLAND_DISPLAY is not set"},
        {"X silent, from -display",
         {.platform = "xcb", .xDisplay = silent, .xDisplayFromOption = true},
         prefix + "no X server answers at -display " + silent},
        {"X on another host", {.platform = "xcb", .xDisplay = "otherhost:0"}, std::nullopt},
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

// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Wayland compositor's outputs, read over a connection of this reader's own, so that Qt's
// connection and its listeners are left as they are.

#include <wayland-client.h>

#include <QGuiApplication>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <utility>

#include "ui/wayland_outputs.h"

namespace ui {

namespace {

using namespace Qt::StringLiterals;

// What one output has said so far.
struct Heard {
    wl_output* output = nullptr;
    QSize mode;
    std::int32_t transform = WL_OUTPUT_TRANSFORM_NORMAL;
    std::int32_t scale = 1;
};

void OnGeometry(void* data, wl_output* /*output*/, std::int32_t /*x*/, std::int32_t /*y*/,
                std::int32_t /*millimetresWide*/, std::int32_t /*millimetresHigh*/,
                std::int32_t /*subpixel*/, const char* /*make*/, const char* /*model*/,
                std::int32_t transform) {
    static_cast<Heard*>(data)->transform = transform;
}

void OnMode(void* data, wl_output* /*output*/, std::uint32_t flags, std::int32_t width,
            std::int32_t height, std::int32_t /*refresh*/) {
    if (flags & WL_OUTPUT_MODE_CURRENT)
        static_cast<Heard*>(data)->mode = QSize(width, height);
}

void OnDone(void* /*data*/, wl_output* /*output*/) {}

void OnScale(void* data, wl_output* /*output*/, std::int32_t factor) {
    static_cast<Heard*>(data)->scale = factor;
}

// Version 2 of wl_output: its geometry, modes, scale and the end of each change (a later
// version's events are not sent to it).
constexpr std::uint32_t kOutputVersion = 2;
constexpr wl_output_listener OutputListener() {
    wl_output_listener listener{};
    listener.geometry = OnGeometry;
    listener.mode = OnMode;
    listener.done = OnDone;
    listener.scale = OnScale;
    return listener;
}
constexpr wl_output_listener kOutputListener = OutputListener();

void OnGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
              std::uint32_t version) {
    if (std::strcmp(interface, wl_output_interface.name) != 0 || version < kOutputVersion)
        return;
    auto& heard = *static_cast<std::deque<Heard>*>(data);
    Heard& output = heard.emplace_back();
    output.output = static_cast<wl_output*>(
        wl_registry_bind(registry, name, &wl_output_interface, kOutputVersion));
    wl_output_add_listener(output.output, &kOutputListener, &output);
}

void OnGlobalRemoved(void* /*data*/, wl_registry* /*registry*/, std::uint32_t /*name*/) {}

constexpr wl_registry_listener kRegistryListener = {OnGlobal, OnGlobalRemoved};

bool Turned(std::int32_t transform) {
    switch (transform) {
        case WL_OUTPUT_TRANSFORM_90:
        case WL_OUTPUT_TRANSFORM_270:
        case WL_OUTPUT_TRANSFORM_FLIPPED_90:
        case WL_OUTPUT_TRANSFORM_FLIPPED_270:
            return true;
        default:
            return false;
    }
}

}  // namespace

std::vector<WaylandOutput> DesktopWaylandOutputs() {
    if (!qGuiApp || !QGuiApplication::platformName().startsWith(u"wayland"_s))
        return {};
    // A socket handed over to the program is Qt's alone: connecting with it would take it away.
    if (std::getenv("WAYLAND_SOCKET"))
        return {};
    const std::unique_ptr<wl_display, decltype(&wl_display_disconnect)> display(
        wl_display_connect(nullptr), &wl_display_disconnect);
    if (!display)
        return {};
    std::deque<Heard> heard;  // its elements stay where they are as outputs are added
    const std::unique_ptr<wl_registry, decltype(&wl_registry_destroy)> registry(
        wl_display_get_registry(display.get()), &wl_registry_destroy);
    wl_registry_add_listener(registry.get(), &kRegistryListener, &heard);
    // The first round trip names the outputs, the second brings what each says of itself.
    const bool answered =
        wl_display_roundtrip(display.get()) >= 0 && wl_display_roundtrip(display.get()) >= 0;
    std::vector<WaylandOutput> outputs;
    for (Heard& output : heard) {
        if (answered && output.mode.isValid())
            outputs.push_back(
                {Turned(output.transform) ? output.mode.transposed() : output.mode, output.scale});
        wl_output_destroy(output.output);
    }
    return outputs;
}

}  // namespace ui

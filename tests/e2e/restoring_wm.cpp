// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A window manager for the tests, as small as will do, that brings a window that was mapped full
// screen back from full screen as some desktops do: with a frame of the size and place the
// window asked for as its client area, the title bar inside them. It draws no frames and, but
// with --shadowed-frame, reparents nothing; the frame is the title bar it reports in
// _NET_FRAME_EXTENTS (0, 0, 37, 0 by default), none while a window is full screen. A normal window
// gets what it asks for, but that its frame is kept on the screen, as GNOME Shell keeps it: moved
// down until its title bar is on the screen, then cut off at the screen's bottom edge. A window
// made full screen once mapped comes back to the client area it had, or maximised where it was. Out
// of full screen, a window is given its frame's area unframed first and framed a moment later.
// Maximised, a window's frame fills the screen.
//
//   restoring_wm [--title-bar PIXELS] [--maps-maximised] [--drops-maximised]
//                [--frames-late] [--work-area LEFT,TOP,WIDTH,HEIGHT]
//                [--desktop-scale SCALE] [--iconic-at-map] [--shadowed-frame]
//                [--names-frame-early]
//
// --maps-maximised maps every window maximised. --drops-maximised drops "maximised" from a
// window's state while it is full screen, as some window managers do, and brings it back from
// full screen normal, unless the window asks to be maximised again. --frames-late names a normal
// window's frame (_NET_FRAME_EXTENTS) only 400 ms after mapping it, as KWin does for Xwayland's
// windows, with no configure that tells the window. --work-area publishes that
// area of the screen as free for windows (_NET_WORKAREA), as a desktop with panels does, right
// or wrong; it places nothing by it. --desktop-scale publishes the desktop's settings as GNOME's
// settings manager does beside its window manager (the XSETTINGS protocol, owning
// _XSETTINGS_S0): its scale as Gdk/WindowScalingFactor, after a string setting and a colour
// that a reader must step over. --iconic-at-map has a normal window iconic (WM_STATE) as it maps it
// and for 400 ms after, as GNOME Shell on Xwayland may have a window that it has not yet shown.
// --shadowed-frame puts each window in a frame window of its own that, but while the window is full
// screen, reaches 61 pixels beyond it at the sides, 67 below it and 55 above its title bar, as
// GNOME Shell's frames do with their invisible borders and shadows; it names no frame for a window
// (no _NET_FRAME_EXTENTS) while it has it full screen, until 400 ms after mapping it normal, and
// while it first gives it its frame's area back from full screen, as GNOME Shell may not yet have.
// --names-frame-early names the frame of a window back from full screen as it gives it its frame's
// area, 200 ms before it frames it, as GNOME Shell may.
//
// Runs on $DISPLAY until it is ended; exits 1 where another window manager runs there, 2 on a
// usage error.

#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string_view>
#include <thread>
#include <vector>

namespace {

std::uint32_t titleBar = 37;
bool mapsMaximised = false;
bool dropsMaximised = false;
bool framesLate = false;
std::vector<std::uint32_t> workArea;  // left, top, width, height, where one is published
int desktopScale = 0;                 // published where above 0
bool iconicAtMap = false;
bool shadowedFrame = false;
bool namesFrameEarly = false;
// How far a shadowed frame window reaches beyond the client: left, above the title bar, right,
// bottom.
constexpr std::uint16_t kShadow[4] = {61, 55, 61, 67};
std::map<xcb_window_t, xcb_window_t> frameWindows;  // a client's, where it has one

xcb_connection_t* connection;
xcb_screen_t* screen;

xcb_atom_t Atom(const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

struct Rect {
    std::int16_t x, y;
    std::uint16_t width, height;
};

struct Managed {
    bool fullScreen = false;
    bool maximised = false;
    Rect restore{};  // the client area it comes back to from full screen, unless maximised
};

std::map<xcb_window_t, Managed> windows;
xcb_atom_t netWmState, netWmStateFullScreen, netWmStateMaximisedVert, netWmStateMaximisedHorz,
    netFrameExtents;

void SetAtoms(xcb_window_t window, xcb_atom_t property, const std::vector<xcb_atom_t>& atoms) {
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(atoms.size()), atoms.data());
}

void SetFrame(xcb_window_t window, bool framed) {
    if (shadowedFrame && !framed) {
        xcb_delete_property(connection, window, netFrameExtents);
        return;
    }
    const std::uint32_t extents[4] = {0, 0, framed ? titleBar : 0, 0};  // left, right, top, bottom
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, netFrameExtents,
                        XCB_ATOM_CARDINAL, 32, 4, extents);
}

void ConfigureWindow(xcb_window_t window, int x, int y, int width, int height) {
    const std::uint32_t values[4] = {static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y),
                                     static_cast<std::uint32_t>(width),
                                     static_cast<std::uint32_t>(height)};
    xcb_configure_window(connection, window,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT,
                         values);
}

// The client area, on the root window, of a window in a frame window: the frame window round it,
// and the client told where it is on the root (ICCCM 4.1.5), as moving its parent tells it
// nothing.
void ConfigureFramed(xcb_window_t window, xcb_window_t frame, Rect rect, bool fullScreen) {
    const int left = fullScreen ? 0 : kShadow[0];
    const int above = fullScreen ? 0 : kShadow[1] + static_cast<int>(titleBar);
    const int right = fullScreen ? 0 : kShadow[2];
    const int below = fullScreen ? 0 : kShadow[3];
    ConfigureWindow(frame, rect.x - left, rect.y - above, rect.width + left + right,
                    rect.height + above + below);
    ConfigureWindow(window, left, above, rect.width, rect.height);
    xcb_configure_notify_event_t told{};
    told.response_type = XCB_CONFIGURE_NOTIFY;
    told.event = window;
    told.window = window;
    told.x = rect.x;
    told.y = rect.y;
    told.width = rect.width;
    told.height = rect.height;
    xcb_send_event(connection, 0, window, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&told));
}

void Configure(xcb_window_t window, Rect rect) {
    if (const auto framed = frameWindows.find(window); framed != frameWindows.end()) {
        ConfigureFramed(window, framed->second, rect, windows[window].fullScreen);
        return;
    }
    ConfigureWindow(window, rect.x, rect.y, rect.width, rect.height);
}

Rect Geometry(xcb_window_t window) {
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> reply(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr),
        &std::free);
    if (!reply)
        return {};
    if (frameWindows.contains(window)) {
        // Where it is on the root, not in its frame window.
        const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> on(
            xcb_translate_coordinates_reply(
                connection, xcb_translate_coordinates(connection, window, screen->root, 0, 0),
                nullptr),
            &std::free);
        if (on)
            return {on->dst_x, on->dst_y, reply->width, reply->height};
    }
    return {reply->x, reply->y, reply->width, reply->height};
}

bool AsksFullScreen(xcb_window_t window) {
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, netWmState, XCB_ATOM_ATOM, 0, 32),
            nullptr),
        &std::free);
    if (!reply || reply->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    for (int n = 0; n < count; ++n)
        if (atoms[n] == netWmStateFullScreen)
            return true;
    return false;
}

// The client area of a maximised window: its frame fills the screen.
Rect MaximisedArea() {
    return {0, static_cast<std::int16_t>(titleBar), screen->width_in_pixels,
            static_cast<std::uint16_t>(screen->height_in_pixels - titleBar)};
}

// A normal window's client area with its frame kept on the screen: moved down until the title
// bar is on it, then cut off at the bottom edge.
Rect OnTheScreen(Rect asked) {
    if (asked.y < static_cast<int>(titleBar))
        asked.y = static_cast<std::int16_t>(titleBar);
    const int room = screen->height_in_pixels - asked.y;
    if (asked.height > room && room > 0)
        asked.height = static_cast<std::uint16_t>(room);
    return asked;
}

// The window's state as the window manager has it.
void PublishState(xcb_window_t window, const Managed& managed) {
    std::vector<xcb_atom_t> atoms;
    if (managed.fullScreen)
        atoms.push_back(netWmStateFullScreen);
    if (managed.maximised && !(managed.fullScreen && dropsMaximised)) {
        atoms.push_back(netWmStateMaximisedVert);
        atoms.push_back(netWmStateMaximisedHorz);
    }
    SetAtoms(window, netWmState, atoms);
}

void MakeFullScreen(xcb_window_t window, Managed& managed, bool fullScreen) {
    if (fullScreen == managed.fullScreen)
        return;
    managed.fullScreen = fullScreen;
    if (fullScreen) {
        // Dropped, the state is forgotten: only the window can ask for it again.
        if (dropsMaximised)
            managed.maximised = false;
        PublishState(window, managed);
        SetFrame(window, false);
        Configure(window, {0, 0, screen->width_in_pixels, screen->height_in_pixels});
        return;
    }
    PublishState(window, managed);
    // Back from full screen in two steps, as a window manager that frames windows apart from
    // placing them may: first the whole frame's area with no frame yet, a moment later the frame
    // and the client area inside it.
    const Rect restore = managed.maximised ? MaximisedArea() : managed.restore;
    Configure(window, {restore.x, static_cast<std::int16_t>(restore.y - titleBar), restore.width,
                       static_cast<std::uint16_t>(restore.height + titleBar)});
    if (namesFrameEarly)
        SetFrame(window, true);
    xcb_flush(connection);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    SetFrame(window, true);
    Configure(window, restore);
}

void Maximise(xcb_window_t window, Managed& managed, bool maximised) {
    if (maximised == managed.maximised)
        return;
    if (maximised && !managed.fullScreen)
        managed.restore = Geometry(window);
    managed.maximised = maximised;
    PublishState(window, managed);
    if (!managed.fullScreen)
        Configure(window, maximised ? MaximisedArea() : managed.restore);
}

// Puts the window in a frame window of its own (--shadowed-frame), which Configure places round it.
void Reparent(xcb_window_t window) {
    const xcb_window_t frame = xcb_generate_id(connection);
    // The client's asks to be moved come to the window manager from its frame window too.
    const std::uint32_t redirected =
        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, frame, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &redirected);
    xcb_reparent_window(connection, window, frame, 0, 0);
    frameWindows[window] = frame;
    xcb_map_window(connection, frame);
}

void Map(xcb_window_t window) {
    Managed& managed = windows[window];
    const Rect asked = Geometry(window);
    if (shadowedFrame)
        Reparent(window);
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &events);
    if (AsksFullScreen(window)) {
        // Mapped full screen: what it asked for as its client area is taken for its frame.
        managed.restore = {asked.x, static_cast<std::int16_t>(asked.y + titleBar), asked.width,
                           static_cast<std::uint16_t>(asked.height - titleBar)};
        managed.fullScreen = true;
        SetFrame(window, false);
        Configure(window, {0, 0, screen->width_in_pixels, screen->height_in_pixels});
    } else {
        SetFrame(window, !framesLate && !shadowedFrame);
        managed.restore = OnTheScreen(asked);
        if (mapsMaximised) {
            managed.maximised = true;
            PublishState(window, managed);
        }
        Configure(window, managed.maximised ? MaximisedArea() : managed.restore);
    }
    // WM_STATE, as ICCCM has it: normal 1, iconic 3, and no icon window.
    const xcb_atom_t wmState = Atom("WM_STATE");
    const auto setWmState = [window, wmState](std::uint32_t state) {
        const std::uint32_t value[2] = {state, XCB_WINDOW_NONE};
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, wmState, wmState, 32, 2,
                            value);
    };
    const bool iconic = iconicAtMap && !managed.fullScreen;
    setWmState(iconic ? 3 : 1);
    xcb_map_window(connection, window);
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    if (iconic) {
        xcb_flush(connection);
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        setWmState(1);
    }
    if ((framesLate || shadowedFrame) && !managed.fullScreen) {
        // The frame named a moment after the window has shown its first frame, with no new
        // geometry for it.
        xcb_flush(connection);
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        SetFrame(window, true);
    }
}

void ConfigureAsked(const xcb_configure_request_event_t& request) {
    const auto found = windows.find(request.window);
    if (found != windows.end() && (found->second.fullScreen || found->second.maximised))
        return;
    if (found != windows.end()) {
        // A managed window's frame stays on the screen.
        Rect asked = Geometry(request.window);
        if (request.value_mask & XCB_CONFIG_WINDOW_X)
            asked.x = request.x;
        if (request.value_mask & XCB_CONFIG_WINDOW_Y)
            asked.y = request.y;
        if (request.value_mask & XCB_CONFIG_WINDOW_WIDTH)
            asked.width = request.width;
        if (request.value_mask & XCB_CONFIG_WINDOW_HEIGHT)
            asked.height = request.height;
        Configure(request.window, OnTheScreen(asked));
        return;
    }
    std::uint32_t values[4];
    std::uint16_t mask = 0;
    int n = 0;
    for (const auto& [bit, value] :
         {std::pair<std::uint16_t, std::uint32_t>{XCB_CONFIG_WINDOW_X,
                                                  static_cast<std::uint32_t>(request.x)},
          {XCB_CONFIG_WINDOW_Y, static_cast<std::uint32_t>(request.y)},
          {XCB_CONFIG_WINDOW_WIDTH, request.width},
          {XCB_CONFIG_WINDOW_HEIGHT, request.height}}) {
        if (request.value_mask & bit) {
            mask |= bit;
            values[n++] = value;
        }
    }
    xcb_configure_window(connection, request.window, mask, values);
}

void StateAsked(const xcb_client_message_event_t& message) {
    const auto found = windows.find(message.window);
    if (found == windows.end() || message.type != netWmState)
        return;
    const std::uint32_t action = message.data.data32[0];  // 0 remove, 1 add, 2 toggle
    const auto names = [&](xcb_atom_t atom) {
        return message.data.data32[1] == atom || message.data.data32[2] == atom;
    };
    Managed& managed = found->second;
    if (names(netWmStateMaximisedVert) || names(netWmStateMaximisedHorz))
        Maximise(message.window, managed, action == 2 ? !managed.maximised : action == 1);
    if (!names(netWmStateFullScreen))
        return;
    const bool fullScreen = action == 2 ? !managed.fullScreen : action == 1;
    if (fullScreen && !managed.fullScreen && !managed.maximised)
        managed.restore = Geometry(message.window);
    MakeFullScreen(message.window, managed, fullScreen);
}

// The desktop's settings in the XSETTINGS protocol's form, least significant byte first: a
// theme's name, a colour, and the scale.
std::vector<std::uint8_t> DesktopSettings(int scale) {
    std::vector<std::uint8_t> bytes;
    const auto number = [&bytes](std::uint32_t value, int size) {
        for (int n = 0; n < size; ++n)
            bytes.push_back(static_cast<std::uint8_t>(value >> (8 * n)));
    };
    const auto text = [&bytes, &number](std::string_view value) {
        bytes.insert(bytes.end(), value.begin(), value.end());
        number(0, static_cast<int>((4 - value.size() % 4) % 4));
    };
    const auto named = [&number, &text](std::uint8_t kind, std::string_view name) {
        number(kind, 1);
        number(0, 1);
        number(static_cast<std::uint32_t>(name.size()), 2);
        text(name);
        number(0, 4);  // the serial of its last change
    };
    number(0, 4);  // the byte order, least significant first, and three unused bytes
    number(1, 4);  // the serial
    number(3, 4);  // how many settings
    named(1, "Net/ThemeName");
    number(7, 4);
    text("Adwaita");
    named(2, "Gtk/Colour");
    number(0xffff, 2);
    number(0, 2);
    number(0, 2);
    number(0xffff, 2);
    named(0, "Gdk/WindowScalingFactor");
    number(static_cast<std::uint32_t>(scale), 4);
    return bytes;
}

}  // namespace

int main(int argc, char* argv[]) {
    for (int n = 1; n < argc; ++n) {
        const std::string_view option = argv[n];
        if (option == "--title-bar" && n + 1 < argc) {
            titleBar = static_cast<std::uint32_t>(std::strtoul(argv[++n], nullptr, 10));
        } else if (option == "--maps-maximised") {
            mapsMaximised = true;
        } else if (option == "--drops-maximised") {
            dropsMaximised = true;
        } else if (option == "--frames-late") {
            framesLate = true;
        } else if (option == "--work-area" && n + 1 < argc) {
            char* at = argv[++n];
            for (int side = 0; side < 4; ++side) {
                workArea.push_back(static_cast<std::uint32_t>(std::strtoul(at, &at, 10)));
                if (*at == ',')
                    ++at;
            }
        } else if (option == "--names-frame-early") {
            namesFrameEarly = true;
        } else if (option == "--shadowed-frame") {
            shadowedFrame = true;
        } else if (option == "--iconic-at-map") {
            iconicAtMap = true;
        } else if (option == "--desktop-scale" && n + 1 < argc) {
            desktopScale = static_cast<int>(std::strtol(argv[++n], nullptr, 10));
        } else {
            std::fputs(
                "usage: restoring_wm [--title-bar PIXELS] [--maps-maximised] "
                "[--drops-maximised] [--frames-late] [--work-area LEFT,TOP,WIDTH,HEIGHT] "
                "[--desktop-scale SCALE] [--iconic-at-map] [--shadowed-frame] "
                "[--names-frame-early]\n",
                stderr);
            return 2;
        }
    }
    connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fputs("restoring_wm: no X server\n", stderr);
        return 1;
    }
    screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const std::uint32_t rootEvents =
        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    if (xcb_request_check(connection,
                          xcb_change_window_attributes_checked(connection, screen->root,
                                                               XCB_CW_EVENT_MASK, &rootEvents))) {
        std::fputs("restoring_wm: another window manager runs\n", stderr);
        return 1;
    }
    netWmState = Atom("_NET_WM_STATE");
    netWmStateFullScreen = Atom("_NET_WM_STATE_FULLSCREEN");
    netWmStateMaximisedVert = Atom("_NET_WM_STATE_MAXIMIZED_VERT");
    netWmStateMaximisedHorz = Atom("_NET_WM_STATE_MAXIMIZED_HORZ");
    netFrameExtents = Atom("_NET_FRAME_EXTENTS");
    // Named on the root window, as a window manager names itself, with what it supports.
    const xcb_window_t check = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, check, screen->root, -1, -1, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t supportingCheck = Atom("_NET_SUPPORTING_WM_CHECK");
    for (const xcb_window_t window : {screen->root, check})
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, supportingCheck,
                            XCB_ATOM_WINDOW, 32, 1, &check);
    const char name[] = "restoring_wm";
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, check, Atom("_NET_WM_NAME"),
                        Atom("UTF8_STRING"), 8, sizeof name - 1, name);
    std::vector<xcb_atom_t> supported{
        netWmState,      netWmStateFullScreen, netWmStateMaximisedVert, netWmStateMaximisedHorz,
        netFrameExtents, supportingCheck};
    if (!workArea.empty()) {
        const xcb_atom_t netWorkArea = Atom("_NET_WORKAREA");
        supported.push_back(netWorkArea);
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, screen->root, netWorkArea,
                            XCB_ATOM_CARDINAL, 32, 4, workArea.data());
    }
    SetAtoms(screen->root, Atom("_NET_SUPPORTED"), supported);
    if (desktopScale > 0) {
        // The settings on a window of their own, which owns the selection that names it.
        const std::vector<std::uint8_t> settings = DesktopSettings(desktopScale);
        const xcb_atom_t settingsAtom = Atom("_XSETTINGS_SETTINGS");
        const xcb_window_t manager = xcb_generate_id(connection);
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, manager, screen->root, -1, -1, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, manager, settingsAtom, settingsAtom,
                            8, static_cast<std::uint32_t>(settings.size()), settings.data());
        xcb_set_selection_owner(connection, manager, Atom("_XSETTINGS_S0"), XCB_CURRENT_TIME);
    }
    xcb_flush(connection);

    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        switch (event->response_type & 0x7f) {
            case XCB_MAP_REQUEST:
                Map(reinterpret_cast<xcb_map_request_event_t*>(event)->window);
                break;
            case XCB_CONFIGURE_REQUEST:
                ConfigureAsked(*reinterpret_cast<xcb_configure_request_event_t*>(event));
                break;
            case XCB_CLIENT_MESSAGE:
                StateAsked(*reinterpret_cast<xcb_client_message_event_t*>(event));
                break;
            case XCB_DESTROY_NOTIFY:
                windows.erase(reinterpret_cast<xcb_destroy_notify_event_t*>(event)->window);
                break;
            default:
                break;
        }
        std::free(event);
        xcb_flush(connection);
    }
    return 0;
}

#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The first frame the top-level Form1 presented, read from libwayland's protocol trace.

    wayland_frame.py TRACE
    wayland_frame.py --full-screen TRACE

Prints WIDTHxHEIGHT of the client area in that frame and exits 0 once the trace shows the xdg
top-level titled Form1, a commit of its surface with damage, and the compositor's "done" on the
frame callback of that commit; exits 1 while it does not. Qt draws the window's frame itself on a
compositor that does not, round the client area, so the client area is the largest rectangle
damaged in the first frame (Qt damages the whole window in it).

With --full-screen it reads the first buffer attached to the window's surface instead: it prints
what was asked before it and its size, and exits 0 where full screen was asked, the compositor's
configure for the output's size acknowledged and the buffer the output's size; 1 where the first
buffer is there but another; 2 while there is none.
"""

import re
import sys

# An object is written interface@id up to libwayland 1.22 and interface#id since 1.23, which also
# names the event queue, as "{Default Queue}", before a request or event; the time stamp in front
# is in milliseconds, or the time of day in a newer libwayland (1.26).
AT = "[@#]"
QUEUE = r"(?:\{[^}]*\} )?"


class FirstFrame:
    """Reads the trace a line at a time: feed() returns the first frame's (width, height) at the
    line that shows it presented, None before it."""

    def __init__(self):
        self.surface = self.xdg_surface = self.toplevel = None
        self.titled = False
        self.pending = None  # the frame callback asked for the next commit
        self.damaged = []  # (width, height) damaged since the frame callback was asked
        self.committed = {}  # frame callback -> the largest rectangle of its commit

    def feed(self, line):
        if m := re.search(r"-> xdg_wm_base%s\d+\.get_xdg_surface\(new id xdg_surface%s(\d+), "
                          r"wl_surface%s(\d+)\)" % (AT, AT, AT), line):
            self.xdg_surface, self.surface = m.groups()
        elif self.surface and (m := re.search(r"-> xdg_surface%s%s\.get_toplevel\(new id "
                                              r"xdg_toplevel%s(\d+)\)"
                                              % (AT, self.xdg_surface, AT), line)):
            self.toplevel = m.group(1)
        elif self.toplevel and re.search(r'-> xdg_toplevel%s%s\.set_title\("Form1"\)'
                                         % (AT, self.toplevel), line):
            self.titled = True
        elif not self.titled:
            pass
        elif m := re.search(r"-> wl_surface%s%s\.frame\(new id wl_callback%s(\d+)\)"
                            % (AT, self.surface, AT), line):
            self.pending, self.damaged = m.group(1), []
        elif m := re.search(r"-> wl_surface%s%s\.damage_buffer\(-?\d+, -?\d+, (\d+), (\d+)\)"
                            % (AT, self.surface), line):
            self.damaged.append((int(m.group(1)), int(m.group(2))))
        elif re.search(r"-> wl_surface%s%s\.commit\(\)" % (AT, self.surface), line):
            if self.pending and self.damaged:
                self.committed[self.pending] = max(self.damaged, key=lambda size: size[0] * size[1])
            self.pending, self.damaged = None, []
        elif m := re.search(r"^\[ *[\d:.]+\] %swl_callback%s(\d+)\.done\(" % (QUEUE, AT), line):
            return self.committed.get(m.group(1))
        return None


def first_frame(lines):
    reader = FirstFrame()
    for line in lines:
        if frame := reader.feed(line):
            return frame
    return None


def first_buffer(lines):
    """(full screen asked, configured for the output and acknowledged, the first buffer's size,
    the output's size) at the first buffer attached to the top-level's surface, None before it."""
    output = surface = toplevel = None
    full_screen = configured = acked = False
    sizes = {}
    for line in lines:
        if m := re.search(r"%szxdg_output_v1%s\d+\.logical_size\((\d+), (\d+)\)" % (QUEUE, AT),
                          line):
            output = m.groups()
        elif m := re.search(r"-> xdg_wm_base%s\d+\.get_xdg_surface\(new id xdg_surface%s\d+, "
                            r"wl_surface%s(\d+)\)" % (AT, AT, AT), line):
            surface = m.group(1)
        elif m := re.search(r"-> xdg_surface%s\d+\.get_toplevel\(new id xdg_toplevel%s(\d+)\)"
                            % (AT, AT), line):
            toplevel = m.group(1)
        elif toplevel and re.search(r"-> xdg_toplevel%s%s\.set_fullscreen\(" % (AT, toplevel),
                                    line):
            full_screen = True
        elif toplevel and (m := re.search(r"%sxdg_toplevel%s%s\.configure\((\d+), (\d+),"
                                          % (QUEUE, AT, toplevel), line)):
            configured = full_screen and m.groups() == output
        elif configured and re.search(r"-> xdg_surface%s\d+\.ack_configure\(" % AT, line):
            acked = True
        elif m := re.search(r"create_buffer\(new id wl_buffer%s(\d+), \d+, (\d+), (\d+)," % AT,
                            line):
            sizes[m.group(1)] = m.group(2, 3)
        elif surface and (m := re.search(r"-> wl_surface%s%s\.attach\(wl_buffer%s(\d+),"
                                         % (AT, surface, AT), line)):
            return full_screen, acked, sizes.get(m.group(1)), output
    return None


def main():
    if sys.argv[1] == "--full-screen":
        with open(sys.argv[2], encoding="utf-8", errors="replace") as trace:
            seen = first_buffer(trace.read().splitlines())
        if seen is None:
            return 2
        full_screen, acked, size, output = seen
        print(f"full screen asked: {full_screen}, configured for the output {output}: {acked},"
              f" first buffer {size}")
        return 0 if full_screen and acked and size == output else 1
    with open(sys.argv[1], encoding="utf-8", errors="replace") as trace:
        frame = first_frame(trace.read().splitlines())
    if frame is None:
        return 1
    print("%dx%d" % frame)
    return 0


if __name__ == "__main__":
    sys.exit(main())

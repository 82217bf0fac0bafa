#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The first frame the top-level Form1 presented, read from libwayland's protocol trace.

    wayland_frame.py TRACE

Prints WIDTHxHEIGHT of the client area in that frame and exits 0 once the trace shows the xdg
top-level titled Form1, a commit of its surface with damage, and the compositor's "done" on the
frame callback of that commit; exits 1 while it does not. Qt draws the window's frame itself on a
compositor that does not, round the client area, so the client area is the largest rectangle
damaged in the first frame (Qt damages the whole window in it).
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


def main():
    with open(sys.argv[1], encoding="utf-8", errors="replace") as trace:
        frame = first_frame(trace.read().splitlines())
    if frame is None:
        return 1
    print("%dx%d" % frame)
    return 0


if __name__ == "__main__":
    sys.exit(main())

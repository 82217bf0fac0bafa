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


def first_frame(lines):
    surface = xdg_surface = toplevel = None
    titled = False
    pending = None  # the frame callback asked for the next commit
    damaged = []  # (width, height) damaged since the last commit
    committed = {}  # frame callback -> the largest rectangle of its commit
    for line in lines:
        if m := re.search(r"-> xdg_wm_base%s\d+\.get_xdg_surface\(new id xdg_surface%s(\d+), "
                          r"wl_surface%s(\d+)\)" % (AT, AT, AT), line):
            xdg_surface, surface = m.groups()
        elif surface and (m := re.search(r"-> xdg_surface%s%s\.get_toplevel\(new id "
                                         r"xdg_toplevel%s(\d+)\)" % (AT, xdg_surface, AT), line)):
            toplevel = m.group(1)
        elif toplevel and re.search(r'-> xdg_toplevel%s%s\.set_title\("Form1"\)' % (AT, toplevel),
                                    line):
            titled = True
        elif titled and (m := re.search(r"-> wl_surface%s%s\.frame\(new id wl_callback%s(\d+)\)"
                                        % (AT, surface, AT), line)):
            pending, damaged = m.group(1), []
        elif titled and (m := re.search(r"-> wl_surface%s%s\.damage_buffer\(-?\d+, -?\d+, (\d+), "
                                        r"(\d+)\)" % (AT, surface), line)):
            damaged.append((int(m.group(1)), int(m.group(2))))
        elif titled and re.search(r"-> wl_surface%s%s\.commit\(\)" % (AT, surface), line):
            if pending and damaged:
                committed[pending] = max(damaged, key=lambda size: size[0] * size[1])
            pending, damaged = None, []
        elif m := re.search(r"^\[ *[\d:.]+\] %swl_callback%s(\d+)\.done\(" % (QUEUE, AT), line):
            if m.group(1) in committed:
                return committed[m.group(1)]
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

#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The reader of the first frame in libwayland's protocol trace (wayland_frame.py), on small
traces as libwayland 1.21 (Debian 12), 1.23 (Debian 13) and 1.26 write them.

    wayland_frame_test.py
"""

import sys
import unittest

import wayland_frame

# A window's start as Qt's Wayland platform makes it, with its frame drawn round the client
# area: {at} is how an object is written, {q} the event queue's name where it is given, {t} a
# time stamp. The first commit has no buffer, as xdg-shell wants; the frame is damaged before
# the frame callback is asked, the client area after it.
START = """\
[{t}] {q} -> wl_compositor{at}4.create_surface(new id wl_surface{at}7)
[{t}] {q} -> xdg_wm_base{at}12.get_xdg_surface(new id xdg_surface{at}13, wl_surface{at}7)
[{t}] {q} -> xdg_surface{at}13.get_toplevel(new id xdg_toplevel{at}14)
[{t}] {q} -> xdg_toplevel{at}14.set_title("{title}")
[{t}] {q} -> wl_surface{at}7.commit()
[{t}] {q}xdg_surface{at}13.configure(2)
[{t}] {q} -> wl_surface{at}7.damage_buffer(0, 0, 606, 30)
[{t}] {q} -> wl_surface{at}7.damage_buffer(0, 30, 3, 495)
[{t}] {q} -> wl_surface{at}7.frame(new id wl_callback{at}20)
[{t}] {q} -> wl_surface{at}7.attach(wl_buffer{at}19, 0, 0)
[{t}] {q} -> wl_surface{at}7.damage_buffer(3, 30, 600, 495)
[{t}] {q} -> wl_surface{at}7.commit()
"""
# The same with part of the frame damaged after the callback is asked, beside the client area.
START_FRAME_LATE = START.replace(
    "attach(wl_buffer{at}19, 0, 0)\n",
    "attach(wl_buffer{at}19, 0, 0)\n[{t}] {q} -> wl_surface{at}7.damage_buffer(0, 525, 606, 3)\n")
DONE = "[{t}] {q}wl_callback{at}20.done(744503)\n"
SYNC_DONE = "[{t}] {q}wl_callback{at}3.done(1)\n"

# How each libwayland writes objects, queues and time stamps.
FORMATS = {
    "libwayland 1.21": dict(at="@", q="", t=" 265775.441"),
    "libwayland 1.23": dict(at="#", q="{Default Queue} ", t=" 265775.441"),
    "libwayland 1.26": dict(at="#", q="{Default Queue} ", t="19:56:48.912487"),
}


def trace(text, fmt, title="Form1"):
    # The queue is written before an event, and before a request's arrow with a space.
    filled = text.replace("{q} -> ", "{q}-> ").format(title=title, **fmt)
    return filled.splitlines()


class FirstFrameTest(unittest.TestCase):
    def test_traces(self):
        cases = [
            # name, trace, the first frame
            ("presented", START + DONE, (600, 495)),
            ("the frame damaged beside the client area", START_FRAME_LATE + DONE, (600, 495)),
            ("committed, not yet presented", START, None),
            ("the display's sync answered, not the frame", START + SYNC_DONE, None),
            ("another top-level's title", None, None),
            ("no top-level at all", DONE, None),
        ]
        for version, fmt in FORMATS.items():
            for name, text, expected in cases:
                with self.subTest(version=version, case=name):
                    lines = (trace(START + DONE, fmt, title="Other") if text is None
                             else trace(text, fmt))
                    self.assertEqual(wayland_frame.first_frame(lines), expected)

    def test_line_by_line(self):
        # The benchmark reads the trace as it comes: the frame at the "done" line, none before.
        lines = trace(START + DONE, FORMATS["libwayland 1.21"])
        reader = wayland_frame.FirstFrame()
        seen = [reader.feed(line) for line in lines]
        self.assertEqual(seen[-1], (600, 495))
        self.assertEqual(seen[:-1], [None] * (len(lines) - 1))


# A start asked full screen: the output's size is known first, full screen is asked before the
# first commit, and the first buffer follows the compositor's configure for it.
FULL_SCREEN = """\
[{t}] {q}zxdg_output_v1{at}9.logical_size(1024, 640)
[{t}] {q} -> xdg_wm_base{at}12.get_xdg_surface(new id xdg_surface{at}13, wl_surface{at}7)
[{t}] {q} -> xdg_surface{at}13.get_toplevel(new id xdg_toplevel{at}14)
[{t}] {q} -> xdg_toplevel{at}14.set_fullscreen(nil)
[{t}] {q} -> wl_surface{at}7.commit()
[{t}] {q}xdg_toplevel{at}14.configure(1024, 640, array[4])
[{t}] {q}xdg_surface{at}13.configure(2)
[{t}] {q} -> xdg_surface{at}13.ack_configure(2)
[{t}] {q} -> wl_shm_pool{at}18.create_buffer(new id wl_buffer{at}19, 0, 1024, 640, 4096, 0)
[{t}] {q} -> wl_surface{at}7.attach(wl_buffer{at}19, 0, 0)
"""
# The same asked only once a normal frame was up: the flash of a normal window first.
FULL_SCREEN_LATE = FULL_SCREEN.replace(
    "[{t}] {q} -> xdg_toplevel{at}14.set_fullscreen(nil)\n", "").replace(
    "xdg_toplevel{at}14.configure(1024, 640,", "xdg_toplevel{at}14.configure(0, 0,").replace(
    "1024, 640, 4096", "480, 396, 1920")


class FirstBufferTest(unittest.TestCase):
    def test_traces(self):
        cases = [
            # name, trace, (asked, configured and acknowledged, first buffer, output)
            ("full screen from the first frame", FULL_SCREEN,
             (True, True, ("1024", "640"), ("1024", "640"))),
            ("a normal frame first", FULL_SCREEN_LATE,
             (False, False, ("480", "396"), ("1024", "640"))),
            ("no buffer yet", FULL_SCREEN.rsplit("[", 1)[0], None),
        ]
        for version, fmt in FORMATS.items():
            for name, text, expected in cases:
                with self.subTest(version=version, case=name):
                    self.assertEqual(wayland_frame.first_buffer(trace(text, fmt)), expected)


if __name__ == "__main__":
    sys.exit(unittest.main())

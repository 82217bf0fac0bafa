# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A small AT-SPI client for the end-to-end tests: starts the real program with its
accessibility bridge on, finds its window in the tree, waits on conditions while AT-SPI events
arrive, and sends X input with xdotool. Needs a D-Bus session with the AT-SPI bus and an X server
(DISPLAY); the test scripts start them."""

import os
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

TIMEOUT = 20.0  # seconds to wait for any one condition


class Failure(Exception):
    pass


def pump(seconds=0.05):
    """Runs the main loop for a moment, so that AT-SPI events reach their listeners."""
    context = GLib.MainContext.default()
    woken = []
    GLib.timeout_add(int(seconds * 1000), lambda: woken.append(True))  # once: returns None
    while not woken:
        context.iteration(True)


def wait_for(condition, what, timeout=TIMEOUT):
    """Waits until condition() returns something true and returns it; fails after timeout."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            value = condition()
        except GLib.Error:
            value = None  # the tree is changing under us; ask again
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what)
        pump()


class Program:
    """The real program, started with its accessibility bridge on, its output kept.

    As a context manager it is stopped at the end of the block, and a Failure inside the block
    prints the program's output first.
    """

    def __init__(self, path, environment=None):
        self.log = tempfile.NamedTemporaryFile(prefix="nupura-", suffix=".log", delete=False)
        env = dict(os.environ)
        env.update({"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_QPA_PLATFORM": "xcb"})
        # The sanitizers' options come with the environment, from scripts/lib/e2e.sh.
        # A variable given as None is left out.
        for name, value in (environment or {}).items():
            if value is None:
                env.pop(name, None)
            else:
                env[name] = value
        self.process = subprocess.Popen([path], stdout=self.log, stderr=subprocess.STDOUT, env=env)

    def __enter__(self):
        return self

    def __exit__(self, kind, value, traceback):
        if kind is not None and issubclass(kind, Failure):
            print("--- nupura's output:\n" + self.output())
        self.stop()
        return False

    def output(self):
        with open(self.log.name, encoding="utf-8", errors="replace") as log:
            return log.read()

    def running(self):
        return self.process.poll() is None

    def stop(self):
        if self.running():
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        os.unlink(self.log.name)

    def window(self, timeout=TIMEOUT):
        """The program's top-level Form1 in the AT-SPI tree, once it is there with its children.
        Assistive technology knows it by the program's name, ぬぷら練習; its title bar reads
        Form1."""

        def found():
            if not self.running():
                raise Failure("nupura ended by itself")
            for app in pyatspi.Registry.getDesktop(0):
                if app is None or app.get_process_id() != self.process.pid:
                    continue
                for window in app:
                    if window is not None and window.name == "ぬぷら練習" and window.childCount > 0:
                        return window
            return None

        return wait_for(found, "the window ぬぷら練習 in the AT-SPI tree", timeout)


def named(window, name):
    for child in window:
        if child.name == name:
            return child
    raise Failure("no control named %s" % name)


def text_of(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


def has_state(accessible, state):
    return accessible.getState().contains(state)


def do_action(accessible, action):
    interface = accessible.queryAction()
    names = [interface.getName(n) for n in range(interface.nActions)]
    if action not in names:
        raise Failure("%s offers %s, not %s" % (accessible.name, names, action))
    interface.doAction(names.index(action))


def centre(accessible):
    extents = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return extents.x + extents.width // 2, extents.y + extents.height // 2


def xdotool(*arguments):
    subprocess.run(["xdotool", *map(str, arguments)], check=True)


def click(accessible, button=1):
    x, y = centre(accessible)
    # XTEST input reaches the server in order: the pointer is there before the click.
    xdotool("mousemove", x, y, "click", button)


class Events:
    """AT-SPI events of some kinds, as they arrive, for as long as the object lives."""

    def __init__(self, *kinds):
        self.kinds = kinds
        self.seen = []
        pyatspi.Registry.registerEventListener(self.seen.append, *kinds)

    def close(self):
        pyatspi.Registry.deregisterEventListener(self.seen.append, *self.kinds)

    def heard(self, window, first, second):
        """Returns once the program sends this listener's events, with the focus in second and
        nothing seen yet. Qt's bridge hears of a new listener from the registry after
        registerEventListener has returned, and sends nothing of its kinds before it has. The
        registry tells of its listeners in the order they came, so a focus event sent to a
        listener registered after this one shows that this one is heard too: the focus is moved
        from first to second until one arrives, each round ended before the next begins."""
        probe = Events("object:state-changed:focused")
        try:
            one, other = named(window, first), named(window, second)
            deadline = time.monotonic() + TIMEOUT
            while not any(e.detail1 == 1 and e.source.name == second for e in probe.seen):
                if time.monotonic() > deadline:
                    raise Failure("timed out waiting for the program to send focus events")
                for control in (one, other):
                    click(control)
                    wait_for(lambda: has_state(control, pyatspi.STATE_FOCUSED),
                             "the focus in " + control.name)
                pump()
        finally:
            probe.close()
        pump()
        self.seen.clear()


def run(test):
    """Runs test(path of nupura) and exits 0 on success, 1 with the reason on failure."""
    try:
        test(sys.argv[1])
    except Failure as failure:
        print("FAIL:", failure, file=sys.stderr)
        sys.exit(1)
    print("PASS")

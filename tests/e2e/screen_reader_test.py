# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The real program with the real Orca, in Japanese, moved only with the keyboard as a blind
user moves: Orca says the window by the program's name; Tab says each control, the empty 問題の数
on the first visit too; on 問題１ Space and Return each ask a question, after which Orca says the
addends the window shows; 答え says the sum, and says it again when pressed again; the arrow keys choose the practice row, where the question comes with its sum. Orca's
speech is read from the SPEECH OUTPUT lines of its debug output, written to a terminal of the
test's own so that each line arrives as it is written.

    screen_reader_test.py path/to/nupura

Run it through screen_reader_test.sh, which starts the buses, the X server, the window manager
and the locale, and names Orca's scratch preferences folder in NUPURA_ORCA_PREFS."""

import os
import pty
import re
import subprocess
import threading

from atspi_client import Failure, Program, named, run, text_of, wait_for, xdotool

# SPEECH OUTPUT: 'words' followed by the voice, a dictionary.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)' ?(?:voice=\S+ ?)?\{.*\}$")


class Orca:
    """Orca with braille off, its debug output read line by line as it speaks."""

    def __init__(self, prefs):
        os.makedirs(prefs, exist_ok=True)
        # Orca opens its debug file line-buffered only when it is a terminal. The test keeps the
        # terminal's other end open too, so that reading never meets its end while Orca starts.
        self.master, self.slave = pty.openpty()
        self.lines = []
        self.process = subprocess.Popen(
            ["orca", "-u", prefs, "-d", "braille", "-d", "braille-monitor",
             "--debug-file=" + os.ttyname(self.slave)],
            stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT, start_new_session=True)
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        pending = b""
        while True:
            try:
                data = os.read(self.master, 65536)
            except OSError:
                return
            if not data:
                return
            pending += data
            *complete, pending = pending.split(b"\n")
            self.lines.extend(line.decode("utf-8", "replace").rstrip("\r") for line in complete)

    def said(self, since=0):
        """What Orca said from the given point of its speech on."""
        speech = [m.group(1) for m in map(SPEECH.search, list(self.lines)) if m]
        return speech[since:]

    def stop(self):
        # Orca does not end on SIGTERM while it is idle.
        self.process.kill()
        self.process.wait()
        os.close(self.slave)
        os.close(self.master)


def spoken_after(orca, keys, wanted, what):
    """Presses the keys and waits until Orca has said something that `wanted` accepts; returns
    all that it said since the keys."""
    mark = len(orca.said())
    xdotool("key", *keys)
    said = wait_for(lambda: [s for s in orca.said(mark) if wanted(s)] and orca.said(mark),
                    what + "; Orca said %s" % orca.said(mark))
    print("%s: Orca said %s" % ("+".join(keys), said))
    return said


def sum_spoken(window, expected_count, with_sum):
    """Waits for the question count (and the sum), then returns a test of Orca's words for the
    sum that the window shows now: the addends, and the sum where it shows it, in order."""
    wait_for(lambda: text_of(named(window, "問題の数")) == str(expected_count),
             "問題の数 to read %d" % expected_count)
    parts = [text_of(named(window, "たされる数")), "たす", text_of(named(window, "たす数")), "は"]
    if with_sum:
        parts.append(wait_for(lambda: text_of(named(window, "たし算の答え")), "the sum shown"))
    pattern = re.compile(r"\b" + r"\s+".join(map(re.escape, parts)) + r"\.?$")
    return lambda said: bool(pattern.search(said))


def sum_after(orca, window, key, count, with_sum, what):
    """Presses the key, and waits until Orca has said the sum that the window then shows."""
    mark = len(orca.said())
    xdotool("key", key)
    wanted = sum_spoken(window, count, with_sum)
    wait_for(lambda: any(wanted(s) for s in orca.said(mark)),
             "the sum after %s %s; Orca said %s" % (key, what, orca.said(mark)))
    print("%s %s: Orca said %s" % (key, what, orca.said(mark)))


def moves(orca, steps):
    """Each (key, name): the key moves the focus, and Orca says the control's name."""
    for key, name in steps:
        spoken_after(orca, [key], lambda s, name=name: name in s, "%s after %s" % (name, key))


def test(path):
    orca = Orca(os.environ["NUPURA_ORCA_PREFS"])
    try:
        wait_for(lambda: orca.said() or orca.process.poll() is not None, "Orca to start speaking",
                 timeout=60)
        if not orca.said():
            raise Failure("Orca ended with status %d before it spoke" % orca.process.returncode)
        # The program finds the screen reader by itself, as it would on a desktop.
        with Program(path, {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": None}) as program:
            # On a busy machine the bridge takes its time to come on and join the tree.
            window = program.window(timeout=60)
            wait_for(lambda: any("ぬぷら練習 フレーム" in s for s in orca.said())
                     and any("たされる数" in s for s in orca.said()),
                     "Orca to say the window by its name and the focused box; it said %s"
                     % orca.said())
            moves(orca, [("Tab", name) for name in ["たす数", "問題１", "答え", "本番 一の段",
                                                   "問題の数"]]
                  + [("shift+Tab", name) for name in ["本番 一の段", "答え", "問題１"]])
            sum_after(orca, window, "space", 1, False, "on 問題１")
            sum_after(orca, window, "Return", 2, False, "on 問題１")
            moves(orca, [("Tab", "答え")])
            sum_after(orca, window, "space", 2, True, "on 答え")
            sum_after(orca, window, "Return", 2, True, "on 答え again")
            # Tab reaches the mode grid's button that is on, Down chooses the practice row.
            moves(orca, [("Tab", "本番 一の段"), ("Down", "練習 一の段"), ("shift+Tab", "答え"),
                         ("shift+Tab", "問題１")])
            sum_after(orca, window, "Return", 3, True, "on 問題１ in 練習 一の段")
            sum_after(orca, window, "space", 4, True, "on 問題１ in 練習 一の段")
            if not program.running():
                raise Failure("nupura ended by itself")
    except Failure:
        print("--- Orca's last 40 lines:\n" + "\n".join(orca.lines[-40:]))
        raise
    finally:
        orca.stop()


run(test)

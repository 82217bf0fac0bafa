# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The real program with the real Orca, in Japanese, moved only with the keyboard as a blind
user moves: Orca says the window by the program's name; Tab says each control, the empty 問題の数
on the first visit too; on 問題１ Space and Return each ask a question, after which Orca says the addends the window shows; 答え says the
sum; the arrow keys choose the practice row, where the question comes with its sum. Orca's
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
    """Waits for the question count, then returns a test of Orca's words for the sum that the
    window shows now: the addends, and the sum where it shows it, in order."""
    wait_for(lambda: text_of(named(window, "問題の数")) == str(expected_count),
             "問題の数 to read %d" % expected_count)
    first, second = text_of(named(window, "たされる数")), text_of(named(window, "たす数"))
    parts = [first, "たす", second, "は"]
    if with_sum:
        parts.append(text_of(named(window, "たし算の答え")))
    pattern = re.compile(r"\b" + r"\s+".join(map(re.escape, parts)) + r"\.?$")
    return lambda said: bool(pattern.search(said))


def test(path):
    orca = Orca(os.environ["NUPURA_ORCA_PREFS"])
    try:
        wait_for(lambda: orca.said(), "Orca to start speaking", timeout=60)
        # The program finds the screen reader by itself, as it would on a desktop.
        with Program(path, {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": None}) as program:
            window = program.window()
            wait_for(lambda: any("ぬぷら練習 フレーム" in s for s in orca.said())
                     and any("たされる数" in s for s in orca.said()),
                     "Orca to say the window by its name and the focused box; it said %s"
                     % orca.said())
            count = 0
            for name in ["たす数", "問題１", "答え", "本番 一の段", "問題の数"]:
                spoken_after(orca, ["Tab"], lambda s, name=name: name in s, name + " after Tab")
            for name in ["本番 一の段", "答え", "問題１"]:
                spoken_after(orca, ["shift+Tab"], lambda s, name=name: name in s,
                             name + " after Shift+Tab")
            for key in ["space", "Return"]:
                count += 1
                mark = len(orca.said())
                xdotool("key", key)
                wanted = sum_spoken(window, count, with_sum=False)
                wait_for(lambda: any(wanted(s) for s in orca.said(mark)),
                         "the question after %s on 問題１; Orca said %s" % (key, orca.said(mark)))
                print("%s on 問題１: Orca said %s" % (key, orca.said(mark)))
            spoken_after(orca, ["Tab"], lambda s: "答え" in s, "答え after Tab")
            mark = len(orca.said())
            xdotool("key", "space")
            wait_for(lambda: text_of(named(window, "たし算の答え")), "the sum in たし算の答え")
            wanted = sum_spoken(window, count, with_sum=True)
            wait_for(lambda: any(wanted(s) for s in orca.said(mark)),
                     "the sum after space on 答え; Orca said %s" % orca.said(mark))
            print("space on 答え: Orca said %s" % orca.said(mark))

            # Tab reaches the mode grid's button that is on, Down chooses the practice row.
            spoken_after(orca, ["Tab"], lambda s: "本番 一の段" in s, "本番 一の段 after Tab")
            spoken_after(orca, ["Down"], lambda s: "練習 一の段" in s, "練習 一の段 after Down")
            spoken_after(orca, ["shift+Tab"], lambda s: "答え" in s, "答え after Shift+Tab")
            spoken_after(orca, ["shift+Tab"], lambda s: "問題１" in s, "問題１ after Shift+Tab")
            for key in ["Return", "space"]:
                count += 1
                mark = len(orca.said())
                xdotool("key", key)
                wanted = sum_spoken(window, count, with_sum=True)
                wait_for(lambda: any(wanted(s) for s in orca.said(mark)),
                         "the practice question after %s; Orca said %s" % (key, orca.said(mark)))
                print("%s on 問題１ in 練習 一の段: Orca said %s" % (key, orca.said(mark)))
            if not program.running():
                raise Failure("nupura ended by itself")
    finally:
        orca.stop()


run(test)

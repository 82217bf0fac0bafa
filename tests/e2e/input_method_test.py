# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The real program with fcitx5 and Mozc: typing 5 in Mozc's hiragana mode and committing puts
"５" into Text1, read back through AT-SPI; and the drill reads what Mozc puts there as a number:
with "８" in Text1, the run's first question, whose first addend is drawn as 8 (the generator
starts from the same state in every run), draws again and shows another.

    input_method_test.py path/to/nupura

Run it through input_method_test.sh, which starts the buses, the X server and fcitx5."""

import subprocess

import pyatspi

from atspi_client import Failure, Program, click, do_action, has_state, named, run, text_of, \
    wait_for, xdotool


def input_method_state():
    """fcitx5-remote's answer: 0 no input context, 1 inactive, 2 active."""
    result = subprocess.run(["fcitx5-remote"], capture_output=True, text=True)
    return result.stdout.strip()


def type_with_mozc(box, key, expected):
    xdotool("key", "ctrl+a", key, "Return")
    wait_for(lambda: text_of(box) == expected,
             "%s to read %s after %s in Mozc and Return" % (box.name, expected, key))
    print("%s in Mozc and Return: %s reads %s" % (key, box.name, text_of(box)))


def test(path):
    with Program(path, {"QT_IM_MODULE": "fcitx"}) as program:
        window = program.window()
        first = named(window, "たされる数")
        click(first)
        wait_for(lambda: has_state(first, pyatspi.STATE_FOCUSED), "the focus in たされる数")
        wait_for(lambda: input_method_state() == "1", "fcitx5 to see the focused box")
        subprocess.run(["fcitx5-remote", "-o"], check=True)
        wait_for(lambda: input_method_state() == "2", "Mozc to come on")

        type_with_mozc(first, "5", "５")
        type_with_mozc(first, "8", "８")
        do_action(named(window, "問題１"), "Press")
        count = named(window, "問題の数")
        wait_for(lambda: text_of(count) == "1", "問題の数 to read 1")
        if text_of(first) in ("8", "８", ""):
            raise Failure("the first question shows %r beside ８: not drawn again" % text_of(first))
        print("with ８ in たされる数 the first question draws again: %s" % text_of(first))


run(test)

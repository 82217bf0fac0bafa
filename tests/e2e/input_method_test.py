# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The real program with a Japanese input method and Mozc (fcitx5, or IBus): typing 5 in
Mozc's hiragana mode and committing puts "５" into Text1, read back through AT-SPI; the drill
reads what Mozc puts there as a number: with "８" in Text1, the run's first question, whose first
addend is drawn as 8 (the generator starts from the same state in every run), draws again and
shows another; and a screen reader's Press on 問題１ while Mozc is still composing "９" in Text1
acts as a click does: the composition is committed before the drill reads the box (the second
question's first draw, 9, is drawn again), and the box then holds the drill's number alone, with
no late commit behind it.

    input_method_test.py fcitx5|ibus path/to/nupura

Run it through input_method_test.sh, which starts the buses, the X server and the input method."""

import subprocess
import sys
import time

import pyatspi

from atspi_client import Failure, Program, click, do_action, has_state, named, run, text_of, \
    wait_for, xdotool

METHOD = sys.argv.pop(1)


def fcitx5_state():
    """fcitx5-remote's answer: 0 no input context, 1 inactive, 2 active."""
    result = subprocess.run(["fcitx5-remote"], capture_output=True, text=True)
    return result.stdout.strip()


def mozc_on():
    """Turns Mozc on in hiragana in the focused box."""
    if METHOD == "fcitx5":
        wait_for(lambda: fcitx5_state() == "1", "fcitx5 to see the focused box")
        subprocess.run(["fcitx5-remote", "-o"], check=True)
        wait_for(lambda: fcitx5_state() == "2", "Mozc to come on")
    else:
        # IBus has Mozc as its engine already; Hiragana_Katakana turns it on in hiragana
        # whatever mode it was in (Zenkaku_Hankaku would toggle it).
        time.sleep(0.5)  # Qt's IBus plugin has its input context for the box
        xdotool("key", "Hiragana_Katakana")


def type_with_mozc(box, key, expected):
    xdotool("key", "ctrl+a", key, "Return")
    wait_for(lambda: text_of(box) == expected,
             "%s to read %s after %s in Mozc and Return" % (box.name, expected, key))
    print("%s in Mozc and Return: %s reads %s" % (key, box.name, text_of(box)))


def press_while_composing(window, first, count):
    xdotool("key", "ctrl+a", "BackSpace", "9")
    time.sleep(0.5)  # Mozc has "９" in its composition, which the box does not hold yet
    if text_of(first) != "":
        raise Failure("たされる数 reads %r while Mozc composes" % text_of(first))
    do_action(named(window, "問題１"), "Press")
    wait_for(lambda: text_of(count) == "2", "問題の数 to read 2")
    time.sleep(1.0)  # time for a late commit of the input method to land
    if text_of(first) != "8":
        raise Failure("after Press while composing ９, たされる数 reads %r, not the drill's 8"
                      % text_of(first))
    print("Press while composing ９: たされる数 reads the drill's 8 alone")


def test(path):
    with Program(path, {"QT_IM_MODULE": "fcitx" if METHOD == "fcitx5" else "ibus"}) as program:
        window = program.window()
        first = named(window, "たされる数")
        click(first)
        wait_for(lambda: has_state(first, pyatspi.STATE_FOCUSED), "the focus in たされる数")
        mozc_on()

        type_with_mozc(first, "5", "５")
        type_with_mozc(first, "8", "８")
        do_action(named(window, "問題１"), "Press")
        count = named(window, "問題の数")
        wait_for(lambda: text_of(count) == "1", "問題の数 to read 1")
        if text_of(first) in ("8", "８", ""):
            raise Failure("the first question shows %r beside ８: not drawn again" % text_of(first))
        print("with ８ in たされる数 the first question draws again: %s" % text_of(first))

        click(first)
        wait_for(lambda: has_state(first, pyatspi.STATE_FOCUSED), "the focus in たされる数 again")
        press_while_composing(window, first, count)


run(test)

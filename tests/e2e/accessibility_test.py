# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The real program as a screen reader meets it through AT-SPI: the window holds the 4 boxes,
the 2 push buttons, the 26 mode buttons and the 16 labels, each with a name of its own and its
role, and nothing else; the focus events follow Tab; a box's context menu, seen through its
showing event, reads in Japanese; Press on 問題１ asks a question, whose count the Text interface
reads back, and Toggle on 練習 三の段 chooses that mode and empties the boxes.

    accessibility_test.py path/to/nupura

Run it through accessibility_test.sh, which starts the buses and the X server it needs."""

import collections

import pyatspi

from atspi_client import (Events, Failure, Program, click, do_action, has_state, named, run,
                          text_of, wait_for, xdotool)

COLUMNS = ["一の段", "二の段", "三の段", "四の段", "五の段", "六の段", "七の段", "八の段",
           "九の段", "十の段", "混合", "二桁①", "二桁②"]
# Roles are compared as AT-SPI's role numbers: their names change between releases (a push
# button's is "push button" in at-spi2-core 2.46 and "button" in 2.56), the roles do not.
EXPECTED = collections.Counter(
    [(pyatspi.ROLE_TEXT, name) for name in ["たされる数", "たす数", "たし算の答え", "問題の数"]]
    + [(pyatspi.ROLE_PUSH_BUTTON, "問題１"), (pyatspi.ROLE_PUSH_BUTTON, "答え")]
    + [(pyatspi.ROLE_RADIO_BUTTON, row + " " + column) for row in ["本番", "練習"]
       for column in COLUMNS]
    + [(pyatspi.ROLE_LABEL, name) for name in COLUMNS + ["本番", "練習", "ぬぷら練習"]])
MENU_ITEMS = ["元に戻す", "やり直す", "切り取り", "コピー", "貼り付け", "削除", "すべてを選択"]


def tree_is_clean(window):
    found = collections.Counter()
    for control in window:
        if not control.name:
            raise Failure("a nameless %s in the window" % control.getRoleName())
        if control.childCount:
            raise Failure("%s holds %d objects of its own" % (control.name, control.childCount))
        found[(control.getRole(), control.name)] += 1
    if found != EXPECTED:
        raise Failure("the window holds %s beyond and lacks %s" % (
            dict(found - EXPECTED), dict(EXPECTED - found)))
    names = [control.name for control in window]
    if len(set(names)) != len(names):
        raise Failure("names shared: %s" % [n for n, c in collections.Counter(names).items() if c > 1])
    for index, control in enumerate(window):
        if control.getIndexInParent() != index or control.parent != window:
            raise Failure("%s at %d says it is at %d" % (control.name, index,
                                                         control.getIndexInParent()))


def focused_names(events):
    return [event.source.name for event in events.seen if event.detail1 == 1]


def focus_follows_tab(window):
    """Text1 takes the focus on a click; each Tab then moves it on, and says so."""
    events = Events("object:state-changed:focused")
    try:
        events.heard(window, "たす数", "たされる数")
        order = ["たす数", "問題１", "答え", "本番 一の段", "問題の数", "たされる数"]
        for step, name in enumerate(order, 1):
            xdotool("key", "Tab")
            wait_for(lambda: len(focused_names(events)) >= step, "a focus event for " + name)
        if focused_names(events) != order:
            raise Failure("Tab moved the focus through %s, not %s" % (focused_names(events), order))
    finally:
        events.close()


def context_menu(window, open_menu, how):
    """The menu is no child of the program's tree: it shows itself through its showing event.
    The menu is opened with the focus in たされる数."""
    events = Events("object:state-changed:showing")
    try:
        events.heard(window, "たす数", "たされる数")
        open_menu()

        def shown_menu():
            for event in events.seen:
                menu = event.source
                if event.detail1 == 1 and menu.getRole() in (pyatspi.ROLE_POPUP_MENU,
                                                             pyatspi.ROLE_MENU):
                    return menu
            return None

        menu = wait_for(shown_menu, "a popup menu after " + how)
        items = [item.name for item in menu if item.getRole() != pyatspi.ROLE_SEPARATOR]
        xdotool("key", "Escape")
        wait_for(lambda: not has_state(menu, pyatspi.STATE_SHOWING), "the menu to close")
    finally:
        events.close()
    # The catalogue's words, with their access keys: 元に戻す(&U) reads 元に戻す(U).
    words = [item.split("(")[0].split("\t")[0].strip() for item in items]
    if words != MENU_ITEMS:
        raise Failure("the menu after %s reads %s" % (how, items))
    print("the menu after %s reads %s" % (how, items))


def actions(window):
    count, first, second = (named(window, n) for n in ("問題の数", "たされる数", "たす数"))
    do_action(named(window, "問題１"), "Press")
    wait_for(lambda: text_of(count) == "1", "問題の数 to read 1 after Press on 問題１")
    if not text_of(first) or text_of(second) != "1":
        raise Failure("the question reads %r + %r" % (text_of(first), text_of(second)))

    mode = named(window, "練習 三の段")
    do_action(mode, "Toggle")
    wait_for(lambda: has_state(mode, pyatspi.STATE_CHECKED), "練習 三の段 to be on")
    wait_for(lambda: text_of(first) == "" and text_of(second) == "", "the boxes to empty")
    if has_state(named(window, "本番 一の段"), pyatspi.STATE_CHECKED):
        raise Failure("本番 一の段 is still on beside 練習 三の段")
    do_action(named(window, "問題１"), "Press")
    wait_for(lambda: text_of(second) == "3", "たす数 to read 3 in 練習 三の段")
    if text_of(count) != "2":
        raise Failure("問題の数 reads %r after two questions" % text_of(count))


def test(path):
    with Program(path) as program:
        window = program.window()
        if window.getRole() != pyatspi.ROLE_FRAME:
            raise Failure("the window is a %s" % window.getRoleName())
        tree_is_clean(window)
        print("the window holds exactly its 48 controls")
        focus_follows_tab(window)
        print("the focus events follow Tab")
        box = named(window, "たされる数")
        context_menu(window, lambda: click(box, 3), "a right click in たされる数")
        context_menu(window, lambda: xdotool("key", "Menu"), "the Menu key in たされる数")
        actions(window)
        print("Press and Toggle work and read back")
        if not program.running():
            raise Failure("nupura ended by itself")


run(test)

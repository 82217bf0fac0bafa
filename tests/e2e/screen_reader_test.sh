#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program with the real Orca screen reader (screen_reader_test.py), in Japanese: in a
# D-Bus session with its AT-SPI bus and an Xvfb server of the test's own, with the openbox window
# manager, a scratch home and a Japanese locale made for the test alone. What Orca says is read
# from its debug output; no sound is needed.
#
#   tests/e2e/screen_reader_test.sh path/to/nupura
#
# Orca refuses to start while another Orca of this user runs: this test, run by several builds
# at once, waits for its turn. Skips (exits 77, which ctest counts as skipped; fails in CI) only
# where Orca, the buses, the X server, the window manager or the locale cannot be had at all, or
# an Orca of this user that is no test's (a desktop's own) already runs.
set -euo pipefail
. "$(dirname "$0")/../../scripts/lib/e2e.sh"
here=$(cd "$(dirname "$0")" && pwd)
need orca openbox xdotool xprop dbus-run-session localedef flock

# A D-Bus session with its AT-SPI bus in a runtime folder of the test's own, then an X server.
rerun_with_atspi_bus "$@"
rerun_under_xvfb "$@"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"

scratch=$(scratch_dir)
# Speech Dispatcher, which Orca starts, leaves its parent: it is known by the scratch home.
at_exit "$here/end_by_home.sh" "$scratch/home"

# The Japanese locale of the test, made from glibc's definitions without touching the system.
mkdir -p "$scratch/locale" "$scratch/home"
localedef -i ja_JP -f UTF-8 "$scratch/locale/ja_JP.UTF-8" 2>"$scratch/localedef.log" ||
    skip "no Japanese locale can be made here (locales): $(cat "$scratch/localedef.log")"
export LOCPATH=$scratch/locale
{ export LANG=ja_JP.UTF-8 LANGUAGE=ja LC_ALL=ja_JP.UTF-8; } 2>/dev/null  # bash itself knows no LOCPATH
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/.config XDG_DATA_HOME=$scratch/home/.local/share
export XDG_CACHE_HOME=$scratch/home/.cache GSETTINGS_BACKEND=memory

start_openbox "$scratch/openbox.log" ||
    skip "openbox could not be started: $(cat "$scratch/openbox.log")"

# One Orca of this user at a time: this test holds a lock of the user's while its Orca runs.
# Python starts Orca with every other descriptor closed, so the lock ends with this script.
exec 9>"/tmp/nupura-orca-$(id -u).lock"
flock -w 150 9 || skip "another run of this test kept Orca for 150 s"
# started_by PID: the command line of the process that started PID, or nothing where either has
# ended meanwhile (ps pads the parent's id with spaces, which its -p does not take).
started_by() {
    local parent
    parent=$(ps -o ppid= -p "$1" 2>/dev/null | tr -d '[:space:]') || true
    [ -z "$parent" ] || ps -o args= -p "$parent" 2>/dev/null || true
}
if others=$(pgrep -u "$(id -u)" -x orca); then
    for other in $others; do
        by=$(started_by "$other")
        echo "Orca $other runs${by:+, started by: $by}" >&2
    done
    skip "an Orca of this user that is no test's runs already"
fi

NUPURA_ORCA_PREFS=$scratch/orca /usr/bin/python3 "$here/screen_reader_test.py" "$@"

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
# Exits 77, which ctest counts as skipped, only where Orca, the buses or the X server cannot be
# started at all, or another Orca of this user already runs (Orca then refuses to start).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
skip() {
    echo "SKIP: $*" >&2
    exit 77
}
for tool in orca openbox xdotool xprop dbus-run-session localedef; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/setup installs it)"
done
pgrep -u "$(id -u)" -x orca >/dev/null && skip "another Orca of this user runs already"

if [ -z "${NUPURA_DBUS_SESSION:-}" ]; then
    dbus-run-session -- true 2>/dev/null || skip "no D-Bus session bus can be started here"
    # The AT-SPI bus's launcher, which the session bus starts, puts its socket in the runtime
    # folder it inherits (or in ~/.cache): one of the test's own, which no other test shares.
    runtime=$(mktemp -d)
    export NUPURA_DBUS_SESSION=1 XDG_RUNTIME_DIR=$runtime
    status=0
    dbus-run-session -- "$0" "$@" || status=$?
    rm -rf "$runtime"
    exit "$status"
fi
if [ -z "${NUPURA_XVFB:-}" ]; then
    exec "$here/../../scripts/with-xvfb" "$0" "$@"
fi
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"

scratch=$(mktemp -d)
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    # Speech Dispatcher, which Orca starts, leaves its parent: it is known by the scratch home.
    "$here/end_by_home.sh" "$scratch/home"
    rm -rf "$scratch"
}
trap cleanup EXIT

# The Japanese locale of the test, made from glibc's definitions without touching the system.
mkdir -p "$scratch/locale" "$scratch/home"
localedef -i ja_JP -f UTF-8 "$scratch/locale/ja_JP.UTF-8" 2>"$scratch/localedef.log" ||
    skip "no Japanese locale can be made here (locales): $(cat "$scratch/localedef.log")"
export LOCPATH=$scratch/locale
{ export LANG=ja_JP.UTF-8 LANGUAGE=ja LC_ALL=ja_JP.UTF-8; } 2>/dev/null  # bash itself knows no LOCPATH
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/.config XDG_DATA_HOME=$scratch/home/.local/share
export XDG_CACHE_HOME=$scratch/home/.cache GSETTINGS_BACKEND=memory

openbox >"$scratch/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
    skip "openbox could not be started: $(cat "$scratch/openbox.log")"

# Asking the session bus for the AT-SPI bus's address starts the bus (at-spi2-core's launcher),
# which ends with the session.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1 || skip "the AT-SPI bus cannot be started (at-spi2-core)"

NUPURA_ORCA_PREFS=$scratch/orca /usr/bin/python3 "$here/screen_reader_test.py" "$@"

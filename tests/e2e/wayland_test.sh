#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program on Wayland through Qt's own Wayland platform, in a headless Weston of the
# test's own: it maps a top-level titled "Form1" whose app id names its desktop entry, presents a
# first frame whose content is the client area's 480 × 396 pixels, keeps running until it is
# ended, and writes nothing on its output. With --full-screen its first frame is full screen: it asks for
# full screen before its first commit, and the first buffer it attaches, after the compositor's
# configure for it, is the output's size.
#
#   tests/e2e/wayland_test.sh path/to/nupura
#
# Reads what the program asks of the compositor from libwayland's protocol trace (WAYLAND_DEBUG).
# Skips (exits 77, which ctest counts as skipped; fails in CI) only where Weston cannot be
# started here.
set -euo pipefail
. "$(dirname "$0")/../../scripts/lib/e2e.sh"

nupura=$1
need weston

# A runtime folder of its own, as a login session's: the compositor's socket goes there.
dir=$(scratch_dir)
chmod 700 "$dir"
export XDG_RUNTIME_DIR=$dir
# Nor the desktop's bus, whose settings portal may ask for larger text, nor its name.
unset DBUS_SESSION_BUS_ADDRESS XDG_CURRENT_DESKTOP

# A line of the protocol trace begins with its time stamp: [1234.567] or [19:56:48.912487].
trace_line='^\[ *[0-9][0-9:.]*\]'
show_on_failure "nupura's output, without the protocol trace" "$dir/nupura.log" "$trace_line"

if ! start_weston nupura-wayland "$dir/weston.log"; then
    echo "weston said:" >&2
    cat "$dir/weston.log" >&2 || true
    skip "headless Weston could not be started"
fi

WAYLAND_DISPLAY=nupura-wayland WAYLAND_DEBUG=client QT_QPA_PLATFORM=wayland \
    background "$nupura" >"$dir/nupura.log" 2>&1
pid=$!

# Waits until the trace shows the window mapped and its first frame shown (wayland_frame.py):
# the xdg top-level titled Form1, a commit of its surface, and the compositor's "done" on the
# frame callback of that commit; that frame's client area is 480 × 396.
presented() {
    first_frame=$("$(dirname "$0")/wayland_frame.py" "$dir/nupura.log")
}
if ! wait_until -n 200 -p "$pid" presented; then
    kill -0 "$pid" 2>/dev/null || fail "nupura ended by itself"
    fail "no top-level Form1 presented a frame"
fi
[ "$first_frame" = 480x396 ] ||
    fail "Form1's first frame has a client area of $first_frame pixels, not 480x396"
echo "Form1 mapped and presented a frame of 480 × 396 pixels"
# Its app id is the name of the desktop entry in data/, so that the desktop ties it to the entry.
app_id=$(basename "$(dirname "$0")"/../../data/*.desktop .desktop)
grep -E "xdg_toplevel[@#][0-9]+\.set_app_id\(" "$dir/nupura.log" | grep -qF "(\"$app_id\")" ||
    fail "the top-level's app id is not $app_id: $(grep -o 'set_app_id([^)]*)' "$dir/nupura.log")"
echo "app id $app_id"

kill -0 "$pid" 2>/dev/null || fail "nupura ended by itself"
kill "$pid"
status=0
wait "$pid" || status=$?
stop "$pid"
[ "$status" -eq 143 ] || fail "nupura ended with status $status on SIGTERM"

# Everything but the protocol trace is the program's (and Qt's) own output: there is none.
if grep -v "$trace_line" "$dir/nupura.log" | grep -q .; then
    fail "nupura wrote on its output"
fi

# --full-screen: no buffer before the full-screen configure; the first one fills the output.
WAYLAND_DISPLAY=nupura-wayland WAYLAND_DEBUG=client QT_QPA_PLATFORM=wayland \
    background "$nupura" --full-screen >"$dir/nupura.log" 2>&1
pid=$!
first_buffer() {
    "$(dirname "$0")/wayland_frame.py" --full-screen "$dir/nupura.log"
}
status=0
wait_until -n 200 -p "$pid" first_buffer >/dev/null || status=$?
[ "$status" -eq 0 ] || fail "the first frame is not full screen: $(first_buffer)"
echo "--full-screen: $(first_buffer)"
kill -0 "$pid" 2>/dev/null || fail "nupura --full-screen ended by itself"
stop "$pid"
echo "PASS"

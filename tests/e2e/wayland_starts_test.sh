#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Every start alike on Wayland at 200 %: in a headless Weston of the test's own whose output is
# 1280 × 800 at scale 2 (640 × 400 of the window's pixels, where the window opens smaller than its
# own size), each of five starts presents its first frame at the same size, and the window keeps
# the size of that first frame: it never asks the compositor for another window geometry.
#
#   tests/e2e/wayland_starts_test.sh path/to/nupura
#
# Reads what the program asks of the compositor from libwayland's protocol trace (WAYLAND_DEBUG,
# wayland_frame.py). Skips (exits 77, which ctest counts as skipped; fails in CI) only where
# Weston cannot be started here.
set -euo pipefail
. "$(dirname "$0")/../../scripts/lib/e2e.sh"

nupura=$1
need weston
dir=$(scratch_dir)
chmod 700 "$dir"
export XDG_RUNTIME_DIR=$dir
unset DBUS_SESSION_BUS_ADDRESS XDG_CURRENT_DESKTOP DISPLAY
show_on_failure "weston's log" "$dir/weston.log"
background weston --backend=headless-backend.so --width=640 --height=400 --scale=2 \
    --socket=nupura-starts --idle-time=0 --log="$dir/weston.log" >/dev/null 2>&1
wait_until -p $! test -S "$dir/nupura-starts" || skip "headless Weston could not be started"

first=
for start in 1 2 3 4 5; do
    trace=$dir/start$start.log
    WAYLAND_DISPLAY=nupura-starts WAYLAND_DEBUG=client QT_QPA_PLATFORM=wayland \
        background "$nupura" >"$trace" 2>&1
    pid=$!
    presented() {
        frame=$("$(dirname "$0")/wayland_frame.py" "$trace")
    }
    wait_until -n 200 -p "$pid" presented || fail "start $start: no top-level Form1 presented a frame"
    # The window fits itself to its frame a moment after its first frame, where it does: what it
    # asks for in the next second counts.
    sleep 1
    kill -0 "$pid" 2>/dev/null || fail "start $start: nupura ended by itself"
    stop "$pid"
    mapfile -t asked < <(grep -oE -- '-> xdg_surface[@#][0-9]+\.set_window_geometry\([^)]*\)' \
        "$trace" | sed 's/.*(\(.*\))/\1/' | uniq)
    echo "start $start: first frame $frame, window geometry ${asked[*]/%/;}"
    [ "${#asked[@]}" -eq 1 ] ||
        fail "start $start: the window asked for ${#asked[@]} window geometries after its first frame"
    first=${first:-$frame}
    [ "$frame" = "$first" ] || fail "start $start: a first frame of $frame, where the first start's was $first"
done
echo "PASS"

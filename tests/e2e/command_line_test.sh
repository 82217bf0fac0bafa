#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program's command line, from a table: for each row, the exit status, what it writes on
# stdout and stderr, and whether it maps a window in the X server. --help and --version answer,
# also with no display; a usage error exits 2 with one line; with no window system it exits 1
# with one line, and neither aborts nor leaves a core dump; Qt's own options keep working.
#
#   tests/e2e/command_line_test.sh path/to/nupura VERSION
#
# Starts an Xvfb server of its own (scripts/with-xvfb) and watches, with xev, every window
# created and mapped on it. Skips (exits 77, which ctest counts as skipped; fails in CI) only
# where no X server can be started.
set -euo pipefail
. "$(dirname "$0")/../../scripts/lib/e2e.sh"
rerun_under_xvfb "$@"

nupura=$(realpath "$1")
version=$2
dir=$(scratch_dir)
mkdir -m 700 "$dir/runtime" "$dir/cores"
pid=
failures=0
# mismatch MESSAGE: the row went wrong, told; the script goes on to the next row and fails at
# its end.
mismatch() {
    echo "FAIL: $row: $*" >&2
    failures=$((failures + 1))
}

# A display number with no X server: far above those that X servers take, the lowest free
# ones, so that none started meanwhile by a test beside this one takes it; and with neither a
# socket file nor a socket in the abstract namespace, where X servers on Linux listen too.
dead=$((30000 + $$ % 20000))
while [ -e "/tmp/.X11-unix/X$dead" ] || grep -q "@/tmp/.X11-unix/X$dead\$" /proc/net/unix; do
    dead=$((dead + 1))
done

# A second X server that listens on its socket file alone, not in the abstract namespace: so an
# X server is reached from another network namespace. Its display number is free in both, as
# the dead one's is: a server in a mount namespace of its own holds the abstract name alone.
file_only=$((dead + 1))
while [ -e "/tmp/.X11-unix/X$file_only" ] || [ -e "/tmp/.X$file_only-lock" ] ||
    grep -q "@/tmp/.X11-unix/X$file_only\$" /proc/net/unix; do
    file_only=$((file_only + 1))
done
# It does not start over when its last client leaves, as Xvfb does by default: the program's
# check for an X server would be that client, and Qt would meet the server starting over.
background Xvfb ":$file_only" -nolisten tcp -nolisten local -noreset 2>"$dir/file-only.log"
wait_until -p $! test -S "/tmp/.X11-unix/X$file_only" || {
    echo "Xvfb said: $(cat "$dir/file-only.log")" >&2
    skip "no second X server can be started at :$file_only"
}

# Every window created or mapped on the server, with a mark set on the root window before and
# after each row, so that each row's events can be told apart.
background xev -root -event substructure -event property >"$dir/xev.log" 2>&1
xev=$!
marked() {
    xprop -root -f "_NUPURA_$1" 8s -set "_NUPURA_$1" x
    grep -q "(_NUPURA_$1)" "$dir/xev.log"
}
mark() {
    wait_until -n 100 -i 0.05 -p "$xev" marked "$1" || {
        echo "FAIL: xev saw no mark $1; xev wrote:" >&2
        tail -n 20 "$dir/xev.log" >&2
        exit 1
    }
}
mark READY
# CreateNotify and MapNotify events between the marks BEGIN_$1 and END_$1.
events_of_row() {
    sed -n "/(_NUPURA_BEGIN_$1)/,/(_NUPURA_END_$1)/p" "$dir/xev.log" |
        grep -cE '^(CreateNotify|MapNotify) event' || true
}
maps_of_row() {
    sed -n "/(_NUPURA_BEGIN_$1)/,/(_NUPURA_END_$1)/p" "$dir/xev.log" |
        grep -c '^MapNotify event' || true
}

# A core limit that shows a core dump where the kernel writes one into the working folder.
ulimit -c unlimited 2>/dev/null || ulimit -c "$(ulimit -H -c)"
core_pattern=$(cat /proc/sys/kernel/core_pattern 2>/dev/null || echo "?")

nothing="nupura: no window system can be reached: DISPLAY is not set, WAYLAND_DISPLAY is not set"
# One row a line: name | environment | arguments | status | stdout | stderr | mapped.
# The environment is "x" (this test's X server) or "none" (no DISPLAY), or VARIABLE=value. The
# status "runs" is a program still running once its window is mapped (or, unmapped, after 3 s).
# Stdout "HELP" is the usage text, the same for every row; texts are whole lines, "" none.
rows=$(
    cat <<EOF
help           | x            | --help              | 0    | HELP                  | ""
short help     | x            | -h                  | 0    | HELP                  | ""
version        | x            | --version           | 0    | nupura $version       | ""
short version  | x            | -v                  | 0    | nupura $version       | ""
unknown option | x            | --bogus             | 2    | ""                    | nupura: unknown option '--bogus'; see 'nupura --help'
stray argument | x            | drill               | 2    | ""                    | nupura: unexpected argument 'drill'; see 'nupura --help'
no option      | x            |                     | runs | ""                    | "" | yes
full screen    | x            | --full-screen       | runs | ""                    | "" | yes
short full     | x            | -f                  | runs | ""                    | "" | yes
Qt's options   | x            | -platform xcb -style=fusion -reverse -f | runs | "" | "" | yes
help, no X     | none         | --help              | 0    | HELP                  | ""
version, no X  | none         | --version           | 0    | nupura $version       | ""
unknown, no X  | none         | --bogus             | 2    | ""                    | nupura: unknown option '--bogus'; see 'nupura --help'
no display     | none         |                     | 1    | ""                    | $nothing
full, no X     | none         | -f                  | 1    | ""                    | $nothing
xcb, no X      | none         | -platform xcb       | 1    | ""                    | nupura: no window system can be reached: DISPLAY is not set
dead display   | DISPLAY=:$dead |                   | 1    | ""                    | nupura: no window system can be reached: no X server answers at DISPLAY=:$dead, WAYLAND_DISPLAY is not set
dead remote    | DISPLAY=127.0.0.1:$dead |          | 1    | ""                    | nupura: no window system can be reached: no X server answers at DISPLAY=127.0.0.1:$dead, WAYLAND_DISPLAY is not set
unix/ display  | DISPLAY=unix/$DISPLAY |            | runs | ""                    | "" | yes
socket file    | DISPLAY=:$file_only |              | runs | ""                    | ""
-reverse, then | x            | -reverse --version  | 0    | nupura $version       | ""
-display       | none         | -display $DISPLAY   | runs | ""                    | "" | yes
offscreen      | none         | -platform offscreen | runs | ""                    | ""
EOF
)

trim() { sed 's/^ *//; s/ *$//; s/^""$//' <<<"$1"; }
help_text=
n=0
while IFS='|' read -r name environment arguments want_status want_stdout want_stderr want_mapped; do
    n=$((n + 1))
    row=$(trim "$name")
    environment=$(trim "$environment")
    read -ra args <<<"$(trim "$arguments")"
    want_status=$(trim "$want_status")
    want_stdout=$(trim "$want_stdout")
    want_stderr=$(trim "$want_stderr")
    want_mapped=$(trim "${want_mapped:-no}")
    run=(env -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM)
    case $environment in
        x) ;;
        none) run+=(-u DISPLAY) ;;
        *) run+=("$environment") ;;
    esac
    run+=(XDG_RUNTIME_DIR="$dir/runtime")
    rm -f "$dir/cores"/* "$dir/out" "$dir/err"

    mark "BEGIN_$n"
    status=0
    if [ "$want_status" = runs ]; then
        (cd "$dir/cores" && exec "${run[@]}" "$nupura" "${args[@]}" >"$dir/out" 2>"$dir/err") &
        pid=$!
        track "$pid"
        if [ "$want_mapped" = yes ]; then
            window_named Form1 "$pid" >/dev/null ||
                mismatch "no window titled Form1 was mapped"
        else
            sleep 3
        fi
        if kill -0 "$pid" 2>/dev/null; then
            status=runs
        else
            wait "$pid" || status=$?
        fi
        stop "$pid"
        pid=
    else
        (cd "$dir/cores" && exec timeout 20 "${run[@]}" "$nupura" "${args[@]}" >"$dir/out" \
            2>"$dir/err") || status=$?
    fi
    sleep 0.2  # for the server's last events of this row to reach xev
    mark "END_$n"

    [ "$status" = "$want_status" ] || mismatch "exit status $status, not $want_status"
    stdout=$(cat "$dir/out")
    stderr=$(cat "$dir/err")
    if [ "$want_stdout" = HELP ]; then
        [ -z "$help_text" ] && help_text=$stdout
        [ "$stdout" = "$help_text" ] || mismatch "the usage text differs from the first one"
        for line in "使い方: nupura [オプション]" "Usage:  nupura [options]"; do
            grep -qxF "$line" <<<"$stdout" || mismatch "no line '$line' in the usage text"
        done
        for option in "-f, --full-screen" "-h, --help" "-v, --version"; do
            grep -qF "  $option  " <<<"$stdout" || mismatch "the usage text lists no '$option'"
        done
    elif [ "$stdout" != "$want_stdout" ]; then
        mismatch "stdout is '$stdout', not '$want_stdout'"
    fi
    [ "$stderr" = "$want_stderr" ] || mismatch "stderr is '$stderr', not '$want_stderr'"
    if [ "$want_mapped" = yes ]; then
        [ "$(maps_of_row "$n")" -gt 0 ] || mismatch "xev saw no window mapped"
    else
        events=$(events_of_row "$n")
        [ "$events" = 0 ] || mismatch "xev saw $events windows created or mapped"
    fi
    if [ -n "$(ls -A "$dir/cores")" ]; then
        mismatch "left $(find "$dir/cores" -mindepth 1 -printf '%f ')in its working folder"
    fi
    echo "$row: nupura ${args[*]} -> status $status"
done <<<"$rows"

echo "core dumps: limit $(ulimit -c), kernel core_pattern '$core_pattern'"
[ "$failures" = 0 ] || exit 1
echo "PASS"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The end-to-end helper's own decisions, which every other script's result rests on: whether a
# missing tool skips (by hand) or fails (in CI, NUPURA_CI set), that what a release does not
# have skips in CI too, that fail fails and stops the script, that wait_until gives up, and that
# a window's state is read with its geometry and a geometry kept is one seen before. Each
# row runs a small script that sources scripts/lib/e2e.sh, by hand or in CI, and checks its exit
# status and what it printed on its standard error. This script does not source it, so that a
# fault there cannot hide its own failure.
#
#   tests/e2e/lib_test.sh
# shellcheck disable=SC2016  # the cases are scripts, single-quoted to run in a shell of their own
set -euo pipefail

. "$(dirname "$0")/../probes.sh"
lib=$(cd "$(dirname "$0")/../../scripts/lib" && pwd)/e2e.sh
scratch=$probe_scratch

# expect NAME CI STATUS STDERR SCRIPT: runs SCRIPT after sourcing the helper, in CI where CI is "ci",
# and checks that it exits with STATUS and that its standard error, its lines joined by " / ",
# matches the extended regular expression STDERR. A script that goes on past the call under
# test says so on its standard error ("went on"). TMPDIR is a scratch folder of the case's own.
expect() {
    local name=$1 ci=$2 want_status=$3 want_stderr=$4 body=$5 status=0
    probe_new "$lib" "$body"
    if [ "$ci" = ci ]; then
        TMPDIR=$probe_dir NUPURA_CI=1 timeout 10 bash "$probe_dir/probe.sh" >/dev/null 2>"$probe_dir/err" || status=$?
    else
        TMPDIR=$probe_dir timeout 10 env -u NUPURA_CI bash "$probe_dir/probe.sh" >/dev/null 2>"$probe_dir/err" || status=$?
    fi
    probe_check "$name" "$want_status" "$status" "$want_stderr" "standard error" \
        "$(probe_lines "$probe_dir/err")"
}

in_ci='\(a test may not skip in CI: NUPURA_CI is set\)'
expect "skip by hand" "" 77 '^SKIP: the tool is missing$' \
    'skip the tool is missing; echo went on >&2'
expect "skip in CI" ci 1 "^FAIL: the tool is missing $in_ci\$" \
    'skip the tool is missing; echo went on >&2'
expect "skip_absent by hand" "" 77 '^SKIP: not on this release$' \
    'skip_absent not on this release; echo went on >&2'
expect "skip_absent in CI" ci 77 '^SKIP: not on this release$' \
    'skip_absent not on this release; echo went on >&2'
expect "need, a tool missing, by hand" "" 77 '^SKIP: nupura-no-such-tool is not installed \(scripts/setup installs it\)$' \
    'need sh nupura-no-such-tool; echo went on >&2'
expect "need, a tool missing, in CI" ci 1 "^FAIL: nupura-no-such-tool is not installed \\(scripts/setup installs it\\) $in_ci\$" \
    'need sh nupura-no-such-tool; echo went on >&2'
expect "need, every tool there, in CI" ci 0 '^went on$' \
    'need sh cat; echo went on >&2'
expect "fail by hand" "" 1 '^FAIL: the window is too small$' \
    'fail the window is too small; echo went on >&2'
expect "fail in CI" ci 1 '^FAIL: the window is too small$' \
    'fail the window is too small; echo went on >&2'
expect "fail shows the logs named, not the empty ones" ci 1 '^FAIL: no window / --- the server: / the last line$' \
    'echo the last line >"$TMPDIR/server.log"; : >"$TMPDIR/empty.log"
    show_on_failure empty "$TMPDIR/empty.log"; show_on_failure "the server" "$TMPDIR/server.log"
    fail no window'
expect "fail shows a log without the lines it was told to leave out" ci 1 '^FAIL: no frame / --- the program: / kept$' \
    'printf "%s\n" "[12.5] wl_display#1.sync()" kept >"$TMPDIR/program.log"
    show_on_failure "the program" "$TMPDIR/program.log" "^\[ *[0-9][0-9:.]*\]"
    fail no frame'
expect "a script's status survives the clean-up of what it started" "" 3 '^$' \
    'background sleep 30; d=$(scratch_dir); exit 3'
# A child told to end between its fork and its exec, while it still has bash's own handler for
# the signal, never sees it: here a child that lets the first TERM pass.
expect "stop ends a process that let the first TERM pass" "" 0 '^stopped$' \
    'background bash -c "trap \"trap - TERM\" TERM; while :; do sleep 0.05; done"
    sleep 0.5; stop "$!"; echo stopped >&2'
expect "wait_until gives up on a condition that never holds" "" 4 '^gave up$' \
    'wait_until -n 3 -i 0 false || { echo gave up >&2; exit 4; }'
expect "wait_until returns once the condition holds" "" 0 '^after 3 tries$' \
    ': >"$TMPDIR/tries"
    third() { echo >>"$TMPDIR/tries"; [ "$(wc -l <"$TMPDIR/tries")" -ge 3 ]; }
    wait_until -n 50 -i 0 third && echo "after $(wc -l <"$TMPDIR/tries") tries" >&2'

# A window as xwininfo and xprop tell it, from files of the case's own: its client area
# ("WIDTH HEIGHT LEFT TOP") in $TMPDIR/client, its _NET_WM_STATE in $TMPDIR/wm_state. In a case,
# client W H L T sets the area, full and normal the state.
mkdir "$scratch/bin"
cat >"$scratch/bin/xwininfo" <<'END'
#!/bin/sh
read -r w h l t <"$TMPDIR/client"
printf '  Absolute upper-left X:  %s\n  Absolute upper-left Y:  %s\n  Width: %s\n  Height: %s\n' \
    "$l" "$t" "$w" "$h"
END
cat >"$scratch/bin/xprop" <<'END'
#!/bin/sh
cat "$TMPDIR/wm_state"
END
chmod +x "$scratch/bin/xwininfo" "$scratch/bin/xprop"
fake_window="PATH=$scratch/bin:\$PATH"'
client() { echo "$*" >"$TMPDIR/client"; }
full() { echo "_NET_WM_STATE(ATOM) = _NET_WM_STATE_FULLSCREEN" >"$TMPDIR/wm_state"; }
normal() { echo "_NET_WM_STATE(ATOM) = _NET_WM_STATE_FOCUSED" >"$TMPDIR/wm_state"; }
client 480 396 10 20; normal
'
expect "in_window_state: the state and the geometry asked" "" 0 '^yes$' \
    "$fake_window"'in_window_state 1 normal "480 × 396 at 10, 20" && echo yes >&2'
expect "in_window_state: the state asked at another geometry" "" 1 '^no$' \
    "$fake_window"'in_window_state 1 normal "480 × 396 at 10, 21" || { echo no >&2; exit 1; }'
expect "in_window_state: the geometry asked in another state" "" 1 '^no$' \
    "$fake_window"'full; in_window_state 1 normal "480 × 396 at 10, 20" || { echo no >&2; exit 1; }'
expect "in_window_state: full screen" "" 0 '^yes$' \
    "$fake_window"'client 1280 1024 0 0; full; in_window_state 1 full "1280 × 1024 at 0, 0" && echo yes >&2'
expect "kept_window_geometry: against the geometry seen the time before, never itself" "" 0 \
    '^changed / kept / changed / kept / changed$' \
    "$fake_window"'before=
    look() { if kept_window_geometry 1 before; then echo kept >&2; else echo changed >&2; fi; }
    look; look; client 480 396 10 64; look; look; full; client 1280 1024 0 0; look'

probe_summary

# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What the end-to-end scripts share, sourced by each of them (and by scripts/with-xvfb,
# scripts/with-atspi-bus, scripts/wine-run and scripts/screenshot): common.sh's skipping (or
# failing in CI) and failing; re-running under an X server and buses of the test's own; one cleanup of every background
# process and scratch folder; waiting for a condition; a window's client area; openbox; pixels
# and pixel differences on a screenshot; and where the window places a control. Sourcing it sets
# the sanitizers' options for every program the test runs and the EXIT trap that cleans up: a
# script registers what it starts or makes (background, track, scratch_dir, remove_at_exit,
# at_exit) and sets no EXIT trap of its own. tests/e2e/lib_test.sh checks its skipping, failing and waiting, by hand
# and in CI.
#
#   . "$(dirname "$0")/../../scripts/lib/e2e.sh"   # from tests/e2e

e2e_scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=scripts/lib/common.sh
. "$e2e_scripts/lib/common.sh"

# Under AddressSanitizer: libxkbcommon-x11 hands strndup a buffer that ends after its n bytes
# without a NUL, which strndup allows but strict_string_checks reports as an overflow. Only the
# check of strndup's reads is turned off, and tests/asan.supp names that library for the
# interceptors that check its reads. Programs built without the sanitizers ignore these options.
if [[ ":${ASAN_OPTIONS:-}:" != *:intercept_strndup=0:* ]]; then
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_strndup=0"
    [[ $ASAN_OPTIONS == *suppressions=* ]] ||
        ASAN_OPTIONS+=":suppressions=$(cd "$e2e_scripts/../tests" && pwd)/asan.supp"
    export ASAN_OPTIONS
fi

# Runs the script again ("$0" with the arguments given) in an Xvfb X server of its own
# (scripts/with-xvfb), unless it already runs in one; NUPURA_XVFB_SCREEN sets the screen.
rerun_under_xvfb() {
    [ -n "${NUPURA_XVFB:-}" ] || { before_exec; exec "$e2e_scripts/with-xvfb" "$0" "$@"; }
}
# Runs the script again in a D-Bus session of its own with its AT-SPI bus, in a runtime folder
# of its own (scripts/with-atspi-bus), unless it already runs in one.
rerun_with_atspi_bus() {
    [ -n "${NUPURA_ATSPI_SESSION:-}" ] || { before_exec; exec "$e2e_scripts/with-atspi-bus" "$0" "$@"; }
}

# One cleanup at exit: every background process registered is ended (the last started first)
# and waited for, then the at_exit commands run, then the scratch folders are removed.
e2e_pids=()
e2e_at_exit=()
e2e_dirs=()
# The script's scratch folders lie in one of its own (e2e_scratch), made here, so that
# scratch_dir can hand a new one back on its standard output (from a shell of its own) and the
# clean-up still finds it. Nothing but command substitutions runs here: a command run here, and
# then a process in the background still running at exit, make bash 5.2 warn at exit of a
# process it no longer knows.
e2e_scratch=$(mktemp -d)
e2e_dirs+=("$e2e_scratch")
# background COMMAND [ARGUMENT...]: starts the command in the background, ended at exit; $! is
# its process id.
background() {
    "$@" &
    e2e_pids+=($!)
}
# track PID: ends a background process started otherwise, at exit.
track() {
    e2e_pids+=("$1")
}
# stop PID: ends a background process now, and waits for it. A child told to end between its
# fork and its exec, while it still has bash's own handler for the signal, never sees it: it is
# told again, for 5 s, until it has ended (a zombie, not yet waited for, or gone).
stop() {
    local i n
    kill "$1" 2>/dev/null || true
    for ((n = 0; n < 100; n++)); do
        e2e_running "$1" || break
        sleep 0.05
        kill "$1" 2>/dev/null || true
    done
    wait "$1" 2>/dev/null || true
    for i in "${!e2e_pids[@]}"; do
        [ "${e2e_pids[$i]}" != "$1" ] || unset 'e2e_pids[i]'
    done
}
# e2e_running PID: whether the process runs still, neither gone nor a zombie.
e2e_running() {
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    stat=${stat##*) }
    [ "${stat%% *}" != Z ]
}
# at_exit COMMAND [ARGUMENT...]: runs the command at exit, once the processes have ended.
at_exit() {
    e2e_at_exit+=("$(printf '%q ' "$@")")
}
# scratch_dir: makes a scratch folder, removed at exit, and prints its path.
scratch_dir() {
    mktemp -d -p "$e2e_scratch"
}
# remove_at_exit PATH: removes the file or folder at exit, with the scratch folders.
remove_at_exit() {
    e2e_dirs+=("$1")
}
# before_exec: the script's own scratch folder removed, for a script that is about to run
# another program in its place (exec), which the clean-up at exit would not follow.
before_exec() {
    rm -rf "$e2e_scratch"
}
e2e_cleanup() {
    local status=$? n command
    local -a started=("${e2e_pids[@]}")
    for ((n = ${#started[@]} - 1; n >= 0; n--)); do
        stop "${started[$n]}"
    done
    for command in "${e2e_at_exit[@]}"; do
        eval "$command" || true
    done
    [ ${#e2e_dirs[@]} -eq 0 ] || rm -rf "${e2e_dirs[@]}"
    exit "$status"
}
trap e2e_cleanup EXIT

# wait_until [-n TRIES] [-i SECONDS] [-p PID] COMMAND [ARGUMENT...]: runs the command until it
# succeeds, TRIES times (100) SECONDS apart (0.1) and once more after the last wait; gives up
# early where the process PID has ended. Returns 0 once the command succeeds, else 1.
wait_until() {
    local tries=100 every=0.1 pid='' n
    while [ $# -gt 0 ]; do
        case $1 in
            -n) tries=$2; shift 2 ;;
            -i) every=$2; shift 2 ;;
            -p) pid=$2; shift 2 ;;
            *) break ;;
        esac
    done
    for ((n = 0; n < tries; n++)); do
        "$@" && return 0
        if [ -n "$pid" ] && ! kill -0 "$pid" 2>/dev/null; then
            "$@"
            return
        fi
        sleep "$every"
    done
    "$@"
}

# window_named TITLE [PID]: prints the id of a mapped window titled TITLE once there is one, within
# 20 s, or returns 1; gives up early where the process PID has ended. xdotool's search is asked
# again where it fails: it ends on an X error where a window goes while it looks, as one does that
# a program closes or that the last program left behind.
window_named() {
    local found=
    # shellcheck disable=SC2317  # called by wait_until
    titled() {
        found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) &&
            [ -n "$found" ]
    }
    wait_until -n 200 ${2:+-p "$2"} titled "$1" || return 1
    echo "$found"
}

# client_geometry WINDOW: the window's client area on the screen, "WIDTH HEIGHT LEFT TOP" (its
# top left corner), on standard output:
#
#   read -r width height left top < <(client_geometry "$wid") || fail "..."
client_geometry() {
    local info
    info=$(xwininfo -id "$1") || return 1
    field() { sed -n "s/^ *$1: *\(-\{0,1\}[0-9]*\).*/\1/p" <<<"$info"; }
    echo "$(field Width) $(field Height) $(field "Absolute upper-left X") $(field "Absolute upper-left Y")"
    unset -f field
}

# window_state WINDOW: "STATE GEOMETRY" on standard output: STATE "full" where the window manager
# has it full screen, else "normal"; GEOMETRY its client area, "WIDTH × HEIGHT at LEFT, TOP":
#
#   read -r state geometry < <(window_state "$wid")
window_state() {
    local width height left top state=normal
    read -r width height left top < <(client_geometry "$1") || return 1
    if xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN; then
        state=full
    fi
    echo "$state $width × $height at $left, $top"
}
# in_window_state WINDOW STATE GEOMETRY: whether the window is in that state with that geometry.
in_window_state() {
    local state geometry
    read -r state geometry < <(window_state "$1") || return 1
    [ "$state" = "$2" ] && [ "$geometry" = "$3" ]
}
# wait_for_window_state WINDOW STATE GEOMETRY: waits until it is, else fails naming what it is.
wait_for_window_state() {
    local state geometry
    wait_until in_window_state "$@" && return 0
    read -r state geometry < <(window_state "$1")
    fail "the window is ${state:-gone}, ${geometry:-}; not $2, $3"
}
# kept_window_geometry WINDOW VARIABLE: whether its geometry is the one the variable holds, as
# this measured it the time before; the variable then holds the geometry measured now.
kept_window_geometry() {
    local -n e2e_kept=$2
    local e2e_before=$e2e_kept
    read -r _ e2e_kept < <(window_state "$1") || return 1
    [ "$e2e_kept" = "$e2e_before" ]
}

# A window manager names itself on the root window once it runs.
wm_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}
# start_openbox LOG: starts openbox with its defaults and no session manager, its output into
# LOG, ended at exit; returns once it runs, or 1 where it does not start.
start_openbox() {
    background openbox --sm-disable >"$1" 2>&1
    wait_until -p $! wm_running
}

# image_pixel IMAGE X Y: the colour of a pixel of an image as rrggbb, from ImageMagick 6 and 7 alike.
image_pixel() {
    convert "$1" -depth 8 -format "%[hex:p{$2,$3}]" info: | tr 'A-F' 'a-f' | cut -c1-6
}
# differing_pixels A B: how many pixels of two images of one size differ, on standard output;
# returns 1 where ImageMagick gives no count (images of different sizes). ImageMagick 6 counts
# them in a whole number, 7 may add the share in brackets or write a decimal: "0 (0)",
# "37.932 (0.02)".
differing_pixels() {
    local differing
    differing=$(compare -metric AE "$1" "$2" null: 2>&1 || true)
    differing=${differing%% *}
    [[ $differing =~ ^[0-9]+(\.[0-9]+)?(e[+-]?[0-9]+)?$ ]] || return 1
    echo "$differing"
}
# images_same A B, images_differ A B: whether no pixel, or some pixel, of two images differs.
images_same() {
    local differing
    differing=$(differing_pixels "$1" "$2") && awk -v n="$differing" 'BEGIN { exit !(n + 0 == 0) }'
}
images_differ() {
    local differing
    differing=$(differing_pixels "$1" "$2") && awk -v n="$differing" 'BEGIN { exit !(n + 0 > 0) }'
}

# blacked_out IMAGE OUT [RECTANGLE...]: the image, into OUT, with each rectangle ("left top width
# height") painted black, as where a text cursor blinks.
blacked_out() {
    local image=$1 out=$2 rectangle l t w h
    shift 2
    local -a draw=()
    for rectangle in "$@"; do
        read -r l t w h <<<"$rectangle"
        [ -n "$h" ] || fail "blacked_out: '$rectangle' is not 'left top width height'"
        draw+=(-draw "rectangle $l,$t $((l + w - 1)),$((t + h - 1))")
    done
    convert "$image" -fill black "${draw[@]}" "$out"
}
# settled_shot FILE [RECTANGLE...]: the screen, into FILE, once two shots 0.2 s apart agree: the
# window has finished painting. The rectangles are left out of the comparison (blacked_out).
# Returns 1 where the screen still changed after 50 shots, and leaves the last two, blacked out,
# in FILE.before.png and FILE.after.png (differing_pixels counts what differs between them).
settled_shot() {
    local file=$1 n
    import -window root "$file"
    blacked_out "$file" "$file.before.png" "${@:2}"
    for ((n = 0; n < 49; n++)); do
        sleep 0.2
        import -window root "$file"
        blacked_out "$file" "$file.after.png" "${@:2}"
        if images_same "$file.before.png" "$file.after.png"; then
            rm -f "$file.before.png" "$file.after.png"
            return 0
        fi
        [ "$n" = 48 ] || mv "$file.after.png" "$file.before.png"
    done
    return 1
}

# control_rect ARRAY NAME WIDTHxHEIGHT: where the window places a control of its table (or, for
# Form1, its whole layout) in a client area of that size, as screen_check reads it from the
# program's own table: (left top width height) in pixels, into the array ARRAY. The script names
# screen_check's path in the variable screen_check.
control_rect() {
    local out
    out=$("${screen_check:?names no screen_check}" geometry "$2" "$3") ||
        fail "screen_check cannot place $2 at $3"
    read -ra "$1" <<<"$out"
}
# control_centre ARRAY NAME WIDTHxHEIGHT: the middle of that rectangle, (x y), into ARRAY.
control_centre() {
    local -a _rect
    control_rect _rect "$2" "$3"
    local -n _centre=$1
    _centre=($((_rect[0] + _rect[2] / 2)) $((_rect[1] + _rect[3] / 2)))
}

# start_weston SOCKET LOG [WIDTH HEIGHT]: starts a headless Weston (1024 × 640 unless given) with
# its socket SOCKET in XDG_RUNTIME_DIR and its log in LOG, ended at exit; returns once the socket
# is there, or 1 where it does not start. NUPURA_WESTON_SCALE and NUPURA_WESTON_TRANSFORM give its
# output a scale and a transform (Weston's --scale and --transform).
start_weston() {
    background weston --backend=headless-backend.so --width="${3:-1024}" --height="${4:-640}" \
        ${NUPURA_WESTON_SCALE:+--scale="$NUPURA_WESTON_SCALE"} \
        ${NUPURA_WESTON_TRANSFORM:+--transform="$NUPURA_WESTON_TRANSFORM"} \
        --socket="$1" --idle-time=0 --log="$2" >/dev/null 2>&1
    wait_until -p $! test -S "$XDG_RUNTIME_DIR/$1"
}

# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What the real-session scripts (kwin-session, gnome-session) share on top of the end-to-end
# helper, scripts/lib/e2e.sh, whose clean-up, waiting and failing they use: the report in
# OUT/report.txt, a PASS or FAIL line with its figure for each check, and the totals. The script
# names OUT in the variables out and the program in nupura before sourcing it, then calls
# as_tester and begin_session. The desktop's own script defines read_windows, which reads what
# the desktop says of the windows into the variable last, one line each, and field NAME, which
# gives a value of the first of them; open_window and close_window start and end the program on
# Wayland or on X11 (xdisplay, xauthority) and wait until the desktop lists its window or none.
#
#   . "$(dirname "$0")/session.sh"

# shellcheck source=scripts/lib/e2e.sh
. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/e2e.sh"

user=tester
uid=$(id -u "$user")
runtime=/run/user/$uid
# as_tester VARIABLE=VALUE... -- ARGUMENT...: as root, runs the script again as the user tester
# with those arguments, in a clean environment with the variables given, in Japanese, with a
# runtime folder of its own and the address of a session bus there; as tester, returns.
as_tester() {
    local -a environment=()
    while [ "$1" != -- ]; do
        environment+=("$1")
        shift
    done
    shift
    [ "$(id -u)" -eq 0 ] || return 0
    mkdir -p "$runtime"
    chown "$user:" "$runtime"
    chmod 700 "$runtime"
    before_exec
    exec setpriv --reuid="$uid" --regid="$(id -g "$user")" --init-groups \
        env -i HOME="/home/$user" USER="$user" LANG=ja_JP.UTF-8 PATH="$PATH" \
        XDG_RUNTIME_DIR="$runtime" DBUS_SESSION_BUS_ADDRESS="unix:path=$runtime/bus" \
        "${environment[@]}" "$0" "$@"
}
# begin_session: the report (OUT/report.txt), a scratch folder dir whose logs go to OUT at
# exit, and the session bus, once it runs.
dir=
report=${out:?the session script names its folder in out}/report.txt
begin_session() {
    : >"$report"
    dir=$(scratch_dir)
    # shellcheck disable=SC2016  # the arguments of sh -c
    at_exit sh -c 'cp "$1"/*.log "$2/" 2>/dev/null || true' sh "$dir" "$out"
    background dbus-daemon --session --address="$DBUS_SESSION_BUS_ADDRESS" --nofork --nopidfile \
        >"$dir/dbus.log" 2>&1
    wait_until -p $! test -S "$runtime/bus" || give_up "the session bus did not start"
}

# The desktop entry as installed beside the program (nupura), and the WM_CLASS it names for X11;
# the session scripts check them.
entry=$(dirname "${nupura:?the session script names the program in nupura}")/../share/applications/org.nupura.Nupura.desktop
# shellcheck disable=SC2034  # read by the session scripts
entry_name=$(basename "$entry" .desktop)
# shellcheck disable=SC2034  # read by the session scripts
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry" 2>/dev/null || true)

# note TEXT: a line on the terminal and in the report.
note() {
    echo "$*" | tee -a "$report"
}
# give_up TEXT: the session cannot go on: a FAIL line in the report, and the script fails.
give_up() {
    echo "FAIL: $*" >>"$report"
    fail "$@"
}
passed=0
failed=0
# check WHAT FIGURE COMMAND...: a PASS or FAIL line for WHAT, as COMMAND succeeds or not, with
# the figure it judged (what the desktop said).
check() {
    local what=$1 figure=$2
    shift 2
    if "$@"; then
        note "PASS: $what [$figure]"
        passed=$((passed + 1))
    else
        note "FAIL: $what [$figure]"
        failed=$((failed + 1))
    fi
}
# totals: the closing line, and the script's status: 1 when a check failed.
totals() {
    note "== $passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}
# quietly COMMAND...: the command with its output dropped, for wait_until.
quietly() {
    "$@" >/dev/null 2>&1
}
# settled READ [CONDITION...]: runs READ, which reads what the desktop says into the variable
# last, and succeeds where it has said the same three times in a row and the condition holds:
# for wait_until, the window listed and no longer moving. settled_reads counts the agreeing
# reads; set it to 0 before waiting.
settled_reads=0
settled() {
    local read=$1 before=$last
    shift
    "$read"
    if [ -n "$last" ] && [ "$last" = "$before" ]; then
        settled_reads=$((settled_reads + 1))
    else
        settled_reads=0
    fi
    [ "$settled_reads" -ge 2 ] && { [ $# -eq 0 ] || "$@"; }
}
# windows [CONDITION...]: what the desktop says of the windows, once it has said the same three
# times in a row, the desktop is ready (desktop_ready, which the desktop's script defines: the
# overview closed, say) and the condition holds, into the report.
windows() {
    settled_reads=0
    wait_until -n 60 -i 0.2 settled read_windows desktop_ready "$@" ||
        note "  (not settled, or the desktop not ready: what it said last)"
    printf '%s\n' "$last" | tee -a "$report"
}
# inside RECT AREA, each WxH+X+Y: whether RECT lies wholly in AREA.
inside() {
    local r a
    IFS='x+' read -ra r <<<"$1"
    IFS='x+' read -ra a <<<"$2"
    [ "${#r[@]}" -eq 4 ] && [ "${#a[@]}" -eq 4 ] && [ "${r[2]}" -ge "${a[2]}" ] &&
        [ "${r[3]}" -ge "${a[3]}" ] && [ $((r[2] + r[0])) -le $((a[2] + a[0])) ] &&
        [ $((r[3] + r[1])) -le $((a[3] + a[1])) ]
}

# Conditions on what read_windows read last, for wait_until and windows.
listed() { [ -n "$last" ]; }
# The first window listed has been given a place and a size.
placed() { [ -n "$last" ] && [[ $(field frame) =~ ^[1-9][0-9]*x[1-9] ]]; }
none_listed() { [ -z "$last" ]; }
full_screen_is() { [ "$(field fullScreen)" = "$1" ]; }
read_and() { # CONDITION...: reads the windows, then whether the condition holds
    read_windows
    "$@"
}
xdisplay=
xauthority=
nupura_pid=
# open_window PLATFORM [ARGUMENT...]: the program started on wayland or xcb, once the desktop
# lists its window placed, and what it says of it once that has settled (windows): with
# --full-screen, once it is full screen.
open_window() {
    local platform=$1
    shift
    if [ "$platform" = xcb ]; then
        DISPLAY=$xdisplay XAUTHORITY=$xauthority QT_QPA_PLATFORM=xcb background "$nupura" "$@" \
            >"$dir/nupura-$platform.log" 2>&1
    else
        QT_QPA_PLATFORM=wayland background "$nupura" "$@" >"$dir/nupura-$platform.log" 2>&1
    fi
    nupura_pid=$!
    last=
    wait_until -n 100 -p "$nupura_pid" read_and placed ||
        give_up "no window of nupura ($platform) placed: $(cat "$dir/nupura-$platform.log")"
    # With --full-screen, the window goes full screen once it is on the screen.
    if [[ " $* " == *" --full-screen "* ]]; then
        windows full_screen_is true
    else
        windows
    fi
}
# close_window: the program ended, once the desktop lists no window.
close_window() {
    stop "$nupura_pid"
    wait_until -n 100 read_and none_listed || note "  (a window is still listed)"
}

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The desktop's text factor, on the real program: on Wayland (a headless Weston of the test's
# own) the window's first frame is the layout times the factor that the settings portal gives
# (a stand-in on a D-Bus session bus of the test's own, settings_portal.py) or KDE's font DPI;
# where Qt already scales by a DPI, on X11 from Xft.dpi (an Xvfb of the test's own) or on Wayland
# from a DPI forced on Qt, the window is that much larger and no more, and the portal is not
# asked; without a portal, a bus or an answer the window opens at its own size, 480 × 396.
#
#   tests/e2e/text_factor_test.sh path/to/nupura
#
# Reads the first frame's size from libwayland's protocol trace (wayland_frame.py). Skips (exits
# 77, which ctest counts as skipped; fails in CI) only where a server cannot be started here.
set -euo pipefail
. "$(dirname "$0")/../../scripts/lib/e2e.sh"
rerun_under_xvfb "$@"

nupura=$1
here=$(cd "$(dirname "$0")" && pwd)
need weston dbus-daemon xprop xdotool xwininfo
if ! /usr/bin/python3 -c 'from gi.repository import Gio' 2>/dev/null; then
    skip "Debian's python3 with GObject introspection (python3-gi) is not installed"
fi

dir=$(scratch_dir)
chmod 700 "$dir"
export XDG_RUNTIME_DIR=$dir
# The desktop's own font settings stay out of it: the KDE rows write the test's own.
export XDG_CONFIG_HOME=$dir/config XDG_CONFIG_DIRS=$dir/config-dirs
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CONFIG_DIRS"
unset QT_WAYLAND_FORCE_DPI QT_FONT_DPI QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS XDG_CURRENT_DESKTOP

# A session bus from which nothing can be started: no portal is there but the stand-in.
cat >"$dir/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$dir/bus</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
background dbus-daemon --config-file="$dir/bus.conf" --nofork --nopidfile >"$dir/bus.log" 2>&1
wait_until -p $! test -S "$dir/bus" || skip "no D-Bus session bus starts here: $(cat "$dir/bus.log")"
export DBUS_SESSION_BUS_ADDRESS=unix:path=$dir/bus

# Large enough for the layout at 1.5 and Qt's own frame round it.
start_weston nupura-text "$dir/weston.log" 1280 1024 ||
    skip "headless Weston could not be started: $(cat "$dir/weston.log")"
show_on_failure "the stand-in portal's calls" "$dir/portal.log"

# portal [ARGUMENT...]: the stand-in portal for one row, ended by the row's end (in portal_pid),
# with no setting where no argument gives one; "none" for none.
portal_pid=
portal() {
    : >"$dir/portal.log"
    [ "${1:-}" != none ] || return 0
    # shellcheck disable=SC2086 # the row's arguments, one word each
    background "$here/settings_portal.py" "$@" "$dir/portal.log"
    portal_pid=$!
    wait_until -p "$portal_pid" grep -qx ready "$dir/portal.log" ||
        fail "the stand-in portal did not start"
}
# What the program asked the portal, the methods in turn ("ReadOne Read"), or "-" for nothing.
# Qt's platform themes read settings of their own with ReadAll (Qt 6.8's GNOME theme the colour
# scheme and the title bar's buttons, KDE's the tablet mode): a ReadAll that does not name the
# text factor's namespace is theirs, not the program's, and is left out.
calls() {
    local asked
    asked=$(awk '$0 != "ready" && !($1 == "ReadAll" && !/org\.gnome\.desktop\.interface/) { print $1 }' \
        "$dir/portal.log" | paste -sd' ' -)
    echo "${asked:--}"
}

# The first frame on Wayland: WIDTHxHEIGHT of its client area, in the variable first_frame.
first_frame=
on_wayland() {
    WAYLAND_DISPLAY=nupura-text WAYLAND_DEBUG=client QT_QPA_PLATFORM=wayland \
        background env "$@" "$nupura" >"$dir/nupura.log" 2>&1
    local pid=$!
    # shellcheck disable=SC2317  # called by wait_until
    presented() { first_frame=$("$here/wayland_frame.py" "$dir/nupura.log"); }
    if ! wait_until -n 200 -p "$pid" presented; then
        kill -0 "$pid" 2>/dev/null || fail "$row: nupura ended by itself"
        fail "$row: no top-level Form1 presented a frame"
    fi
    stop "$pid"
}
# The window on X11, with Xft.dpi given: WIDTHxHEIGHT of its client area, in first_frame.
on_x11() {
    QT_QPA_PLATFORM=xcb background env "$@" "$nupura" >"$dir/nupura.log" 2>&1
    local pid=$! window
    window=$(window_named Form1 "$pid") || fail "$row: no window Form1 on X11"
    local width height
    read -r width height _ _ < <(client_geometry "$window") || fail "$row: window $window is gone"
    first_frame=${width}x$height
    stop "$pid"
}

# Each row: its name; the platform; the stand-in portal's arguments, or "none"; the environment
# besides, as NAME=value words (a kcmfonts=LINE word writes KDE's font settings with that line in
# [General]; xft.dpi=N sets the X resource); the client area; the portal's calls.
rows=(
    "no portal on the bus|wayland|none||480x396|-"
    "GNOME's Large Text|wayland|--text-scaling-factor 1.25|XDG_CURRENT_DESKTOP=GNOME|600x495|ReadOne"
    "a portal before version 2, with Read alone|wayland|--read-only --text-scaling-factor 1.5||720x594|ReadOne Read"
    "a portal without the setting|wayland|||480x396|ReadOne"
    "a portal before version 2 without the setting|wayland|--read-only||480x396|ReadOne Read"
    "the normal text size|wayland|--text-scaling-factor 1.0||480x396|ReadOne"
    "a portal that never answers|wayland|--silent --text-scaling-factor 1.5||480x396|ReadOne"
    "no session bus at all|wayland|none|DBUS_SESSION_BUS_ADDRESS=unix:path=$dir/no-bus|480x396|-"
    "KDE's font DPI of 144|wayland|--text-scaling-factor 1.25|XDG_CURRENT_DESKTOP=KDE kcmfonts=forceFontDPI=144|720x594|-"
    "KDE without a font DPI|wayland|--text-scaling-factor 1.25|XDG_CURRENT_DESKTOP=KDE|480x396|-"
    "a DPI forced on Qt, as Plasma 5 does: Qt's alone|wayland|--text-scaling-factor 1.25|QT_WAYLAND_FORCE_DPI=144|720x594|-"
    "X11: Xft.dpi alone, not the portal's too|x11|--text-scaling-factor 1.25|xft.dpi=120|600x495|-"
)
for entry in "${rows[@]}"; do
    IFS='|' read -r row platform arguments environment expected expected_calls <<<"$entry"
    rm -f "$XDG_CONFIG_HOME/kcmfonts"
    xprop -root -remove RESOURCE_MANAGER
    # shellcheck disable=SC2086 # the row's words
    portal $arguments
    env_words=()
    for word in $environment; do
        case $word in
            kcmfonts=*) printf '[General]\n%s\n' "${word#kcmfonts=}" >"$XDG_CONFIG_HOME/kcmfonts" ;;
            xft.dpi=*) xprop -root -format RESOURCE_MANAGER 8s \
                -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t%s\n' "${word#xft.dpi=}")" ;;
            *) env_words+=("$word") ;;
        esac
    done
    "on_$platform" "${env_words[@]}"
    asked=$(calls)
    [ -z "$portal_pid" ] || stop "$portal_pid"
    portal_pid=
    [ "$first_frame" = "$expected" ] ||
        fail "$row: the first frame's client area is $first_frame, not $expected"
    [ "$asked" = "$expected_calls" ] ||
        fail "$row: the portal was asked '$asked', not '$expected_calls'"
    echo "$row: $first_frame, portal asked: $asked"
done
echo "PASS"

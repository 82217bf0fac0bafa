#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program on a desktop that themes Qt programs in its own way:
#
#   qt6ct-darker      qt6ct as the platform theme with its "darker" scheme
#   gtk-dark          GNOME's: Qt's GTK platform theme, with GTK_THEME=Adwaita:dark
#   kde-breeze-dark   KDE Plasma's: its platform theme with the Breeze Dark scheme, Breeze style
#   kde-breeze        the same with the light Breeze scheme
#
# First a bare probe window shows that the desktop's scheme reaches Qt programs here: it is filled
# with the scheme's window colour. Then, with a digit typed into Text2, a screenshot of the
# window is checked (screen_check): the title, a column header, the plus sign, a grid line and
# the digit show with a WCAG contrast of at least kTextContrast against their own backgrounds,
# and each of the 26 round marks is a whole circle, stands out from its cell with a contrast of
# at least kMarkContrast and is of one size with the others (tests/ui/screen_measures.h); the marks again on desktop scales of 2 and 1.5, and in the
# Windows style.
#
#   tests/e2e/desktop_theme_test.sh DESKTOP path/to/nupura path/to/palette_probe path/to/screen_check
#
# Starts an Xvfb server of its own (scripts/with-xvfb) and ends it, and the programs, at the end.
# Skips (exits 77, which ctest counts as skipped) where no X server can be started, which fails
# in CI, and, for KDE's ways, where this release has no KDE platform theme for Qt 6 (releases
# before Debian 13), also in CI.
set -euo pipefail
. "$(dirname "$0")/../../scripts/lib/e2e.sh"
NUPURA_XVFB_SCREEN=1600x1200x24 rerun_under_xvfb "$@"

desktop=$1
nupura=$2
probe=$3
screen_check=$4
dir=$(scratch_dir)
show_on_failure "the program's output" "$dir/program.log"
pid=

# A colour "r,g,b" of a scheme file as rrggbb.
hex() {
    local rgb
    IFS=, read -ra rgb <<<"$1"
    printf '%02x%02x%02x' "${rgb[@]}"
}

# A desktop of the test's own: the platform themes read their settings from XDG_CONFIG_HOME.
export XDG_CONFIG_HOME=$dir/config
mkdir -p "$XDG_CONFIG_HOME"
unset QT_STYLE_OVERRIDE GTK_THEME
# The probe's window colour, or "dark" where any dark colour is the scheme's.
window_colour=
case $desktop in
    qt6ct-darker)
        scheme=/usr/share/qt6ct/colors/darker.conf
        [ -r "$scheme" ] || fail "no $scheme: scripts/setup installs qt6ct"
        mkdir -p "$XDG_CONFIG_HOME/qt6ct"
        cat >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf" <<CONF
[Appearance]
color_scheme_path=$scheme
custom_palette=true
style=Fusion
CONF
        export QT_QPA_PLATFORMTHEME=qt6ct
        # The eleventh of the scheme's active colours.
        window_colour=$(sed -n 's/^active_colors=//p' "$scheme" | cut -d, -f11 | tr -d ' #' | tail -c 7)
        ;;
    gtk-dark)
        compgen -G "/usr/lib/*/qt6/plugins/platformthemes/libqgtk3.so" >/dev/null ||
            fail "no GTK platform theme for Qt 6: scripts/setup installs qt6-gtk-platformtheme"
        export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
        window_colour=dark
        ;;
    kde-breeze-dark | kde-breeze)
        if ! compgen -G "/usr/lib/*/qt6/plugins/platformthemes/KDEPlasmaPlatformTheme6.so" \
            >/dev/null; then
            # As scripts/setup tells it: the release builds plasma-integration for Qt 6 or not.
            [[ $(apt-cache depends plasma-integration 2>/dev/null) == *libqt6* ]] ||
                skip_absent "this release has no KDE platform theme for Qt 6 (plasma-integration)"
            skip "KDE's platform theme for Qt 6 is not installed (scripts/setup installs plasma-integration)"
        fi
        name=BreezeLight
        [ "$desktop" = kde-breeze-dark ] && name=BreezeDark
        scheme=/usr/share/color-schemes/$name.colors
        [ -r "$scheme" ] || fail "no $scheme: scripts/setup installs breeze"
        # Plasma writes the chosen scheme's colour groups into kdeglobals, with the style.
        sed 's/^\[KDE\]$/[KDE]\nwidgetStyle=Breeze/' "$scheme" >"$XDG_CONFIG_HOME/kdeglobals"
        export QT_QPA_PLATFORMTHEME=kde
        window_colour=$(hex "$(sed -n '/^\[Colors:Window\]$/,/^\[/s/^BackgroundNormal=//p' "$scheme")")
        ;;
    *)
        echo "usage: $0 qt6ct-darker|gtk-dark|kde-breeze-dark|kde-breeze NUPURA PROBE SCREEN_CHECK" >&2
        exit 2
        ;;
esac
export QT_QPA_PLATFORM=xcb

# Starts a program and prints its window's id and its client area's place on the screen.
left=0
top=0
wid=
start() {
    background "$1" >"$dir/program.log" 2>&1
    pid=$!
    wid=$(window_named "$2" "$pid") || fail "no window titled $2 appeared"
    read -r _ _ left top < <(client_geometry "$wid") || fail "window $wid is gone"
}

# A region of the window on the screen, "left top width height" in its client area, as a file.
shot() {
    local -a region
    read -ra region <<<"$2"
    import -window root \
        -crop "${region[2]}x${region[3]}+$((left + region[0]))+$((top + region[1]))" +repage "$1"
}

# The colour of one pixel of the window, "x y" in its client area, as rrggbb.
pixel() {
    shot "$dir/pixel.png" "$1 1 1"
    image_pixel "$dir/pixel.png" 0 0
}

is_dark() {
    [ $((16#${1:0:2})) -lt 96 ] && [ $((16#${1:2:2})) -lt 96 ] && [ $((16#${1:4:2})) -lt 96 ]
}

# 1. The scheme reaches Qt programs: the probe is filled with the scheme's window colour.
start "$probe" palette-probe
colour=
reached() {
    if [ "$window_colour" = dark ]; then
        is_dark "$colour"
    else
        [ "$colour" = "$window_colour" ]
    fi
}
probe_reached() {
    colour=$(pixel "60 40")
    reached
}
wait_until probe_reached || fail "the probe window is #$colour, not the $desktop scheme's window colour ($window_colour)"
echo "the $desktop scheme reaches Qt programs: a bare window is #$colour"
stop "$pid"

# 2. The real program on that desktop. Places in its client area, in pixels.
declare -a client text2 command1 text2_middle
control_rect client Form1 480x396
control_rect text2 Text2 480x396
control_rect command1 Command1 480x396
control_centre text2_middle Text2 480x396
start "$nupura" Form1
colour=
text2_light_yellow() {
    colour=$(pixel "${text2_middle[*]}")
    [ "$colour" = ffffc0 ]
}
wait_until text2_light_yellow || fail "Text2 was never painted light yellow (its middle is #$colour)"
shot "$dir/text2_empty.png" "${text2[*]}"
shot "$dir/command1_before.png" "${command1[*]}"

# A digit typed into Text2, then Tab to the question button: once the button shows the focus,
# Text2 is painted with its digit and without the text cursor, which would count as dark pixels.
# The pointer then leaves the box, whose frame some styles light up under it.
xdotool mousemove --window "$wid" "${text2_middle[@]}" click 1
xdotool type 7
xdotool key Tab
xdotool mousemove --window "$wid" 2 2
focus_shown() {
    shot "$dir/command1_after.png" "${command1[*]}"
    images_differ "$dir/command1_before.png" "$dir/command1_after.png"
}
wait_until focus_shown ||
    fail "Tab after typing into Text2 never moved the focus to 問題１"
shot "$dir/text2.png" "${text2[*]}"
images_differ "$dir/text2_empty.png" "$dir/text2.png" || fail "the digit typed into Text2 does not show"
# The focus and the pointer have moved: a style that fades its frames has ended by now.
sleep 1
shot "$dir/window.png" "${client[*]}"
"$screen_check" "$dir/window.png" ||
    fail "the window does not read clearly, or a round mark is cut, faint or of another size, on the $desktop desktop"
kill -0 "$pid" 2>/dev/null || fail "nupura ended by itself"

# 3. The round marks on desktop scales of 2 and 1.5, in the desktop's style and the Windows style.
# Whether the marks hold on a screenshot of the client area at desktop scale $1.
marks_hold() {
    shot "$dir/marks.png" "0 0 $(awk -v s="$1" 'BEGIN { print 480 * s, 396 * s }')"
    "$screen_check" marks "$dir/marks.png" >"$dir/marks.log" 2>&1
}
for run in "1 Windows" "2 " "2 Windows" "1.5 " "1.5 Windows"; do
    read -r scale style <<<"$run"
    stop "$pid"
    QT_SCALE_FACTOR=$scale QT_STYLE_OVERRIDE=$style start "$nupura" Form1
    held=yes
    wait_until -n 50 -i 0.2 marks_hold "$scale" || held=
    echo "${style:-The desktop} style: $(cat "$dir/marks.log")"
    [ -n "$held" ] || fail "a round mark is faint, cut or of another size at $scale ×"
done
echo "PASS"

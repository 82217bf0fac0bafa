#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program with a real Japanese input method (input_method_test.py) and its Mozc engine:
# fcitx5 with its Qt 6 front end, or IBus (GNOME's) with Qt's own IBus plugin, in a D-Bus session
# with its AT-SPI bus and an Xvfb server of the test's own, with a configuration of its own in a
# scratch home.
#
#   tests/e2e/input_method_test.sh fcitx5|ibus path/to/nupura
#
# Mozc's conversion server refuses to run as root, so as root the test runs itself, from a copy
# in a scratch folder, as the unprivileged user nobody. Skips (exits 77, which ctest counts as
# skipped; fails in CI) only where the session bus, the AT-SPI bus, the X server or the input
# method cannot be started at all.
set -euo pipefail
. "$(dirname "$0")/../../scripts/lib/e2e.sh"

method=$1
case "$method" in
fcitx5) tools=(fcitx5 fcitx5-remote) engine=fcitx5-mozc ;;
ibus) tools=(ibus-daemon ibus) engine=ibus-mozc ;;
*)
    echo "usage: $0 fcitx5|ibus path/to/nupura" >&2
    exit 2
    ;;
esac
need "${tools[@]}" xdotool dbus-run-session dbus-send
[ -x /usr/lib/mozc/mozc_server ] || skip "Mozc is not installed ($engine)"

here=$(cd "$(dirname "$0")" && pwd)
nupura=$(realpath "$2")

if [ "$(id -u)" -eq 0 ]; then
    getent passwd nobody >/dev/null || skip "running as root, and no unprivileged user to run Mozc as"
    scratch=$(scratch_dir)
    # nobody passes through the helper's scratch folder, which holds this one, to reach it.
    chmod 711 "$e2e_scratch"
    mkdir -p "$scratch/tests/e2e" "$scratch/scripts/lib" "$scratch/home"
    cp "$nupura" "$scratch/nupura"
    cp "$here/input_method_test.sh" "$here/input_method_test.py" "$here/atspi_client.py" \
        "$here/end_by_home.sh" "$scratch/tests/e2e/"
    cp "$e2e_scripts/with-xvfb" "$e2e_scripts/with-atspi-bus" "$scratch/scripts/"
    cp "$e2e_scripts"/lib/*.sh "$scratch/scripts/lib/"
    # So are the sanitizers' suppressions, which scripts/lib/e2e.sh names.
    if [[ "${ASAN_OPTIONS:-}" == *suppressions=* ]]; then
        suppressions=${ASAN_OPTIONS##*suppressions=}
        suppressions=${suppressions%%:*}
        cp "$suppressions" "$scratch/asan.supp"
        export ASAN_OPTIONS=${ASAN_OPTIONS/suppressions=$suppressions/suppressions=$scratch/asan.supp}
    fi
    chmod -R a+rX "$scratch"
    chown nobody "$scratch/home"
    status=0
    setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups \
        env HOME="$scratch/home" "$scratch/tests/e2e/input_method_test.sh" "$method" "$scratch/nupura" ||
        status=$?
    exit "$status"
fi

# A D-Bus session with its AT-SPI bus in a runtime folder of the test's own, then an X server.
rerun_with_atspi_bus "$method" "$nupura"
rerun_under_xvfb "$method" "$nupura"

/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"

# A home of its own. Mozc's server and renderer leave their parents and outlive the input method:
# they are ended by the scratch home in their environment, which no other process has.
home=$(scratch_dir)
at_exit "$here/end_by_home.sh" "$home"
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share
export XDG_CACHE_HOME=$home/.cache

# shellcheck disable=SC2317  # called as start_$method
start_fcitx5() {
    # The only input method group holds the US keyboard and Mozc.
    mkdir -p "$XDG_CONFIG_HOME/fcitx5"
    cat >"$XDG_CONFIG_HOME/fcitx5/profile" <<'PROFILE'
[Groups/0]
Name=Default
Default Layout=us
DefaultIM=mozc

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=mozc
Layout=

[GroupOrder]
0=Default
PROFILE

    # Only the front ends and engines the test uses: no panel, tray or helpers of the desktop.
    background fcitx5 --disable=classicui,notificationitem,kimpanel,clipboard,emoji,quickphrase,spell,unicode,imselector,wayland,waylandim,cloudpinyin \
        >"$home/daemon.log" 2>&1
    # fcitx5 is up once it owns its name on the session bus. (fcitx5-remote would start one more
    # through D-Bus activation if asked too early.)
    owned() {
        dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.fcitx.Fcitx5 2>/dev/null | grep -q true
    }
    wait_until -p $! owned
}

# shellcheck disable=SC2317  # called as start_$method
start_ibus() {
    # IBus on an address of the test's own, without its panel, its configuration service (its
    # settings stay in memory) or its emoji helper, with Mozc as the engine of every program.
    export GSETTINGS_BACKEND=memory IBUS_ADDRESS=unix:path=$home/ibus
    background ibus-daemon --single --panel=disable --emoji-extension=disable \
        --address="$IBUS_ADDRESS" >"$home/daemon.log" 2>&1
    # `ibus engine NAME` exits 1 even when it sets the engine; `ibus engine` says which is set.
    mozc_set() {
        ibus engine mozc-jp >/dev/null 2>&1 || true
        [ "$(ibus engine 2>/dev/null)" = mozc-jp ]
    }
    wait_until -p $! mozc_set
}

if ! "start_$method"; then
    cat "$home/daemon.log" >&2
    skip "$method could not be started"
fi

status=0
/usr/bin/python3 "$here/input_method_test.py" "$method" "$nupura" || status=$?
if [ "$status" -ne 0 ]; then
    echo "--- $method's log:" >&2
    tail -n 30 "$home/daemon.log" >&2
fi
exit "$status"

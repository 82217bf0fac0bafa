#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# `cmake --install` into a scratch DESTDIR puts exactly the expected files under the prefix and
# nothing else (no tests, benchmarks or libraries), with the right modes; the program carries no
# path into the build tree; and the installed desktop entry and metainfo point at files that are
# installed.
#   check_install.sh CMAKE BUILD_DIR HOMEPAGE_URL FILE...      FILE: relative to the prefix
set -euo pipefail
cmake=$1
build=$2
homepage=$3
shift 3
. "$(dirname "$0")/appstream.sh"
# Not the default prefix, so that an absolute path written into an install rule shows.
prefix=/opt/nupura
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# shellcheck source=scripts/lib/common.sh
. "$(dirname "$0")/../../scripts/lib/common.sh"

if ! DESTDIR=$scratch/root "$cmake" --install "$build" --prefix "$prefix" >"$scratch/log" 2>&1; then
    cat "$scratch/log"
    fail "cmake --install failed"
fi

expected=$(for f in "$@"; do echo "${prefix#/}/$f"; done | sort)
actual=$(cd "$scratch/root" && find . ! -type d | sed 's|^\./||' | sort)
if [ "$expected" != "$actual" ]; then
    diff <(echo "$expected") <(echo "$actual") | sed 's/^</missing:   /; s/^>/unexpected:/' || true
    fail "installed files differ from the expected set"
fi

top=$scratch/root$prefix
for f in "$@"; do
    mode=$(stat -c %a "$top/$f")
    case $f in
        bin/*) want=755 ;;
        *) want=644 ;;
    esac
    [ "$mode" = "$want" ] || fail "$f has mode $mode, not $want"
done

if [ -e "$top/bin/nupura" ]; then
    if readelf -d "$top/bin/nupura" | grep -E 'RPATH|RUNPATH' | grep -qF "$(cd "$build" && pwd)"; then
        fail "the installed program still looks for libraries in the build tree"
    fi
fi

desktop=$(cd "$top/share/applications" && ls ./*.desktop)
desktop=${desktop#./}
icon=$(sed -n 's/^Icon=//p' "$top/share/applications/$desktop")
ls "$top"/share/icons/hicolor/*/apps/"$icon".* >/dev/null 2>&1 || fail "no installed icon named $icon"
# The entry's own Exec and each of its actions' name the installed program, with options it
# reads: with --help added it answers them, needing no display, instead of a usage error.
if printf '%s\n' "$@" | grep -q '^bin/'; then
    while read -r exec_name exec_options; do
        [ -x "$top/bin/$exec_name" ] || fail "Exec=$exec_name is not an installed program"
        # shellcheck disable=SC2086 # the options as the desktop splits them
        env -u DISPLAY -u WAYLAND_DISPLAY "$top/bin/$exec_name" $exec_options --help >/dev/null ||
            fail "Exec=$exec_name $exec_options: the program does not read those options"
    done < <(sed -n 's/^Exec=//p' "$top/share/applications/$desktop")
fi
grep -qF "<launchable type=\"desktop-id\">$desktop</launchable>" "$top"/share/metainfo/*.xml ||
    fail "the metainfo does not launch $desktop"
# The installed tree as a software centre reads it (metainfo beside its desktop entry).
appstream_check validate-tree "$top" "$homepage" || fail "appstreamcli validate-tree"
echo "installed: $(echo "$actual" | tr '\n' ' ')"

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows set-up's decisions (scripts/setup-windows), without installing or building
# anything: the script runs from a copy of the tree's files it needs, in a cache of the case's
# own, with stand-ins of dpkg-query (the packages listed in $TMPDIR/installed are installed,
# qt6-base-dev-tools at the version in $TMPDIR/qt-version), apt-get (fails with the status in
# $TMPDIR/apt-status, else installs what it is asked for unless $TMPDIR/apt-installs-nothing
# exists), cmake (logs its calls; fails at the step named in $TMPDIR/cmake-fails: configure,
# build or install) and of sudo, flock and dpkg-architecture. Qt's source and the Wine prefix are
# there already. Rows: Qt's cache key changes with every option and toolchain setting, and with
# nothing else there; a failed install stops the set-up before any build; a build that fails at
# any step leaves no Qt taken as built, and the next run builds it again; a folder of Qt without
# its mark of a finished build is built again; a built one is used as it is.
#
#   tests/scripts/setup_windows_test.sh
# shellcheck disable=SC2016,SC2034  # the rows' conditions are single-quoted, for check to evaluate
set -euo pipefail
. "$(dirname "$0")/../../scripts/lib/e2e.sh"
top=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(scratch_dir)

mkdir "$scratch/bin"
cat >"$scratch/bin/dpkg-query" <<'END'
#!/bin/bash
# dpkg-query -W -f=FORMAT PACKAGE
format=${2#-f=} package=$3
case $format in
    '${Version}') [ "$package" = qt6-base-dev-tools ] && cat "$TMPDIR/qt-version" ;;
    '${Status}') grep -qxF "$package" "$TMPDIR/installed" && echo "install ok installed" ;;
esac
END
cat >"$scratch/bin/apt-get" <<'END'
#!/bin/bash
echo "apt-get $*" >>"$TMPDIR/calls"
status=$(cat "$TMPDIR/apt-status" 2>/dev/null || echo 0)
[ "$status" = 0 ] || exit "$status"
if [ "$1" = install ] && [ ! -e "$TMPDIR/apt-installs-nothing" ]; then
    printf '%s\n' "$@" | grep -v '^-' | tail -n +2 >>"$TMPDIR/installed"
fi
END
cat >"$scratch/bin/cmake" <<'END'
#!/bin/bash
case $1 in -S) step=configure ;; --build) step=build ;; --install) step=install ;; esac
echo "cmake $step" >>"$TMPDIR/calls"
if [ "$step" = configure ]; then
    printf '%s\n' "$@" | sed -n 's/^-DCMAKE_INSTALL_PREFIX=//p' >"$TMPDIR/cmake-prefix"
fi
[ "$(cat "$TMPDIR/cmake-fails" 2>/dev/null)" != "$step" ] || exit 1
if [ "$step" = install ]; then
    mkdir -p "$(cat "$TMPDIR/cmake-prefix")/bin"
    : >"$(cat "$TMPDIR/cmake-prefix")/bin/Qt6Core.dll"
fi
END
printf '#!/bin/sh\nexec "$@"\n' >"$scratch/bin/sudo"
printf '#!/bin/sh\nshift\nexec "$@"\n' >"$scratch/bin/flock"
printf '#!/bin/sh\necho x86_64-linux-gnu\n' >"$scratch/bin/dpkg-architecture"
chmod +x "$scratch/bin/"*

# The script's packages, as it names them.
mapfile -t packages < <(sed -n '/^packages=(/,/)/p' "$top/scripts/setup-windows" |
    sed 's/^packages=(//; s/)$//' | tr ' ' '\n' | sed '/^$/d')

failures=0
n=0
# case_dir: a fresh copy of the script's files and a fresh cache, every package installed, Qt
# 6.4.2's source unpacked, the Wine prefix made; its folder in TMPDIR (for the stand-ins too),
# the tree copy in tree.
case_dir() {
    n=$((n + 1))
    export TMPDIR=$scratch/$n
    tree=$TMPDIR/tree
    mkdir -p "$tree/scripts" "$tree/cmake" "$TMPDIR/home"
    cp -r "$top/scripts/setup-windows" "$top/scripts/deb-src-entries" "$top/scripts/lib" "$tree/scripts/"
    cp "$top/cmake/mingw-w64.cmake" "$top/cmake/QtHostTools.cmake" "$tree/cmake/"
    printf '%s\n' "${packages[@]}" >"$TMPDIR/installed"
    echo 6.4.2+dfsg-10 >"$TMPDIR/qt-version"
    : >"$TMPDIR/calls"
    cache=$TMPDIR/home/.cache/nupura
    mkdir -p "$cache/build-qt6-windows/qt6-base-6.4.2+dfsg" "$cache/wine-template"
    touch "$cache/build-qt6-windows/source-6.4.2+dfsg-10" "$cache/wine-template/.nupura-ready" \
        "$cache/wine-template/.nupura-fonts-registered"
}
# run_setup [ARGUMENT...]: the script in the case's copy, its status in status, its output in
# out, the last line of it (the folder of Qt it prints) in printed and its standard error in err.
run_setup() {
    status=0
    HOME=$TMPDIR/home XDG_CACHE_HOME='' PATH=$scratch/bin:$PATH \
        "$tree/scripts/setup-windows" "$@" >"$TMPDIR/out" 2>"$TMPDIR/err" || status=$?
    out=$(cat "$TMPDIR/out")
    printed=$(tail -n 1 "$TMPDIR/out")
    err=$(cat "$TMPDIR/err")
}
# check NAME CONDITION...: PASS where the condition holds, else FAIL with the case's output.
check() {
    local name=$1
    shift
    if "$@"; then
        echo "PASS: $name"
    else
        echo "FAIL: $name (status $status; calls: $(paste -sd, "$TMPDIR/calls"); output: $out; errors: $err)"
        failures=$((failures + 1))
    fi
}
calls() { paste -sd, "$TMPDIR/calls"; }

# The cache key: the same for the same inputs and for a toolchain file, or the file of Qt's host
# tools it includes, whose comments, blank lines and indentation changed; another for another
# option, setting of either or Qt version.
case_dir
run_setup --print
key=$out
check "--print names a folder of Qt 6.4.2 in the cache, building nothing" \
    eval '[ "$status" = 0 ] && [[ $key == "$cache"/qt6-windows-6.4.2+dfsg-10-* ]] && [ "$(calls)" = "" ]'
key_after() { # key_after EDIT...: the key once the edit (a command run in the tree) is made
    "$@"
    run_setup --print
    echo "$out"
}
toolchain=$tree/cmake/mingw-w64.cmake
host_tools=$tree/cmake/QtHostTools.cmake
cp "$toolchain" "$TMPDIR/toolchain.orig"
cp "$host_tools" "$TMPDIR/host_tools.orig"
restore() { cp "$TMPDIR/toolchain.orig" "$toolchain" && cp "$TMPDIR/host_tools.orig" "$host_tools"; }
rows=(
    "same|a comment changed|sed -i 's/^# Cross-compiles/# Cross-builds/' $toolchain"
    "same|a comment and a blank line added|sed -i '1a # one more comment\\n' $toolchain"
    "same|the settings indented|sed -i 's/^set(/    set(/' $toolchain"
    "differs|a compiler changed|sed -i 's/-g++-posix)/-g++-win32)/' $toolchain"
    "differs|a find mode changed|sed -i 's/PROGRAM NEVER/PROGRAM BOTH/' $toolchain"
    "differs|a setting added|echo 'set(CMAKE_CXX_FLAGS_INIT -O1)' >>$toolchain"
    "same|a comment in the host tools' file changed|sed -i 's/^# Qt.s tools/# The tools/' $host_tools"
    "differs|a host tools' setting changed|sed -i 's|QT_HOST_PATH /usr)|QT_HOST_PATH /usr/local)|' $host_tools"
    "differs|an option added|sed -i 's/-DFEATURE_vulkan=OFF/-DFEATURE_vulkan=OFF -DFEATURE_png=OFF/' $tree/scripts/setup-windows"
    "differs|another Qt version|echo 6.4.2+dfsg-11 >$TMPDIR/qt-version"
)
for row in "${rows[@]}"; do
    IFS='|' read -r want what edit <<<"$row"
    restore
    new=$(key_after eval "$edit")
    if [ "$want" = same ]; then
        check "cache key: the same where $what" eval '[ "$new" = "$key" ]'
    else
        check "cache key: another where $what" eval '[ -n "$new" ] && [ "$new" != "$key" ]'
    fi
done

# A failed install stops the set-up, naming what is missing, before anything is built.
case_dir
grep -vx 'wine\|nsis' "$TMPDIR/installed" >"$TMPDIR/installed.new" && mv "$TMPDIR/installed.new" "$TMPDIR/installed"
echo 100 >"$TMPDIR/apt-status"
run_setup
check "a failed install: status 1, naming the packages, nothing built" \
    eval '[ "$status" = 1 ] && [[ $err == *"could not install wine nsis"* ]] && [[ $(calls) != *cmake* ]] && [ ! -e "$cache/qt6-windows" ]'
rm "$TMPDIR/apt-status"
touch "$TMPDIR/apt-installs-nothing"
run_setup
check "an install that leaves a package missing: status 1, naming it, nothing built" \
    eval '[ "$status" = 1 ] && [[ $err == *"wine nsis"* ]] && [[ $(calls) != *cmake* ]]'
rm "$TMPDIR/apt-installs-nothing"
: >"$TMPDIR/calls"
run_setup
check "the install done: Qt built, the packages asked for once" \
    eval '[ "$status" = 0 ] && [ "$(calls)" = "apt-get install -y -qq --no-install-recommends wine nsis,cmake configure,cmake build,cmake install" ]'

# A build that fails at any step leaves no Qt taken as built; the next run builds it again.
for step in configure build install; do
    case_dir
    echo "$step" >"$TMPDIR/cmake-fails"
    run_setup
    prefix=$(cat "$TMPDIR/cmake-prefix")
    check "Qt's build failing at its $step step: status 1, no Qt marked built, no link to it" \
        eval '[ "$status" = 1 ] && [[ $err == *"build of Qt for Windows failed"* ]] && [ ! -e "$prefix/.nupura-built" ] && [ ! -e "$cache/qt6-windows" ]'
    rm "$TMPDIR/cmake-fails"
    : >"$TMPDIR/calls"
    run_setup
    check "after a failed $step step the next run builds Qt again, and marks it built" \
        eval '[ "$status" = 0 ] && [ "$(calls)" = "cmake configure,cmake build,cmake install" ] && [ -e "$prefix/.nupura-built" ] && [ "$(readlink "$cache/qt6-windows")" = "$(basename "$prefix")" ] && [ "$printed" = "$prefix" ]'
done

# A folder of Qt left without its mark (a build cut short) is built again; a marked one is kept.
case_dir
run_setup --print
prefix=$out
mkdir -p "$prefix/bin"
: >"$prefix/bin/Qt6Core.dll"
run_setup
check "a folder of Qt without its mark: built again" \
    eval '[ "$status" = 0 ] && [ "$(calls)" = "cmake configure,cmake build,cmake install" ] && [ -e "$prefix/.nupura-built" ]'
: >"$TMPDIR/calls"
run_setup
check "a built Qt: used as it is, nothing built, its folder printed" \
    eval '[ "$status" = 0 ] && [ "$(calls)" = "" ] && [ "$printed" = "$prefix" ] && [ "$(readlink "$cache/qt6-windows")" = "$(basename "$prefix")" ]'

echo "$failures failed"
[ "$failures" -eq 0 ]

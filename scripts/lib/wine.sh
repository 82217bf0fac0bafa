# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What the scripts that run Windows programs under Wine share (scripts/wine-run and the tests in
# tests/windows), sourced after scripts/lib/e2e.sh: a Wine prefix of the script's own, the
# environment a Windows program of this project needs there, and the end of Wine's server.
#
#   . "$here/../../scripts/lib/e2e.sh"; . "$here/../../scripts/lib/wine.sh"

# wine_prefix: a Wine prefix of the script's own in WINEPREFIX, a copy of the one
# scripts/setup-windows made with a Japanese font: its files are links to that one's, but for
# the registry, which Wine writes anew. It lies beside that one, as hard links must (the
# temporary folder can be another file system: a Debian root's is a tmpfs of its own). Its Wine
# server is ended at exit. Wine's menu builder is kept off, which would write a program's Start
# menu entry and icons into the user's own desktop menu (~/.local/share).
wine_prefix() {
    command -v wine >/dev/null ||
        skip "Wine is not installed (scripts/setup-windows installs it)"
    local template=${XDG_CACHE_HOME:-$HOME/.cache}/nupura/wine-template
    [ -f "$template/.nupura-ready" ] ||
        skip "no Wine prefix at $template (scripts/setup-windows makes it)"
    local dir
    dir=$(mktemp -d -p "$(dirname "$template")")
    remove_at_exit "$dir"
    export WINEPREFIX=$dir/prefix
    export WINEDLLOVERRIDES="winemenubuilder.exe=d${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
    cp -al "$template" "$WINEPREFIX"
    cp --remove-destination "$template"/*.reg "$WINEPREFIX"/
    at_exit timeout 20 wineserver -k
}

# wine_environment [DIR...]: the environment for a Windows program under Wine. It finds its DLLs
# in the DIRs (WINEPATH). Wine hands a program no QT_* variable of the environment, but takes
# WINEQT_X for QT_X: each QT_* variable set now reaches it so. Qt Test and Qt's messages go to
# standard error, not to the Windows debugger.
wine_environment() {
    local path='' d name
    for d in "$@"; do
        path+="${path:+;}Z:${d//\//\\}"
    done
    export WINEPATH=$path
    export WINEDEBUG=${WINEDEBUG:--all}
    export QT_FORCE_STDERR_LOGGING=1
    for name in $(compgen -e); do
        [[ $name != QT_* ]] || export "WINE$name=${!name}"
    done
}

# wine_server_ends WHAT: waits for the prefix's Wine server to end once its programs have, as it
# does at once here; returns 1, naming WHAT, where it still runs 20 s later.
wine_server_ends() {
    timeout 20 wineserver -w && return 0
    echo "Wine's server for $1 did not end within 20 s of its last program" >&2
    return 1
}

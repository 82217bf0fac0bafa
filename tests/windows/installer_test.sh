#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The installer under Wine, in an X server and a Wine prefix of its own: run silently (/S) as a
# user without administrator rights, it puts the program in the user's programs folder, ぬぷら練習
# in the Start menu and the uninstaller in Windows' list of installed programs, with its name,
# version, publisher and icon; the installed program starts and shows its window, with nothing
# but what the installer put beside it; and the uninstaller, run silently, leaves nothing
# behind, in the user's folders or in the registry.
#
#   tests/windows/installer_test.sh path/to/nupura-VERSION-win64.exe VERSION
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../e2e/lib.sh"
. "$here/wine_lib.sh"
rerun_under_xvfb "$@"

installer=$1
version=$2
[ -f "$installer" ] || fail "no installer at $installer (cpack makes it)"
wine_prefix
wine_environment
scratch_dir dir
user=$(id -un)
users=$WINEPREFIX/drive_c/users/$user
programs=$users/AppData/Local/Programs/nupura
shortcut=$users/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs/ぬぷら練習.lnk
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\org.nupura.Nupura'

# The user's files, but for the temporary folder (Wine's, or Windows'), where the uninstaller
# runs a copy of itself that Windows removes at the next start.
user_files() {
    (cd "$users" && find . \( -path ./Temp -o -path ./AppData/Local/Temp \) -prune -o -print | sort)
}
# The uninstaller's registry key, as text, into $dir/key.txt; returns 1 where there is none.
exported_key() {
    rm -f "$dir/key.reg"
    wine reg export "$key" 'Z:'"${dir//\//\\}"'\key.reg' >/dev/null 2>&1 || return 1
    iconv -f UTF-16 -t UTF-8 "$dir/key.reg" | tr -d '\r' >"$dir/key.txt"
}

wineserver -w
user_files >"$dir/before.txt"
timeout 120 wine "$installer" /S || fail "the installer ended with status $?"
timeout 60 wineserver -w || fail "the installer's processes still ran 60 s after it ended"

[ -f "$programs/nupura.exe" ] || fail "no nupura.exe in $programs"
[ -f "$programs/nupura.com" ] || fail "no console twin nupura.com beside nupura.exe"
[ -f "$programs/qtbase_ja.qm" ] || fail "no qtbase_ja.qm beside nupura.exe"
[ -f "$programs/Uninstall.exe" ] || fail "no Uninstall.exe in $programs"
[ -f "$shortcut" ] || fail "no Start menu entry ぬぷら練習"
exported_key || fail "no uninstaller registered under $key"
for entry in '"DisplayName"="ぬぷら練習"' "\"DisplayVersion\"=\"$version\"" \
    '"Publisher"="The Nupura developers"' '"DisplayIcon"="C:\\users\\'"$user"'\\AppData\\Local\\Programs\\nupura\\nupura.exe,0"'; do
    grep -qxF "$entry" "$dir/key.txt" || fail "the uninstaller's key has no $entry: $(cat "$dir/key.txt")"
done
echo "installed: $(cd "$programs" && find . -type f | wc -l) files, Start menu entry, uninstaller registered"

# The installed program, with no DLL folder of the build's: only what was installed beside it.
background wine "$programs/nupura.exe" >"$dir/nupura.log" 2>&1
pid=$!
show_on_failure "nupura's output" "$dir/nupura.log"
wid=$(window_named Form1 "$pid") || fail "the installed program showed no window titled Form1"
xdotool windowfocus --sync "$wid" key alt+F4
wait_until -n 100 -p "$pid" false || true
kill -0 "$pid" 2>/dev/null && fail "the installed program still ran 10 s after its window was closed"
status=0
wait "$pid" || status=$?
[ "$status" = 0 ] || fail "the installed program ended with status $status"
echo "the installed program opened its window and ended with status 0"

timeout 60 wine "$programs/Uninstall.exe" /S || fail "the uninstaller ended with status $?"
timeout 60 wineserver -w || fail "the uninstaller's processes still ran 60 s after it ended"
[ ! -e "$programs" ] || fail "the uninstaller left $(cd "$programs" && find . | tr '\n' ' ')"
! exported_key || fail "the uninstaller left its registry key $key"
user_files >"$dir/after.txt"
diff "$dir/before.txt" "$dir/after.txt" >"$dir/diff.txt" ||
    fail "the user's folders differ after uninstalling: $(cat "$dir/diff.txt")"
wine_server_ends "the uninstaller" || fail "Wine's server outlived the uninstaller"
echo "PASS"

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
. "$here/../../scripts/lib/e2e.sh"
. "$here/../../scripts/lib/wine.sh"
rerun_under_xvfb "$@"

installer=$1
version=$2
[ -f "$installer" ] || fail "no installer at $installer (cpack makes it)"
wine_prefix
# shellcheck disable=SC2119  # no DLL folders: the installed program carries its own
wine_environment
dir=$(scratch_dir)
# A home of the test's own, which Wine's desktop integration would write into (its menu builder
# a desktop entry, a menu and icons in ~/.local/share): it must stay empty.
home=$(scratch_dir)
export HOME=$home
unset XDG_DATA_HOME XDG_CONFIG_HOME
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

# The installer's own version information, as the program's.
need wrestool iconv
wrestool -x --raw --type=16 "$installer" | iconv -f UTF-16LE -t UTF-8 -c | tr '\0' '\n' |
    grep -av '^$' >"$dir/version.txt" || fail "the installer has no version information"
# Each key's value follows it (after the lengths before each key).
for pair in "ProductName|ぬぷら練習" "CompanyName|The ぬぷら練習 developers" "FileVersion|$version" \
    "ProductVersion|$version" "FileDescription|ぬぷら練習 セットアップ"; do
    awk -v key="${pair%%|*}" -v value="${pair#*|}" '
        substr(before, length(before) - length(key) + 1) == key && $0 == value { found = 1 }
        { before = $0 }
        END { exit !found }' "$dir/version.txt" ||
        fail "the installer's version information has no ${pair%%|*} '${pair#*|}':" \
            "$(tr '\n' '|' <"$dir/version.txt")"
done
echo "the installer's version information: ぬぷら練習 $version, The ぬぷら練習 developers"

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
# shellcheck disable=SC1003  # the registry's doubled backslashes, not an escaped quote
for entry in '"DisplayName"="ぬぷら練習"' "\"DisplayVersion\"=\"$version\"" \
    '"Publisher"="The ぬぷら練習 developers"' '"DisplayIcon"="C:\\users\\'"$user"'\\AppData\\Local\\Programs\\nupura\\nupura.exe,0"'; do
    grep -qxF "$entry" "$dir/key.txt" || fail "the uninstaller's key has no $entry: $(cat "$dir/key.txt")"
done
# The size Windows lists, in KiB: that of the installed files (each rounded down, at most).
size=$(sed -n 's/^"EstimatedSize"=dword:\([0-9a-f]*\)$/\1/p' "$dir/key.txt")
[ -n "$size" ] || fail "the uninstaller's key has no EstimatedSize: $(cat "$dir/key.txt")"
files=$(find "$programs" -type f | wc -l)
bytes=$(find "$programs" -type f -printf '%s\n' | awk '{ n += $1 } END { print n }')
if [ $((bytes / 1024 - files)) -gt $((16#$size)) ] || [ $((16#$size)) -gt $((bytes / 1024)) ]; then
    fail "the EstimatedSize is $((16#$size)) KiB, where the $files files hold $bytes bytes"
fi
echo "installed: $files files ($((16#$size)) KiB listed), Start menu entry, uninstaller registered"

# What the installer put there: each file with its size and time, and the uninstaller's key.
installed_state() {
    (cd "$users" && find . \( -path ./Temp -o -path ./AppData/Local/Temp \) -prune -o \
        -printf '%p %s %T@\n' | sort)
    exported_key && cat "$dir/key.txt"
}
installed_state >"$dir/installed.txt"
# unchanged WHAT: fails, naming WHAT, where the installed files or the key have changed.
unchanged() {
    installed_state >"$dir/now.txt"
    diff "$dir/installed.txt" "$dir/now.txt" >"$dir/diff.txt" ||
        fail "$1 changed what was installed: $(cat "$dir/diff.txt")"
}
# The title of a visible window other than the program's, once there is one, into the variable
# asked; returns 1 where none appears within 20 s. (A message box of the installer's.)
other_window=
message_box() {
    local id
    asking() {
        for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
            [ "$id" != "$wid" ] || continue
            other_window=$id
            return 0
        done
        return 1
    }
    wait_until -n 200 asking
}

# The installed program, with no DLL folder of the build's: only what was installed beside it.
background wine "$programs/nupura.exe" >"$dir/nupura.log" 2>&1
pid=$!
show_on_failure "nupura's output" "$dir/nupura.log"
wid=$(window_named Form1 "$pid") || fail "the installed program showed no window titled Form1"

# While it runs, neither the uninstaller nor the installer changes anything: silent, each ends
# with status 2. Run as Windows lists it, the uninstaller copies itself to the temporary folder
# and ends at once, with status 0, leaving the copy to uninstall: the copy is waited for, and the
# status is the one the uninstaller gives where it is run in place (_?=, NSIS's way to have it).
# (Only this test's: of this Wine prefix.)
uninstaller_copies() {
    local copy
    for copy in $(pgrep -f "\\\\~nsu[^\\\\]*\\.tmp\\\\"); do
        tr '\0' '\n' <"/proc/$copy/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" &&
            return 0
    done
    return 1
}
installdir="C:\\users\\$user\\AppData\\Local\\Programs\\nupura"
# running_unchanged WHAT STATUS WANT: what ran with ぬぷら練習 running ended with STATUS, WANT
# where it is given, and changed nothing.
running_unchanged() {
    [ -z "${3:-}" ] || [ "$2" = "$3" ] ||
        fail "$1, with ぬぷら練習 running, ended with status $2, not $3"
    kill -0 "$pid" 2>/dev/null || fail "ぬぷら練習 ended during $1"
    unchanged "$1, with ぬぷら練習 running,"
    echo "$1 with ぬぷら練習 running: ${3:+status $2, }nothing changed"
}
status=0
timeout 60 wine "$programs/Uninstall.exe" /S || status=$?
wait_until -n 600 eval '! uninstaller_copies' || fail "the uninstaller's copy still ran after 60 s"
running_unchanged "Uninstall.exe /S" "$status"
status=0
timeout 60 wine "$programs/Uninstall.exe" /S "_?=$installdir" || status=$?
running_unchanged "Uninstall.exe /S _?=" "$status" 2
status=0
timeout 120 wine "$installer" /S || status=$?
running_unchanged "the installer, /S," "$status" 2

# Asked, the uninstaller shows its message box, and Cancel ends it with nothing changed.
timeout 60 wine "$programs/Uninstall.exe" || fail "the uninstaller did not start its copy"
message_box || fail "the uninstaller, with ぬぷら練習 running, asked nothing"
echo "the uninstaller asks: '$(xdotool getwindowname "$other_window")'"
xdotool windowfocus --sync "$other_window" key Escape
wait_until -n 600 eval '! uninstaller_copies' || fail "the uninstaller still ran 60 s after Cancel"
running_unchanged "the uninstaller, asked and cancelled,"
# The installer asks too; once ぬぷら練習 has been closed, Retry goes on to its first page.
background wine "$installer"
installer_pid=$!
message_box || fail "the installer, with ぬぷら練習 running, asked nothing"
asked=$other_window
echo "the installer asks: '$(xdotool getwindowname "$asked")'"
# Closed as Windows closes a program's windows for a user (WM_CLOSE), while the message box of
# another program has the keyboard.
wine taskkill /im nupura.exe >/dev/null
wait_until -n 100 -p "$pid" false || true
kill -0 "$pid" 2>/dev/null && fail "the installed program still ran 10 s after its window was closed"
status=0
wait "$pid" || status=$?
[ "$status" = 0 ] || fail "the installed program ended with status $status"
echo "the installed program opened its window and ended with status 0"
wid=$asked
xdotool windowfocus --sync "$asked" key Return
message_box || fail "Retry, with ぬぷら練習 closed, did not go on to the installer's first page"
echo "Retry goes on to the installer's page '$(xdotool getwindowname "$other_window")'"
# Cancelled there, before a file is touched.
xdotool windowfocus --sync "$other_window" key Escape
wait_until -n 300 -p "$installer_pid" false || true
kill -0 "$installer_pid" 2>/dev/null && fail "the installer still ran 30 s after Cancel"
wait "$installer_pid" || true
unchanged "the installer, cancelled on its first page,"

timeout 60 wine "$programs/Uninstall.exe" /S || fail "the uninstaller ended with status $?"
timeout 60 wineserver -w || fail "the uninstaller's processes still ran 60 s after it ended"
[ ! -e "$programs" ] || fail "the uninstaller left $(cd "$programs" && find . | tr '\n' ' ')"
! exported_key || fail "the uninstaller left its registry key $key"
user_files >"$dir/after.txt"
diff "$dir/before.txt" "$dir/after.txt" >"$dir/diff.txt" ||
    fail "the user's folders differ after uninstalling: $(cat "$dir/diff.txt")"
wine_server_ends "the uninstaller" || fail "Wine's server outlived the uninstaller"
written=$(cd "$home" && find . -mindepth 1 | sort | tr '\n' ' ')
[ -z "$written" ] || fail "Wine wrote into the user's home: $written"
echo "nothing written into the user's home"
echo "PASS"

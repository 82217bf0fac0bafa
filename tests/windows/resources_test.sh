#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What nupura.exe carries for Windows, read from the file without running it: the GUI subsystem
# (no console window of its own); an icon of 16 to 256 pixels, named IDI_ICON1, the name Qt's
# windows platform loads for the window class (else the window shows Windows' generic icon until
# its first frame); version information with the project's version and the program's name; and
# a manifest asking for per-monitor DPI awareness (v2), the UTF-8 code page and no elevation.
# Beside it, nupura.com, its console twin, of the console subsystem.
#
#   tests/windows/resources_test.sh path/to/nupura.exe VERSION
set -euo pipefail
. "$(dirname "$0")/../../scripts/lib/e2e.sh"
exe=$1
version=$2
need wrestool icotool iconv
objdump=x86_64-w64-mingw32-objdump
need "$objdump"
dir=$(scratch_dir)

headers=$("$objdump" -p "$exe")
grep -q '^Subsystem[[:space:]]*00000002' <<<"$headers" ||
    fail "$exe is not of the Windows GUI subsystem"

twin=${exe%.exe}.com
[ -f "$twin" ] || fail "no console twin $twin"
grep -q '^Subsystem[[:space:]]*00000003' <<<"$("$objdump" -p "$twin")" ||
    fail "$twin is not of the Windows console subsystem"

# The icon group (resource type 14) by its name.
groups=$(wrestool -l --type=14 "$exe")
if [ "$(wc -l <<<"$groups")" != 1 ] || ! grep -q -- "--name='IDI_ICON1'" <<<"$groups"; then
    fail "the icon group is not IDI_ICON1 alone: $groups"
fi
wrestool -x --type=14 --name=IDI_ICON1 "$exe" >"$dir/nupura.ico" || fail "$exe has no icon"
sizes=$(icotool -l "$dir/nupura.ico" | sed -n 's/.*--width=\([0-9]*\) --height=\([0-9]*\).*/\1x\2/p' |
    sort -n | tr '\n' ' ')
[ "$sizes" = "16x16 32x32 48x48 64x64 128x128 256x256 " ] || fail "the icon's sizes are $sizes"
echo "icon: $sizes"

wrestool -x --raw --type=16 "$exe" | iconv -f UTF-16LE -t UTF-8 -c | tr '\0' '\n' |
    grep -av '^$' >"$dir/version.txt" || fail "$exe has no version information"
wrestool -x --raw --type=24 "$exe" >"$dir/manifest.xml" || fail "$exe has no manifest"
# Each check: the file, then a line it must hold (as a fixed string).
checks=(
    "version.txt|FileVersion" "version.txt|$version" "version.txt|ぬぷら練習"
    "version.txt|nupura.exe"
    "manifest.xml|<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">PerMonitorV2</dpiAwareness>"
    "manifest.xml|<activeCodePage xmlns=\"http://schemas.microsoft.com/SMI/2019/WindowsSettings\">UTF-8</activeCodePage>"
    "manifest.xml|<requestedExecutionLevel level=\"asInvoker\" uiAccess=\"false\"/>"
)
for check in "${checks[@]}"; do
    file=${check%%|*}
    want=${check#*|}
    grep -qF -- "$want" "$dir/$file" || fail "$file has no '$want'"
done
grep -qxF "$version" "$dir/version.txt" || fail "the version information names no version $version"
echo "version information and manifest as asked"
echo "PASS"

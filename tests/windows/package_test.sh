#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The packages a Windows user downloads, as cpack made them in the build folder: the zip holds the
# program, its console twin and the licences; each licence text ends its lines with CR LF, as
# Notepad expects; the notice (licences/README.txt) names only files that are there, and the
# source package, which lies beside the zip and the installer and holds every file of the source
# tree (all git knows of, where it is a git checkout) and nothing a build leaves.
#
#   tests/windows/package_test.sh PACKAGE_DIR VERSION SOURCE_DIR
set -euo pipefail
. "$(dirname "$0")/../../scripts/lib/e2e.sh"
packages=$1
version=$2
source_dir=$3
need unzip
zip=$packages/nupura-$version-win64.zip
source_zip=$packages/nupura-$version-source.zip
for package in "$zip" "$packages/nupura-$version-win64.exe" "$source_zip"; do
    [ -f "$package" ] || fail "no $(basename "$package") in $packages"
done
dir=$(scratch_dir)
unzip -q "$zip" -d "$dir/zip"
folder=$dir/zip/nupura-$version-win64
unzip -Z1 "$source_zip" >"$dir/source.txt"

for file in nupura.exe nupura.com licences/README.txt licences/GPL-3.0.txt \
    licences/Qt-LGPL-3.0.txt; do
    [ -f "$folder/$file" ] || fail "the zip has no $file"
done
for text in "$folder"/licences/*.txt; do
    lines=$(tr -cd '\n' <"$text" | wc -c)
    crlf=$(grep -c $'\r$' "$text" || true)
    if [ "$lines" -eq 0 ] || [ "$lines" != "$crlf" ]; then
        fail "$(basename "$text") ends $((lines - crlf)) of its $lines lines without CR LF"
    fi
done
echo "the zip: nupura.exe, nupura.com, $(find "$folder/licences" -name '*.txt' | wc -l) licence texts, all with CR LF"

# The notice: each file it names is in the folder, but for the packages beside it and the
# source's own files, which are in the source package.
notice=$(tr -d '\r' <"$folder/licences/README.txt")
grep -qF "nupura-$version-source.zip" <<<"$notice" || fail "the notice names no nupura-$version-source.zip"
while read -r name; do
    name=${name//\\//}
    case $name in
        nupura-"$version"-*) [ -f "$packages/$name" ] || fail "the notice names $name, not beside it" ;;
        *) [ -e "$folder/$name" ] || [ -e "$folder/licences/$name" ] ||
            fail "the notice names $name, which the zip does not hold" ;;
    esac
done < <(grep -oE '[A-Za-z0-9_.+\\/-]+\.(dll|txt|qm|exe|com|zip)' <<<"$notice" | sort -u)
for name in LICENSES/ .reuse/dep5 scripts/setup-windows cmake/PackagingWindows.cmake; do
    grep -qF "$name" <<<"$notice" || fail "the notice does not name $name"
    grep -qxF "nupura-$version-source/$name" "$dir/source.txt" ||
        fail "the source package has no $name, which the notice names"
done
echo "the notice names the files beside it and nupura-$version-source.zip"
# Qt's source, Debian's, by its package and version and the command that fetches it.
for package in qt6-base qt6-translations; do
    packaged=$(sed -n "s/.*Debian's source package $package, *version \([^ ,]*[^ ,.]\).*/\1/p" \
        <<<"${notice//$'\n'/ }" | head -n 1)
    [ -n "$packaged" ] || fail "the notice names no version of Debian's $package"
    grep -qxF "      apt-get source $package=$packaged" <<<"$notice" ||
        fail "the notice does not tell how to fetch $package $packaged"
done
echo "the notice names Qt's source and how to fetch it"

# The source package: the tree, without what builds and git leave.
! grep -E '^[^/]*/(build|\.git|\.cache)(/|$)' "$dir/source.txt" ||
    fail "the source package holds a build's or git's files"
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    missing=$(git -C "$source_dir" ls-files | sed "s|^|nupura-$version-source/|" | sort |
        comm -23 - <(sort "$dir/source.txt") | head -n 5)
    [ -z "$missing" ] || fail "the source package lacks files of the tree: $missing"
fi
echo "the source package: $(grep -vc '/$' "$dir/source.txt") files, the whole tree"
echo "PASS"

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The .deb made by CPack: its control fields (name, section, Qt Widgets, the platform plugins
# and the Japanese font among its dependencies), lintian with no error or warning to report,
# exactly the installed files under /usr, a changelog whose newest entry is the package's
# version, one name for the authors in the copyright file, the changelog, the metainfo and the
# maintainer, and a program that, unpacked into a scratch root, starts and keeps running on the
# offscreen platform and whose --version names the package's version.
#   check_package.sh CPACK BUILD_DIR HOMEPAGE_URL FILE...      FILE: relative to the prefix
set -euo pipefail
cpack=$1
build=$2
homepage=$3
shift 3
. "$(dirname "$0")/appstream.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# shellcheck source=scripts/lib/common.sh
. "$(dirname "$0")/../../scripts/lib/common.sh"

# -B keeps the package and CPack's staging out of the build tree.
if ! "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/log" 2>&1; then
    cat "$scratch/log"
    fail "cpack -G DEB failed"
fi
debs=("$scratch"/out/*.deb)
{ [ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ]; } || fail "expected one .deb, got: ${debs[*]}"
deb=${debs[0]}
echo "package: $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = nupura ] || fail "Package: $(field Package)"
[ "$(field Section)" = education ] || fail "Section: $(field Section)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"
[ "$(field Homepage)" = "$homepage" ] || fail "Homepage: '$(field Homepage)', the build sets '$homepage'"
depends=$(field Depends)
echo "Depends: $depends"
for package in libqt6widgets6 fonts-ipafont-gothic qt6-qpa-plugins qt6-translations-l10n; do
    grep -qE "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package"
done
recommends=$(field Recommends)
echo "Recommends: $recommends"
grep -qE "(^|, )qt6-wayland( |,|$)" <<<"$recommends" || fail "Recommends lacks qt6-wayland"

# Every tag lintian knows, down to the pedantic ones, is shown; errors and warnings fail. A tag
# the package keeps on purpose belongs in its lintian overrides, with the reason.
command -v lintian >/dev/null || fail "lintian is missing (run scripts/setup)"
# lintian's appstream-metadata-validation-failed (Debian 13's lintian) stands for any warning of
# AppStream's validator; where the build sets no home page, the validator is run on the package's
# files below instead, where only the missing home page is let pass.
suppressed=()
if [ -z "$homepage" ] && lintian-explain-tags appstream-metadata-validation-failed >/dev/null 2>&1; then
    suppressed=(--suppress-tags appstream-metadata-validation-failed)
fi
status=0
lintian --info --pedantic --display-experimental --fail-on error,warning "${suppressed[@]}" "$deb" \
    >"$scratch/lintian" 2>&1 || status=$?
grep -v '^running with root privileges is not recommended!$' "$scratch/lintian" || true
if [ "$status" != 0 ] || grep -q '^[EW]: ' "$scratch/lintian"; then
    fail "lintian reports errors or warnings (status $status)"
fi
echo "lintian: no errors or warnings"

dpkg -x "$deb" "$scratch/root"
appstream_check validate-tree "$scratch/root/usr" "$homepage" || fail "appstreamcli validate-tree on the package"
expected=$(for f in "$@"; do echo "usr/$f"; done | sort)
actual=$(cd "$scratch/root" && find . ! -type d | sed 's|^\./||' | sort)
if [ "$expected" != "$actual" ]; then
    diff <(echo "$expected") <(echo "$actual") | sed 's/^</missing:   /; s/^>/unexpected:/' || true
    fail "packaged files differ from the expected set"
fi

changelog_version=$(gzip -dc "$scratch/root/usr/share/doc/nupura/changelog.gz" |
    dpkg-parsechangelog -l - -S Version)
[ "$changelog_version" = "$(field Version)" ] ||
    fail "the changelog's newest entry is $changelog_version, the package $(field Version)"

# One name for the program's authors: the copyright file's holder is the changelog's, the
# metainfo's developer and, where the build sets no contact, the maintainer.
doc=$scratch/root/usr/share/doc/nupura
authors=$(sed -n 's/^Copyright: [0-9]* //p' "$doc/copyright" | sort -u)
{ [ -n "$authors" ] && [ "$(wc -l <<<"$authors")" = 1 ]; } ||
    fail "the copyright file names more than one holder, or none: $authors"
changelog_authors=$(gzip -dc "$doc/changelog.gz" | dpkg-parsechangelog -l - -S Maintainer)
developer=$(sed -n '/<developer/,/<\/developer>/s|^ *<name>\(.*\)</name>$|\1|p' \
    "$scratch/root/usr/share/metainfo/org.nupura.Nupura.metainfo.xml")
for named in "the changelog's maintainer|${changelog_authors% <*}" "the metainfo's developer|$developer"; do
    [ "${named#*|}" = "$authors" ] || fail "${named%%|*} is '${named#*|}', the copyright's holder '$authors'"
done
if [[ $(field Maintainer) == *" <nupura@example.org>" ]]; then
    [ "$(field Maintainer)" = "$authors <nupura@example.org>" ] ||
        fail "Maintainer: $(field Maintainer), the copyright's holder '$authors'"
fi
echo "the authors, everywhere: $authors"

# Running past the timeout (status 124) means it started and stayed up; anything else, a crash
# or an early exit, is a fault.
status=0
QT_QPA_PLATFORM=offscreen timeout 3 "$scratch/root/usr/bin/nupura" >"$scratch/log" 2>&1 || status=$?
if [ "$status" != 124 ]; then
    cat "$scratch/log"
    fail "the unpacked nupura ended with status $status instead of running"
fi
echo "the unpacked nupura ran until stopped"

# The installed program names the package's version, with no display.
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY "$scratch/root/usr/bin/nupura" --version 2>&1) ||
    fail "the unpacked nupura --version failed: $answer"
[ "$answer" = "nupura $(field Version)" ] ||
    fail "the unpacked nupura --version says '$answer', the package is $(field Version)"
echo "the unpacked nupura --version: $answer"

# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the install checks: AppStream's validator on a metainfo file or an installed tree.
#   appstream_check validate|validate-tree PATH HOMEPAGE_URL
# Prints what appstreamcli says, down to its pedantic remarks. Errors and warnings fail, with one
# exception: where the build sets no home page (HOMEPAGE_URL empty), AppStream 1.0's warning that
# there is none, url-homepage-missing, which only the project's own home can mend, when it is the
# only one.
appstream_check() {
    local out status=0 others
    out=$(appstreamcli "$1" --pedantic --no-net --no-color "$2" 2>&1) || status=$?
    echo "$out"
    [ "$status" != 0 ] || return 0
    [ -z "$3" ] || return 1
    others=$(grep -E '^ *[EW]: ' <<<"$out" | grep -vE '^ *W: [^ ]+: url-homepage-missing$' || true)
    if [ -z "$others" ] && grep -qE '^ *W: [^ ]+: url-homepage-missing$' <<<"$out"; then
        echo "(the build sets no home page: its absence is the only warning)"
        return 0
    fi
    return 1
}

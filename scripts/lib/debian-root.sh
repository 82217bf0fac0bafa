# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes, enters and removes a minimal Debian root, for the scripts that run something in another
# release (scripts/test-in-debian, scripts/try-session), which source it:
#
#   . "$(dirname "$0")/lib/debian-root.sh"
#   root_as_root_in_namespace RELEASE VARIABLE... -- "$@"   # sudo, then a mount namespace
#   root_open DIR RELEASE PREFIX    # DIR kept (or, when empty, a scratch one removed at exit)
#   root_make RELEASE               # debootstrap, unless DIR already holds a root of RELEASE
#   root_tree_check TOP             # fails unless TOP is a git checkout
#   root_mount [--run]              # /dev, /sys, a /tmp (and /run) of its own, apt's source
#   in_root [--net] COMMAND...      # a command in the root, in namespaces of its own
#   root_copy_tree TOP              # the working tree at TOP, afresh in the root's /src
#
# Everything is mounted in a mount namespace of the script's own, whose mounts are slaves of the
# machine's: the machine's mounts are seen, none made here reaches back, and all of them go with
# the namespace, so that unmounting can never reach the machine's own /dev or /sys. One clean-up
# at exit ends the command running in the root (and through unshare's --kill-child everything it
# started), unmounts every mount below the root, retrying while one is busy, and removes a
# scratch root. Progress and failures are told with common.sh's say and fail; root_env_pass names
# the variables in_root passes on into the root.

root_script=$(basename "$0")
# shellcheck source=scripts/lib/common.sh
. "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# root_as_root_in_namespace RELEASE VARIABLE... -- ARGUMENT...: runs the script again as root
# (through sudo, keeping the variables named) and then in a mount namespace of its own, with the
# arguments given; returns once it runs so.
root_as_root_in_namespace() {
    local release=$1 keep=()
    shift
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        keep+=("$1")
        shift
    done
    shift
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || fail "debootstrap, mount and chroot need root, and sudo is missing"
        local preserve
        preserve=$(IFS=,; echo "${keep[*]}")
        exec sudo ${preserve:+--preserve-env="$preserve"} "$0" "$@"
    fi
    if [ "${NUPURA_ROOT_NAMESPACE:-}" != "$root_script:$release" ]; then
        NUPURA_ROOT_NAMESPACE=$root_script:$release exec unshare --mount --propagation slave -- "$0" "$@"
    fi
}

# debian_mirror: the Debian mirror, the first source of this machine's apt, as apt itself reads
# them (one-line sources.list and deb822 .sources alike), whose Release file says Origin and
# Label Debian, which leaves out the security archive and other vendors' repositories. Where apt
# has not fetched the Release files yet, the first source of this machine's own release under
# its bare codename.
debian_mirror() {
    local mirror codename
    # shellcheck disable=SC2016  # apt's own fields, not the shell's
    mirror=$(apt-get indextargets --format '$(ORIGIN)|$(LABEL)|$(SITE)' 2>/dev/null |
        awk -F'|' '$1 == "Debian" && $2 == "Debian" { print $3; exit }')
    if [ -z "$mirror" ]; then
        codename=$(sed -n 's/^VERSION_CODENAME=//p' /etc/os-release)
        # shellcheck disable=SC2016  # apt's own fields
        mirror=$(apt-get indextargets --no-release-info --format '$(RELEASE)|$(SITE)' 2>/dev/null |
            awk -F'|' -v c="$codename" 'c != "" && $1 == c { print $2; exit }')
    fi
    [ -n "$mirror" ] || fail "this machine's apt sources name no Debian mirror"
    echo "$mirror"
}

root=
root_kept=yes
root_scratch=
root_child=
root_env_pass=()

# The mount table read (a test names one of its own).
root_mountinfo=/proc/self/mountinfo
# root_mounts_below DIR: every mount at DIR or below it, deepest first; none of another folder
# whose name begins as DIR's does.
root_mounts_below() {
    awk -v r="$1" '$5 == r || index($5, r "/") == 1 { print $5 }' "$root_mountinfo" | LC_ALL=C sort -r
}
# Every mount at or below the root, deepest first.
root_mounts() {
    root_mounts_below "$root"
}
root_cleanup() {
    local status=$? m
    trap - EXIT INT TERM HUP
    if [ -n "$root_child" ]; then
        # unshare waits for its command deaf to SIGINT and SIGTERM: SIGKILL ends it, and through
        # --kill-child everything that runs in the namespace it made.
        kill -KILL "$root_child" 2>/dev/null || true
        wait "$root_child" 2>/dev/null || true
    fi
    if [ -n "$root" ]; then
        for m in $(root_mounts); do
            for _ in 1 2 3 4 5; do
                umount "$m" 2>/dev/null && break
                sleep 1
            done
        done
        # A mount still busy is detached: it is a slave in this namespace, which ends right after.
        for m in $(root_mounts); do
            umount -l "$m" || true
        done
        if [ -n "$(root_mounts)" ]; then
            echo "$root_script: still mounted below $root, left in place:" >&2
            root_mounts >&2
            [ "$status" != 0 ] || status=1
        elif [ -z "$root_kept" ]; then
            rm -rf --one-file-system -- "$root"
        fi
    fi
    [ -z "$root_scratch" ] || rm -rf -- "$root_scratch"
    exit "$status"
}

# root_open DIR RELEASE PREFIX: the root is DIR, kept after the run, or where DIR is empty a
# scratch folder PREFIX-RELEASE.XXXXXX, removed at exit; sets the clean-up and takes the root's
# lock, so that one run at a time uses it.
root_open() {
    root=$1
    if [ -z "$root" ]; then
        root_kept=
        root=$(mktemp -d "${TMPDIR:-/var/tmp}/$3-$2.XXXXXX")
    fi
    root=$(realpath -m -- "$root")
    [[ $root =~ ^/[A-Za-z0-9._/+-]+$ ]] || fail "the root's path '$root' holds characters it cannot have here"
    [ "$root" != / ] || fail "the root cannot be /"
    trap root_cleanup EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    trap 'exit 129' HUP
    root_scratch=$(mktemp -d)
    mkdir -p "$root"
    exec 9<"$root"
    flock -n 9 || fail "another run is using $root"
}

# root_run COMMAND...: runs a command in the background and waits for it, so that a signal is
# handled at once and the clean-up can end it.
root_run() {
    local status=0
    "$@" &
    root_child=$!
    wait "$root_child" || status=$?
    root_child=
    return "$status"
}

# root_make RELEASE: the root made with debootstrap where there is none yet, else checked to be
# of RELEASE.
root_make() {
    local release=$1 marker=$root/.nupura-release mirror
    local -a script=()
    if [ -e "$root/debootstrap" ]; then
        fail "$root holds an unfinished debootstrap: remove it, or name another folder"
    elif [ -e "$marker" ]; then
        [ "$(cat "$marker")" = "$release" ] || fail "$root holds a root of $(cat "$marker"), not of $release"
    elif [ -e "$root/etc/os-release" ]; then
        [ "$(sed -n 's/^VERSION_CODENAME=//p' "$root/etc/os-release")" = "$release" ] ||
            fail "$root holds a root of another release than $release"
    elif [ -n "$(ls -A "$root")" ]; then
        fail "$root is neither empty nor a Debian root"
    else
        if ! command -v debootstrap >/dev/null; then
            say "installing debootstrap"
            { apt-get update -qq &&
                DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
                    debootstrap >/dev/null; } || fail "could not install debootstrap"
        fi
        mirror=$(debian_mirror)
        # debootstrap has a script for every release it knows; a newer one is made as unstable is.
        [ -e "/usr/share/debootstrap/scripts/$release" ] || script=(/usr/share/debootstrap/scripts/sid)
        say "making a minimal $release root in $root from $mirror"
        chmod 755 "$root"
        # In a PID namespace of its own too, so that its chrooted dpkg ends with it.
        if ! root_run unshare --kill-child --pid --fork \
            debootstrap --variant=minbase "$release" "$root" "$mirror" "${script[@]}" \
            >"$root_scratch/debootstrap.log" 2>&1; then
            tail -n 30 "$root_scratch/debootstrap.log" >&2
            fail "debootstrap $release failed"
        fi
        echo "$release" >"$marker"
    fi
}

# root_mount [--run]: the machine's /dev and /sys, a /tmp of the root's own (--run: and a /run),
# the machine's name servers, and the mirror as the root's apt source.
root_mount() {
    local release tool
    release=$(cat "$root/.nupura-release" 2>/dev/null || sed -n 's/^VERSION_CODENAME=//p' "$root/etc/os-release")
    for tool in unshare chroot; do
        command -v "$tool" >/dev/null || fail "$tool is missing"
    done
    mount --rbind /dev "$root/dev"
    mount --make-rslave "$root/dev"
    mount --rbind /sys "$root/sys"
    mount --make-rslave "$root/sys"
    mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$root/tmp"
    [ "${1:-}" != --run ] || mount -t tmpfs -o mode=755,nosuid,nodev tmpfs "$root/run"
    rm -f "$root/etc/resolv.conf"
    cp -L /etc/resolv.conf "$root/etc/resolv.conf"
    echo "deb $(debian_mirror) $release main" >"$root/etc/apt/sources.list"
}

# in_root [--net] COMMAND...: runs a command in the root, in PID and mount namespaces of its own
# with its own /proc, with a clean environment and the variables root_env_pass names. --net: in
# a network namespace of its own as well, with only a loopback.
in_root() {
    local namespaces=(--kill-child --pid --fork --mount-proc="$root/proc") name
    if [ "$1" = --net ]; then
        namespaces+=(--net)
        shift
    fi
    local environment=(HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
        LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive)
    for name in "${root_env_pass[@]}" TERM; do
        [ -z "${!name:-}" ] || environment+=("$name=${!name}")
    done
    root_run unshare "${namespaces[@]}" chroot "$root" /usr/bin/env -i "${environment[@]}" "$@"
}

# root_tree_check TOP: fails unless TOP is a git checkout, whose files root_copy_tree copies.
root_tree_check() {
    git -c "safe.directory=$1" -C "$1" rev-parse --is-inside-work-tree >/dev/null 2>&1 ||
        fail "$1 is not a git checkout"
}

# root_copy_tree TOP: a fresh copy in the root's /src of the working tree at TOP as git sees it
# (tracked and new files, without what is ignored).
root_copy_tree() {
    local top=$1 src=$root/src
    local -a git=(git -c "safe.directory=$top" -C "$top")
    root_tree_check "$top"
    [ -z "$(root_mounts_below "$src")" ] || fail "something is mounted below $src"
    rm -rf --one-file-system -- "$src"
    mkdir -p "$src"
    "${git[@]}" ls-files -z --cached --others --exclude-standard |
        (cd "$top" && while IFS= read -r -d '' f; do
            if [ -e "$f" ] || [ -L "$f" ]; then printf '%s\0' "$f"; fi
        done) |
        (cd "$top" && tar --null -T - -cf -) | tar -C "$src" --no-same-owner -xf -
}

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian-root library's mounts and their clean-up (scripts/lib/debian-root.sh), without root:
# mount and umount are stand-ins that write a mount table of the case's own, which the library
# reads in place of /proc/self/mountinfo; a mount point listed in $TMPDIR/busy refuses a plain
# umount, as a busy one does. Each row runs a small script that sources the library and checks
# what it mounted and unmounted, in which order, what stayed mounted, whether the root is gone
# and the script's exit status: the machine's /dev and /sys are bound into the root as slave
# mounts before anything else is mounted; every mount below the root is unmounted, deepest
# first, and a busy one detached once its retries are spent; another folder's mounts, though its
# name begins as the root's does, are never taken for the root's own.
#
#   tests/scripts/debian_root_test.sh
# shellcheck disable=SC2016  # the cases are scripts, single-quoted to run in a shell of their own
set -euo pipefail

. "$(dirname "$0")/../probes.sh"
lib=$(cd "$(dirname "$0")/../../scripts/lib" && pwd)/debian-root.sh
scratch=$probe_scratch

# The stand-ins, each of which logs its call into $TMPDIR/calls with the case's root as R.
mkdir "$scratch/bin"
cat >"$scratch/bin/mount" <<'END'
#!/bin/bash
root=$(cat "$TMPDIR/root-path")
echo "mount $*" | sed "s|$root|R|g" >>"$TMPDIR/calls"
target=${*: -1}
case $1 in
    --rbind) printf '1 1 0:1 / %s rw - none none rw\n' "$target" "$target/pts" >>"$TMPDIR/mountinfo" ;;
    -t) printf '1 1 0:1 / %s rw - tmpfs tmpfs rw\n' "$target" >>"$TMPDIR/mountinfo" ;;
esac
END
cat >"$scratch/bin/umount" <<'END'
#!/bin/bash
root=$(cat "$TMPDIR/root-path")
echo "umount $*" | sed "s|$root|R|g" >>"$TMPDIR/calls"
target=${*: -1}
if [ "$1" != -l ] && grep -qxF "$target" "$TMPDIR/busy" 2>/dev/null; then
    echo "umount: $target: target is busy." >&2
    exit 32
fi
grep -q " $target rw " "$TMPDIR/mountinfo" || { echo "umount: $target: not mounted." >&2; exit 32; }
awk -v t="$target" '$5 != t' "$TMPDIR/mountinfo" >"$TMPDIR/mountinfo.new"
mv "$TMPDIR/mountinfo.new" "$TMPDIR/mountinfo"
END
printf '#!/bin/sh\n' >"$scratch/bin/sleep"
printf '#!/bin/sh\necho "Debian|Debian|http://mirror.example/debian"\n' >"$scratch/bin/apt-get"
chmod +x "$scratch/bin/"*

# What a case reports once its script has ended, run in its folder with the root in $root: what
# was unmounted, in order, and what is still in the mount table; what was mounted; whether the
# root is gone.
mkdir "$scratch/reports"
cat >"$scratch/reports/unmounts" <<'END'
grep ^umount calls | sed 's/^/did: /'
awk '{ print $5 }' mountinfo | sed "s|$root|R|; s/^/left: /"
END
cat >"$scratch/reports/unmounts-and-root" <<'END'
grep ^umount calls | sed 's/^/did: /'
awk '{ print $5 }' mountinfo | sed "s|$root|R|; s/^/left: /"
if [ -e "$root" ]; then echo kept; else echo gone; fi
END
cat >"$scratch/reports/mounts" <<'END'
grep ^mount calls
END

# expect NAME STATUS REPORT AFTER SCRIPT: runs SCRIPT after sourcing the library, with the
# stand-ins and the mount table $TMPDIR/mountinfo, then the report AFTER (one of those above, or
# "-"), and checks that the script exits with STATUS and that the report's lines (and those the
# script wrote into $TMPDIR/report), joined by " / ", match the extended regular expression
# REPORT. In SCRIPT, mounted PATH... lists mount points in the table, and the root opened is
# named in $TMPDIR/root-path.
expect() {
    local name=$1 want_status=$2 want_report=$3 after=$4 body=$5 status=0
    probe_new "$lib" "root_mountinfo=\$TMPDIR/mountinfo
mounted() { local m; for m in \"\$@\"; do printf '1 1 0:1 / %s rw - none none rw\\n' \"\$m\" >>\"\$TMPDIR/mountinfo\"; done; }
$body"
    : >"$probe_dir/mountinfo"
    : >"$probe_dir/calls"
    : >"$probe_dir/report"
    TMPDIR=$probe_dir PATH=$scratch/bin:$PATH timeout 20 bash "$probe_dir/probe.sh" >"$probe_dir/out" 2>&1 || status=$?
    if [ "$after" != - ]; then
        (cd "$probe_dir" && root=$(cat root-path) bash "$scratch/reports/$after") >>"$probe_dir/report" 2>&1 || true
    fi
    probe_check "$name" "$want_status" "$status" "$want_report" report \
        "$(probe_lines "$probe_dir/report")" "$probe_dir/out"
}

# A scratch root, removed at exit; a kept one, with what root_mount needs in it.
# shellcheck disable=SC2016
open_scratch='root_open "" bookworm test; echo "$root" >"$TMPDIR/root-path"
'
# shellcheck disable=SC2016
open_kept='root_open "$TMPDIR/root" bookworm test; echo "$root" >"$TMPDIR/root-path"
mkdir -p "$root/etc/apt" "$root/dev" "$root/sys" "$root/tmp"; echo bookworm >"$root/.nupura-release"
'

expect "/dev and /sys bound into the root as slave mounts, before anything else" 0 \
    '^mount --rbind /dev R/dev / mount --make-rslave R/dev / mount --rbind /sys R/sys / mount --make-rslave R/sys / mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs R/tmp$' \
    mounts "$open_kept"'root_mount'

expect "every mount below the root unmounted at exit, deepest first; the scratch root removed" 0 \
    '^did: umount R/tmp / did: umount R/sys / did: umount R/dev/pts / did: umount R/dev / gone$' \
    unmounts-and-root "$open_scratch"'mounted "$root/dev" "$root/dev/pts" "$root/sys" "$root/tmp"'

expect "a busy mount retried, then detached; the scratch root removed" 0 \
    '^did: umount R/tmp / did: umount R/sys( / did: umount R/dev){5} / did: umount -l R/dev / gone$' \
    unmounts-and-root "$open_scratch"'mounted "$root/dev" "$root/sys" "$root/tmp"
echo "$root/dev" >"$TMPDIR/busy"'

# shellcheck disable=SC2016
expect "a mount that cannot be detached: left in place with the root, and the run fails" 1 \
    '^left: R/dev / kept$' \
    unmounts-and-root "$open_scratch"'mounted "$root/dev"
printf "#!/bin/sh\nexit 32\n" >"$TMPDIR/umount"; chmod +x "$TMPDIR/umount"; PATH=$TMPDIR:$PATH'

expect "another folder's mounts, named as the root's name begins, not taken for its own" 0 \
    '^did: umount R/dev / left: R2/dev / left: R-old/sys / left: R.d / left: /elsewhereR/dev$' \
    unmounts "$open_kept"'mounted "$root/dev" "${root}2/dev" "${root}-old/sys" "$root.d" "/elsewhere$root/dev"'

expect "a failing run's status survives the clean-up" 3 '^did: umount R/dev$' \
    unmounts "$open_kept"'mounted "$root/dev"; exit 3'

expect "the tree not copied over a mount below the root's /src; another folder's mount no bar" 0 \
    '^refused: .*something is mounted below R/src / copied: a-file$' \
    - "$open_kept"'top=$TMPDIR/top; mkdir "$top"; git -C "$top" init -q; echo x >"$top/a-file"
mounted "$root/src/proc"
( root_copy_tree "$top" ) 2>&1 | sed "s|$root|R|g; s/^/refused: /" >>"$TMPDIR/report"
: >"$TMPDIR/mountinfo"; mounted "${root}/src2"
root_copy_tree "$top" && echo "copied: $(ls "$root/src")" >>"$TMPDIR/report"'

probe_summary

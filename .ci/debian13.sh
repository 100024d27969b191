#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ambrel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's test command on Debian 13 (trixie), as a newcomer meets it: a fresh chroot
# made with debootstrap from Debian's archive, this clone's files copied in, and
# `bash build.sh test` run inside, the end-to-end tests on their own desktop in it. Needs
# root (sudo otherwise), debootstrap and the network.
#
#   bash .ci/debian13.sh [DIR]
#
# DIR (default: a new directory under /var/tmp) must be new or empty. The chroot stays there
# afterwards, with Debian 13's AppStream validator and man installed for the package check
# (AMBREL_DEBIAN13_ROOT=DIR bash tests/package/check_package.sh). CI, CMAKE_ARGS (CI's
# -DAMBREL_WERROR=ON: no warning on Debian 13 either), CMAKE_BUILD_PARALLEL_LEVEL and
# OMP_NUM_THREADS (which limits nproc, and so ctest -j) pass into the chroot.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

mirror=http://deb.debian.org/debian
suite=trixie

if [ "$(id -u)" != 0 ]; then
    exec sudo --preserve-env=CI,CMAKE_ARGS,CMAKE_BUILD_PARALLEL_LEVEL,OMP_NUM_THREADS \
        bash "$0" "$@"
fi

[ $# -le 1 ] || {
    echo "usage: bash .ci/debian13.sh [DIR]" >&2
    exit 2
}
root=${1:-$(mktemp -d /var/tmp/ambrel-debian13.XXXXXX)}
root=$(realpath "$root")

# A command in the chroot, in a PID namespace of its own with its own /proc: what runs inside
# sees only its own processes (Orca refuses to start beside another Orca of the same user).
in_chroot() {
    unshare --pid --fork --kill-child --mount-proc="$root/proc" \
        chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        DEBIAN_FRONTEND=noninteractive CI="${CI:-}" \
        ${CMAKE_BUILD_PARALLEL_LEVEL:+CMAKE_BUILD_PARALLEL_LEVEL="$CMAKE_BUILD_PARALLEL_LEVEL"} \
        ${OMP_NUM_THREADS:+OMP_NUM_THREADS="$OMP_NUM_THREADS"} CMAKE_ARGS="${CMAKE_ARGS:-}" "$@"
}

mounted=()
# shellcheck disable=SC2317 # called by the trap
unmount_all() {
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount --recursive "${mounted[i]}" || umount --recursive --lazy "${mounted[i]}" || true
    done
    mounted=()
}
trap unmount_all EXIT

# mount_in TARGET MOUNT-ARGUMENTS...: mounts inside the chroot, undone when the script ends.
mount_in() {
    local target=$root$1
    shift
    mkdir -p "$target"
    mount "$@" "$target"
    mounted+=("$target")
}

make_chroot() {
    if [ -n "$(ls -A "$root" 2>/dev/null)" ]; then
        echo "debian13: $root is not empty" >&2
        exit 2
    fi
    mkdir -p "$root"
    echo "debian13: debootstrap $suite from $mirror into $root"
    debootstrap --variant=minbase "$suite" "$root" "$mirror" >"$root.debootstrap.log" 2>&1 || {
        tail -n 30 "$root.debootstrap.log" >&2
        exit 1
    }
    rm -f "$root.debootstrap.log"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    # Packages start no services in the chroot.
    printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
    chmod 0755 "$root/usr/sbin/policy-rc.d"
}

run_tests() {
    rm -rf "$root/ambrel"
    mkdir "$root/ambrel"
    # The files of a fresh clone: tracked and new ones, without build directories.
    git ls-files -z --cached --others --exclude-standard |
        tar --create --null --files-from=- --ignore-failed-read |
        tar --extract --directory="$root/ambrel"

    mount_in /sys -t sysfs sysfs
    # This system's /dev with /dev/pts and /dev/shm, and its /tmp: an X server's lock files
    # there are what keep the display numbers, and with them the X servers' abstract
    # sockets, which a chroot shares, apart. As slaves, so that no mount made or undone
    # inside reaches this system.
    mount_in /dev --rbind --make-rslave /dev
    mount_in /tmp --rbind --make-rslave /tmp

    echo "debian13: bash build.sh test in $root"
    in_chroot bash -c 'cd /ambrel && bash build.sh test'
    # Debian 13's AppStream validator and man, for the package check.
    in_chroot apt-get install -y -qq --no-install-recommends appstream man-db >/dev/null
    unmount_all
}

make_chroot
run_tests

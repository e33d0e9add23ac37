#!/usr/bin/env bash
# Builds the program (installing what is missing, as ./test.sh does), copies it into a
# drive folder and starts it there, so that "Lockora Settings" and "Lockora Vault" are made in
# that folder, as on a USB flash drive.
#   ./run.sh [drive folder] [program switches...]    default folder: demo-drive/
# A USB stick's mount point works too (for example /media/$USER/STICK).
set -euo pipefail
cd "$(dirname "$0")"

drive="demo-drive"
if [ $# -gt 0 ] && [ "${1#-}" = "$1" ]; then
    drive="$1"
    shift
fi

./test.sh --build

mkdir -p "$drive"
drive="$(cd "$drive" && pwd)"
if findmnt -no OPTIONS --target "$drive" 2>/dev/null | tr ',' '\n' | grep -qx noexec; then
    echo "The drive at $drive is mounted without the right to run programs (noexec)." >&2
    echo "Mount it with 'exec' (for example: sudo mount -o remount,exec \"$(findmnt -no TARGET --target "$drive")\")," >&2
    echo "or start Lockora from another folder." >&2
    exit 1
fi
# A copy under a new name renamed over the old one: a Lockora still running from the drive keeps
# its own file, and this start then finds it running.
staged="$drive/.lockora.new.$$"
trap 'rm -f "$staged"' EXIT
cp build/src/app/lockora "$staged"
mv -f "$staged" "$drive/lockora"
trap - EXIT

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "There is no display. To start Lockora on a virtual one:"
    echo "    cd \"$drive\" && xvfb-run -a ./lockora $*"
    exit 0
fi
cd "$drive"
exec ./lockora "$@"

#!/usr/bin/env bash
# Builds the program (installing what is missing, as ./test.sh does), copies it into a
# drive folder and starts it there, so that "Lockora Settings" and "Lockora Vault" are made in
# that folder, as on a USB flash drive.
#   ./run.sh [drive folder] [program switches...]    default folder: demo-drive/
# A USB stick's mount point works too (for example /media/$USER/STICK).
# When no source changed since the last build through this script, the build (configure,
# dependency checks, package checks) is skipped: the program starts at once.
set -euo pipefail
cd "$(dirname "$0")"

drive="demo-drive"
if [ $# -gt 0 ] && [ "${1#-}" = "$1" ]; then
    drive="$1"
    shift
fi

# The state of the sources. In a git checkout of this tree: the committed tree, what is staged
# beside it, and every changed, deleted or new file with its time and size. Elsewhere (a copied
# or unpacked tree, or no git at all): every file of the tree with its time and size. A tree
# inside another checkout is not that checkout's: its ignore rules may hide our files.
# The build folders and a drive folder inside the tree are no source.
sources_state() {
    local here drive_path
    local -a skip=()
    here="$(pwd -P)"
    drive_path="$(realpath -m "$drive")"
    if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$here" ] && git rev-parse 'HEAD^{tree}' 2>/dev/null; then
        case "$drive_path/" in
            "$here"/?*) skip=(":(exclude)${drive_path#"$here"/}") ;;
        esac
        git diff --cached --raw
        git ls-files -d
        git ls-files -z -m -o --exclude-standard -- . "${skip[@]}" | xargs -0 -r stat -c '%n %Y %s' 2>/dev/null || true
        return 0
    fi
    case "$drive_path/" in
        "$here"/?*) [ -d "$drive_path" ] && skip=(-o -samefile "$drive_path") ;;
    esac
    find . \( -type d \( -name .git -o -path './build*' -o -path ./demo-drive "${skip[@]}" \) \) -prune \
        -o -type f -printf '%p %T@ %s\n' | LC_ALL=C sort
}
stamp="build/.run-sources"
state="$(sources_state)"
if [ -n "$state" ] && [ -x build/src/app/lockora ] && [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$state" ]; then
    echo "No source changed since the last build: starting the built program."
else
    rm -f "$stamp"
    ./test.sh --build
    # The state seen before the build: a file changed meanwhile makes the next run build again.
    [ -z "$state" ] || printf '%s\n' "$state" > "$stamp"
fi

read_only_drive() {
    echo "The drive at $1 cannot be written (it is mounted read-only or write-protected)," >&2
    echo "so Lockora cannot be copied onto it, nor keep its settings and vault there." >&2
    echo "Make it writable (for example: sudo mount -o remount,rw \"$(findmnt -no TARGET --target "$1" 2>/dev/null || echo "$1")\")," >&2
    echo "or start Lockora from another folder." >&2
    exit 1
}
if ! mkdir -p "$drive" 2>/dev/null; then
    read_only_drive "$drive"
fi
drive="$(cd "$drive" && pwd)"
if findmnt -no OPTIONS --target "$drive" 2>/dev/null | tr ',' '\n' | grep -qx noexec; then
    echo "The drive at $drive is mounted without the right to run programs (noexec)." >&2
    echo "Mount it with 'exec' (for example: sudo mount -o remount,exec \"$(findmnt -no TARGET --target "$drive")\")," >&2
    echo "or start Lockora from another folder." >&2
    exit 1
fi
# A copy under a new name renamed over the old one: a Lockora still running from the drive keeps
# its own file, and this start then finds it running.
probe="$drive/.lockora-write-probe.$$"
if ! ( : > "$probe" ) 2>/dev/null; then
    read_only_drive "$drive"
fi
rm -f "$probe"
staged="$drive/.lockora.new.$$"
trap 'rm -f "$staged"' EXIT
if ! cp build/src/app/lockora "$staged" || ! mv -f "$staged" "$drive/lockora"; then
    echo "Lockora could not be copied to $drive (is the drive full?)." >&2
    exit 1
fi
trap - EXIT

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "There is no display. To start Lockora on a virtual one:"
    echo "    cd \"$drive\" && xvfb-run -a ./lockora $*"
    exit 0
fi
cd "$drive"
exec ./lockora "$@"

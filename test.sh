#!/usr/bin/env bash
# Installs what the build needs (Debian 12), builds in build/ and runs every test.
#   ./test.sh             normal build and all tests
#   ./test.sh --sanitize  AddressSanitizer + UndefinedBehaviorSanitizer build in build-asan/, engine tests
#                         and the window tests labelled asan
#   ./test.sh --build     installs and builds only the program in build/, no tests (./run.sh)
set -euo pipefail
cd "$(dirname "$0")"

sanitize=0
build_only=0
for arg in "$@"; do
    case "$arg" in
        --sanitize) sanitize=1 ;;
        --build) build_only=1 ;;
        *) echo "usage: $0 [--sanitize | --build]" >&2; exit 2 ;;
    esac
done

packages=(
    build-essential cmake pkg-config
    qtbase5-dev qtbase5-dev-tools libqt5svg5-dev qttools5-dev qttools5-dev-tools
    libssl-dev zlib1g-dev
    # The script tests and ./run.sh: git for the source state and a checkout to try it in,
    # unshare, nsenter and findmnt (util-linux) and mount for the mount namespaces of the
    # read-only drive and the program-stop test, find and xargs (findutils).
    git util-linux mount findutils
    # The engine tests' hang bound prints the threads' backtraces of work that hangs.
    gdb
    # The window's tests: a virtual X server for the screens, the smoke test (xdotool
    # answers the program's first box there) and the clipboard test with another program,
    # the desktop opener, and fonts for every language of the translations. xdg-mime of a
    # plain desktop tells a file's type with mimetype (libfile-mimeinfo-perl, which xdg-utils
    # recommends), otherwise with file(1); the opener's test runs both ways, and builds its
    # own MIME database with update-mime-database (shared-mime-info).
    xvfb xauth xdotool xdg-utils file libfile-mimeinfo-perl shared-mime-info
    fonts-dejavu-core fonts-wqy-zenhei
)
[ "$sanitize" = 1 ] && packages+=(clang libclang-rt-dev)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

if [ "$sanitize" = 1 ]; then
    cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DLOCKORA_SANITIZE=ON -DLOCKORA_BENCH=OFF
    cmake --build build-asan -j"$jobs" --target sanitize_tests
    cd build-asan
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        ctest --output-on-failure -j"$jobs" -L '^(engine|asan)$'
else
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    if [ "$build_only" = 1 ]; then
        cmake --build build -j"$jobs" --target lockora
        exit 0
    fi
    cmake --build build -j"$jobs"
    cd build
    ctest --output-on-failure -j"$jobs"
fi

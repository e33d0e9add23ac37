#!/usr/bin/env bash
# ThreadSanitizer run of the engine's threaded tests: the item locks, the vault and its
# upkeep, the crypto worker and its batches, items shared between threads, the search
# index, the file watcher, and the vault models painting while a worker reloads.
#   tests/tsan/run.sh [build-dir]     (default: build-tsan)
# Qt is not built with ThreadSanitizer, so its own locking is invisible to it; qtsync.cpp is
# preloaded to report the hand-overs our code makes through Qt, and tsan.supp names the few
# races that lie wholly inside Qt and the C library.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-tsan}
tests=(engine/tst_vekitemtrylocker engine/tst_vekitemcontainer engine/tst_vekvault engine/tst_vekvaultupkeep
       engine/tst_vekcryptothread engine/tst_itemlifetime engine/tst_veksearchindex engine/tst_vekfilewatcher
       ui/tst_vaultmodels)

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DLOCKORA_TSAN=ON -DLOCKORA_BENCH=OFF
cmake --build "$build" -j"$(nproc)" --target "${tests[@]##*/}"
shim="$build/tests/tsan/libqtsync.so"
mkdir -p "$(dirname "$shim")"
c++ -std=c++17 -O1 -g -shared -fPIC -o "$shim" tests/tsan/qtsync.cpp -ldl

export QT_QPA_PLATFORM=offscreen
export TSAN_OPTIONS="halt_on_error=0 exitcode=66 suppressions=$PWD/tests/tsan/tsan.supp"
failed=()
for t in "${tests[@]}"; do
    echo "== $t"
    LD_PRELOAD="$PWD/$shim" "$build/tests/$t" || failed+=("$t")
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "ThreadSanitizer reports or failures in: ${failed[*]}" >&2
    exit 1
fi
echo "ThreadSanitizer: no reports"

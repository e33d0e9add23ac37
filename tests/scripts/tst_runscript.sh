#!/usr/bin/env bash
# ./run.sh in a small git checkout whose test.sh stands in for the build: the build is skipped
# while no source changed, and a read-only drive gets a message rather than a bare cp error.
set -euo pipefail
run_sh="$(realpath "$1")"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
repo="$tmp/repo"
mkdir -p "$repo"
cd "$repo"
cp "$run_sh" run.sh
cat > test.sh <<'EOF'
#!/usr/bin/env bash
# Counts the builds and makes a program that says where it was started.
set -e
echo build >> builds.log
mkdir -p build/src/app
printf '#!/bin/sh\necho "started in $(pwd)"\n' > build/src/app/lockora
chmod +x build/src/app/lockora
EOF
chmod +x run.sh test.sh
printf '/build*/\n/demo-drive/\nbuilds.log\nout.txt\n' > .gitignore
echo 'int main() {}' > main.cpp
git init -q
git add -A
git -c user.name=test -c user.email=test@example.invalid commit -qm sources
export DISPLAY=:99

fail() { echo "FAIL: $*" >&2; exit 1; }
builds() { if [ -f builds.log ]; then wc -l < builds.log; else echo 0; fi; }
run() { ./run.sh "$@" > out.txt 2>&1 || { cat out.txt >&2; fail "./run.sh $* failed"; }; }

run
[ "$(builds)" = 1 ] || fail "the first run did not build"
grep -q "started in $repo/demo-drive" out.txt || fail "the program was not started from the drive folder"
run
[ "$(builds)" = 1 ] || fail "unchanged sources were built again"
grep -q "started in $repo/demo-drive" out.txt || fail "the up-to-date program was not started"

echo '// changed' >> main.cpp
run
[ "$(builds)" = 2 ] || fail "a changed file was not built"
touch -d '2 minutes ago' main.cpp
run
[ "$(builds)" = 3 ] || fail "a changed file's new time was not built"
echo 'new' > new.cpp
run
[ "$(builds)" = 4 ] || fail "a new file was not built"
git rm -q --cached new.cpp 2>/dev/null || true
rm new.cpp
git -c user.name=test -c user.email=test@example.invalid commit -qam "changed"
run
[ "$(builds)" = 5 ] || fail "a commit was not built"
run
[ "$(builds)" = 5 ] || fail "the committed state was built again"
# A change only staged, then a staged delete: the tree and the working files match the index.
echo '// staged' >> main.cpp
git add main.cpp
run
[ "$(builds)" = 6 ] || fail "a staged change was not built"
git rm -qf main.cpp
run
[ "$(builds)" = 7 ] || fail "a staged delete was not built"
git -c user.name=test -c user.email=test@example.invalid commit -qm "deleted"
run
[ "$(builds)" = 8 ] || fail "the commit of the delete was not built"

# A drive folder inside the checkout is no source: starting from it does not build.
run stick
run stick
[ "$(builds)" = 8 ] || fail "the drive folder's files counted as sources"

# A drive mounted read-only (a bind mount in a user namespace of our own).
mkdir -p ro
if unshare -rm true 2>/dev/null; then
    if unshare -rm bash -c 'mount --bind ro ro && mount -o remount,bind,ro ro && ./run.sh ro' > out.txt 2>&1; then
        fail "a read-only drive was accepted"
    fi
    grep -q "cannot be written" out.txt || { cat out.txt >&2; fail "no message for a read-only drive"; }
    if grep -q "^cp:" out.txt; then fail "a bare cp error for a read-only drive"; fi
else
    echo "note: no user namespaces here, the read-only drive case was not run"
fi
echo "PASS"

#!/usr/bin/env bash
# ./run.sh in a small tree whose test.sh stands in for the build: the build is skipped while no
# source changed - in a git checkout, in a copy with no git installed, and in a copy inside
# another checkout that ignores it - and a read-only drive gets a message rather than a bare cp
# error.
set -euo pipefail
run_sh="$(realpath "$1")"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# A tree of run.sh, a stand-in test.sh and one source file in the folder given.
make_tree() {
    mkdir -p "$1"
    cp "$run_sh" "$1/run.sh"
    cat > "$1/test.sh" <<'EOF'
#!/usr/bin/env bash
# Counts the builds and makes a program that says where it was started.
set -e
echo build >> "$BUILDS_LOG"
mkdir -p build/src/app
printf '#!/bin/sh\necho "started in $(pwd)"\n' > build/src/app/lockora
chmod +x build/src/app/lockora
EOF
    chmod +x "$1/run.sh" "$1/test.sh"
    printf '/build*/\n/demo-drive/\n' > "$1/.gitignore"
    echo 'int main() {}' > "$1/main.cpp"
}
# The stand-in build and the runs write beside the trees: they are no sources.
out="$tmp/out.txt"
export BUILDS_LOG
commit() { git -c user.name=test -c user.email=test@example.invalid commit -q "$@"; }

repo="$tmp/repo"
BUILDS_LOG="$tmp/repo.builds"
make_tree "$repo"
cd "$repo"
git init -q
git add -A
commit -m sources
export DISPLAY=:99

fail() { echo "FAIL: $*" >&2; exit 1; }
builds() { if [ -f "$BUILDS_LOG" ]; then wc -l < "$BUILDS_LOG"; else echo 0; fi; }
run() { ./run.sh "$@" > "$out" 2>&1 || { cat "$out" >&2; fail "./run.sh $* failed"; }; }
# ./run.sh with the switches after the message; it must build (built) or must not (not_built).
built() { local before; before="$(builds)"; run "${@:2}"; [ "$(builds)" = $((before + 1)) ] || fail "$1"; }
not_built() { local before; before="$(builds)"; run "${@:2}"; [ "$(builds)" = "$before" ] || fail "$1"; }

run
[ "$(builds)" = 1 ] || fail "the first run did not build"
grep -q "started in $repo/demo-drive" "$out" || fail "the program was not started from the drive folder"
run
[ "$(builds)" = 1 ] || fail "unchanged sources were built again"
grep -q "started in $repo/demo-drive" "$out" || fail "the up-to-date program was not started"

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
commit -am "changed"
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
commit -m "deleted"
run
[ "$(builds)" = 8 ] || fail "the commit of the delete was not built"

# A drive folder inside the checkout is no source: starting from it does not build.
run stick
run stick
[ "$(builds)" = 8 ] || fail "the drive folder's files counted as sources"

# A drive mounted read-only (a bind mount in a user namespace of our own).
mkdir -p ro
if unshare -rm true 2>/dev/null; then
    if unshare -rm bash -c 'mount --bind ro ro && mount -o remount,bind,ro ro && ./run.sh ro' > "$out" 2>&1; then
        fail "a read-only drive was accepted"
    fi
    grep -q "cannot be written" "$out" || { cat "$out" >&2; fail "no message for a read-only drive"; }
    if grep -q "^cp:" "$out"; then fail "a bare cp error for a read-only drive"; fi
else
    echo "note: no user namespaces here, the read-only drive case was not run"
fi

# A copied tree on a machine without git: the times and sizes of its files tell a change.
nogit="$tmp/nogit-bin"
mkdir -p "$nogit"
IFS=: read -ra path_dirs <<< "$PATH"
for d in "${path_dirs[@]}"; do
    for program in "$d"/*; do
        name="${program##*/}"
        [ -x "$program" ] && [ "$name" != git ] && [ ! -e "$nogit/$name" ] && ln -s "$program" "$nogit/$name"
    done
done
copy="$tmp/copy"
BUILDS_LOG="$tmp/copy.builds"
make_tree "$copy"
mkdir -p "$copy/src/ui"
echo '// form' > "$copy/src/ui/form.ui"
cd "$copy"
(
    export PATH="$nogit"
    if command -v git > /dev/null; then fail "git is still found"; fi
    built "the first run of a copy did not build"
    grep -q "started in $copy/demo-drive" "$out" || fail "the copy's program was not started from its drive folder"
    not_built "a copy's unchanged sources were built again"
    echo '// changed' >> src/ui/form.ui
    built "a changed file of a copy was not built"
    touch -d '2 minutes ago' main.cpp
    built "a new time of a copy's file was not built"
    echo 'new' > src/new.cpp
    built "a new file of a copy was not built"
    rm src/ui/form.ui
    built "a deleted file of a copy was not built"
    not_built "a start from a drive folder inside the copy built" stick
    not_built "the copy's drive folder counted as sources" stick
    mkdir -p build-asan
    echo 'object' > build-asan/x.o
    not_built "a copy's other build folder counted as sources" stick
)

# A copy inside another checkout that ignores it: the other checkout's state says nothing of it.
outer="$tmp/outer"
mkdir -p "$outer"
cd "$outer"
git init -q
echo '/inner/' > .gitignore
echo 'outer' > outer.txt
git add -A
commit -m outer
BUILDS_LOG="$tmp/inner.builds"
make_tree "$outer/inner"
cd "$outer/inner"
built "the first run of a copy inside another checkout did not build"
not_built "unchanged sources of a copy inside another checkout were built again"
echo '// changed' >> main.cpp
built "a changed file of a copy inside another checkout was not built"
echo "PASS"

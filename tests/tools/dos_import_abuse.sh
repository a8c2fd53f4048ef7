#!/usr/bin/env bash
# Kills an import of a DOS directory set at random moments, KILLS times on one new database, taking two sets in turn
# that differ in every name, emptying the directories first or merging into them, and checks after each kill that
# every directory holds what one of the two imports gives, never an emptied or half-written one, and at the end that
# the database holds no damage. Run by hand; it takes a few minutes.
#
# usage: tests/tools/dos_import_abuse.sh BUILD_FOLDER [KILLS]
set -euo pipefail
build=${1:?usage: dos_import_abuse.sh BUILD_FOLDER [KILLS]}
kills=${2:-30}
tool=$build/bin/dos_import_run
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export FIREBIRD_LOCK=$work/lock
mkdir -p "$FIREBIRD_LOCK"
database=$work/Zentrav.gdb
cp "$build/databases/delivered.gdb" "$database"

for set in a b; do
    "$tool" "$work" "$database" write "$work/$set" "$set"
done
"$tool" "$work" "$database" import "$work/a"
"$tool" "$work" "$database" dump >"$work/dump.a"
"$tool" "$work" "$database" import "$work/b"
"$tool" "$work" "$database" dump >"$work/dump.b"

failures=0
for kill in $(seq 1 "$kills"); do
    set=$([ $((kill % 2)) = 1 ] && echo a || echo b)
    mode=$([ $((kill % 4)) -lt 2 ] && echo clear || echo add)
    "$tool" "$work" "$database" import "$work/$set" "$mode" 2>/dev/null &
    importer=$!
    # An import takes about a second here; the kills fall all over it.
    sleep "0.$((RANDOM % 10))$((RANDOM % 10))"
    kill -KILL "$importer" 2>/dev/null || echo "kill $kill: the import had ended"
    wait "$importer" 2>/dev/null || true
    "$tool" "$work" "$database" dump >"$work/dump"
    while read -r name count hash; do
        if ! grep -qxF "$name $count $hash" "$work/dump.a" && ! grep -qxF "$name $count $hash" "$work/dump.b"; then
            echo "kill $kill: $name is neither import's ($count rows)"
            failures=$((failures + 1))
        fi
    done <"$work/dump"
done
echo "$kills kills, $failures directories not whole"
# A killed engine leaves pages that no one owns, which validation counts as warnings; an error is damage.
if ! gfix -v -full -user SYSDBA "$database" >"$work/validation" 2>&1 || grep -qi 'errors[[:space:]]*:' "$work/validation"; then
    cat "$work/validation"
    failures=$((failures + 1))
fi
[ "$failures" = 0 ]

#!/usr/bin/env bash
# Kills imports of a folder's key sets at random moments, on a copy of the sample, and checks after each kill that
# every key set holds all the rows of one version, that no other row changed, and that the database validates. Run by
# hand.
#
# usage: tests/tools/folder_import_abuse.sh BUILD_FOLDER [KILLS]
set -euo pipefail
build=$(cd "${1:?usage: folder_import_abuse.sh BUILD_FOLDER [KILLS]}" && pwd)
kills=${2:-40}
tool=$build/bin/folder_import
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export FIREBIRD_LOCK=$work/lock
mkdir -p "$FIREBIRD_LOCK"
base=$work/abuse.gdb
cp "$build/databases/sample.gdb" "$base"
cd "$work"

"$tool" "$base" x prepare "$work/files" >/dev/null
"$tool" "$base" x check >"$work/before"
grep -q '^whole=60 broken=0 ' "$work/before" || { cat "$work/before"; exit 1; }
kept() { sed 's/ newer=.*//' "$1"; }

failures=0
halfway=0
for kill in $(seq 1 "$kills"); do
    "$tool" "$base" x run "$work/files" >/dev/null 2>&1 &
    process=$!
    sleep "$(awk -v seed="$RANDOM" 'BEGIN { srand(seed); printf "%.3f", 0.05 + rand() * 0.8 }')"
    kill -9 "$process" 2>/dev/null || true
    wait "$process" 2>/dev/null || true
    "$tool" "$base" x check >"$work/after"
    if ! cmp -s <(kept "$work/after") <(kept "$work/before"); then
        echo "kill $kill: $(cat "$work/after")"
        failures=$((failures + 1))
    fi
    newer=$(sed 's/.* newer=//' "$work/after")
    [ "$newer" -gt 0 ] && [ "$newer" -lt 60 ] && halfway=$((halfway + 1))
done
gfix -v -full -user SYSDBA "$base" || { echo "validation failed"; failures=$((failures + 1)); }
echo "kills=$kills halfway=$halfway failures=$failures"
[ "$failures" -eq 0 ]

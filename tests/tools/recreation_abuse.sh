#!/usr/bin/env bash
# Kills re-creations of F201100 at random moments on a copy of the sample that has been through many re-creations,
# finishes each as a start does, and checks that every row is there, that the database validates and that every
# table reads. Run by hand; it takes minutes.
#
# usage: tests/tools/recreation_abuse.sh BUILD_FOLDER [KILLS]
set -euo pipefail
build=${1:?usage: recreation_abuse.sh BUILD_FOLDER [KILLS]}
kills=${2:-200}
# Databases that failed are kept here.
kept=${KEEP:-$PWD}
tool=$build/bin/recreate_table
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export FIREBIRD_LOCK=$work/lock
mkdir -p "$FIREBIRD_LOCK"
base=$work/abuse.gdb
cp "$build/databases/sample.gdb" "$base"

"$tool" "$base" x check F201100 >"$work/before"
"$tool" "$base" x recreate F201100 100 1 >/dev/null
"$tool" "$base" x check F201100 >"$work/worn"
cmp -s "$work/before" "$work/worn" || { echo "rows changed by the plain re-creations"; exit 1; }
rows=$(($(wc -l <"$work/before") - 1))

failures=0
for kill in $(seq 1 "$kills"); do
    "$tool" "$base" x recreate F201100 1000 "$kill" >/dev/null 2>&1 &
    process=$!
    sleep "$(awk -v seed="$RANDOM" 'BEGIN { srand(seed); printf "%.3f", 0.02 + rand() * 0.6 }')"
    kill -9 "$process" 2>/dev/null || true
    wait "$process" 2>/dev/null || true

    unsettled=$("$tool" "$base" x check F201100 2>/dev/null | tail -1 || true)
    if ! "$tool" "$base" x settle; then
        echo "kill $kill: not settled"
        failures=$((failures + 1))
        cp "$base" "$kept/failed-$kill.gdb"
        "$tool" "$base" x settle || exit 1
    fi
    if ! "$tool" "$base" x check F201100 >"$work/after" || ! cmp -s "$work/before" "$work/after"; then
        echo "kill $kill: rows differ"; diff "$work/before" "$work/after" | head -5 || true
        failures=$((failures + 1))
        cp "$base" "$kept/failed-$kill.gdb"
    fi
    # Warnings are orphan pages, which the validation frees; errors are faults.
    if ! "$tool" "$base" x validate >"$work/validation" \
        || gfix -v -full -user SYSDBA "$base" 2>&1 | grep -Eq "Number of .* errors[[:space:]]*:[[:space:]]*[1-9]"; then
        cat "$work/validation"
        echo "kill $kill: validation failed"
        failures=$((failures + 1))
    fi
    echo "kill $kill: ${unsettled:-unknown}"
done
echo "kills=$kills rows_checked=$((kills * rows)) failures=$failures"
[ "$failures" -eq 0 ]

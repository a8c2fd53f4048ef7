#!/usr/bin/env bash
# Kills re-creations of F201100 at random moments on a copy of the sample that has been through many re-creations,
# finishes each as a start does, and checks that every row is there, also after a sweep, that the database validates
# and that every table reads. Run by hand; it takes minutes.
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
residues=0
for kill in $(seq 1 "$kills"); do
    ZENTRAV_SHOW_STEPS=1 "$tool" "$base" x recreate F201100 1000 "$kill" >/dev/null 2>"$work/steps" &
    process=$!
    sleep "$(awk -v seed="$RANDOM" 'BEGIN { srand(seed); printf "%.3f", 0.02 + rand() * 0.6 }')"
    kill -9 "$process" 2>/dev/null || true
    wait "$process" 2>/dev/null || true

    # Only what a start reads first: the table itself may be half dropped.
    unsettled=$(echo "select 'unsettled: ' || tabl from recreations;" | isql-fb -q -user SYSDBA "$base" | grep -o 'unsettled: .*' || true)
    # What the kill left, kept beside a failure.
    cp "$base" "$work/killed.gdb"
    if ! "$tool" "$base" x settle; then
        echo "kill $kill: not settled"
        failures=$((failures + 1))
        cp "$base" "$kept/failed-$kill.gdb" && cp "$work/killed.gdb" "$kept/killed-$kill.gdb"
        "$tool" "$base" x settle || exit 1
    fi
    if ! "$tool" "$base" x check F201100 >"$work/after" || ! cmp -s "$work/before" "$work/after"; then
        echo "kill $kill: rows differ"; diff "$work/before" "$work/after" | head -5 || true
        failures=$((failures + 1))
        cp "$base" "$kept/failed-$kill.gdb" && cp "$work/killed.gdb" "$kept/killed-$kill.gdb"
        # The rows of the later kills could not be told apart from these.
        echo "kill $kill: after $(grep step "$work/steps" | tail -1)"
        break
    fi
    # A kill can cut short a garbage collection after it removed a deleted row's index entries and before it removed
    # the row; the validation counts such a row as an index error until a sweep removes it. Such kills are counted,
    # and after the sweep the validation must find no error at all; its warnings are orphan pages, which it frees.
    # The first validation also mends the pointer pages' marks of swept pages that a kill leaves wrong: a sweep before
    # it can skip a dead transaction's changes and then count them as committed.
    if ! "$tool" "$base" x validate >"$work/validation"; then
        residues=$((residues + 1))
    fi
    gfix -sweep -user SYSDBA "$base"
    if ! "$tool" "$base" x check F201100 >"$work/after" || ! cmp -s "$work/before" "$work/after"; then
        echo "kill $kill: rows differ after the sweep"
        failures=$((failures + 1))
        cp "$base" "$kept/failed-$kill.gdb" && cp "$work/killed.gdb" "$kept/killed-$kill.gdb"
        break
    fi
    if ! "$tool" "$base" x validate >"$work/validation"; then
        cat "$work/validation"
        echo "kill $kill: validation failed"
        failures=$((failures + 1))
        cp "$base" "$kept/failed-$kill.gdb" && cp "$work/killed.gdb" "$kept/killed-$kill.gdb"
    fi
    echo "kill $kill: ${unsettled:-nothing unsettled}, after $(grep step "$work/steps" | tail -1)"
done
echo "kills=$kills rows_checked=$((kills * rows)) failures=$failures swept_residues=$residues"
[ "$failures" -eq 0 ]

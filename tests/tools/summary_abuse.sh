#!/usr/bin/env bash
# Tries the storing of summaries the way it will be abused, on a fresh copy of the sample. Run by hand.
#
#   tests/tools/summary_abuse.sh BUILD_FOLDER kill [KILLS]          kills a process that stores summaries at random
#                                                                  moments, then checks every target key, validates
#                                                                  and goes on on the same database
#   tests/tools/summary_abuse.sh BUILD_FOLDER pair [RUNS] [ROUNDS]  two processes store at once through a server of
#                                                                  its own on the loopback
#
# A key must hold its old rows or all the new ones: never a part of a summary, two summaries mixed, or its
# sub-division row beside a summary.
set -euo pipefail
build=${1:?usage: summary_abuse.sh BUILD_FOLDER kill|pair …}
mode=${2:?usage: summary_abuse.sh BUILD_FOLDER kill|pair …}
tool=$build/bin/store_summaries
recreate=$build/bin/recreate_table
password=abuse
work=$(mktemp -d)
server=
trap '[ -n "$server" ] && kill "$server" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
failures=0

if [ "$mode" = kill ]; then
    kills=${3:-100}
    residues=0
    export FIREBIRD_LOCK=$work
    database=$work/kill.gdb
    cp "$build/databases/sample.gdb" "$database"
    "$tool" "$database" "$password" plant
    for kill in $(seq 1 "$kills"); do
        "$tool" "$database" "$password" store 100000 "$kill" >"$work/store.log" 2>&1 &
        victim=$!
        sleep "0.$((RANDOM % 10))$((RANDOM % 10))"
        kill -9 "$victim" 2>/dev/null || true
        wait "$victim" 2>/dev/null || true
        # Validate before anything may sweep: a killed process can leave marks that a sweep misreads. A kill that
        # cuts a garbage collection short leaves a deleted row without its index entries, which this validation
        # counts as an index error until the sweep removes the row; such kills are counted, and after the sweep the
        # validation must find no error.
        "$recreate" "$database" "$password" validate >"$work/validation" 2>&1 || residues=$((residues + 1))
        for when in killed swept; do
            if ! "$tool" "$database" "$password" check >"$work/check"; then
                echo "kill $kill, $when:"
                grep BROKEN "$work/check"
                failures=$((failures + 1))
            fi
            if [ "$when" = killed ]; then
                gfix -sweep -user SYSDBA "$database"
                continue
            fi
            "$recreate" "$database" "$password" validate >"$work/validation" 2>&1 \
                || { echo "kill $kill: validation failed"; cat "$work/validation"; failures=$((failures + 1)); }
        done
    done
    echo "kills=$kills index_residues_before_sweep=$residues last: $(tr '\n' ';' <"$work/check") failures=$failures"
elif [ "$mode" = pair ]; then
    runs=${3:-5}
    rounds=${4:-200}
    . "$(dirname "$0")/private_server.sh"
    start_private_server "$work" "$password"
    for run in $(seq 1 "$runs"); do
        file=$work/pair.gdb
        rm -f "$file"
        cp "$build/databases/sample.gdb" "$file"
        database=127.0.0.1/$port:$file
        "$tool" "$database" "$password" plant
        "$tool" "$database" "$password" store "$rounds" "$((run * 2))" >"$work/first" &
        first=$!
        "$tool" "$database" "$password" store "$rounds" "$((run * 2 + 1))" >"$work/second" &
        second=$!
        wait "$first" || { echo "run $run: the first process failed"; failures=$((failures + 1)); }
        wait "$second" || { echo "run $run: the second process failed"; failures=$((failures + 1)); }
        "$tool" "$database" "$password" check >"$work/check" \
            || { echo "run $run:"; grep BROKEN "$work/check"; failures=$((failures + 1)); }
        echo "run $run: $(cat "$work/first" "$work/second" | grep -c refused) refused of $((2 * rounds))"
    done
    echo "runs=$runs rounds_each=$rounds failures=$failures"
else
    echo "usage: summary_abuse.sh BUILD_FOLDER kill|pair …" >&2
    exit 64
fi
[ "$failures" -eq 0 ]

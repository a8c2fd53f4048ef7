#!/usr/bin/env bash
# Two workstations re-create F201100 on one server, each ROUNDS times after up to 80 ms at random, RUNS times over on
# a fresh copy of the sample, and every row of the table is checked after each run. Runs a server of its own on the
# loopback. Run by hand; it takes minutes.
#
# usage: tests/tools/recreation_pair.sh BUILD_FOLDER [RUNS] [ROUNDS]
set -euo pipefail
build=${1:?usage: recreation_pair.sh BUILD_FOLDER [RUNS] [ROUNDS]}
runs=${2:-5}
rounds=${3:-20}
tool=$build/bin/recreate_table
password=pair
work=$(mktemp -d)
server=
trap '[ -n "$server" ] && kill "$server" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT

. "$(dirname "$0")/private_server.sh"
start_private_server "$work" "$password"

failures=0
rows=0
for run in $(seq 1 "$runs"); do
    file=$work/pair.gdb
    rm -f "$file"
    cp "$build/databases/sample.gdb" "$file"
    database=127.0.0.1/$port:$file
    "$tool" "$database" "$password" check F201100 | grep -v '^unsettled' >"$work/before"
    "$tool" "$database" "$password" recreate F201100 "$rounds" "$((run * 2))" >"$work/first" &
    first=$!
    sleep "0.0$((RANDOM % 8))"
    "$tool" "$database" "$password" recreate F201100 "$rounds" "$((run * 2 + 1))" >"$work/second" &
    second=$!
    wait "$first" || { echo "run $run: the first process failed"; failures=$((failures + 1)); }
    wait "$second" || { echo "run $run: the second process failed"; failures=$((failures + 1)); }
    # The check prints the key and the first five values, which every shape has.
    "$tool" "$database" "$password" check F201100 >"$work/after"
    tail -1 "$work/after" | grep -qx 'unsettled: ' || { echo "run $run: left unsettled"; failures=$((failures + 1)); }
    grep -v "^unsettled" "$work/after" >"$work/after.rows"
    if ! cmp -s "$work/before" "$work/after.rows"; then
        echo "run $run: rows differ"
        diff "$work/before" "$work/after.rows" | head -5 || true
        failures=$((failures + 1))
    fi
    rows=$((rows + $(wc -l <"$work/before")))
    echo "run $run: $(cat "$work/first" "$work/second" | grep -c refused) refused of $((2 * rounds))"
done
echo "runs=$runs rounds_each=$rounds rows_checked=$rows failures=$failures"
[ "$failures" -eq 0 ]

#!/usr/bin/env bash
# Kills a process that replaces the rows of keys at random moments, KILLS times on one copy of the sample, and checks
# after each kill that every key has all the rows of one replacement; then two processes replace keys of one table at
# once on a server of its own on the loopback, and every key is checked again. Run by hand; it takes a few minutes.
#
# usage: tests/tools/key_rows_abuse.sh BUILD_FOLDER [KILLS]
set -euo pipefail
build=${1:?usage: key_rows_abuse.sh BUILD_FOLDER [KILLS]}
kills=${2:-30}
tool=$build/bin/replace_keys
password=pair
work=$(mktemp -d)
server=
trap '[ -n "$server" ] && kill "$server" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
failures=0

check() {
    if ! "$tool" "$1" "$password" check F201100 >"$work/keys"; then
        echo "$2: a key is not whole"
        grep broken "$work/keys" | head -5
        failures=$((failures + 1))
    fi
}

mkdir "$work/lock"
file=$work/killed.gdb
cp "$build/databases/sample.gdb" "$file"
export FIREBIRD_LOCK=$work/lock
for kill in $(seq 1 "$kills"); do
    # Odd kills strike a writer that sends row by row, even ones a writer that sends blocks.
    "$tool" "$file" "$password" write F201100 100000 "$kill" "$([ $((kill % 2)) = 1 ] && echo rows)" >/dev/null &
    writer=$!
    sleep "0.$((RANDOM % 10))$((RANDOM % 10))"
    sleep "$((RANDOM % 2))"
    kill -KILL "$writer" 2>/dev/null || echo "kill $kill: the writer had ended"
    wait "$writer" 2>/dev/null || true
    check "$file" "kill $kill"
done
echo "$kills kills: $(wc -l <"$work/keys") keys, $(awk '{ rows += $2 } END { print rows }' "$work/keys") rows"
unset FIREBIRD_LOCK

mkdir "$work/server"
. "$(dirname "$0")/private_server.sh"
start_private_server "$work/server" "$password"

shared=$work/pair.gdb
cp "$build/databases/sample.gdb" "$shared"
database=127.0.0.1/$port:$shared
"$tool" "$database" "$password" write F201100 400 1 >"$work/first" &
first=$!
"$tool" "$database" "$password" write F201100 400 2 >"$work/second" &
second=$!
wait "$first" || { echo "the first writer failed"; failures=$((failures + 1)); }
wait "$second" || { echo "the second writer failed"; failures=$((failures + 1)); }
check "$database" "two writers"
echo "two writers: $(cat "$work/first" "$work/second" | grep -c refused) of 800 refused," \
    "$(grep -c ' 1[0-9]\{4\}\.' "$work/keys" || true) keys last written by the first, $(wc -l <"$work/keys") keys"

[ "$failures" -eq 0 ] && echo "no key was broken" || { echo "$failures failures"; exit 1; }

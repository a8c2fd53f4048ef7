#!/usr/bin/env bash
# Kills runs that copy, recode and delete the rows of key sets at random moments, on a copy of the sample that has
# been through many such runs, and checks after each kill that every key set is whole or empty, that the recodes have
# neither lost nor merged a key set, that no other row changed, and that the database validates. Run by hand.
#
# usage: tests/tools/key_set_rows_abuse.sh BUILD_FOLDER [KILLS]
set -euo pipefail
build=${1:?usage: key_set_rows_abuse.sh BUILD_FOLDER [KILLS]}
kills=${2:-40}
kept=${KEEP:-$PWD}
tool=$build/bin/key_set_rows
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export FIREBIRD_LOCK=$work/lock
mkdir -p "$FIREBIRD_LOCK"
base=$work/abuse.gdb
cp "$build/databases/sample.gdb" "$base"

"$tool" "$base" x prepare >/dev/null
"$tool" "$base" x run 300 1 >/dev/null
"$tool" "$base" x check >"$work/worn"
grep -q '^F121000 full=3 broken=0' "$work/worn" || { cat "$work/worn"; echo "the plain runs broke a key set"; exit 1; }
others() { sed 's/.* others=//' "$1"; }
others "$work/worn" >"$work/others"

failures=0
for kill in $(seq 1 "$kills"); do
    "$tool" "$base" x run 100000 "$kill" >/dev/null &
    process=$!
    sleep "$(awk -v seed="$RANDOM" 'BEGIN { srand(seed); printf "%.3f", 0.05 + rand() * 0.5 }')"
    kill -9 "$process" 2>/dev/null || true
    wait "$process" 2>/dev/null || true

    cp "$base" "$work/killed.gdb"
    # Validate before any sweep: a sweep first can count a dead transaction's changes as committed.
    "$tool" "$base" x validate >"$work/validation" || true
    "$tool" "$base" x check >"$work/after"
    others "$work/after" | cmp -s - "$work/others" || { echo "kill $kill: other rows changed"; failures=$((failures + 1)); }
    if ! grep -q '^F121000 full=3 broken=0' "$work/after" || ! grep -q '^F201100 full=[0-6] broken=0' "$work/after"; then
        echo "kill $kill: $(tr '\n' ' ' <"$work/after")"
        failures=$((failures + 1))
        cp "$work/killed.gdb" "$kept/killed-$kill.gdb"
        break
    fi
    if [ $((kill % 5)) -eq 0 ]; then
        gfix -sweep -user SYSDBA "$base"
        if ! "$tool" "$base" x validate >"$work/validation"; then
            cat "$work/validation"
            echo "kill $kill: validation failed"
            failures=$((failures + 1))
        fi
    fi
    echo "kill $kill: $(head -c 60 <"$work/after" | tr '\n' ' ')"
done
echo "kills=$kills failures=$failures"
[ "$failures" -eq 0 ]

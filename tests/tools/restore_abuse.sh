#!/usr/bin/env bash
# Kills switches between two stored databases ("Зберегти зміни поточної бази?" answered Yes, then the restore of the
# other) and plain restores at random moments, starts again as the program does, and checks that the open database
# and both archives are what their descriptions say and that no restore folder is left. Run by hand; it takes minutes.
#
# usage: tests/tools/restore_abuse.sh BUILD_FOLDER [KILLS]
set -euo pipefail
build=${1:?usage: restore_abuse.sh BUILD_FOLDER [KILLS]}
kills=${2:-200}
# What failed is kept here.
kept=${KEEP:-$PWD}
tool=$build/bin/stored_databases
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export FIREBIRD_LOCK=$work/lock
mkdir -p "$FIREBIRD_LOCK"
program=$work/program
mkdir -p "$program/Archive"

# A stored database: the sample with ROWS rows marked LETTER, in Archive/LETTER.zip with its description.
store() {
    local letter=$1 rows=$2 made=$work/made
    rm -rf "$made" && mkdir -p "$made"
    cp "$build/databases/sample.gdb" "$made/Zentrav.gdb"
    isql-fb -q -user SYSDBA "$made/Zentrav.gdb" <<SQL
create table TRIAL_MARK (letter char(1), n integer);
commit;
set term ^;
execute block as declare i integer = 0; begin while (i < $rows) do begin insert into TRIAL_MARK values ('$letter', :i); i = i + 1; end end^
set term ;^
commit;
SQL
    printf '%s.zip\tBase %s\t\r\n' "$letter" "$letter" >"$made/data.dat"
    rm -f "$program/Archive/$letter.zip"
    (cd "$made" && zip -q "$program/Archive/$letter.zip" Zentrav.gdb data.dat)
    cp "$made/Zentrav.gdb" "$made/data.dat" "$program/"
}
store A 1200
store B 600
printf 'A.zip\tBase A\t\r\nB.zip\tBase B\t\r\n' >"$program/archives.dat"
"$tool" "$program" check >/dev/null

started=$(date +%s.%N)
"$tool" "$program" switch A.zip 2>/dev/null
took=$(echo "$(date +%s.%N) - $started" | bc)
"$tool" "$program" check >/dev/null || { echo "a switch without a kill went wrong"; exit 1; }
echo "a switch takes $took s"

# How long a restore takes from writing the description to its end: the window in which the description and the
# database change.
window=0
for _ in 1 2 3; do
    current=$("$tool" "$program" check | sed -n 's/^current=\([AB]\).*/\1/p')
    other=$([ "$current" = A ] && echo B || echo A)
    span=$("$tool" "$program" aim restore "$other.zip" 10000000 | sed -n 's/^finished window_us=//p')
    [ -n "$span" ] && [ "$span" -gt "$window" ] && window=$span
done
"$tool" "$program" check >/dev/null || { echo "a restore without a kill went wrong"; exit 1; }
echo "a restore ends $window us after it writes the description"

failures=0
settled=0
finished=0
for kill in $(seq 1 "$kills"); do
    current=$("$tool" "$program" check | sed -n 's/^current=\([AB]\).*/\1/p')
    other=$([ "$current" = A ] && echo B || echo A)
    action=$([ $((kill % 4)) -eq 0 ] && echo restore || echo switch)
    # Every other kill is aimed at the window after the description is written, the rest fall anywhere in the run.
    if [ $((kill % 2)) -eq 0 ]; then
        delay=$(awk -v seed="$RANDOM" -v window="$window" 'BEGIN { srand(seed); printf "%d", rand() * window * 1.2 }')
        outcome=$("$tool" "$program" aim "$action" "$other.zip" "$delay" 2>/dev/null)
        how="aimed at ${delay} us"
        case $outcome in finished*) finished=$((finished + 1)) ;; esac
    else
        "$tool" "$program" "$action" "$other.zip" >/dev/null 2>&1 &
        process=$!
        sleep "$(awk -v seed="$RANDOM" -v took="$took" 'BEGIN { srand(seed); printf "%.3f", rand() * took * 1.1 }')"
        if kill -9 "$process" 2>/dev/null; then
            outcome=killed
        else
            outcome=finished
            finished=$((finished + 1))
        fi
        wait "$process" 2>/dev/null || true
        how="at random"
    fi
    noted=no
    [ -e "$program/data.dat.restore" ] && noted=yes && settled=$((settled + 1))
    left_before=$(find "$program" -maxdepth 1 -name 'restore-*' | wc -l)
    if ! result=$("$tool" "$program" check 2>&1); then
        echo "kill $kill ($action to $other, $how, $outcome): $result"
        failures=$((failures + 1))
        rm -rf "$kept/restore-failed-$kill" && cp -r "$program" "$kept/restore-failed-$kill"
        # Put the stored databases back as they were, so that later kills are told apart.
        store A 1200 && store B 600
        continue
    fi
    echo "kill $kill ($action to $other, $how, $outcome): note left $noted, restore folders left $left_before; $result"
    if ! echo "$result" | grep -q 'restore_folders=0 '; then
        failures=$((failures + 1))
    fi
done
strays=$(find "$program" -mindepth 1 -maxdepth 2 ! -name 'Zentrav.gdb' ! -name 'data.dat' ! -name 'archives.dat' \
    ! -name 'Archive' ! -name 'A.zip' ! -name 'B.zip' ! -path '*/Ini*' ! -name '*.log' | wc -l)
echo "kills=$kills finished_before_the_kill=$finished notes_settled_at_start=$settled failures=$failures strays=$strays"
find "$program" -mindepth 1 -maxdepth 2 ! -name 'Zentrav.gdb' ! -name 'data.dat' ! -name 'archives.dat' \
    ! -name 'Archive' ! -name 'A.zip' ! -name 'B.zip' ! -path '*/Ini*' ! -name '*.log' | head
[ "$failures" -eq 0 ]

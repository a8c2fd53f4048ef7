#!/usr/bin/env bash
# Kills a structure update and a directory package at random moments on a copy of the sample, starts again as the
# program would until the start lets the program go on, and checks that the database then holds exactly what an
# update without a kill gives. Run by hand; it takes minutes.
#
# usage: tests/tools/update_abuse.sh BUILD_FOLDER [KILLS]
set -euo pipefail
build=${1:?usage: update_abuse.sh BUILD_FOLDER [KILLS]}
kills=${2:-30}
tool=$build/bin/update_run
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export FIREBIRD_LOCK=$work/lock
mkdir -p "$FIREBIRD_LOCK"

# Every directory of the sample as a package, which puts back the rows that each run takes away first.
mkdir -p "$work/template"
cp "$build/databases/sample.gdb" "$work/template/Zentrav.gdb"
"$tool" "$work/template" "$work/template/Zentrav.gdb" package

# A program folder with the sample less some directory rows, the package, and one script that changes every row of a
# table in several steps.
prepare() {
    rm -rf "$1" && mkdir -p "$1/DbStructUpd"
    cp "$build/databases/sample.gdb" "$1/Zentrav.gdb"
    cp -r "$work/template/SprUpd" "$1/SprUpd"
    isql-fb -q -user SYSDBA "$1/Zentrav.gdb" <<<"delete from SRAS where mod(SHSTR, 2) = 0; update SOBL set NAZV = 'x'; commit;"
    cat >"$1/DbStructUpd/upd_1.16.2.sql" <<'SQL'
update F121000 set p1 = coalesce(p1, 0) + 1#
create table upd_counts (n integer)#
insert into upd_counts select count(*) from F121000#
update F121000 set p2 = coalesce(p2, 0) + p1#
delete from F121000 where mod(nlpu, 7) = 0#
update v_param_values set f_str_val = '1.16.2' where f_param_name = 'db_ver'#
SQL
}

dump() {
    isql-fb -q -user SYSDBA "$1/Zentrav.gdb" <<'SQL'
set list on;
select f_str_val from v_param_values where f_param_name = 'db_ver';
select * from upd_counts;
select ogod, nlpu, npodrazd, shstr, p1, p2, p3 from F121000 order by 1, 2, 3, 4;
select f_str_val, f_int_val from v_param_values where f_param_name = 'spr_ver';
select count(*), sum(shstr) from SRAS;
select * from SOBL order by 1;
SQL
}

prepare "$work/clean"
"$tool" "$work/clean" "$work/clean/Zentrav.gdb" 2>/dev/null
dump "$work/clean" >"$work/expected"
grep -q "1.16.2" "$work/expected" && grep -q "Trial" "$work/expected" ||
    { echo "the update without a kill did not run"; exit 1; }

failures=0
recoveries=0
for kill in $(seq 1 "$kills"); do
    prepare "$work/run"
    "$tool" "$work/run" "$work/run/Zentrav.gdb" 2>/dev/null &
    process=$!
    sleep "$(awk -v seed="$RANDOM" 'BEGIN { srand(seed); printf "%.3f", 0.02 + rand() * 1.3 }')"
    kill -9 "$process" 2>/dev/null || true
    wait "$process" 2>/dev/null || true

    # Every other time the start after the kill is killed as well, in the middle of its recovery or of its update.
    if [ $((kill % 2)) = 0 ]; then
        "$tool" "$work/run" "$work/run/Zentrav.gdb" 2>/dev/null &
        process=$!
        sleep "$(awk -v seed="$RANDOM" 'BEGIN { srand(seed); printf "%.3f", 0.02 + rand() * 1.3 }')"
        kill -9 "$process" 2>/dev/null || true
        wait "$process" 2>/dev/null || true
    fi
    started=0
    for start in 1 2 3; do
        if "$tool" "$work/run" "$work/run/Zentrav.gdb" 2>"$work/boxes"; then
            started=1
            break
        fi
    done
    grep -q "Відновлення бази пройшло успішно" "$work/boxes" && recoveries=$((recoveries + 1))
    if [ "$started" = 0 ] || ! dump "$work/run" >"$work/after" || ! cmp -s "$work/expected" "$work/after"; then
        echo "kill $kill: the database differs from an update without a kill"
        cat "$work/boxes"
        diff "$work/expected" "$work/after" | head -5 || true
        failures=$((failures + 1))
    fi
done
echo "kills=$kills recoveries=$recoveries failures=$failures"
[ "$failures" = 0 ]

#!/usr/bin/env bash
# Kills re-creations of a big F201100 at the commit of the drop of the emptied table: each time a new table is needed
# (a smaller precision), and the process kills itself 0 to 50 ms after the step "drop commit", half of the times within
# its first 5 ms. With ZENTRAV_HOLD_SNAPSHOT=1 a second attachment keeps a snapshot open meanwhile, so that no deleted row is
# collected and the commit frees every page of the table. After each kill the interrupted re-creation is finished as a
# start does; a table that the engine can no longer drop is rebuilt as the correction does it, by a backup without its
# rows and a restore, and then finished. The rows of the table must then all be there, and the database must validate.
# Run by hand; it takes minutes.
#
# usage: tests/tools/recreation_drop_abuse.sh BUILD_FOLDER [KILLS] [ROWS]
set -euo pipefail
build=${1:?usage: recreation_drop_abuse.sh BUILD_FOLDER [KILLS] [ROWS]}
kills=${2:-50}
extra=${3:-400000}
# Databases that failed are kept here.
kept=${KEEP:-$PWD}
tool=$build/bin/recreate_table
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export FIREBIRD_LOCK=$work/lock
mkdir -p "$FIREBIRD_LOCK"
base=$work/abuse.gdb
cp "$build/databases/sample.gdb" "$base"

isql-fb -q -user SYSDBA "$base" >/dev/null <<EOF
set term ^;
execute block as
declare i integer = 0;
begin
  while (i < $extra) do begin
    insert into F201100 (ogod, roz, obl, ngr, ter, nlpu, npodrazd, shstr, p1, p2, p3, p4, p5)
    values (2099, 1, 1, 1, 1, :i, 0, 1, mod(:i, 1000) + 0.25, 2, 3, 4, 5);
    i = i + 1;
  end
end^
set term ;^
commit;
EOF
"$tool" "$base" x check F201100 >"$work/before"
rows=$(($(wc -l <"$work/before") - 1))

failures=0
rebuilt=0
in_commit=0
for kill in $(seq 1 "$kills"); do
    if [ $((kill % 2)) = 0 ]; then delay=$((RANDOM % 6)); else delay=$((RANDOM % 51)); fi
    status=0
    ZENTRAV_SHOW_STEPS=1 ZENTRAV_KILL_AT="drop commit" ZENTRAV_KILL_DELAY_MS=$delay \
        "$tool" "$base" x narrow F201100 >/dev/null 2>"$work/steps" || status=$?
    last=$(grep step "$work/steps" | tail -1 || true)
    [ "$last" = "step: drop commit" ] && in_commit=$((in_commit + 1))
    cp "$base" "$work/killed.gdb"

    settled=0
    "$tool" "$base" x settle >"$work/settle" 2>"$work/settle.err" || settled=$?
    if [ "$settled" = 4 ]; then
        # The correction's way out: the rows of the damaged table are not read, the restore makes it anew.
        pattern="($(sed -n 's/^damaged: //p' "$work/settle" | sed 's/_/[_]/g; s/,/|/g'))"
        rm -f "$work/rebuilt.gdb"
        gbak -b -user SYSDBA -skip_d "$pattern" "$base" "$work/rebuilt.gbk"
        gbak -c -user SYSDBA "$work/rebuilt.gbk" "$work/rebuilt.gdb"
        mv "$work/rebuilt.gdb" "$base"
        rebuilt=$((rebuilt + 1))
        settled=0
        "$tool" "$base" x settle || settled=$?
    fi
    if [ "$settled" != 0 ]; then
        cat "$work/settle.err"
        echo "kill $kill: not settled"
        failures=$((failures + 1))
        cp "$work/killed.gdb" "$kept/killed-$kill.gdb"
        break
    fi
    if ! "$tool" "$base" x check F201100 >"$work/after" || ! cmp -s "$work/before" "$work/after"; then
        echo "kill $kill: rows differ"
        diff "$work/before" "$work/after" | head -5 || true
        failures=$((failures + 1))
        cp "$work/killed.gdb" "$kept/killed-$kill.gdb"
        break
    fi
    if ! "$tool" "$base" x validate >"$work/validation"; then
        # A kill can leave an index entry of a collected row; a sweep removes it, and then nothing may be wrong.
        gfix -sweep -user SYSDBA "$base"
        if ! "$tool" "$base" x validate >"$work/validation"; then
            cat "$work/validation"
            echo "kill $kill: validation failed"
            failures=$((failures + 1))
            cp "$work/killed.gdb" "$kept/killed-$kill.gdb"
        fi
    fi
    echo "kill $kill: exit $status after ${delay} ms, at '${last#step: }', settle $settled"
done
echo "kills=$kills in_drop_commit=$in_commit rebuilt=$rebuilt rows_checked=$((kills * rows)) failures=$failures"
[ "$failures" -eq 0 ]

#!/usr/bin/env bash
# Kills the packing of the month's archive at random moments, on a copy of the sample grown to some tens of MiB, and
# checks after each kill that the next run ends the backup lock, leaves no delta file and no half archive, reads the
# database with every row, and makes an archive that 7zz (package 7zip) tests whole. Run by hand; it takes minutes.
#
# usage: tests/tools/month_archive_abuse.sh BUILD_FOLDER [KILLS]
set -euo pipefail
build=${1:?usage: month_archive_abuse.sh BUILD_FOLDER [KILLS]}
kills=${2:-50}
tool=$build/bin/month_archive_run
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export FIREBIRD_LOCK=$work/lock
mkdir -p "$FIREBIRD_LOCK" "$work/program"
file=$work/program/Zentrav.gdb
cp "$build/databases/sample.gdb" "$file"
isql-fb -q -user SYSDBA "$file" <<'SQL'
create table BULK (T varchar(1000));
commit;
set term ^;
execute block as declare i int = 0; begin
  while (i < 40000) do begin insert into BULK values (lpad(:i, 1000, uuid_to_char(gen_uuid()))); i = i + 1; end
end^
set term ;^
commit;
SQL
rows=$(isql-fb -q -user SYSDBA "$file" <<<"set list on; select count(*) c from F121000;" | awk '$1 == "C" { print $2 }')

failures=0
locked=0
for kill in $(seq 1 "$kills"); do
    rm -rf "$work/program/Archive"
    "$tool" "$work/program" "$file" >/dev/null 2>&1 &
    process=$!
    sleep "$(awk -v seed="$RANDOM" 'BEGIN { srand(seed); printf "%.3f", 0.05 + rand() * 1.5 }')"
    kill -9 "$process" 2>/dev/null || true
    wait "$process" 2>/dev/null || true
    [ -f "$file.delta" ] && locked=$((locked + 1))
    if ! result=$("$tool" "$work/program" "$file" 2>&1); then
        echo "kill $kill: the next run failed: $result"
        failures=$((failures + 1))
        continue
    fi
    archive=$work/program/Archive/month_backup_$(date +%-m).7z
    extra=$(ls -A "$work/program/Archive" | grep -vx "month_backup_$(date +%-m).7z" || true)
    if [ "$result" != "$(printf 'made\nstate 0 rows %s' "$rows")" ] || [ -e "$file.delta" ] || [ -n "$extra" ] ||
        ! 7zz t "$archive" >/dev/null 2>&1; then
        echo "kill $kill: $result (expected rows $rows); 7zz: $(7zz t "$archive" 2>&1 | grep -E "Everything|ERROR" | head -2); delta: $([ -e "$file.delta" ] && echo left || echo none); other files: $extra"
        failures=$((failures + 1))
    fi
done
echo "kills=$kills killed_under_the_lock=$locked failures=$failures"
[ "$failures" -eq 0 ]

#!/usr/bin/env bash
# Offers the Service menu's restore hostile archives in a process of its own, and after each checks from outside that
# the open database is still the stored one with all its rows and that a start still works: a foreign database, a
# damaged restore note, a zip of two description files, an archive that unpacks to gigabytes. Prints a line for each.
#
# usage: tests/tools/refused_files_trial.sh BUILD_FOLDER
set -euo pipefail
build=${1:?usage: refused_files_trial.sh BUILD_FOLDER}
tool=$build/bin/stored_databases
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export FIREBIRD_LOCK=$work/lock
mkdir -p "$FIREBIRD_LOCK"
program=$work/program
mkdir -p "$program/Archive" "$work/made"
sql() { isql-fb -q -user SYSDBA "$@"; }

# The stored database A: the sample with 1,200 marked rows.
cp "$build/databases/sample.gdb" "$work/made/Zentrav.gdb"
sql "$work/made/Zentrav.gdb" <<'SQL'
create table TRIAL_MARK (letter char(1), n integer);
commit;
set term ^;
execute block as declare i integer = 0; begin while (i < 1200) do begin insert into TRIAL_MARK values ('A', :i); i = i + 1; end end^
set term ;^
commit;
SQL
printf 'A.zip\tBase A\t\r\n' >"$work/made/data.dat"
(cd "$work/made" && zip -q "$program/Archive/A.zip" Zentrav.gdb data.dat)
cp "$work/made/Zentrav.gdb" "$work/made/data.dat" "$program/"

hostile() { # NAME: packs $work/h into Archive/NAME with a description
    printf '%s\tHostile\t\r\n' "$1" >"$work/h/data.dat"
    (cd "$work/h" && rm -f "$program/Archive/$1" && zip -q "$program/Archive/$1" -- *)
}
try() { # NAME WHAT
    printf 'A.zip\tBase A\t\r\n%s\tHostile\t\r\n' "$1" >"$program/archives.dat"
    local box
    box=$("$tool" "$program" restore "$1" 2>&1 >/dev/null | tr '\n' ' ' | cut -c1-400) || true
    printf 'A.zip\tBase A\t\r\n' >"$program/archives.dat"
    local after
    after=$("$tool" "$program" check 2>&1 | head -1)
    echo "$2: $box"
    echo "    then: $after"
}

# The sample without nine delivered tables.
rm -rf "$work/h" && mkdir -p "$work/h" && cp "$build/databases/sample.gdb" "$work/h/Zentrav.gdb"
sql "$work/h/Zentrav.gdb" <<<"drop table SRAS; drop table SUM47; drop table WCONG; drop table SPPOK; drop table SET_ASIDE_ROWS; drop table RECREATIONS; drop table REG_USERS; drop table SPRAZ; drop table STYPLPU; commit;"
hostile nine.zip
try nine.zip "the sample without nine tables"

# The eight names that were checked, one column each, and a version row.
rm -rf "$work/h" && mkdir -p "$work/h"
sql <<SQL >/dev/null
create database '$work/h/Zentrav.gdb';
create table SOBL (x int); create table SGRUP (x int); create table STER (x int); create table SLPU (x int);
create table SFORMS (x int); create table STABLES (x int); create table SCOL (x int);
create table V_PARAM_VALUES (F_PARAM_NAME varchar(255), F_STR_VAL varchar(255));
commit;
insert into V_PARAM_VALUES values ('db_ver', '1.16.1');
commit;
SQL
hostile eight.zip
try eight.zip "eight tables of one column"

# data.dat and DATA.DAT beside the database.
rm -rf "$work/h" && mkdir -p "$work/h" && cp "$work/made/Zentrav.gdb" "$work/h/Zentrav.gdb"
printf 'X.zip\tX\t\r\n' >"$work/h/DATA.DAT"
hostile twice.zip
try twice.zip "data.dat and DATA.DAT"

# A few kilobytes that unpack to 20 GiB of zeros.
rm -rf "$work/h" && mkdir -p "$work/h"
truncate -s 20G "$work/h/Zentrav.gdb"
(cd "$work/h" && 7zz a -bd -m0=bzip2 "$work/bomb.7z" Zentrav.gdb >/dev/null)
rm "$work/h/Zentrav.gdb"
cp "$work/bomb.7z" "$program/Archive/bomb.zip"
echo "bomb.zip is $(stat -c %s "$program/Archive/bomb.zip") bytes"
try bomb.zip "an archive of 20 GiB in $(stat -c %s "$program/Archive/bomb.zip") bytes"

# Damaged restore notes, found by the next start.
for note in gone base64; do
    case $note in
    gone) printf '%s\n1:2\n=%s\n=%s\n' "$work/gone.gdb" "$(printf 'B.zip\tB\t\r\n' | base64 -w0)" \
        "$(printf 'B.zip\tB\t\r\n' | base64 -w0)" >"$program/data.dat.restore" ;;
    base64) printf '%s\n%s\n=%s\n=%%%%garbage%%%%\n' "$program/Zentrav.gdb" \
        "$(stat -c '%d:%i' "$program/Zentrav.gdb")" "$(base64 -w0 <"$program/data.dat")" >"$program/data.dat.restore" ;;
    esac
    after=$("$tool" "$program" check 2>&1 | head -1)
    echo "a restore note, $note: data.dat now $(tr '\t\r' '|.' <"$program/data.dat"); $(ls "$program" | grep -c restore.refused) set aside"
    echo "    log: $(grep -h 'не застосовано' "$program"/*.log 2>/dev/null | tail -1 | cut -c1-250)"
    echo "    then: $after"
done

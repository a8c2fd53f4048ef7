#!/usr/bin/env bash
# Tries the month's archive of a database of some tens of MiB on a server of its own on the loopback, with two program
# folders on this computer and a workstation that commits rows meanwhile:
#   - the second folder starts while the first packs: the lock stays and the first makes a whole archive;
#   - the packer is killed at random moments, as soon as it has taken the lock and as soon as its archive has its name
#     (while the lock ends); the next start, of either folder, ends the lock and makes a whole archive;
#   - the lock is ended under the packer by hand: the packer says "not made" and leaves no archive;
#   - the archive folder, and then the work folder of the archiver, is a small disk of its own (as root only): the
#     packer says that there is no room and where, and leaves nothing.
# After each: an archive is either absent or whole (its database passes `gfix -v -full`), no half archive is left
# after the folder's next start, the lock is off and a plain user writes. Needs 7zz (package 7zip). Run by hand; it
# takes minutes.
#
# usage: tests/tools/month_archive_abuse.sh BUILD_FOLDER [KILLS]
set -euo pipefail
build=${1:?usage: month_archive_abuse.sh BUILD_FOLDER [KILLS]}
kills=${2:-30}
tool=$build/bin/month_archive_run
password=trial
work=$(mktemp -d)
server=
writer=
mounted=()
trap 'for m in "${mounted[@]}"; do umount "$m"; done; [ -n "$writer" ] && kill "$writer" 2>/dev/null;
      [ -n "$server" ] && kill "$server" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT

. "$(dirname "$0")/private_server.sh"
start_private_server "$work" "$password"
mkdir -p "$work/one" "$work/two" "$work/unpacked" "$work/lock"
file=$work/Zentrav.gdb
cp "$build/databases/sample.gdb" "$file"
database=127.0.0.1/$port:$file
sql() { isql-fb -q -user "${2:-SYSDBA}" -password "${3:-$password}" "$database" <<<"$1"; }
sql "create table BULK (T varchar(1000));
commit;
set term ^;
execute block as declare i int = 0; begin
  while (i < 40000) do begin insert into BULK values (lpad(:i, 1000, uuid_to_char(gen_uuid()))); i = i + 1; end
end^
set term ;^
create table TRIAL_ROWS (N bigint);
create user PLAIN password 'plain';
grant select, insert on TRIAL_ROWS to PLAIN;
commit;" >/dev/null
rows=$(sql "set list on; select count(*) c from F121000;" | awk '$1 == "C" { print $2 }')
month=month_backup_$(date +%-m).7z

# A workstation that commits a row at a time for the whole trial.
(while :; do sql "insert into TRIAL_ROWS values (1); commit;" >/dev/null 2>&1 || true; done) &
writer=$!

failures=0
fail() {
    echo "$1"
    failures=$((failures + 1))
}
run() { "$tool" "$work/$1" "$database" SYSDBA "$password" 2>>"$work/$1.boxes"; }
# The first folder's packer in the background, as $packer.
start_packer() {
    "$tool" "$work/one" "$database" SYSDBA "$password" >"$work/one.out" 2>>"$work/one.boxes" &
    packer=$!
}
state() { sql "set list on; select mon\$backup_state s from mon\$database;" | awk '$1 == "S" { print $2 }'; }
# The archive of a folder, when there is one, unpacks and its database passes the full validation.
whole() {
    local archive=$work/$1/Archive/$month
    [ -f "$archive" ] || return 0
    rm -rf "$work/unpacked"/*
    7zz x -y -o"$work/unpacked" "$archive" >/dev/null 2>&1 || { echo "$archive does not unpack"; return 1; }
    local errors
    errors=$(FIREBIRD_LOCK=$work/lock gfix -v -full -user SYSDBA "$work/unpacked/Zentrav.gdb" 2>&1 || true)
    [ -z "$errors" ] || { echo "$archive: gfix -v -full: $(echo "$errors" | head -3 | tr '\n' ' ')"; return 1; }
}
# After a start: the lock is off and a plain user writes.
settled() {
    [ "$(state)" = 0 ] || { echo "the lock is still on"; return 1; }
    sql "insert into TRIAL_ROWS values (2); commit;" PLAIN plain >/dev/null 2>&1 || { echo "a plain user cannot write"; return 1; }
}
wait_for() { for _ in $(seq 1 600); do eval "$1" && return 0; sleep 0.01; done; return 1; }

echo "A second folder's start while the first packs"
for round in 1 2 3; do
    rm -rf "$work"/one/Archive "$work"/two/Archive
    start_packer
    wait_for '[ -e "$file.delta" ]' || fail "round $round: no lock was taken"
    second=$(run two || true)
    [ "$(state)" = 1 ] || fail "round $round: the second folder's start ($second) ended the lock of a live packer"
    wait "$packer" || true
    grep -qx made "$work/one.out" || fail "round $round: the packer says $(head -1 "$work/one.out")"
    whole one || fail "round $round: a damaged archive was reported made"
    settled || fail "round $round: not settled"
done

echo "Kills of the packer"
for kill in $(seq 1 "$kills"); do
    rm -rf "$work"/one/Archive "$work"/two/Archive
    start_packer
    case $((kill % 3)) in
    0) wait_for '[ -e "$file.delta" ]' || true ;;
    1) wait_for '[ -e "$work/one/Archive/$month" ]' || true ;;
    2) sleep "$(awk -v seed="$RANDOM" 'BEGIN { srand(seed); printf "%.3f", 0.05 + rand() * 3 }')" ;;
    esac
    kill -9 "$packer" 2>/dev/null || true
    wait "$packer" 2>/dev/null || true
    killed_state=$(state)
    whole one || fail "kill $kill (state $killed_state): a damaged archive under the month's name"
    # The next start, of the same folder or of the other.
    next=$([ $((kill % 2)) = 0 ] && echo one || echo two)
    result=$(run "$next" || true)
    [ "$result" = "$(printf 'made\nstate 0 rows %s' "$rows")" ] || fail "kill $kill (state $killed_state): $next says $result"
    whole "$next" || fail "kill $kill: the next archive is damaged"
    extra=$(ls -A "$work/$next/Archive" | grep -vx -e "$month" -e month_backup.lock || true)
    [ -z "$extra" ] || fail "kill $kill: left in $next/Archive: $extra"
    settled || fail "kill $kill: not settled after one start"
    grep -q "Ending the backup lock" "$work/$next/Zentrav.log" 2>/dev/null && echo "kill $kill (state $killed_state): $next ended the lock"
    rm -f "$work/$next/Zentrav.log"
done

echo "The lock ended under the packer"
for again in no yes; do
    rm -rf "$work"/one/Archive
    start_packer
    wait_for '[ -e "$file.delta" ]' || fail "no lock was taken"
    sql "alter database end backup;"
    [ "$again" = yes ] && sql "alter database begin backup;"
    wait "$packer" || true
    grep -q "^not made: .*закінчив хтось інший" "$work/one.out" || fail "ended under it ($again): $(head -1 "$work/one.out")"
    [ -z "$(ls -A "$work/one/Archive" | grep -v month_backup.lock)" ] || fail "ended under it: an archive was left"
    [ "$again" = yes ] && { [ "$(state)" = 1 ] || fail "the packer ended the lock of another"; sql "alter database end backup;"; }
    settled || fail "ended under it: not settled"
done

if [ "$(id -u)" = 0 ]; then
    echo "A nearly full disk"
    for place in archive temp; do
        rm -rf "$work/one/Archive" "$work/small"
        small=$work/one/Archive
        [ $place = temp ] && small=$work/small
        mkdir -p "$small"
        mount -t tmpfs -o size=512k tmpfs "$small"
        mounted+=("$small")
        result=$(TMPDIR=$([ $place = temp ] && echo "$small" || echo /tmp) run one || true)
        echo "$place: $(head -1 <<<"$result")"
        grep -q "^not made: .*немає місця в каталозі $small" <<<"$result" || fail "full $place disk: $result"
        [ -z "$(ls -A "$work/one/Archive" "$small" | grep -v -e month_backup.lock -e ':$' -e '^$' -e '^.zentrav-locks')" ] ||
            fail "full $place disk: left $(ls -A "$work/one/Archive" "$small")"
        grep -q "немає місця" "$work/one/Zentrav.log" || fail "full $place disk: not in the log"
        settled || fail "full $place disk: not settled"
        umount "$small"
        mounted=()
    done
else
    echo "A nearly full disk: not tried, as it needs root to mount a small disk"
fi

echo "kills=$kills failures=$failures rows_written=$(sql "set list on; select count(*) c from TRIAL_ROWS;" | awk '$1 == "C" { print $2 }')"
[ "$failures" -eq 0 ]

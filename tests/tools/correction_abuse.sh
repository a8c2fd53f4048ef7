#!/usr/bin/env bash
# Corrects a copy of the sample on a server again and again for SECONDS, while a second process logged on as SYSDBA
# commits numbered rows beside it, and checks that every row whose commit returned is in the database afterwards.
# A correction may refuse (another workstation holds the database); it must never end "ok" having lost a row. Runs a
# server of its own on the loopback. Run by hand; it takes minutes.
#
# KILLS=1 kills each correction at a random moment, then judges the database as a start does (once), and checks
# that it is online and writable before the next round.
# WRITER=reattach takes a new attachment for every row, WRITER=hold keeps each transaction open 1.5 s. The server's
# log lines of the run are kept in $KEEP/correction_abuse_firebird.log.
# RUN=backup or restore tries the server's backup or restore of the Service menu instead, RUN=copy or putback the
# updates' safety copy or its putting back. A restore gives up by design what was committed after its backup, so
# for those two only the rows of the backup are counted. After every round a plain user must be able to write.
#
# usage: tests/tools/correction_abuse.sh BUILD_FOLDER [SECONDS]
set -euo pipefail
build=${1:?usage: correction_abuse.sh BUILD_FOLDER [SECONDS]}
seconds=${2:-300}
tool=$build/bin/correction_run
password=trial
work=$(mktemp -d)
server=
writer=
kept=${KEEP:-$PWD}
run_kind=${RUN:-correct}
# The engine writes its log where it was built to, whatever its root folder: the lines added meanwhile are kept, and
# those that name this run's folder are its own.
serverlog=/var/log/firebird/firebird3.0.log
logstart=$(wc -l <"$serverlog" 2>/dev/null || echo 0)
trap 'if [ -n "$writer" ]; then kill "$writer" 2>/dev/null; fi; if [ -n "$server" ]; then kill "$server" 2>/dev/null; fi
      wait 2>/dev/null; tail -n +"$((logstart + 1))" "$serverlog" >"$kept/correction_abuse_firebird.log" 2>/dev/null
      rm -rf "$work"' EXIT

. "$(dirname "$0")/private_server.sh"
start_private_server "$work" "$password"

mkdir -p "$work/program"
file=$work/Zentrav.gdb
cp "$build/databases/sample.gdb" "$file"
database=127.0.0.1/$port:$file
isql-fb -q -user SYSDBA -password "$password" "$database" <<SQL
create table TRIAL_ROWS (N bigint not null); commit;
grant all on TRIAL_ROWS to public; create user TRIAL_USER password 'plain'; commit;
insert into TRIAL_ROWS select first 100 -1 - rdb\$relation_id from rdb\$relations; commit;
SQL
# The rows that every restore must give back: those of its backup.
isql-fb -q -user SYSDBA -password "$password" "$database" <<<"set list on; select N from TRIAL_ROWS;" |
    awk '$1 == "N" { print $2 }' | sort >"$work/backed_up"
case $run_kind in
restore) "$tool" "$work/program" "$database" "$password" backup >/dev/null 2>&1 ;;
putback) "$tool" "$work/program" "$database" "$password" copy >/dev/null 2>&1 ;;
esac

"$tool" "$work/program" "$database" "$password" "${WRITER:-write}" 1 >"$work/written" 2>/dev/null &
writer=$!

# A plain user attaches and writes.
plain_writes() {
    isql-fb -q -bail -user TRIAL_USER -password plain "$database" <<<"insert into TRIAL_ROWS values (0); rollback;" \
        >/dev/null 2>&1
}

# The attributes of the database's header that a state of its own shows.
left_state() {
    fbsvcmgr "127.0.0.1/$port:service_mgr" -user SYSDBA -password "$password" action_db_stats dbname "$file" \
        sts_hdr_pages | grep Attributes | grep -oE 'shutdown|maintenance|read only|backup lock' | tr '\n' ' ' || true
}

rounds=0
done_ok=0
refused=0
failed=0
killed=0
mended=0
deadline=$((SECONDS + seconds))
while [ "$SECONDS" -lt "$deadline" ]; do
    rounds=$((rounds + 1))
    rm -f "$work/program/Zentrav.log"
    before=$(grep -c '^[0-9]*$' "$work/written" || true)
    if [ -n "${KILLS:-}" ]; then
        "$tool" "$work/program" "$database" "$password" "$run_kind" >"$work/result" 2>"$work/boxes" &
        run=$!
        sleep "$((RANDOM % 7)).$((RANDOM % 10))"
        kill -9 "$run" 2>/dev/null && killed=$((killed + 1))
        wait "$run" 2>/dev/null || true
        # A shutdown that the run asked for goes on in the server for its wait after the kill.
        sleep 3
        result="killed $(cat "$work/result")"
        state=$(left_state)
        if [ -n "$state" ]; then
            outcome=$("$tool" "$work/program" "$database" "$password" start 2>>"$work/boxes" || true)
            [ "$outcome" = mended ] && mended=$((mended + 1))
            result="$result, left $state, the start: $outcome"
        fi
        state=$(left_state)
        if [ -n "$state" ]; then
            echo "round $rounds: $result; still $state after a start"
            cat "$work/boxes"
            failed=$((failed + 1))
            break
        fi
    elif result=$("$tool" "$work/program" "$database" "$password" "$run_kind" 2>"$work/boxes"); then
        done_ok=$((done_ok + 1))
    elif [ "$result" = "failed 1" ] || [ "$result" = failed ]; then
        refused=$((refused + 1))
        grep -q "монопольний режим\|не відновлено\|Не вдалося" "$work/boxes" ||
            { echo "round $rounds: refused without saying why"; failed=$((failed + 1)); }
    else
        echo "round $rounds: $result $(cat "$work/boxes")"
        tr -d '\r' <"$work/program/Zentrav.log" | grep -v '^[0-9.: ]*$' | tail -n 40
        failed=$((failed + 1))
        break
    fi
    if [ -z "${KILLS:-}" ] && [ -n "$(left_state)" ]; then
        # A run refused beside a writer that takes the single attachment at once may leave it; one start settles it.
        state=$(left_state)
        outcome=$("$tool" "$work/program" "$database" "$password" start 2>>"$work/boxes" || true)
        [ "$outcome" = mended ] && mended=$((mended + 1))
        result="$result, left $state, the start: $outcome"
        if [ -n "$(left_state)" ]; then
            echo "round $rounds: $result, and the database is still $(left_state)"
            cat "$work/boxes"
            failed=$((failed + 1))
            break
        fi
    fi
    if ! plain_writes; then
        echo "round $rounds: $result; a plain user cannot write ($(left_state))"
        failed=$((failed + 1))
        break
    fi
    after=$(grep -c '^[0-9]*$' "$work/written" || true)
    # Every row whose commit had returned by the end of the correction.
    head -n "$after" "$work/written" | grep '^[0-9][0-9]*$' | sort >"$work/committed"
    isql-fb -q -user SYSDBA -password "$password" "$database" <<<"set list on; select N from TRIAL_ROWS;" |
        awk '$1 == "N" { print $2 }' | sort >"$work/stored"
    case $run_kind in restore | putback) cp "$work/backed_up" "$work/committed" ;; esac
    lost=$(comm -23 "$work/committed" "$work/stored" | wc -l)
    echo "round $rounds: $result, the writer committed $((after - before)) rows meanwhile, $lost lost so far"
    if [ "$lost" -gt 0 ]; then
        comm -23 "$work/committed" "$work/stored" | sort -n | awk 'NR == 1 { first = $1 } { last = $1 } END { print "lost", first, "to", last }'
        echo "this round's rows: $(head -n "$after" "$work/written" | tail -n +"$((before + 1))" | head -1) to $(head -n "$after" "$work/written" | tail -1)"
        tr -d '\r' <"$work/program/Zentrav.log" | grep -v '^[0-9.: ]*$' | tail -n 40
        break
    fi
    if ! kill -0 "$server" 2>/dev/null; then
        echo "round $rounds: the server has died"
        tail -n 20 "$work/server.log"
        failed=$((failed + 1))
        break
    fi
    sleep "0.$((RANDOM % 10))"
done

kill "$writer"
wait "$writer" 2>/dev/null || true
writer=
grep '^[0-9][0-9]*$' "$work/written" | sort >"$work/committed"
case $run_kind in restore | putback) cp "$work/backed_up" "$work/committed" ;; esac
isql-fb -q -user SYSDBA -password "$password" "$database" <<<"set list on; select N from TRIAL_ROWS;" |
    awk '$1 == "N" { print $2 }' | sort >"$work/stored"
lost=$(comm -23 "$work/committed" "$work/stored" | wc -l)
echo "rounds=$rounds ok=$done_ok refused=$refused killed=$killed mended=$mended failed=$failed" \
    "committed=$(wc -l <"$work/committed")" \
    "stored=$(wc -l <"$work/stored") lost=$lost"
[ "$lost" -eq 0 ] && [ "$failed" -eq 0 ] && { [ "$done_ok" -gt 0 ] || [ -n "${KILLS:-}" ]; }

#!/usr/bin/env bash
# Kills a directory import through a server of its own on the loopback at random moments, KILLS times, each on a copy
# of the sample that lacks half the rows of every directory, and checks after each kill that every directory holds
# either its rows before the import or all the rows of the files; then two imports run at once on one database and
# every directory is checked again. Run by hand; it takes a few minutes.
#
# usage: tests/tools/directory_abuse.sh BUILD_FOLDER [KILLS]
set -euo pipefail
build=${1:?usage: directory_abuse.sh BUILD_FOLDER [KILLS]}
kills=${2:-30}
tool=$build/bin/import_directories
password=pair
work=$(mktemp -d)
server=
trap '[ -n "$server" ] && kill "$server" 2>/dev/null; wait 2>/dev/null; [ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
failures=0

mkdir "$work/server"
. "$(dirname "$0")/private_server.sh"
start_private_server "$work/server" "$password"
at() { echo "127.0.0.1/$port:$1"; }

# The files hold every row of the sample; the copy that the imports start from lacks half of each directory.
cp "$build/databases/sample.gdb" "$work/full.gdb"
"$tool" "$(at "$work/full.gdb")" "$password" "$work/files" export
"$tool" "$(at "$work/full.gdb")" "$password" - dump >"$work/after"
cp "$build/databases/sample.gdb" "$work/before.gdb"
for table in $(cut -d'|' -f1 "$work/after" | sort -u); do
    echo "delete from $table rows $(($(grep -c "^$table|" "$work/after") / 2)); commit;"
done | isql-fb -q -bail -user SYSDBA -password "$password" "$(at "$work/before.gdb")"
"$tool" "$(at "$work/before.gdb")" "$password" - dump >"$work/before"

# Each directory as it stands is one of the two states.
check() {
    "$tool" "$(at "$1")" "$password" - dump >"$work/now"
    for table in $(cut -d'|' -f1 "$work/after" | sort -u); do
        grep "^$table|" "$work/now" >"$work/table.now" || true
        grep "^$table|" "$work/after" >"$work/table.after" || true
        grep "^$table|" "$work/before" >"$work/table.before" || true
        if ! cmp -s "$work/table.now" "$work/table.after" && ! cmp -s "$work/table.now" "$work/table.before"; then
            echo "$2: $table is neither as before nor as the files have it ($(wc -l <"$work/table.now") rows)"
            failures=$((failures + 1))
        fi
    done
    wholeDirectories=$(for table in $(cut -d'|' -f1 "$work/after" | sort -u); do
        grep "^$table|" "$work/now" | cmp -s - <(grep "^$table|" "$work/after") && echo "$table" || true
    done | wc -l)
}

# The kills fall within the time that an import takes.
cp "$work/before.gdb" "$work/run.gdb"
start=$(date +%s%N)
"$tool" "$(at "$work/run.gdb")" "$password" "$work/files"
span=$((($(date +%s%N) - start) / 1000000))
check "$work/run.gdb" "an import without a kill"
[ "$wholeDirectories" = "$(cut -d'|' -f1 "$work/after" | sort -u | wc -l)" ] || echo "the import without a kill left directories as before"
echo "an import takes $span ms"

imported=0
for kill in $(seq 1 "$kills"); do
    cp "$work/before.gdb" "$work/run.gdb"
    "$tool" "$(at "$work/run.gdb")" "$password" "$work/files" 2>/dev/null &
    importer=$!
    sleep "$(awk -v seed="$RANDOM" -v span="$span" 'BEGIN { srand(seed); printf "%.3f", rand() * span / 1000 }')"
    kill -KILL "$importer" 2>/dev/null || echo "kill $kill: the import had ended"
    wait "$importer" 2>/dev/null || true
    check "$work/run.gdb" "kill $kill"
    imported=$((imported + wholeDirectories))
done
echo "$kills kills: $imported directories found imported, the rest as before"

cp "$work/before.gdb" "$work/pair.gdb"
"$tool" "$(at "$work/pair.gdb")" "$password" "$work/files" 2>"$work/first" &
first=$!
"$tool" "$(at "$work/pair.gdb")" "$password" "$work/files" 2>"$work/second" &
second=$!
wait "$first" || echo "the first import reported $(wc -l <"$work/first") errors"
wait "$second" || echo "the second import reported $(wc -l <"$work/second") errors"
check "$work/pair.gdb" "two imports"
echo "two imports: $wholeDirectories directories as the files have them"
sort "$work/first" "$work/second" | uniq -c | sort -rn | head -5

[ "$failures" -eq 0 ] && echo "every directory was whole" || { echo "$failures failures"; exit 1; }

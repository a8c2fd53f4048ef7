#!/usr/bin/env bash
# Tries the writer of data entry on copies of the sample, through the window as a user types into it:
#   kills       typing is killed at random moments, KILLS times embedded and KILLS times through a server of its own;
#   pair        SYSDBA and an ordinary user type into F201100 at once, on the same and on other facilities, ROUNDS times;
#   recreation  a re-creation of F201100 runs while the other types, ROUNDS times;
#   restricted  a user who may change two facilities types into all of them.
# After each, every row of 2026 in F201100 is checked: each facility holds its seven rows once, each with all of one
# save's figures or, for a facility that a box warned of, figures of saves that were not refused; a save reported as
# done is there; the other rows are as they were; and the database validates. Run by hand; it takes minutes.
#
# usage: tests/tools/entry_abuse.sh BUILD_FOLDER [KILLS] [ROUNDS]
set -euo pipefail
build=${1:?usage: entry_abuse.sh BUILD_FOLDER [KILLS] [ROUNDS]}
kills=${2:-40}
rounds=${3:-10}
entry=$build/bin/entry_run
tables=$build/bin/recreate_table
password=abuse
work=$(mktemp -d)
server=
trap '[ -n "$server" ] && kill "$server" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/program"
: >"$work/refusals"
failures=0

. "$(dirname "$0")/private_server.sh"

fresh() {
    rm -f "$work/entry.gdb"
    cp "$build/databases/sample.gdb" "$work/entry.gdb"
    isql-fb -q -user SYSDBA -password "$password" "$1" <<<"grant POWERADMIN to CLERK; commit;"
    "$tables" "$1" "$password" check F201100 | grep -v '^unsettled' | grep -v '^2026|[0-9.]*|0|' >"$work/others"
    "$tables" "$1" "$password" check F201100 | grep '^2026|[0-9.]*|0|' >"$work/original"
    : >"$work/log"
    : >"$work/landed"
}

# check DATABASE WHAT [IN_PROGRESS_SAVE IN_PROGRESS_FACILITY]: the saves of $work/log against the rows.
check() {
    local database=$1 what=$2
    "$tables" "$database" "$password" check F201100 >"$work/after" 2>"$work/check.err" ||
        { echo "$what: the database does not open: $(cat "$work/check.err")"; failures=$((failures + 1)); return; }
    grep -v '^unsettled' "$work/after" | grep -v '^2026|[0-9.]*|0|' >"$work/after.others" || true
    cmp -s "$work/others" "$work/after.others" || { echo "$what: other rows changed"; failures=$((failures + 1)); }
    tail -1 "$work/after" | grep -qx 'unsettled: ' || { echo "$what: left unsettled"; failures=$((failures + 1)); }
    if ! python3 - "$work/original" "$work/after" "$work/log" "${3:-}" "${4:-}" <<'PY' >>"$work/landed"; then
import collections, sys
original, after, log, progress, progressFacility = sys.argv[1:6]
# A save that a kill interrupted and that landed whole is printed as saved, for the checks after the next kills.
def rows(path):
    found = collections.defaultdict(list)
    for line in open(path):
        fields = line.strip().split('|')
        if len(fields) == 9 and fields[0] == '2026' and fields[2] == '0':
            found[float(fields[1])].append((float(fields[3]), tuple(float(f) for f in fields[4:9])))
    return found
before, now = rows(original), rows(after)
saved, refusals = {}, set()
troubled, maybe, discarded = (collections.defaultdict(set) for _ in range(3))
for line in open(log):
    word, save, facility = line.split()[:3]
    if word == 'saved':
        saved[float(facility)] = int(save)
    elif word == 'discarded':
        discarded[float(facility)].add(int(save))
        troubled[float(facility)]
    elif word == 'maybe':
        maybe[float(facility)].add(int(save))
    elif word == 'troubled':
        troubled[float(facility)].add(int(save))
    elif word == 'refused':
        refusals.add(float(facility))
allowed = collections.defaultdict(set)
for facility, save in saved.items():
    allowed[facility].add(save)
for facility, saves in list(troubled.items()) + list(maybe.items()):
    allowed[facility] |= saves
if progress:
    allowed[float(progressFacility)].add(int(progress))
faults = []
for facility, stored in before.items():
    got = sorted(now.get(facility, []))
    codes = [code for code, _ in got]
    if sorted(code for code, _ in stored) != codes:
        faults.append(f'{facility:.0f}: rows {codes} instead of {sorted(c for c, _ in stored)}')
        continue
    if got == sorted(stored):
        if facility in saved:
            faults.append(f'{facility:.0f}: save {saved[facility]} was reported but is not there')
        continue
    if facility in refusals:
        faults.append(f'{facility:.0f}: the window refused it, yet it changed')
    figures = {figure for _, values in got for figure in values}
    if lost := figures & {float(s) for s in discarded[facility]}:
        faults.append(f'{facility:.0f}: figures {sorted(lost)} of saves that the user was told were discarded')
    if facility in troubled:
        # A box may have refused single figures: each must still be of a save that typed here, or as it was.
        kept = {figure for _, values in stored for figure in values}
        strays = figures - {float(s) for s in allowed[facility]} - kept
        if strays:
            faults.append(f'{facility:.0f}: figures {sorted(strays)} of no save that typed here')
        if facility in saved and float(saved[facility]) not in figures and not troubled[facility] - {saved[facility]}:
            faults.append(f'{facility:.0f}: save {saved[facility]} was reported but is not there')
        continue
    if len(figures) != 1 or int(next(iter(figures))) not in allowed[facility]:
        faults.append(f'{facility:.0f}: figures {sorted(figures)}, allowed one of {sorted(allowed[facility])}')
    elif facility in saved and int(next(iter(figures))) < saved[facility]:
        faults.append(f'{facility:.0f}: save {saved[facility]} was reported but {figures} is there')
    elif progress and float(progressFacility) == facility and figures == {float(progress)}:
        print('saved', progress, progressFacility)
for fault in faults:
    print(fault, file=sys.stderr)
sys.exit(1 if faults else 0)
PY
        echo "$what: rows differ from the saves"
        failures=$((failures + 1))
    fi
    cat "$work/landed" >>"$work/log"
    : >"$work/landed"
    "$tables" "$database" "$password" validate >"$work/validation" 2>&1 ||
        { echo "$what: validation failed: $(head -3 "$work/validation")"; failures=$((failures + 1)); }
}

# kill_rounds DATABASE USER: types without end and is killed after up to a second, KILLS times on one database.
kill_rounds() {
    local database=$1 round first process last progress
    fresh "$database"
    for round in $(seq 1 "$kills"); do
        first=$((round * 1000))
        "$entry" "$work/program" "$database" SYSDBA "$password" F201100 2026 "$first" 900 \
            >"$work/out" 2>"$work/err" &
        process=$!
        sleep "$(awk -v seed="$RANDOM" 'BEGIN { srand(seed); printf "%.3f", 0.05 + rand() * 1.2 }')"
        kill -9 "$process" 2>/dev/null || true
        wait "$process" 2>/dev/null || true
        # A save that is not on the standard output yet may be there whole or not at all.
        last=$(tail -1 "$work/out" | awk '{ print $2 }')
        progress=$((${last:-$((first - 1))} + 1))
        cat "$work/out" >>"$work/log"
        check "$database" "kill $round (after $(wc -l <"$work/out") saves)" "$progress" \
            "$(awk -v n="$progress" 'NR == n % 20 + 1' "$work/facilities")"
    done
}

# The facilities in the order of their codes, as the driver takes them.
isql-fb -q -user SYSDBA "$build/databases/sample.gdb" <<<"set heading off; select nlpu from slpu order by nlpu;" |
    awk 'NF { print $1 + 0 }' >"$work/facilities"

export FIREBIRD_LOCK=$work/lock
mkdir -p "$FIREBIRD_LOCK"
kill_rounds "$work/entry.gdb"
echo "embedded: kills=$kills failures=$failures"
unset FIREBIRD_LOCK

start_private_server "$work" "$password"
database=127.0.0.1/$port:$work/entry.gdb
kill_rounds "$database"
echo "server: kills=$kills failures=$failures"

# An ordinary user, who has the rights of the program's administrators through their role.
isql-fb -q -user SYSDBA -password "$password" "127.0.0.1/$port:$work/security.fdb" <<<"create user CLERK password 'clerk'; commit;"
pair() {
    local second=$1 what=$2 round first
    fresh "$database"
    for round in $(seq 1 "$rounds"); do
        first=$((round * 1000))
        # The first types into facilities 0 to 3, the second into 2 to 5.
        "$entry" "$work/program" "$database" SYSDBA "$password" F201100 2026 "$((first + 100))" 300 0 4 \
            >"$work/first" 2>"$work/first.err" &
        local one=$!
        sleep "0.$((RANDOM % 5))"
        eval "$second" &
        local two=$!
        wait "$one" || { echo "$what $round: the first process failed: $(tail -1 "$work/first.err")"; failures=$((failures + 1)); }
        wait "$two" || { echo "$what $round: the second process failed: $(tail -1 "$work/second.err")"; failures=$((failures + 1)); }
        # On a facility that both typed into, either may have saved last, so the other's save may be overwritten:
        # its saves are only allowed, but still all of one save's figures unless a box warned.
        awk 'FNR == 1 { file++ } { print file, $1, $2, $3 }' "$work/first" "$work/second" | awk '
            { word[NR] = $2; save[NR] = $3; facility[NR] = $4; typed[$4] = typed[$4] == "" || typed[$4] == $1 ? $1 : "both" }
            END { for (n = 1; n <= NR; n++) print word[n] == "saved" && typed[facility[n]] == "both" ? "maybe" : word[n], save[n], facility[n] }' \
            >>"$work/log"
        check "$database" "$what $round"
        echo "$what $round: $(cat "$work/first" "$work/second" | grep -vc '^saved') of $(cat "$work/first" "$work/second" | wc -l) saves with a box: $(grep -h '^box' "$work/first.err" "$work/second.err" | cut -c1-60 | sort | uniq -c | tr '\n' ';')"
    done
}
pair "\"$entry\" \"$work/program\" \"$database\" CLERK:POWERADMIN clerk F201100 2026 \$((first + 500)) 300 2 4 >\"$work/second\" 2>\"$work/second.err\"" pair
echo "pair: rounds=$rounds failures=$failures"

# Its refusals go aside, so that the rows are checked against the saves alone.
pair "\"$tables\" \"$database\" \"$password\" recreate F201100 8 \$round >\"$work/second\" 2>\"$work/second.err\"; grep '^refused' \"$work/second\" >>\"$work/refusals\" || true; : >\"$work/second\"" recreation
echo "recreation: rounds=$rounds, $(grep -c . "$work/refusals" || true) of $((8 * rounds)) re-creations refused, failures=$failures"

# A restricted user: may change facilities 10301 and 20101 only, and types into every facility.
fresh "$database"
"$entry" "$work/program" "$database" CLERK:POWERADMIN clerk F201100 2026 1 40 0 20 "1|1|1|10301|0" "1|1|1|20101|0" \
    >"$work/log" 2>"$work/err" || { echo "restricted: the process failed: $(tail -1 "$work/err")"; failures=$((failures + 1)); }
[ "$(grep -c '^saved' "$work/log")" = 4 ] || { echo "restricted: not 4 saves: $(grep -c '^saved' "$work/log")"; failures=$((failures + 1)); }
check "$database" restricted
echo "restricted: $(grep -c refused "$work/log") refused, failures=$failures"
[ "$failures" = 0 ]

#!/usr/bin/env bash
# Plays MATCHES seeded matches (seeds 1..MATCHES) with the simulator on JOBS cores and fails on any
# crash, sanitizer report, warning or unfinished match. Not part of CI: `make soak MATCHES=N` builds the
# sanitized game and calls this.
#
#   scripts/soak.sh BINARY MATCHES JOBS [HALF_LENGTH]
#
# The matches go in blocks of consecutive seeds, one simulator process per block, JOBS at a time
# (or, once the simulator has --jobs, one process that spreads them itself). Each block's output stays
# in a folder under the temporary directory, which is removed when everything passed and named when
# something did not.
set -euo pipefail

binary=$1
matches=$2
jobs=$3
half_length=${4:-5}

if ! [[ $matches =~ ^[1-9][0-9]*$ && $jobs =~ ^[1-9][0-9]*$ ]]; then
    echo "soak: MATCHES and JOBS must be whole numbers from 1" >&2
    exit 2
fi

logs=$(mktemp -d "${TMPDIR:-/tmp}/brennicup-soak-XXXXXX")
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
start=$(date +%s)

# One block: plays `count` matches from seed `first`; its exit status, output and errors go to files.
run_block() {
    local first=$1 count=$2
    local name
    name=$(printf 'seeds-%06d' "$first")
    local status=0
    "$binary" simulate --seed "$first" --matches "$count" --half-length "$half_length" "${@:3}" \
        >"$logs/$name.out" 2>"$logs/$name.err" || status=$?
    echo "$status" >"$logs/$name.status"
}

if "$binary" --help | grep -q -- '--jobs'; then
    run_block 1 "$matches" --jobs "$jobs"
else
    # Blocks small enough that the cores stay busy to the end, large enough that start-up is a small share.
    block=$(( (matches + jobs * 4 - 1) / (jobs * 4) ))
    export -f run_block
    export binary half_length logs
    for (( first = 1; first <= matches; first += block )); do
        count=$(( matches - first + 1 < block ? matches - first + 1 : block ))
        echo "$first $count"
    done | xargs -P "$jobs" -L 1 bash -c 'run_block "$0" "$1"'
fi

failed=0
for status_file in "$logs"/*.status; do
    name=$(basename "$status_file" .status)
    status=$(cat "$status_file")
    # Standard error holds the timing line and nothing else when all is well.
    unexpected=$(grep -v '^timing: ' "$logs/$name.err" || true)
    if [[ $status != 0 || -n $unexpected ]]; then
        failed=$((failed + 1))
        case $status in
        0) what="warnings" ;;
        3) what="an unfinished match" ;;
        1) what="set-up failed" ;;
        *) what="exit status $status (a crash or a sanitizer report)" ;;
        esac
        echo "soak: $name: $what" >&2
        [[ -n $unexpected ]] && printf '%s\n' "$unexpected" | head -20 | sed 's/^/    /' >&2
    fi
done

played=$(cat "$logs"/*.out | grep -c '^result: ' || true)
unfinished=$(cat "$logs"/*.out | grep -c '^unfinished: [^n]' || true)
elapsed=$(( $(date +%s) - start ))
timing=$(cat "$logs"/*.err | sed -n 's/^timing: \([0-9.]*\) s of simulated play in \([0-9.]*\) s of CPU time.*/\1 \2/p' |
    awk '{ sim += $1; cpu += $2 } END { if (cpu > 0) printf "%.0f s of play in %.0f CPU s (%.1f per CPU s)", sim, cpu, sim / cpu }')
echo "soak: $played of $matches matches played in $elapsed s on $jobs cores; $timing"
if (( failed > 0 || played != matches )); then
    echo "soak: FAILED ($failed block(s) with problems, $unfinished with unfinished matches); the output is in $logs" >&2
    exit 1
fi
rm -rf "$logs"
echo "soak: passed: no crash, no sanitizer report, no warning, every match finished"

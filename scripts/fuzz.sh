#!/usr/bin/env bash
# Runs the libFuzzer targets of tests/fuzz, built into build-asan/ by scripts/test-sanitizers.sh,
# each for a fixed time; fails when any of them finds a crash, a sanitizer report, a broken
# property, a leak or a hang.
# Usage: scripts/fuzz.sh [seconds] [target...]
#   seconds: per target (20); target: fuzz_<name> or <name> (every target when none is given)
# New inputs go to build-asan/fuzz/corpus/<name>/, the input of a finding to
# build-asan/fuzz/findings/, each target's output to build-asan/fuzz/<name>.log.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-20}
[ $# -gt 0 ] && shift
targets=()
for t in "$@"; do targets+=("fuzz_${t#fuzz_}"); done
if ((${#targets[@]} == 0)); then
  for source in tests/fuzz/fuzz_*.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi

out=build-asan/fuzz
mkdir -p "$out/findings"
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0

failed=()
summary=()
for target in "${targets[@]}"; do
  name=${target#fuzz_}
  exe=build-asan/tests/fuzz/$target
  seeds=tests/fuzz/corpus/$name
  if [ ! -x "$exe" ] || [ ! -d "$seeds" ]; then
    echo "fuzz: $target: no executable $exe or no seeds in $seeds" >&2
    failed+=("$target")
    continue
  fi
  mkdir -p "$out/corpus/$name"
  log=$out/$name.log
  status=0
  "$exe" "$out/corpus/$name" "$seeds" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$out/findings/$name-" >"$log" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  line=$(printf '%-22s %12s executions in %s s' "$target" "${runs:-?}" "$seconds")
  if [ "$status" -ne 0 ]; then
    line+="  FAILED (exit $status, see $log)"
    failed+=("$target")
    tail -n 60 "$log" >&2
  fi
  echo "fuzz: $line"
  summary+=("$line")
done

echo "fuzz targets:"
printf '  %s\n' "${summary[@]}"
if ((${#failed[@]})); then
  echo "fuzz: findings in ${failed[*]}; the inputs are in $out/findings/" >&2
  exit 1
fi

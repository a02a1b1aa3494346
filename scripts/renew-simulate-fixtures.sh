#!/usr/bin/env bash
# Writes the match reports that tests/simulate/SimulateFixturesTest.cpp compares against, from the
# Release build in BUILD_DIR (default build). Run it in the same commit as a change that alters play on
# purpose, and read the difference before committing it: every other change must leave them alone.
set -euo pipefail

cd "$(dirname "$0")/.."
build_dir="${BUILD_DIR:-build}"
binary="$build_dir/brennicup"
fixtures="tests/fixtures/simulate"
# Keep in step with the seeds and half length in SimulateFixturesTest.cpp.
seeds=(1 7 13)
half_length=3

if ! grep -q '^CMAKE_BUILD_TYPE:STRING=Release$' "$build_dir/CMakeCache.txt" 2>/dev/null; then
  echo "renew-simulate-fixtures: $build_dir is not a Release build (make build)" >&2
  exit 1
fi
if [ ! -x "$binary" ]; then
  echo "renew-simulate-fixtures: no $binary (make build)" >&2
  exit 1
fi

mkdir -p "$fixtures"
for seed in "${seeds[@]}"; do
  "$binary" simulate --seed "$seed" --half-length "$half_length" --json >"$fixtures/seed-$seed.jsonl" 2>/dev/null
  echo "wrote $fixtures/seed-$seed.jsonl"
done

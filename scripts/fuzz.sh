#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang and runs each one for a
# bounded time (seconds per target, default 30), starting from its committed
# corpus. A crash, hang or leak fails the run; the input that caused it is
# kept in build/fuzz/crashes/<target>/ and printed in base64 below the log.
# New inputs the fuzzer finds go to build/fuzz/work/<target>/, never into the
# committed corpus (see docs/fuzzing.md for adding one).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
only="${2:-}"
if ! command -v clang++ >/dev/null 2>&1; then
  echo "clang++ is not installed: fuzzing skipped (scripts/setup.sh installs it)"
  exit 0
fi
jobs="${FUZZ_BUILD_JOBS:-$(nproc)}"
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
  -DMORVASK_SANITIZE=ON -DMORVASK_FUZZ=ON -DMORVASK_QT=OFF -DMORVASK_TESTS=OFF >/dev/null
# One target named: only what it links is built (the targets that read no
# duel input link only the file layer's part of the game library).
build="fuzz_targets"
if [ -n "$only" ]; then build="fuzz_$only"; fi
cmake --build build/fuzz --target "$build" -j "$jobs"

# AddressSanitizer holds freed memory back (its quarantine) to catch a late
# use of it. Each input starts afresh and frees at most a few hundred KiB, so
# 16 MB still holds what the last dozens of inputs freed. At the default
# 256 MB every allocation of a short run took fresh pages (page faults took
# a third of the time) and a long run's memory climbed for many minutes
# (path_resolver: about 3 KB an input, still after 5 minutes).
export ASAN_OPTIONS="${ASAN_OPTIONS:-quarantine_size_mb=16}"

failed=0
for program in build/fuzz/fuzz/fuzz_*; do
  name="${program##*/fuzz_}"
  if [ -n "$only" ] && [ "$only" != "$name" ]; then continue; fi
  work="build/fuzz/work/$name"
  crashes="build/fuzz/crashes/$name"
  log="build/fuzz/$name.log"
  mkdir -p "$work" "$crashes"
  echo "fuzzing $name for ${seconds}s"
  if ! "$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
      -print_final_stats=1 -artifact_prefix="$crashes/" "$work" "tests/fuzz/corpus/$name" >"$log" 2>&1; then
    failed=1
    echo "fuzz_$name failed; its log ends:"
    tail -n 60 "$log"
    for input in "$crashes"/*; do
      [ -f "$input" ] || continue
      echo "input $input (base64):"
      base64 -w 0 "$input"
      echo
    done
  else
    grep -E "stat::number_of_executed_units|stat::new_units_added|stat::peak_rss_mb" "$log" | sed "s/^/  /" || true
  fi
done
exit "$failed"

#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, -fsanitize=fuzzer,address,undefined) in build/fuzz and
# runs each one from its seed folder of valid inputs (tests/fuzz/corpus/<name>/, required).
# Inputs may be 128 KiB long: an archive input holds the whole 84360-byte header.
#   bash tools/fuzz.sh            each target for 10 minutes (FUZZ_SECONDS overrides), all cores
#   bash tools/fuzz.sh --smoke    each target for 20 seconds: what CI runs
#   bash tools/fuzz.sh NAME...    only the named targets (fuzz_json, fuzz_parse_number, ...)
# New inputs go to build/fuzz/corpus/<name>/; a crash leaves its input in build/fuzz/crashes/.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="${TARVOKIN_FUZZ_BUILD:-$top/build/fuzz}"

seconds="${FUZZ_SECONDS:-600}"
targets=()
for arg in "$@"; do
  case "$arg" in
    --smoke) seconds=20 ;;
    *) targets+=("$arg") ;;
  esac
done

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DTARVOKIN_FUZZ=ON -DTARVOKIN_TESTS=ON -DTARVOKIN_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" --target fuzz_all -j "$(nproc)"

if [ ${#targets[@]} -eq 0 ]; then
  for exe in "$build"/fuzzers/*; do
    [ -x "$exe" ] && targets+=("$(basename "$exe")")
  done
fi

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export LSAN_OPTIONS="suppressions=$top/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
mkdir -p "$build/crashes"
run_one() {
  local name=$1
  local corpus="$build/corpus/$name"
  mkdir -p "$corpus"
  local seeds="$top/tests/fuzz/corpus/$name"
  if [ ! -d "$seeds" ]; then
    echo "no seed folder $seeds" >"$build/$name.log"
    return 1
  fi
  if ! "$build/fuzzers/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len=131072 -print_final_stats=1 -artifact_prefix="$build/crashes/$name-" \
      "$corpus" "$seeds" >"$build/$name.log" 2>&1; then
    return 1
  fi
}

# Each target is single-threaded: run them side by side.
echo "fuzz: ${targets[*]} for ${seconds}s each"
pids=()
for name in "${targets[@]}"; do
  run_one "$name" &
  pids+=("$!")
done
status=0
for i in "${!targets[@]}"; do
  name=${targets[$i]}
  if wait "${pids[$i]}"; then
    echo "fuzz: $name $(grep -E '^stat::number_of_executed_units' "$build/$name.log" || true)"
  else
    echo "fuzz: $name FAILED (log: $build/$name.log)"
    tail -n 40 "$build/$name.log"
    status=1
  fi
done
exit $status

#!/usr/bin/env bash
# Runs every fuzz target of a Clang fuzz build for a while, each on a fresh
# copy of its seed corpus (the repository's corpus is never written), and
# prints each target's executions. Fails when a target finds anything.
#   fuzz/run.sh BUILD_FUZZ_DIR [SECONDS_PER_TARGET]
set -euo pipefail
bin_dir="$1/fuzz"
seconds="${2:-20}"
seeds="$(cd "$(dirname "$0")" && pwd)/corpus"
work="$1/fuzz-run"

export ASAN_OPTIONS="${ASAN_OPTIONS:-halt_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"

summary=()
for target in "$bin_dir"/fuzz_*; do
  [ -x "$target" ] || continue
  name="$(basename "$target")"
  rm -rf "${work:?}/$name"
  mkdir -p "$work/$name/corpus" "$work/$name/findings"
  cp "$seeds/$name"/* "$work/$name/corpus/"
  # A target's own options (fuzz/<target>.options), such as a longer -max_len
  # for the readers of whole files.
  options=()
  if [ -f "$seeds/../$name.options" ]; then read -r -a options <"$seeds/../$name.options"; fi
  echo "== $name: ${seconds} s ${options[*]}"
  # -timeout: one input running longer than this is a hang, and a finding.
  if ! "$target" "$work/$name/corpus" "${options[@]}" -max_total_time="$seconds" -timeout=10 \
       -print_final_stats=1 -artifact_prefix="$work/$name/findings/" \
       >"$work/$name/log" 2>&1; then
    tail -n 60 "$work/$name/log"
    echo "$name FAILED; the input is in $work/$name/findings/" >&2
    exit 1
  fi
  execs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$name/log")"
  summary+=("$name: $execs execs in ${seconds} s")
done
[ ${#summary[@]} -gt 0 ] || { echo "no fuzz targets in $bin_dir" >&2; exit 1; }
printf '%s\n' "${summary[@]}"

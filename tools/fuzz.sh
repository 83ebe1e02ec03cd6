#!/usr/bin/env bash
# Builds every fuzz target with clang and libFuzzer (the "fuzz" preset, clang 16 from Debian's
# packages, installed here when missing) and runs each over a corpus seeded from the shipped
# files of its kind.
#
# Usage: tools/fuzz.sh [-r RUNS] [-t SECONDS] [-p PARALLEL] [-w WORKERS] [TARGET...]
#   -r RUNS      executions per target (default 100000), shared out among its workers
#   -t SECONDS   stop a target after this long instead, whatever the executions
#   -p PARALLEL  targets fuzzed at the same time (default 2)
#   -w WORKERS   processes fuzzing each target side by side over its one corpus, a core each
#                (default 1)
#   TARGET       a subset of: json xml language_table preferences scene image sound save_file
# Corpora grow in build/fuzz/corpus/<target>; an input that breaks a target is written to
# build/fuzz/crashes/<target>/ and the script exits 1. Each target's last statistics line and its
# count of executions go to build/fuzz/logs/<target>.log.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
runs=100000
seconds=0
parallel=2
workers=1
while getopts "r:t:p:w:" opt; do
  case "$opt" in
    r) runs=$OPTARG ;;
    t) seconds=$OPTARG ;;
    p) parallel=$OPTARG ;;
    w) workers=$OPTARG ;;
    *) sed -n 5,12p "$0" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
all=(json xml language_table preferences scene image sound save_file)
targets=("${all[@]}")
[ $# -gt 0 ] && targets=("$@")

# Clang 16 from Debian (the code needs its C++20), with the libFuzzer runtime.
packages=(clang-16 libclang-rt-16-dev)
missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == *"install ok installed"* ]] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update
    apt-get install -y --no-install-recommends "${missing[@]}"
  else
    echo "These packages are missing. Install them with:" >&2
    echo "  sudo apt-get install ${missing[*]}" >&2
    exit 1
  fi
fi

cmake --preset fuzz >/dev/null
targetNames=()
for t in "${targets[@]}"; do targetNames+=("${t}_fuzz"); done
cmake --build --preset fuzz --target "${targetNames[@]}" -- -j"${parallel}"

# The seeds of a target: the shipped files it reads in the game.
seed() {
  local target=$1 dir=$2
  case "$target" in
    json) find data -name '*.json' -exec cp --backup=numbered -t "$dir" {} + ;;
    xml) find data -name '*.xml' -exec cp --backup=numbered -t "$dir" {} + ;;
    language_table) find data/Localization -name '*.txt' -exec cp --backup=numbered -t "$dir" {} + ;;
    scene) find data -name '*.json' -exec cp --backup=numbered -t "$dir" {} + ;;
    image) find data -name '*.png' -exec cp --backup=numbered -t "$dir" {} + ;;
    sound) find data -name '*.wav' -exec cp --backup=numbered -t "$dir" {} + ;;
    preferences) cp fuzz/seeds/preferences/* "$dir" ;;
    save_file) cp fuzz/seeds/save_file/* "$dir" ;;
  esac
}

fuzzOne() {
  local target=$1
  local corpus="$root/build/fuzz/corpus/$target" crashes="$root/build/fuzz/crashes/$target"
  local log="$root/build/fuzz/logs/$target.log"
  mkdir -p "$corpus" "$crashes" "$(dirname "$log")"
  [ -n "$(ls -A "$corpus")" ] || seed "$target" "$corpus"
  # Each worker takes its share of the executions (the first also the remainder).
  local share=$((runs / workers)) rest=$((runs % workers))
  local status=ok w pids=() works=()
  for ((w = 1; w <= workers; w++)); do
    local limit=(-runs="$((share + (w == 1 ? rest : 0)))")
    [ "$seconds" != 0 ] && limit=(-max_total_time="$seconds")
    local work
    # The targets that read files write one per input: a folder in memory keeps them fast.
    if [ -d /dev/shm ] && [ -w /dev/shm ]; then work=$(mktemp -d -p /dev/shm); else work=$(mktemp -d); fi
    works+=("$work")
    # Run from a folder of its own: the targets write their temporary files under TMPDIR.
    (cd "$work" && TMPDIR="$work" exec "$root/build/fuzz/fuzz/${target}_fuzz" "${limit[@]}" -max_len=8192 \
        -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$crashes/" "$corpus" \
        >"$log.$w.full" 2>&1) &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid" || status=FAILED; done
  rm -rf "${works[@]}"
  local done="" execs=0 n
  for ((w = 1; w <= workers; w++)); do
    done+=$(grep -E '^(Done|#[0-9]+.*DONE)' "$log.$w.full" | tail -n 1 || true)$'\n'
    n=$(grep -E '^stat::number_of_executed_units' "$log.$w.full" | awk '{print $2}' || true)
    execs=$((execs + ${n:-0}))
  done
  { echo "$target: $status, $execs executions in $workers worker(s)"; printf '%s' "$done"; } >"$log"
  cat "$log"
  [ "$status" = ok ]
}

export -f seed fuzzOne
export root runs seconds workers
failed=0
printf '%s\n' "${targets[@]}" | xargs -P "$parallel" -I{} bash -c 'fuzzOne {}' || failed=1
exit $failed

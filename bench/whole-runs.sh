#!/usr/bin/env bash
# Whole-process CPU time (user + system, as /usr/bin/time reports it) of
# both programs built from this checkout against the same programs built
# from another commit. The two builds run in turn, A B A B ..., so that a
# drift in the machine's speed falls on both; prints each one's median and
# the median of the ratios, pair by pair.
#
#   bash bench/whole-runs.sh [COMMIT] [RUNS]     defaults: 2cb7b0e, 11
set -euo pipefail
cd "$(dirname "$0")/.."

base=${1:-2cb7b0e}
runs=${2:-11}
scratch=$(mktemp -d)
trap 'git worktree remove --force "$scratch/base" >/dev/null 2>&1 || true; rm -rf "$scratch"' EXIT

cmake --workflow --preset default >/dev/null
git worktree add --detach "$scratch/base" "$base" >/dev/null 2>&1
# Only the programs: older commits build tests and benchmarks by default.
cmake -S "$scratch/base" -B "$scratch/base/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DOITO_TESTS=OFF -DOITO_BENCHMARKS=OFF >/dev/null
cmake --build "$scratch/base/build" --target seeker evolver >/dev/null

# CPU seconds of one run of `program` over each choice given.
cpu() {
  local program=$1
  shift
  /usr/bin/time -f '%U %S' -o "$scratch/t" sh -c \
    "for choice in $*; do printf '%s\n' \$choice | '$program' > /dev/null; done"
  awk '{ printf "%.3f\n", $1 + $2 }' "$scratch/t"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

printf '%-26s %10s %10s %8s\n' run "$base" this ratio
for run in "seeker 3" "seeker 1 2 3 4 5 6 7 8" "evolver 2" "evolver 8"; do
  read -r program choices <<<"$run"
  : >"$scratch/a"
  : >"$scratch/b"
  : >"$scratch/r"
  for ((i = 0; i < runs; i++)); do
    a=$(cpu "$scratch/base/build/$program/$program" $choices)
    b=$(cpu "build/default/$program/$program" $choices)
    echo "$a" >>"$scratch/a"
    echo "$b" >>"$scratch/b"
    awk -v a="$a" -v b="$b" 'BEGIN { printf "%.3f\n", (a > 0 ? b / a : 0) }' >>"$scratch/r"
  done
  printf '%-26s %9ss %9ss %7s\n' "$program $choices" "$(median <"$scratch/a")" \
    "$(median <"$scratch/b")" "$(median <"$scratch/r")x"
done

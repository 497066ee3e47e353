#!/usr/bin/env bash
# Whole-run figures of batches, built with the `default` preset:
# - jobs per second of the same batch with -j1 and with -j2, the two taken in
#   turn RUNS times (so that a drift in the machine's speed falls on both);
#   prints the median of each and the median of the ratios, pair by pair;
# - with `todos`, also the depth-first search over all 181,440 solvable
#   boards, once, with /usr/bin/time.
#
#   bash bench/lote.sh [RUNS] [todos]      RUNS: default 5
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-5}
oito=build/default/oito/oito
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cmake --workflow --preset default >/dev/null

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Wall-clock seconds of one batch.
elapsed() {
  /usr/bin/time -f '%e' -o "$scratch/t" "$oito" lote "$@" --saida "$scratch/saida" 2>/dev/null
  cat "$scratch/t"
}

printf '%-44s %6s %9s %9s %7s\n' batch jobs "-j1 job/s" "-j2 job/s" ratio
for batch in "--metodo genetico --tabuleiros menu" \
  "--metodo busca --tabuleiros aleatorios:1000"; do
  # shellcheck disable=SC2086
  jobs=$("$oito" lote $batch -j2 | wc -l)
  : >"$scratch/a"
  : >"$scratch/b"
  : >"$scratch/r"
  for ((i = 0; i < runs; i++)); do
    # shellcheck disable=SC2086
    a=$(elapsed $batch -j1)
    # shellcheck disable=SC2086
    b=$(elapsed $batch -j2)
    awk -v n="$jobs" -v t="$a" 'BEGIN { printf "%.1f\n", n / t }' >>"$scratch/a"
    awk -v n="$jobs" -v t="$b" 'BEGIN { printf "%.1f\n", n / t }' >>"$scratch/b"
    awk -v a="$a" -v b="$b" 'BEGIN { printf "%.2f\n", a / b }' >>"$scratch/r"
  done
  printf '%-44s %6s %9s %9s %6sx\n' "$batch" "$jobs" "$(median <"$scratch/a")" \
    "$(median <"$scratch/b")" "$(median <"$scratch/r")"
done

[[ ${2:-} == todos ]] || exit 0
echo
echo "$oito lote --metodo busca --tabuleiros todos:"
/usr/bin/time -f '%e s elapsed, %U s user, %S s system, %M KiB at most' \
  "$oito" lote --metodo busca --tabuleiros todos --saida "$scratch/todos" 2>&1
wc -l <"$scratch/todos"

#!/usr/bin/env bash
# The batches whose findings the manual shows ("What the batches find", in
# docs/batches.md), run again and summed up in docs/dados/lotes.csv: the page
# reads that file, and the manual's two tables are printed from it (python3
# docs/dados/tabelas.py), a test checking that they say the same.
#
#   bash docs/dados/lotes.sh [OITO [THREADS]]
#
# Each row is a row of `oito resumo --csv` (its columns unchanged, from
# metodo to primeira_geracao_mediana; those before them say the batch, as
# these rows do), with in front the batch it sums up
# (todos, menu, aleatorios) and the band of optimum its lines were taken
# from (the depth-first search's bands, as the manual's jq filter takes them;
# empty: every line), and at the end the two medians that resumo does not
# give, over the same lines: the optimum, and the cleaned moves' excess over
# it (movimentos_limpos - otimo, over the solved runs). Some four minutes on
# four cores, the depth-first search of every board the most of it.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/../.." && pwd)
oito=$(realpath "${1:-$raiz/build/default/oito/oito}")
threads=${2:-0}
pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
cd "$pasta"

"$oito" lote --metodo busca --tabuleiros todos -j "$threads" --saida todos.jsonl
"$oito" lote --tabuleiros menu --execucoes 20 -j "$threads" --saida menu.jsonl
"$oito" lote --tabuleiros aleatorios:300 -j "$threads" --saida aleatorios.jsonl

# The median of the numbers on standard input, one a line; of an even count
# the mean of the two middle ones, as resumo takes it; nothing for none.
mediana() {
  sort -n | awk '{ v[NR] = $1 } END { if (NR) printf "%g", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# resumo --csv's columns from metodo on.
coluna=$("$oito" resumo --csv menu.jsonl | head -1 | tr , '\n' | grep -nx metodo | cut -d: -f1)
figuras() {
  cut -d, -f"$coluna"-
}

# The rows of resumo --csv (OPTIONS) over the lines of ARQUIVO that FILTRO
# (jq) selects, each with its batch, its band and the two medians. The lines
# are taken as written: jq 1.6 rounds the large seeds it prints, and resumo
# refuses a seed that is no run's.
linhas() {
  local lote=$1 faixa=$2 filtro=$3 arquivo=$4
  shift 4
  jq "$filtro" "$arquivo" | paste -d ' ' - "$arquivo" | sed -n 's/^true //p' > linhas.jsonl
  "$oito" resumo --csv "$@" linhas.jsonl 2>/dev/null | tail -n +2 | figuras | while IFS= read -r linha; do
    local tabuleiro
    tabuleiro=$(cut -d, -f2 <<<"$linha")
    local deste='true'
    [[ $tabuleiro == todos ]] || deste=".tabuleiro == \"$tabuleiro\""
    local otimo limpo
    otimo=$(jq -r "select($deste) | .otimo" linhas.jsonl | mediana)
    limpo=$(jq -r "select($deste and .resolvido and .movimentos_limpos != null) | .movimentos_limpos - .otimo" linhas.jsonl | mediana)
    echo "$lote,$faixa,$linha,$otimo,$limpo"
  done
}

{
  echo "lote,faixa_otimo,$("$oito" resumo --csv menu.jsonl | head -1 | figuras),otimo_mediana,excesso_limpo_mediana"
  for faixa in 0-10 11-15 16-20 21-25 26-31; do
    linhas todos "$faixa" ".otimo >= ${faixa%-*} and .otimo <= ${faixa#*-}" todos.jsonl --geral
  done
  linhas todos '' true todos.jsonl --geral
  linhas menu '' true menu.jsonl
  linhas aleatorios '' true aleatorios.jsonl --geral
} > lotes.csv
# Whole or not at all: a run that fails leaves the file as it was.
mv lotes.csv "$raiz/docs/dados/lotes.csv"

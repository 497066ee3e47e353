#!/bin/bash
#SBATCH --job-name=oito-lote
#SBATCH --array=0-99
#SBATCH --cpus-per-task=4
#SBATCH --time=01:00:00
# A batch as a Slurm job array, one shard per task: sbatch oito/lotes/lote.sbatch,
# then oito resumo parte-*.jsonl. The batch comes from the environment, so
# that a small one runs the same file (sbatch's own options, --array for
# one, override the lines above):
#   OITO             the program (default: oito on the PATH)
#   OITO_TABULEIROS  --tabuleiros (default: todos)
#   OITO_METODO      --metodo (default: genetico)
#   OITO_SEMENTE     --semente (default: 1)
#   OITO_PARTES      shards, one per task of the array (default: 100)
set -euo pipefail
# exec: the time limit's SIGTERM reaches oito itself, which writes what it
# finished and says how far it got. --continuar: a task submitted again (or
# requeued) keeps the lines its file already holds and runs only the rest.
exec "${OITO:-oito}" lote --metodo "${OITO_METODO:-genetico}" \
  --tabuleiros "${OITO_TABULEIROS:-todos}" --semente "${OITO_SEMENTE:-1}" \
  --parte "$SLURM_ARRAY_TASK_ID/${OITO_PARTES:-100}" -j "$SLURM_CPUS_PER_TASK" \
  --saida "parte-$SLURM_ARRAY_TASK_ID.jsonl" --continuar

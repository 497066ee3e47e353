"""No reference kept and no memory lost per call: 10,000 calls of each cheap
function leave Python's blocks and the process's resident memory flat."""
import gc
import os
import sys

import pytest

import oito

VEZES = 10_000
BLOCOS = 2_000  # Python's allocated blocks: a leak of one per call is five times that
RSS = 4 << 20  # bytes: a leak of 400 bytes per call would show


def sem_solucao():
    try:
        oito.resolver("021345678", objetivo="123456780")
    except oito.SemSolucao:
        pass


def recusado():
    try:
        oito.resolver(4, "busca", populacao=5)
    except ValueError:
        pass


def cadencia(*_):
    pass


CHAMADAS = {
    "resolver": lambda: oito.resolver(4, "otimo"),
    "resolver com progresso": lambda: oito.resolver(4, ["otimo", "aestrela"], progresso=cadencia,
                                                    heuristica="passo", peso_trocadas=3),
    "analisar": lambda: oito.analisar(4, objetivo="123456780"),
    "tabuleiro": lambda: oito.tabuleiro([1, 0, 2, 3, 4, 5, 6, 7, 8]),
    "passos": lambda: oito.passos(4, "esquerda, cima, cima"),
    "codigos e palavras": lambda: oito.em_palavras(oito.codigos("e c d b")),
    "ValueError": recusado,
    "SemSolucao": sem_solucao,
    "curva": lambda: oito.curva(4, semente=1, populacao=20, elite=2, pares=1, mutantes=1,
                                geracoes=0).csv(),
    "lote": lambda: oito.lote("otimo", "aleatorios:2", threads=1).executar().linhas,
    "lote de uma lista": lambda: oito.lote("otimo", [4, 5], threads=1).executar().linhas,
    "lote parado": lambda: oito.lote("otimo", "aleatorios:3", threads=1).parar(),
    "resumo": lambda: oito.resumo(LINHAS),
}


LINHAS = oito.lote("otimo", "aleatorios:2", threads=1).executar().linhas


def residente() -> int:
    with open("/proc/self/statm") as statm:
        return int(statm.read().split()[1]) * os.sysconf("SC_PAGE_SIZE")


@pytest.mark.parametrize("chamada", CHAMADAS.values(), ids=CHAMADAS.keys())
def test_memoria_plana(chamada):
    for _ in range(VEZES // 10):  # caches, free lists and the allocator's arenas first
        chamada()
    gc.collect()
    blocos, rss = sys.getallocatedblocks(), residente()
    for _ in range(VEZES):
        chamada()
    gc.collect()
    assert sys.getallocatedblocks() - blocos < BLOCOS
    # AddressSanitizer holds freed memory back on purpose (its quarantine,
    # where a use after free shows): the resident memory is the optimised
    # build's to judge.
    if not os.environ.get("OITO_SANITIZE"):
        assert residente() - rss < RSS

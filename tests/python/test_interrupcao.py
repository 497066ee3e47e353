"""Ctrl-C (SIGINT, a KeyboardInterrupt) and an exception of the progress
function stop a run under way, keeping what finished. The runs here would
take minutes; the bound of a minute on a child process is only there so
that a run that does not stop fails instead of hanging."""
import json
import os
import signal
import subprocess
import sys
import textwrap
import time

import pytest

import oito
from conftest import conferir_guardadas, opcoes

LIMITE = 60  # seconds: a hung process, never a slow one

# 2000 genetic jobs of some tenths of a second each, and their options in `oito lote`.
LOTE_LONGO = dict(semente=5, geracoes=500)
TABULEIROS_DO_LOTE = "aleatorios:2000"
# A genetic run of 10^5 generations: more than a minute of CPU.
CORRIDA_LONGA = dict(semente=1, geracoes=100000, cromossomo=190)


def filho(programa: str) -> subprocess.Popen:
    return subprocess.Popen([sys.executable, "-c", textwrap.dedent(programa)],
                            stdout=subprocess.PIPE, text=True, env=os.environ)


def interromper(processo: subprocess.Popen, depois_de: int, espera: float = 0) -> list:
    """SIGINT once the child has printed `depois_de` lines (and `espera`
    seconds more); every line it printed."""
    vistas = [processo.stdout.readline() for _ in range(depois_de)]
    time.sleep(espera)
    processo.send_signal(signal.SIGINT)
    try:
        resto, _ = processo.communicate(timeout=LIMITE)
    except subprocess.TimeoutExpired:
        processo.kill()
        processo.communicate()
        pytest.fail(f"SIGINT nao parou a execucao em {LIMITE} s")
    assert processo.returncode == 0
    return vistas + resto.splitlines()


def test_ctrl_c_num_lote_guarda_as_linhas_terminadas():
    processo = filho(f"""
        import json, oito
        lote = oito.lote("genetico", {TABULEIROS_DO_LOTE!r}, threads=2, **{LOTE_LONGO!r})
        try:
            for linha in lote:
                print(json.dumps(linha), flush=True)
        except KeyboardInterrupt:
            print(json.dumps({{"guardadas": lote.linhas, "total": lote.total}}), flush=True)
    """)
    *vistas, fim = interromper(processo, 3)
    parada = json.loads(fim)
    guardadas, total = parada["guardadas"], parada["total"]
    # The lines it printed before the signal reached it, and maybe those under way.
    assert guardadas[:len(vistas)] == [json.loads(v) for v in vistas]
    assert 3 <= len(vistas) <= len(guardadas) < total == 2000
    conferir_guardadas(guardadas, total, "--tabuleiros", TABULEIROS_DO_LOTE,
                       *opcoes(**LOTE_LONGO))


@pytest.mark.parametrize("chamada", ["oito.curva(8", "oito.resolver(8, 'genetico'"])
@pytest.mark.parametrize("com_progresso", [True, False])
def test_ctrl_c_numa_corrida_genetica(chamada, com_progresso):
    # With a progress function, the generations it saw show that the run
    # stopped far from its end.
    processo = filho(f"""
        import json, oito
        vistas = []
        def progresso(feitas, total):
            if not vistas:
                print("comecou", flush=True)
            vistas.append(feitas)
        if not {com_progresso}:
            print("comecou", flush=True)
        try:
            {chamada}, progresso=progresso if {com_progresso} else None, **{CORRIDA_LONGA!r})
            print(json.dumps({{"terminou": True}}))
        except KeyboardInterrupt:
            print(json.dumps({{"interrompida": max(vistas, default=None)}}), flush=True)
    """)
    # Without one, the signal waits a moment for the call to be under way.
    comecou, fim = interromper(processo, 1, espera=0 if com_progresso else 0.3)
    assert comecou == "comecou\n"
    interrompida = json.loads(fim)["interrompida"]
    if com_progresso:
        assert interrompida < CORRIDA_LONGA["geracoes"]


class Parada(Exception):
    pass


def parar(*_):
    raise Parada


@pytest.mark.parametrize("chamada", [
    lambda: oito.resolver(8, "genetico", semente=1, progresso=parar),
    lambda: oito.curva(8, semente=1, progresso=parar),
    lambda: oito.lote("otimo", progresso=parar).executar(),
], ids=["resolver", "curva", "lote"])
def test_uma_excecao_do_progresso_sai_da_chamada(chamada):
    with pytest.raises(Parada):
        chamada()


def test_uma_excecao_do_progresso_para_o_lote():
    lote = oito.lote("genetico", "aleatorios:50", geracoes=300, threads=2, progresso=parar)
    with pytest.raises(Parada):
        next(lote)
    guardadas = lote.linhas
    assert 1 <= len(guardadas) < 50 and not lote.completo
    with pytest.raises(StopIteration):
        next(lote)
    conferir_guardadas(guardadas, 50, "--tabuleiros", "aleatorios:50", "--geracoes", 300)

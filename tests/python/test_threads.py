"""The engine runs without Python's lock: other Python threads run meanwhile,
and two threads solving at once get what `oito` gets."""
import threading
import time
from concurrent.futures import ThreadPoolExecutor

import pytest

import oito
from conftest import documento, opcoes, sem_tempo

# Calls of half a second or more, some thirty times the loop below.
LONGAS = {
    "resolver": lambda: oito.resolver(8, "genetico", semente=1),
    "curva": lambda: oito.curva(8, semente=1),
    "lote": lambda: oito.lote("genetico", "aleatorios:2", threads=1).executar(),
}


def a_outra_thread_seguia_no_motor(chamada) -> bool:
    """Whether a loop of pure Python ends while another thread is inside
    `chamada`: were the lock held there, the loop could only run once the
    call had returned."""
    dentro = threading.Event()

    def correr():
        dentro.set()
        chamada()

    outra = threading.Thread(target=correr)
    outra.start()
    dentro.wait()
    time.sleep(0.05)  # for the call to be under way
    soma = 0
    for i in range(200_000):  # some 15 ms
        soma += i
    seguia = outra.is_alive()
    outra.join()
    return seguia


@pytest.mark.parametrize("chamada", LONGAS.values(), ids=LONGAS.keys())
def test_o_motor_solta_a_trava(chamada):
    # A machine busy enough may delay the other thread's start past the
    # loop: three tries before a failure.
    assert any(a_outra_thread_seguia_no_motor(chamada) for _ in range(3))


PEDIDOS = [(2, 11), (8, 12), (6, 13), (3, 14)]  # board, seed
GENETICO = dict(populacao=400, geracoes=300)


def test_duas_threads_de_uma_vez_resolvem_como_oito():
    with ThreadPoolExecutor(max_workers=2) as threads:
        feitos = list(threads.map(
            lambda p: oito.resolver(p[0], semente=p[1], **GENETICO), PEDIDOS))
    for (tabuleiro, semente), resultados in zip(PEDIDOS, feitos):
        assert [sem_tempo(dict(r)) for r in resultados] == \
            documento(tabuleiro, "--semente", semente, *opcoes(**GENETICO))["metodos"]


def test_parar_solta_a_trava():
    # A search under way is never cut: stopping waits for it, and other
    # Python threads run meanwhile.
    def parado_a_meio() -> bool:
        lote = oito.lote("aprofundamento", [806547231], threads=1, orcamento=100_000_000)
        time.sleep(0.1)  # for the search to be under way
        return a_outra_thread_seguia_no_motor(lote.parar)

    assert any(parado_a_meio() for _ in range(3))

"""What the Python module costs and gives, measured on this machine:
two Python threads solving at once against one after the other (the engine
runs without the GIL), how soon Ctrl-C stops a genetic batch, and the cost of
a call that does almost nothing. Run after building the python preset:

    PYTHONPATH=build/python /usr/bin/python3 bench/python.py
"""
import os
import signal
import statistics
import threading
import time

import oito


def genetico():
    oito.resolver(8, "genetico", semente=1)


def duas_threads():
    """Median over 3 tries of (one after the other) / (two at once), wall time."""
    razoes = []
    for _ in range(3):
        inicio = time.perf_counter()
        genetico()
        genetico()
        seguidas = time.perf_counter() - inicio
        threads = [threading.Thread(target=genetico) for _ in range(2)]
        inicio = time.perf_counter()
        for t in threads:
            t.start()
        for t in threads:
            t.join()
        razoes.append(seguidas / (time.perf_counter() - inicio))
    return statistics.median(razoes)


def latencia_do_ctrl_c():
    """Seconds from SIGINT to the KeyboardInterrupt out of a running genetic batch: median of 5."""
    latencias = []
    for _ in range(5):
        lote = oito.lote("genetico", execucoes=50, semente=7)
        enviado = []

        def interromper():
            time.sleep(0.3)
            enviado.append(time.perf_counter())
            os.kill(os.getpid(), signal.SIGINT)

        threading.Thread(target=interromper).start()
        try:
            for _ in lote:
                pass
        except KeyboardInterrupt:
            latencias.append(time.perf_counter() - enviado[0])
    return statistics.median(latencias)


def custo_da_chamada(n=10_000):
    inicio = time.perf_counter()
    for _ in range(n):
        oito.resolver(4, "otimo")
    return (time.perf_counter() - inicio) / n


if __name__ == "__main__":
    print(f"nucleos que o processo pode usar: {len(os.sched_getaffinity(0))}")
    print(f"duas threads / uma: {duas_threads():.2f}x")
    print(f"Ctrl-C ate KeyboardInterrupt: {latencia_do_ctrl_c() * 1000:.1f} ms")
    print(f"oito.resolver(4, 'otimo'): {custo_da_chamada() * 1e6:.1f} us")

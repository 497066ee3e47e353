"""A genetic run generation by generation against `oito curva`: its table,
its chart, its records and its result."""
import csv
import io
import json
import math
import os
import re
import subprocess
import sys
import textwrap

import matplotlib
import numpy
import pytest

import oito
from conftest import documento, nativo, opcoes

matplotlib.use("Agg")

# Board, seed, parameters: records made early and late, none at all, and the
# defaults once.
CORRIDAS = [
    (8, 7, dict(populacao=300, geracoes=150)),
    (2, 7, dict(populacao=300, geracoes=80)),
    ("1 0 2 / 3 4 5 / 6 7 8", 3, dict(geracoes=0, objetivo="123456780")),
    (8, 7, {}),
]
IDS = ["registros", "nenhum registro", "so a geracao 0", "padroes"]


@pytest.fixture(scope="module", params=CORRIDAS, ids=IDS)
def corrida(request):
    tabuleiro, semente, parametros = request.param
    return tabuleiro, semente, parametros, oito.curva(tabuleiro, semente=semente, **parametros)


def curva_nativa(tabuleiro, semente, parametros, *saidas) -> str:
    feito = nativo("curva", tabuleiro, "--semente", semente, *opcoes(**parametros), *saidas)
    assert feito.returncode == 0, feito.stderr
    return feito.stdout


def test_a_tabela_byte_a_byte(corrida):
    *pedido, c = corrida
    assert c.csv() == curva_nativa(*pedido, "--csv", "-")


@pytest.mark.parametrize("largura", [None, 400, 280, 1600])
def test_o_grafico_byte_a_byte(corrida, largura):
    *pedido, c = corrida
    extra = [] if largura is None else ["--largura", largura]
    assert c.svg(largura) == curva_nativa(*pedido, "--svg", "-", *extra)
    if largura is None:
        assert c.svg(largura=None) == c.svg(800)


def tabela_nativa(*pedido) -> list:
    return list(csv.DictReader(io.StringIO(curva_nativa(*pedido, "--csv", "-"))))


def conferir_colunas(colunas, linhas):
    """Each column, value by value, is the table's: the mean to its three
    decimals, an empty cell none (NaN among NumPy's floats)."""
    assert list(colunas) == list(linhas[0])
    for nome, coluna in colunas.items():
        texto = [linha[nome] for linha in linhas]
        if nome == "media":
            assert [f"{v:.3f}" for v in coluna] == texto
        else:
            lidos = [None if v is None or math.isnan(v) else v for v in coluna]
            assert lidos == [int(t) if t else None for t in texto]


def test_as_colunas_sao_as_da_tabela(corrida):
    *pedido, c = corrida
    conferir_colunas(c.colunas, tabela_nativa(*pedido))
    for nome, coluna in c.colunas.items():
        assert isinstance(coluna, numpy.ndarray)
        # `registros` as an attribute is the list of records, below.
        assert nome == "registros" or getattr(c, nome) is coluna


def test_os_registros_sao_os_do_grafico(corrida):
    *pedido, c = corrida
    titulos = re.findall(r"<title>registro (\d+): geração (\d+), (\d+) movimentos?, "
                         r"aptidão (\d+)</title>", curva_nativa(*pedido, "--svg", "-"))
    assert [int(n) for n, *_ in titulos] == list(range(1, len(titulos) + 1))
    assert c.registros == [tuple(map(int, resto)) for _, *resto in titulos]


def test_o_resultado_e_o_de_resolver(corrida):
    tabuleiro, semente, parametros, c = corrida
    (esperado,) = documento(tabuleiro, "--metodo", "genetico", "--semente", semente,
                            *opcoes(**parametros))["metodos"]
    assert {k: v for k, v in c.resultado.items() if k != "tempo_cpu"} == esperado
    assert (c.tabuleiro, c.semente) == (oito.tabuleiro(tabuleiro), semente)


def test_o_grafico_do_matplotlib(corrida):
    *pedido, c = corrida
    svg = curva_nativa(*pedido, "--svg", "-")
    cor = {m[1]: m[2] for m in re.finditer(r'<polyline id="(\w+)" fill="none" stroke="([^"]+)"',
                                           svg)}
    ax = c.grafico()
    assert isinstance(ax, matplotlib.axes.Axes)
    melhor, media = ax.get_lines()
    for linha, nome in ((melhor, "melhor"), (media, "media")):
        assert list(linha.get_xdata()) == list(c.geracao)
        assert list(linha.get_ydata()) == list(c.colunas[nome])
        assert matplotlib.colors.to_hex(linha.get_color()) == cor[nome]
    pontos = [tuple(p) for col in ax.collections for p in col.get_offsets()]
    assert pontos == [(g, aptidao) for g, _, aptidao in c.registros]
    matplotlib.pyplot.close(ax.figure)


def test_o_progresso_e_das_geracoes():
    chamadas = []
    oito.curva(8, semente=1, progresso=lambda *a: chamadas.append(a))
    assert chamadas == sorted(chamadas)
    assert all(total == 1500 and 0 <= feitas <= 1500 for feitas, total in chamadas)


def test_sem_numpy_as_colunas_sao_listas(tmp_path):
    # A numpy that cannot be imported, first on the path of a process of its own.
    (tmp_path / "numpy.py").write_text("raise ImportError('sem numpy')\n")
    pedido = (8, 7, dict(populacao=300, geracoes=150))
    programa = textwrap.dedent(f"""
        import json, oito
        c = oito.curva({pedido[0]}, semente={pedido[1]}, **{pedido[2]!r})
        print(json.dumps(c.colunas))
        print(json.dumps([type(v).__name__ for v in c.colunas.values()]))
    """)
    ambiente = dict(os.environ, PYTHONPATH=f"{tmp_path}:{os.environ['PYTHONPATH']}")
    feito = subprocess.run([sys.executable, "-c", programa], capture_output=True, text=True,
                           env=ambiente, check=True)
    colunas, tipos = map(json.loads, feito.stdout.splitlines())
    assert set(tipos) == {"list"}
    conferir_colunas(colunas, tabela_nativa(*pedido))


def test_a_semente_inteira():
    curva = oito.curva(1, semente=2**64 - 1, geracoes=1)
    assert curva.semente == curva.resultado["semente"] == 2**64 - 1

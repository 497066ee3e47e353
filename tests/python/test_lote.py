"""Batches from Python against `oito lote` and `oito resumo`: the same jobs,
seeds and lines, the same figures and charts."""
import csv
import io
import time
import warnings

import pandas
import pytest

import oito
from conftest import (conferir_guardadas, linhas, linhas_do_texto, nativo, opcoes, saida,
                      sem_tempo)

LISTA = [1, "312405678", [7, 2, 4, 5, 0, 6, 8, 3, 1], 4, "6"]  # board 4 twice
LISTA_NUM_ARQUIVO = "1\n312405678\n7,2,4,5,0,6,8,3,1\n4\n6\n"  # for `oito lote`

# Each batch: methods, boards, runs, seed, parameters.
LOTES = {
    "buscas no menu": ("busca,otimo", "menu", 1, 1, {}),
    "genetico, 2 execucoes": ("genetico", "menu", 2, 5, dict(populacao=300, geracoes=100)),
    "varredura": ("genetico", "menu", 1, 1, dict(populacao=[300, 1000], elite=[20, 40],
                                                 geracoes=30)),
    "heuristicas": (["largura", "aestrela"], "aleatorios:6", 1, 2**64 - 1,
                    dict(heuristica=["trocadas_sem_branco", "manhattan_sem_branco"])),
    "distancias": ("aprofundamento,guloso", "distancia:3,5:4", 1, 7, dict(orcamento=[50, 5000])),
    "objetivo": ("todos", "aleatorios:3", 1, 3, dict(objetivo="123456780", geracoes=20,
                                                     populacao=200, profundidade=[30, 60])),
    "lista de tabuleiros": ("genetico,busca", LISTA, 2, 11, dict(geracoes=40)),
}


def lote_nativo(pasta, metodos, tabuleiros, execucoes, semente, parametros) -> list:
    """The options of `oito lote` for the batch."""
    if tabuleiros is LISTA:
        arquivo = pasta / "tabuleiros.txt"
        arquivo.write_text(LISTA_NUM_ARQUIVO)
        tabuleiros = arquivo
    if not isinstance(metodos, str):
        metodos = ",".join(metodos)
    return ["--metodo", metodos, "--tabuleiros", tabuleiros, "--execucoes", execucoes,
            "--semente", semente, "-j", 2, *opcoes(**parametros)]


def rodar(metodos, tabuleiros, execucoes, semente, parametros, **extra) -> "oito.Lote":
    return oito.lote(metodos, tabuleiros, execucoes=execucoes, semente=semente, **extra,
                     **parametros)


@pytest.mark.parametrize("threads", [1, 2])
@pytest.mark.parametrize("pedido", LOTES.values(), ids=LOTES.keys())
def test_as_linhas_sao_as_de_oito_lote(tmp_path, pedido, threads):
    esperadas = linhas(*lote_nativo(tmp_path, *pedido))
    lote = rodar(*pedido, threads=threads)
    assert lote.total == len(esperadas)
    vindas = list(lote)
    assert all(isinstance(linha, dict) for linha in vindas)
    assert sem_tempo(vindas) == esperadas
    assert sem_tempo(lote.linhas) == esperadas
    assert linhas_do_texto(lote.texto()) == esperadas
    assert lote.completo


def test_o_progresso_e_uma_chamada_por_linha():
    chamadas = []
    lote = oito.lote("otimo,busca", "aleatorios:5", execucoes=2,
                     progresso=lambda *a: chamadas.append(a)).executar()
    total = len(lote.linhas)
    assert total == 20
    assert chamadas == [(feitas, total) for feitas in range(1, total + 1)]


@pytest.fixture(scope="module")
def estudos(tmp_path_factory):
    """The sweep and the distances, run by the module, and their native lines in files."""
    pasta = tmp_path_factory.mktemp("estudos")
    feitos = {}
    for nome in ("varredura", "distancias"):
        arquivo = pasta / f"{nome}.jsonl"
        arquivo.write_text(saida("lote", *lote_nativo(pasta, *LOTES[nome])))
        feitos[nome] = (rodar(*LOTES[nome]).executar(), arquivo)
    return feitos


FONTES = {
    "Lote": lambda lote, arquivo: lote,
    "dicts": lambda lote, arquivo: lote.linhas,
    "texto": lambda lote, arquivo: arquivo.read_text().splitlines(keepends=True),
    "arquivo": lambda lote, arquivo: arquivo,
    "nome": lambda lote, arquivo: str(arquivo),
}

RESUMOS = [
    ("varredura", {}, []),
    ("varredura", dict(csv=True), ["--csv"]),
    ("varredura", dict(por_tabuleiro=True), ["--por-tabuleiro"]),
    ("distancias", {}, []),
    ("distancias", dict(geral=True), ["--geral"]),
    ("distancias", dict(por_distancia=True), ["--por-distancia"]),
    ("distancias", dict(por_distancia=True, csv=True), ["--por-distancia", "--csv"]),
]


@pytest.mark.parametrize("fonte", FONTES.values(), ids=FONTES.keys())
@pytest.mark.parametrize("estudo, opcoes_do_resumo, nativas", RESUMOS)
def test_resumo(estudos, fonte, estudo, opcoes_do_resumo, nativas):
    lote, arquivo = estudos[estudo]
    assert oito.resumo(fonte(lote, arquivo), **opcoes_do_resumo) == \
        saida("resumo", *nativas, arquivo)


@pytest.mark.parametrize("estudo, por_distancia, nativas", [
    ("varredura", False, []), ("distancias", True, ["--por-distancia"])])
def test_grafico_do_resumo(estudos, estudo, por_distancia, nativas):
    lote, arquivo = estudos[estudo]
    assert oito.grafico_do_resumo(lote, por_distancia=por_distancia) == \
        saida("resumo", *nativas, "--svg", "-", arquivo)


@pytest.mark.parametrize("estudo, opcoes_do_resumo, nativas", [
    ("varredura", {}, []), ("varredura", dict(por_tabuleiro=True), ["--por-tabuleiro"]),
    ("distancias", dict(por_distancia=True), ["--por-distancia"])])
def test_tabela_do_resumo(estudos, estudo, opcoes_do_resumo, nativas):
    lote, arquivo = estudos[estudo]
    tabela = oito.tabela_do_resumo(lote, **opcoes_do_resumo)
    cabecalho, *celulas = csv.reader(io.StringIO(saida("resumo", "--csv", *nativas, arquivo)))
    assert list(tabela.columns) == cabecalho
    assert len(tabela) == len(celulas)
    for (_, fila), esperada in zip(tabela.iterrows(), celulas):
        for valor, texto in zip(fila, esperada):
            if texto == "":
                assert pandas.isna(valor)
            elif isinstance(valor, str):
                assert valor == texto
            else:
                assert valor == float(texto)


def test_o_aviso_de_trabalhos_em_falta(estudos, tmp_path):
    lote, arquivo = estudos["varredura"]
    parte = tmp_path / "parte.jsonl"
    parte.write_text("".join(arquivo.read_text().splitlines(keepends=True)[:5]))
    with warnings.catch_warnings(record=True) as avisos:
        warnings.simplefilter("always")
        texto = oito.resumo(lote.linhas[:5])
    feito = nativo("resumo", parte)
    assert texto == feito.stdout
    assert [str(a.message) for a in avisos] == \
        [linha.removeprefix("Aviso: ") for linha in feito.stderr.splitlines()]


# The defaults of the parameters the sweep changes (`oito lote --help`).
PADROES = {"populacao": 1000, "elite": 100, "geracoes": 1500}


def test_tabela_das_linhas(estudos):
    lote, arquivo = estudos["varredura"]
    esperadas = linhas_do_texto(arquivo.read_text())
    tabela = oito.tabela(lote)
    assert isinstance(tabela, pandas.DataFrame)
    assert len(tabela) == len(esperadas)
    for i, linha in enumerate(esperadas):
        fila = tabela.iloc[i]
        for campo, valor in linha.items():
            if campo == "semente":
                continue  # below, exactly
            if campo == "parametros":
                for nome, padrao in PADROES.items():
                    assert fila[nome] == valor.get(nome, padrao)
            elif valor is None:
                assert pandas.isna(fila[campo])
            else:
                assert fila[campo] == valor
    assert oito.tabela(lote.linhas).equals(tabela)
    sementes = [linha["semente"] for linha in esperadas]
    assert max(sementes) > 2**63  # beyond int64, and a double's 53 bits
    assert [int(s) for s in tabela["semente"]] == sementes


def com_with(lote, quantas):
    with lote:
        return [next(lote) for _ in range(quantas)]


def com_parar(lote, quantas):
    tomadas = [next(lote) for _ in range(quantas)]
    lote.parar()
    return tomadas


LONGO = ("genetico", "aleatorios:100", 1, 4, dict(geracoes=300))


@pytest.mark.parametrize("parar", [com_with, com_parar])
def test_parado_guarda_as_linhas_terminadas(tmp_path, parar):
    lote = rodar(*LONGO, threads=2)
    tomadas = parar(lote, 3)
    guardadas = lote.linhas
    assert guardadas[:3] == tomadas
    assert 3 <= len(guardadas) < lote.total and not lote.completo
    with pytest.raises(StopIteration):
        next(lote)
    conferir_guardadas(guardadas, lote.total, *lote_nativo(tmp_path, *LONGO))


def test_os_lotes_de_uma_varredura_seguem_metodo_a_metodo():
    # Each method with every combination of the values, one method after the
    # other: a value both methods read must not interleave them.
    lote = oito.lote("guloso,aestrela", "aleatorios:1",
                     heuristica=["pecas_trocadas", "manhattan_sem_branco"]).executar()
    assert [(l["metodo"], oito.parametros_de(l)["heuristica"]) for l in lote.linhas] == [
        ("guloso", "pecas_trocadas"), ("guloso", "manhattan_sem_branco"),
        ("aestrela", "pecas_trocadas"), ("aestrela", "manhattan_sem_branco")]


def test_threads_ate_1024():
    assert [sem_tempo(l) for l in oito.lote("otimo", [4], threads=1024).executar().linhas] == \
        [sem_tempo(l) for l in oito.lote("otimo", [4], threads=1).executar().linhas]
    with pytest.raises(ValueError, match="^-j espera um numero de 0 a 1024$"):
        oito.lote("otimo", [4], threads=1025)


def tarefas() -> int:
    with open("/proc/self/status") as status:
        return next(int(l.split()[1]) for l in status if l.startswith("Threads:"))


def test_sair_do_for_para_o_lote():
    antes = tarefas()
    lote = oito.lote("otimo", "aleatorios:20000", threads=2)
    for _ in lote:
        break
    # The batch's threads are gone once the loop is left, not when it ends.
    assert tarefas() == antes
    assert not lote.completo


def test_parar_nao_espera_um_trabalho_genetico_inteiro():
    # A job of some seconds, asked to stop once under way: it ends at its
    # next generation and writes no line; were it left to finish, its line
    # would be there.
    lote = oito.lote("genetico", [8, 8], threads=1, geracoes=20000)
    time.sleep(0.3)
    lote.parar()
    assert lote.linhas == [] and not lote.completo


def test_uma_excecao_do_progresso_guarda_as_linhas_ja_escritas():
    # The progress function raises at the first line, after the batch has
    # had a second to write many more: those stay too, in order.
    def devagar(feitos, total):
        time.sleep(1)
        raise RuntimeError("chega")

    lote = oito.lote("otimo", "aleatorios:2000", threads=2, progresso=devagar)
    with pytest.raises(RuntimeError, match="chega"):
        next(lote)
    assert len(lote.linhas) > 1
    assert [l["trabalho"] for l in lote.linhas] == list(range(len(lote.linhas)))

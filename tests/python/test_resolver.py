"""Solving a board from Python: every method, parameter and goal against
`oito resolver --json` with the same options and seed, field for field."""
import re
import tempfile

import pytest

import oito
from conftest import (MENU, documento, inversoes, linhas, nativo, opcoes, saida, sem_tempo,
                      tabuleiros_aleatorios)

ALEATORIOS = tabuleiros_aleatorios(10, semente=8)
OBJETIVO = "012345678"
SEM_SOLUCAO = "021345678"  # one pair of tiles out of order
OBJETIVO_IMPAR = "201345678"  # a goal of that parity


def resolvidos(*argumentos, **parametros) -> list:
    return [sem_tempo(dict(r)) for r in oito.resolver(*argumentos, **parametros)]


def test_o_menu_e_os_metodos_sao_os_do_laboratorio():
    assert tuple(linha["tabuleiro"] for linha in linhas("--metodo", "otimo")) == MENU
    assert tuple(oito.tabuleiro(n) for n in range(1, 9)) == MENU
    nativos = documento(4, "--metodo", "todos")["metodos"]
    assert oito.METODOS == tuple(m["metodo"] for m in nativos)
    assert oito.MOVIMENTOS == ("cima", "baixo", "esquerda", "direita")
    assert saida("--versao") == f"oito {oito.__version__}\n"


@pytest.mark.parametrize("numero", range(1, 9))
def test_todos_os_metodos_no_menu(numero):
    semente = 1000 + numero
    assert resolvidos(numero, semente=semente) == \
        documento(numero, "--semente", semente)["metodos"]


@pytest.mark.parametrize("tabuleiro", ALEATORIOS)
def test_o_documento_inteiro_num_tabuleiro_aleatorio(tabuleiro):
    genetico = {"populacao": 400, "geracoes": 200}
    assert sem_tempo(oito.resolver_documento(tabuleiro, semente=77, **genetico)) == \
        documento(tabuleiro, "--semente", 77, *opcoes(**genetico))


@pytest.mark.parametrize("metodo", oito.METODOS)
def test_cada_metodo_so(metodo):
    chamadas = []
    obtido = resolvidos(6, metodo, semente=5, progresso=lambda *a: chamadas.append(a))
    assert obtido == documento(6, "--metodo", metodo, "--semente", 5)["metodos"]
    # The genetic search reports its generations, of its 1500; no other method reports.
    assert all(total == 1500 and 0 <= feitas <= 1500 for feitas, total in chamadas)
    assert chamadas == sorted(chamadas)
    if metodo != "genetico":
        assert chamadas == []


@pytest.mark.parametrize("metodos, na_linha_de_comando", [
    (["otimo", "busca"], "busca,otimo"),
    (("aestrela", "largura", "guloso"), "largura,guloso,aestrela"),
    ("otimo,aprofundamento", "otimo,aprofundamento"),
])
def test_varios_metodos_na_ordem_do_laboratorio(metodos, na_linha_de_comando):
    assert resolvidos(7, metodos) == documento(7, "--metodo", na_linha_de_comando)["metodos"]


@pytest.mark.parametrize("metodos, semente, parametros", [
    ("genetico", 3, dict(populacao=300, cromossomo=60, geracoes=150, elite=30, pares=5,
                         corte=20, mutantes=10)),
    ("genetico", 2**64 - 1, dict(peso_trocadas=10, peso_manhattan=40, peso_inversoes=0,
                                 populacao="200", geracoes=100)),
    ("genetico", "12", dict(geracoes=0)),
    ("busca", None, dict(profundidade=40)),
    ("busca", None, dict(profundidade=0)),
    ("guloso,aestrela", None, dict(heuristica="passo", peso_trocadas=5)),
    ("guloso,aestrela", None, dict(heuristica="pecas_trocadas")),
    ("aprofundamento", None, dict(orcamento=1000)),
    ("aprofundamento", None, dict(orcamento=2147483647)),
    ("todos", 9, dict(objetivo="123456780", populacao=200, geracoes=100)),
    ("otimo,largura", None, dict(objetivo="1 2 3 / 4 5 6 / 7 8 0")),
    ("otimo,busca", None, dict(objetivo=2)),
    ("otimo", None, dict(objetivo=[7, 2, 4, 5, 0, 6, 8, 3, 1])),
])
def test_parametros_como_as_opcoes(metodos, semente, parametros):
    argumentos = ["--metodo", metodos, *opcoes(**parametros)]
    if semente is not None:
        argumentos += ["--semente", semente]
    assert resolvidos(8, metodos, semente=semente, **parametros) == \
        documento(8, *argumentos)["metodos"]


@pytest.mark.parametrize("forma, nativa", [
    ("1 0 2 / 3 4 5 / 6 7 8", "1 0 2 / 3 4 5 / 6 7 8"),
    ([7, 2, 4, 5, 0, 6, 8, 3, 1], "7,2,4,5,0,6,8,3,1"),
    ((1, 0, 2, 3, 4, 5, 6, 7, 8), "1,0,2,3,4,5,6,7,8"),
    (312405678, "312405678"),
    ("5", "5"),
])
def test_um_tabuleiro_em_qualquer_forma(forma, nativa):
    esperado = documento(nativa, "--metodo", "otimo")
    assert oito.tabuleiro(forma) == esperado["tabuleiro"]
    assert resolvidos(forma, "otimo") == esperado["metodos"]


@pytest.mark.parametrize("tabuleiro, objetivo", [
    (SEM_SOLUCAO, None),
    ("102345678", SEM_SOLUCAO),
    (SEM_SOLUCAO, "123456780"),
])
@pytest.mark.parametrize("chamada", [oito.resolver, oito.resolver_documento, oito.curva])
def test_sem_solucao(chamada, tabuleiro, objetivo):
    parametros = {} if objetivo is None else {"objetivo": objetivo}
    esperado = documento(tabuleiro, *opcoes(**parametros))
    assert esperado["resolvivel"] is False
    with pytest.raises(oito.SemSolucao) as levantada:
        chamada(tabuleiro, semente=1, **parametros)
    e = levantada.value
    assert isinstance(e, ValueError)
    assert (e.tabuleiro, e.objetivo, e.motivo) == \
        (esperado["tabuleiro"], objetivo or OBJETIVO, esperado["motivo"])
    assert str(e) == f"{sem_solucao_no_lote(tabuleiro, parametros)}: {esperado['motivo']}"


def sem_solucao_no_lote(tabuleiro, parametros) -> str:
    """What `oito lote` says of a board of its list that has no solution."""
    with tempfile.NamedTemporaryFile("w", suffix=".txt") as arquivo:
        arquivo.write(tabuleiro + "\n")
        arquivo.flush()
        feito = nativo("lote", "--tabuleiros", arquivo.name, *opcoes(**parametros))
        prefixo = f"Erro: --tabuleiros: {arquivo.name}:1: "
    assert feito.stderr.startswith(prefixo), feito.stderr
    return feito.stderr[len(prefixo):].split(" (veja: ")[0]


def test_um_objetivo_da_outra_paridade_o_torna_resolvivel():
    metodos = "busca,otimo,largura,aestrela"
    assert resolvidos(SEM_SOLUCAO, metodos, objetivo=OBJETIVO_IMPAR) == \
        documento(SEM_SOLUCAO, "--metodo", metodos, "--objetivo", OBJETIVO_IMPAR)["metodos"]


def replay_nativo(tabuleiro, caminho, objetivo) -> str:
    texto = saida("passos", tabuleiro, " ".join(map(str, caminho)), "--objetivo", objetivo)
    return texto.splitlines()[-1]


@pytest.mark.parametrize("tabuleiro, objetivo", [
    (MENU[1], None), (ALEATORIOS[0], "123456780"), (SEM_SOLUCAO, None),
    (SEM_SOLUCAO, OBJETIVO_IMPAR), (OBJETIVO, None),
])
def test_analisar(tabuleiro, objetivo):
    parametros = {} if objetivo is None else {"objetivo": objetivo}
    a = oito.analisar(tabuleiro, **parametros)
    esperado = documento(tabuleiro, "--metodo", "otimo", *opcoes(**parametros))
    distancias = dict(esperado["distancias"])
    otimo = distancias.pop("otimo")
    assert (a["tabuleiro"], a["resolvivel"], a["motivo"], a["distancias"], a["otimo"]) == \
        (esperado["tabuleiro"], esperado["resolvivel"], esperado.get("motivo"), distancias, otimo)
    assert a["pares_fora_de_ordem"] == inversoes(tabuleiro)
    if otimo is None:
        assert a["caminho_otimo"] == []
    else:
        assert len(a["caminho_otimo"]) == otimo
        assert replay_nativo(tabuleiro, a["caminho_otimo"], objetivo or OBJETIVO) == \
            f"Objetivo alcancado no passo {otimo} de {otimo}."


def passos_nativos(texto: str) -> tuple:
    """The steps of `oito passos`' text, and its last line."""
    passos, linhas_do_texto = [], texto.splitlines()
    cabecalho = re.compile(r"^(?:inicio|passo \d+: (\w+)( \(recusado\))?)$")
    distancias = re.compile(r"^pecas trocadas: (\d+), distancia de manhatan: (\d+), "
                            r"inversoes: (\d+)$")
    for i, linha in enumerate(linhas_do_texto):
        if m := cabecalho.match(linha):
            casas = [c for fila in linhas_do_texto[i + 3:i + 6] for c in fila.split("\t")[1:]]
            d = distancias.match(linhas_do_texto[i + 6])
            passos.append({
                "movimento": m[1], "recusado": m[2] is not None, "tabuleiro": "".join(casas),
                "distancias": dict(zip(("pecas_trocadas", "distancia_man", "inversoes"),
                                       map(int, d.groups()))),
            })
    return passos, linhas_do_texto[-1]


def fim_dos_passos(passos) -> str:
    alcancado = [i for i, p in enumerate(passos) if p["objetivo"]]
    if alcancado:
        return f"Objetivo alcancado no passo {alcancado[0]} de {len(passos) - 1}."
    return f"Objetivo nao alcancado em {len(passos) - 1} passos."


@pytest.mark.parametrize("tabuleiro, movimentos, nativos, objetivo", [
    (4, "esquerda, cima", "esquerda, cima", None),
    (4, [2, 0], "2 0", None),
    (1, "c e 1", "c e 1", "2"),
    (1, "2311", "2311", None),
    ("312405678", "[2,0,1,1,3]", "[2,0,1,1,3]", None),
    (1, [], "", None),
    (OBJETIVO, "", "", None),
    (SEM_SOLUCAO, "d", "d", OBJETIVO_IMPAR),
])
def test_passos(tabuleiro, movimentos, nativos, objetivo):
    parametros = {} if objetivo is None else {"objetivo": objetivo}
    obtidos = oito.passos(tabuleiro, movimentos, **parametros)
    esperados, fim = passos_nativos(saida("passos", tabuleiro, nativos, *opcoes(**parametros)))
    assert [{k: p[k] for k in esperados[0]} for p in obtidos] == esperados
    assert fim_dos_passos(obtidos) == fim
    nomes = [p["movimento"] for p in esperados[1:]]
    assert oito.em_palavras(movimentos) == ", ".join(nomes)
    assert [oito.MOVIMENTOS[c] for c in oito.codigos(movimentos)] == nomes


def test_caminhos_em_palavras_como_o_texto_de_resolver():
    genetico = {"populacao": 300, "geracoes": 150}
    texto = saida("resolver", 8, "--semente", 7, *opcoes(**genetico))
    caminhos = {m[1]: m[2] for m in re.finditer(
        r"^(\w+)(?:, caminho limpo)?, \d+ movimentos?: (.*)$", texto, re.M)}
    resultados = oito.resolver(8, semente=7, **genetico)
    assert {r.metodo: r.caminho_em_palavras for r in resultados if r.resolvido} == caminhos
    assert {r.metodo: oito.em_palavras(r.caminho) for r in resultados if r.resolvido} == caminhos

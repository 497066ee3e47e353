"""A refused call raises ValueError with the message `oito` prints for the
same input (after "Erro: ", without the pointer to its help)."""
import json

import pytest

import oito
from conftest import erro, saida

# Each case: the call, and the command line that gives the same input.
CASOS = {
    "tabuleiro curto": (lambda: oito.resolver("12345"), ["resolver", "12345"]),
    "tabuleiro sem o zero": (lambda: oito.resolver(12345678), ["resolver", "12345678"]),
    "tabuleiro repetido": (lambda: oito.tabuleiro("11"), ["resolver", "11"]),
    "tabuleiro de analisar": (lambda: oito.analisar("1 2 3"), ["resolver", "1 2 3"]),
    "tabuleiro de passos": (lambda: oito.passos(9, "0"), ["passos", "9", "0"]),
    "tabuleiro antes do metodo": (lambda: oito.resolver("12345", "xyz"),
                                  ["resolver", "12345", "--metodo", "xyz"]),
    "movimento": (lambda: oito.passos(1, "c x"), ["passos", "1", "c x"]),
    "movimento de codigos": (lambda: oito.codigos("0 1 7"), ["passos", "1", "0 1 7"]),
    "semente com letras": (lambda: oito.resolver(1, semente="abc"),
                           ["resolver", "1", "--semente", "abc"]),
    "semente negativa": (lambda: oito.resolver(1, "genetico", semente=-1),
                         ["resolver", "1", "--metodo", "genetico", "--semente", "-1"]),
    "semente de 65 bits": (lambda: oito.curva(1, semente=2**64),
                           ["curva", "1", "--semente", str(2**64)]),
    "semente do lote": (lambda: oito.lote(semente="x"), ["lote", "--semente", "x"]),
    "metodo": (lambda: oito.resolver(1, "xyz"), ["resolver", "1", "--metodo", "xyz"]),
    "metodo numa lista": (lambda: oito.resolver(1, ["busca", "xyz"]),
                          ["resolver", "1", "--metodo", "busca,xyz"]),
    "metodo vazio": (lambda: oito.resolver(1, ""), ["resolver", "1", "--metodo", ""]),
    "metodo do lote": (lambda: oito.lote("largo"), ["lote", "--metodo", "largo"]),
    "opcao de outro metodo": (lambda: oito.resolver(1, "busca", populacao=5),
                              ["resolver", "1", "--metodo", "busca", "--populacao", "5"]),
    "opcao de outro metodo no lote": (lambda: oito.lote(heuristica="passo"),
                                      ["lote", "--heuristica", "passo"]),
    "populacao zero": (lambda: oito.resolver(1, populacao=0),
                       ["resolver", "1", "--populacao", "0"]),
    "geracoes demais": (lambda: oito.curva(1, geracoes=100001),
                        ["curva", "1", "--geracoes", "100001"]),
    "elite que nao cabe": (lambda: oito.curva(1, populacao=100, elite=90),
                           ["curva", "1", "--populacao", "100", "--elite", "90"]),
    "padroes que nao cabem": (lambda: oito.resolver(1, populacao=1),
                              ["resolver", "1", "--populacao", "1"]),
    "orcamento zero": (lambda: oito.resolver(1, "aprofundamento", orcamento=0),
                       ["resolver", "1", "--metodo", "aprofundamento", "--orcamento", "0"]),
    "heuristica": (lambda: oito.resolver(1, "aestrela", heuristica="foo"),
                   ["resolver", "1", "--metodo", "aestrela", "--heuristica", "foo"]),
    "fracao": (lambda: oito.resolver(1, geracoes=1.5), ["resolver", "1", "--geracoes", "1.5"]),
    "texto": (lambda: oito.resolver(1, geracoes="muitas"),
              ["resolver", "1", "--geracoes", "muitas"]),
    "objetivo": (lambda: oito.passos(1, "0", objetivo="11"),
                 ["passos", "1", "0", "--objetivo", "11"]),
    "largura": (lambda: oito.curva(1, semente=1, geracoes=0).svg(largura=100),
                ["curva", "1", "--svg", "-", "--largura", "100"]),
    "lista em resolver": (lambda: oito.resolver(1, populacao=[200, 300]),
                          ["resolver", "1", "--populacao", "200,300"]),
    "lista em curva": (lambda: oito.curva(1, geracoes=(1, 2)),
                       ["curva", "1", "--geracoes", "1,2"]),
    "lista de heuristicas": (
        lambda: oito.resolver(1, "aestrela", heuristica=["passo", "inversoes"]),
        ["resolver", "1", "--metodo", "aestrela", "--heuristica", "passo,inversoes"]),
    "lista de objetivos": (lambda: oito.lote(objetivo=["123456780", "012345678"]),
                           ["lote", "--objetivo", "123456780,012345678"]),
    "lista de sementes": (lambda: oito.resolver(1, semente=[1, 2]),
                          ["resolver", "1", "--semente", "1,2"]),
    "lista vazia": (lambda: oito.lote(populacao=[]), ["lote", "--populacao", ""]),
    "valor repetido": (lambda: oito.lote(populacao=[200, "0200"]),
                       ["lote", "--populacao", "200,0200"]),
    "valor invalido numa lista": (lambda: oito.lote(populacao=[100, "abc"]),
                                  ["lote", "--populacao", "100,abc"]),
    "execucoes": (lambda: oito.lote(execucoes=0), ["lote", "--execucoes", "0"]),
    "threads": (lambda: oito.lote(threads=-1), ["lote", "-j", "-1"]),
    "aleatorios": (lambda: oito.lote(tabuleiros="aleatorios:0"),
                   ["lote", "--tabuleiros", "aleatorios:0"]),
    "distancia repetida": (lambda: oito.lote(tabuleiros="distancia:4,4:2"),
                           ["lote", "--tabuleiros", "distancia:4,4:2"]),
    "distancia sem tabuleiros": (
        lambda: oito.lote("otimo", tabuleiros="distancia:31:1", objetivo="123405678"),
        ["lote", "--metodo", "otimo", "--tabuleiros", "distancia:31:1",
         "--objetivo", "123405678"]),
    "menu sem solucao": (lambda: oito.lote(objetivo="021345678"),
                         ["lote", "--objetivo", "021345678"]),
    "arquivo de tabuleiros": (lambda: oito.lote(tabuleiros="/nao/existe"),
                              ["lote", "--tabuleiros", "/nao/existe"]),
    "resumo de nada": (lambda: oito.resumo([]), ["resumo", "/dev/null"]),
    "resumo de arquivo": (lambda: oito.resumo("/nao/existe"), ["resumo", "/nao/existe"]),
}


@pytest.mark.parametrize("chamada, nativo", CASOS.values(), ids=CASOS.keys())
def test_a_mensagem_do_laboratorio(chamada, nativo):
    with pytest.raises(ValueError) as levantada:
        chamada()
    assert str(levantada.value) == erro(*nativo)


@pytest.fixture(scope="module")
def arquivo_de_linhas(tmp_path_factory):
    arquivo = tmp_path_factory.mktemp("lote") / "otimo.jsonl"
    arquivo.write_text(saida("lote", "--metodo", "otimo"))
    return arquivo


@pytest.mark.parametrize("opcoes, nativas", [
    (dict(geral=True, por_tabuleiro=True), ["--geral", "--por-tabuleiro"]),
    (dict(geral=True, por_distancia=True), ["--geral", "--por-distancia"]),
])
def test_opcoes_do_resumo_que_se_contradizem(arquivo_de_linhas, opcoes, nativas):
    with pytest.raises(ValueError) as levantada:
        oito.resumo(arquivo_de_linhas, **opcoes)
    assert str(levantada.value) == erro("resumo", *nativas, arquivo_de_linhas)


def test_um_grafico_sem_parametro_que_varie(arquivo_de_linhas):
    with pytest.raises(ValueError) as levantada:
        oito.grafico_do_resumo(arquivo_de_linhas)
    assert str(levantada.value) == erro("resumo", "--svg", "-", arquivo_de_linhas)


def test_um_parametro_desconhecido(arquivo_de_linhas, tmp_path):
    # A keyword is a parameter's name, as the key of `parametros` in a line:
    # `oito resumo` names an unknown one alike.
    linha = json.loads(arquivo_de_linhas.read_text().splitlines()[0])
    linha["parametros"] = {"xyz": 3}
    estranha = tmp_path / "estranha.jsonl"
    estranha.write_text(json.dumps(linha, separators=(",", ":")) + "\n")
    nativa = erro("resumo", estranha)
    for chamada in (lambda: oito.resolver(1, xyz=3), lambda: oito.lote(xyz=[3, 4]),
                    lambda: oito.analisar(1, xyz=3)):
        with pytest.raises(ValueError) as levantada:
            chamada()
        assert nativa.endswith(': {"xyz":3}: ' + str(levantada.value))

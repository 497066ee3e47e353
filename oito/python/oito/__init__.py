"""O laboratorio oito em Python: o quebra-cabeca de 8 pecas resolvido pelos
metodos do laboratorio (busca em profundidade, algoritmo genetico, otimo,
largura, aprofundamento iterativo, guloso e A*), no mesmo motor do comando
`oito`, com os mesmos campos, sementes, lotes e resumos.

    >>> import oito
    >>> [r.movimentos for r in oito.resolver(4, ["busca", "aestrela"])]
    [2, 2]

Cada parametro do laboratorio e um argumento nomeado (populacao=500,
heuristica="pecas_trocadas", objetivo="123456780"); em `lote`, uma lista de
valores e uma varredura. Os erros sao os do laboratorio: ValueError com a sua
mensagem, e SemSolucao para um tabuleiro sem solucao ate o objetivo. Ctrl-C
(KeyboardInterrupt) para uma busca genetica ou um lote em poucos centesimos
de segundo, guardando o que terminou.
"""
from __future__ import annotations

import json
import os
import tempfile
import warnings
from collections.abc import Iterable, Iterator, Mapping
from typing import Any, Callable, Optional

from . import _oito
from ._oito import SemSolucao

__version__: str = _oito.VERSAO

__all__ = [
    "METODOS", "MOVIMENTOS", "PARAMETROS", "Curva", "Lote", "Resultado", "SemSolucao",
    "analisar", "codigos", "curva", "em_palavras", "lote", "parametros_de", "passos", "resolver",
    "resolver_documento", "resumo", "grafico_do_resumo", "tabela", "tabela_do_resumo",
    "tabuleiro",
]

try:
    import numpy as _np
except ImportError:  # plain lists without it
    _np = None

#: The methods' names, in the lab's order.
METODOS: tuple = tuple(_oito.metodos())
#: The moves' names by code: where the blank goes.
MOVIMENTOS: tuple = tuple(_oito.nomes_dos_movimentos())
#: Every parameter, as the page reads the table: nome, opcao, rotulo, ajuda,
#: padrao, minimo and maximo (numbers), escolhas (the heuristic), metodos.
PARAMETROS: tuple = tuple(json.loads(_oito.tabela_dos_parametros()))
_PADROES = {p["nome"]: p["padrao"] for p in PARAMETROS}
# Columns of resumo's CSV that hold text however they look: boards (with
# their leading zero), the board list's hex fingerprint, the heuristic.
_COLUNAS_DE_TEXTO = ["tabuleiro", "lote_tabuleiros"] + [
    nome for nome, padrao in _PADROES.items() if isinstance(padrao, str)]

Progresso = Optional[Callable[[int, int], Any]]


class Resultado(Mapping):
    """Um metodo num tabuleiro: os campos do seu objeto em `oito resolver
    --json`, como atributos (r.movimentos) e como chaves (r["movimentos"]);
    dict(r) e esse objeto."""

    __slots__ = ("_campos",)

    def __init__(self, campos: Mapping):
        self._campos = dict(campos)

    def __getitem__(self, campo):
        return self._campos[campo]

    def __iter__(self):
        return iter(self._campos)

    def __len__(self):
        return len(self._campos)

    def __getattr__(self, campo):
        try:
            return self._campos[campo]
        except KeyError:
            raise AttributeError(campo) from None

    def __dir__(self):
        return sorted(set(super().__dir__()) | set(self._campos))

    def __repr__(self):
        return f"Resultado({self._campos!r})"

    @property
    def caminho_em_palavras(self) -> str:
        """O caminho por extenso ("cima, esquerda"); vazio quando nao ha."""
        return em_palavras(self._campos.get("caminho") or [])


def tabuleiro(t) -> str:
    """O tabuleiro em qualquer forma que `oito` le (102345678, "1 0 2 / 3 4
    5 / 6 7 8", 1 a 8 para os do menu) como nove digitos."""
    return _oito.ler_tabuleiro(t)


def analisar(t, **parametros) -> dict:
    """O tabuleiro e as suas distancias ate o objetivo (objetivo=...): se tem
    solucao (com o motivo quando nao), as tres heuristicas, o otimo e um
    caminho otimo."""
    return json.loads(_oito.analisar(t, **parametros))


def resolver_documento(t, metodos="todos", semente=None, progresso: Progresso = None,
                       **parametros) -> dict:
    """O documento inteiro de `oito resolver --json` com as mesmas opcoes."""
    return json.loads(_oito.resolver(t, metodos, semente, progresso, **parametros))


def resolver(t, metodos="todos", semente=None, progresso: Progresso = None,
             **parametros) -> list:
    """Resolve o tabuleiro com cada metodo pedido (um nome, varios numa lista
    ou separados por virgulas, ou "todos"), na ordem do laboratorio: um
    Resultado por metodo, igual campo a campo ao objeto de `oito resolver
    --json` (menos o tempo de CPU). Sem semente, a do relogio (o resultado a
    diz). progresso(geracao, geracoes) e chamado durante a busca genetica."""
    documento = resolver_documento(t, metodos, semente, progresso, **parametros)
    return [Resultado(m) for m in documento["metodos"]]


def _coluna(valores):
    if _np is None:
        return list(valores)
    return _np.array([_np.nan if v is None else v for v in valores])


class Curva:
    """Uma corrida do algoritmo genetico geracao a geracao, a de `oito curva`:
    as colunas da sua tabela (geracao, melhor, media, pior, registros,
    movimentos_registro, aptidao_registro) como arrays do NumPy (listas sem
    ele; NaN ou None onde ainda nao ha registro), os registros como foram
    feitos, a tabela e o grafico de `oito curva`, e o resultado da corrida."""

    def __init__(self, motor):
        self._motor = motor
        self.tabuleiro: str = motor.tabuleiro
        self.semente: int = motor.semente
        self.resultado = Resultado(json.loads(motor.resultado))
        self.colunas = {nome: _coluna(v) for nome, v in motor.colunas().items()}
        #: (geracao, movimentos, aptidao) de cada registro, na ordem em que foi feito.
        self.registros: list = list(motor.registros())

    def __getattr__(self, nome):
        colunas = self.__dict__.get("colunas", {})
        if nome in colunas:
            return colunas[nome]
        raise AttributeError(nome)

    def csv(self) -> str:
        """A tabela de `oito curva --csv`, byte a byte."""
        return self._motor.csv()

    def svg(self, largura: Optional[int] = None) -> str:
        """O grafico de `oito curva --svg [--largura N]`, byte a byte."""
        return self._motor.svg(largura)

    def grafico(self, ax=None):
        """O grafico de `oito curva` com o matplotlib: as mesmas linhas (melhor
        e media), as mesmas marcas (os registros), as mesmas cores e a mesma
        escala; devolve o Axes."""
        import matplotlib.pyplot as plt

        estilo = self._motor.estilo()
        if ax is None:
            _, ax = plt.subplots(figsize=(8, 5))
        ax.plot(self.colunas["geracao"], self.colunas["melhor"], color=estilo["melhor"],
                label="melhor")
        ax.plot(self.colunas["geracao"], self.colunas["media"], color=estilo["media"],
                label="media")
        if self.registros:
            g, _, aptidao = zip(*self.registros)
            ax.scatter(g, aptidao, color=estilo["registro"], zorder=3, label="registros")
        if estilo["log"]:
            ax.set_yscale("log")
        ax.set_xlabel("geracao")
        ax.set_ylabel("aptidao")
        ax.set_title(f"tabuleiro {self.tabuleiro}, semente {self.semente}")
        ax.legend()
        return ax


def curva(t, semente=None, progresso: Progresso = None, **parametros) -> Curva:
    """Uma corrida do algoritmo genetico no tabuleiro, seguida geracao a
    geracao (Curva). progresso(geracao, geracoes) e chamado durante ela."""
    return Curva(_oito.Curva(t, semente, progresso, **parametros))


def passos(t, movimentos, **parametros) -> list:
    """A lista de movimentos repetida passo a passo, a de `oito passos`: um
    dict por passo (o 0 e o inicio) com o movimento, se foi recusado, o
    tabuleiro, se e o objetivo e as distancias. Os movimentos: codigos 0 a 3,
    letras c b e d, palavras, ou o relatorio do evolver."""
    return json.loads(_oito.passos(t, movimentos, **parametros))


def codigos(movimentos) -> list:
    """Os codigos (0 cima, 1 baixo, 2 esquerda, 3 direita) de uma lista de movimentos."""
    return _oito.codigos(movimentos)


def em_palavras(movimentos) -> str:
    """Os movimentos por extenso: "cima, baixo, esquerda"."""
    return _oito.em_palavras(movimentos)


class Lote:
    """Um lote de `oito lote` em todos os nucleos: um iterador das suas linhas
    (dicts iguais as linhas de `oito lote`, na mesma ordem), enquanto terminam.
    Sair do `for` (break, uma excecao, Ctrl-C) para o lote e guarda em
    `linhas` as que terminaram; num `with`, o lote para ao sair dele."""

    def __init__(self, motor, arquivo_temporario=None):
        self._motor = motor
        self._temporario = arquivo_temporario

    def __iter__(self) -> Iterator[dict]:
        # Leaving the loop, by break or by an exception (Ctrl-C while the
        # loop's body runs, not the engine), closes this generator: the batch
        # stops then, instead of running on behind the notebook.
        try:
            while (linha := self._motor.proxima()) is not None:
                yield json.loads(linha)
        finally:
            self._motor.parar()

    def __next__(self) -> dict:
        linha = self._motor.proxima()
        if linha is None:
            raise StopIteration
        return json.loads(linha)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.parar()

    def parar(self):
        """Para o lote; as linhas terminadas ficam em `linhas`."""
        self._motor.parar()

    def executar(self) -> "Lote":
        """Executa o lote ate o fim (ou ate Ctrl-C) e devolve-o."""
        for _ in self:
            pass
        return self

    @property
    def linhas(self) -> list:
        """As linhas ja entregues, e depois de uma parada as que terminaram."""
        return [json.loads(linha) for linha in self._motor.linhas]

    @property
    def total(self) -> int:
        """Os trabalhos do lote (de todas as combinacoes e metodos)."""
        return self._motor.total

    @property
    def completo(self) -> bool:
        """Se todas as linhas do lote sairam."""
        return self._motor.completo

    def texto(self) -> str:
        """As linhas como `oito lote` as escreve (JSON Lines)."""
        return "".join(linha + "\n" for linha in self._motor.linhas)

    def tabela(self):
        """As linhas como DataFrame do pandas (tabela())."""
        return tabela(self)

    def __del__(self):
        if self._temporario:
            try:
                os.unlink(self._temporario)
            except OSError:
                pass


def _fonte_dos_tabuleiros(tabuleiros):
    if isinstance(tabuleiros, (str, int, os.PathLike)):
        return os.fspath(tabuleiros) if isinstance(tabuleiros, os.PathLike) else str(tabuleiros), None
    linhas = [tabuleiro(t) + "\n" for t in tabuleiros]
    arquivo = tempfile.NamedTemporaryFile("w", suffix=".txt", prefix="tabuleiros-", delete=False)
    with arquivo:
        arquivo.writelines(linhas)
    return arquivo.name, arquivo.name


def lote(metodos="genetico", tabuleiros="menu", execucoes: int = 1, semente=1, threads: int = 0,
         progresso: Progresso = None, **parametros) -> Lote:
    """O lote de `oito lote` com as mesmas opcoes: os mesmos trabalhos,
    sementes e linhas. tabuleiros: "menu", "aleatorios:N",
    "distancia:LISTA:N", "todos", um arquivo, ou uma lista de tabuleiros.
    Um parametro com uma lista de valores e uma varredura (um lote por
    combinacao). threads=0: um por nucleo. progresso(feitos, total) e chamado
    a cada linha. O lote corre enquanto se itera sobre ele."""
    fonte, temporario = _fonte_dos_tabuleiros(tabuleiros)
    try:
        motor = _oito.LoteEmCurso(metodos, fonte, execucoes, semente, threads, progresso,
                                  **parametros)
    except BaseException:
        if temporario:
            os.unlink(temporario)
        raise
    return Lote(motor, temporario)


def _linhas_em_texto(fonte) -> list:
    """The JSON Lines texts of a batch given as a Lote, file names, or lines (dicts or text)."""
    if isinstance(fonte, Lote):
        return [fonte.texto()]
    if isinstance(fonte, (str, os.PathLike)):
        return [None, os.fspath(fonte)]
    texto = []
    for linha in fonte:
        texto.append(linha if isinstance(linha, str) else json.dumps(linha, separators=(",", ":")))
    return ["".join(t.rstrip("\n") + "\n" for t in texto)]


def _resumir(fonte, **opcoes):
    lido = _linhas_em_texto(fonte)
    if lido[0] is None:
        saida, avisos = _oito.resumo([lido[1]], **opcoes)
    else:
        with tempfile.TemporaryDirectory(prefix="oito-") as pasta:
            nome = os.path.join(pasta, "linhas.jsonl")
            with open(nome, "w", encoding="utf-8") as arquivo:
                arquivo.write(lido[0])
            saida, avisos = _oito.resumo([nome], **opcoes)
    for aviso in avisos:
        warnings.warn(aviso, stacklevel=3)
    return saida


def resumo(fonte, csv: bool = False, geral: bool = False, por_tabuleiro: bool = False,
           por_distancia: bool = False) -> str:
    """O texto de `oito resumo` das linhas de um lote (um Lote, linhas como
    dicts ou texto, ou o nome de um arquivo), byte a byte; os avisos dele
    (trabalhos repetidos ou em falta) como warnings."""
    return _resumir(fonte, csv=csv, geral=geral, por_tabuleiro=por_tabuleiro,
                    por_distancia=por_distancia, svg=False)


def grafico_do_resumo(fonte, por_distancia: bool = False) -> str:
    """O grafico de `oito resumo --svg -` (uma varredura, ou com
    por_distancia a tabela por distancia), byte a byte."""
    return _resumir(fonte, csv=False, geral=False, por_tabuleiro=False,
                    por_distancia=por_distancia, svg=True)


def tabela_do_resumo(fonte, geral: bool = False, por_tabuleiro: bool = False,
                     por_distancia: bool = False):
    """Os numeros de `oito resumo --csv` como DataFrame do pandas."""
    import io

    import pandas as pd

    texto = resumo(fonte, csv=True, geral=geral, por_tabuleiro=por_tabuleiro,
                   por_distancia=por_distancia)
    return pd.read_csv(io.StringIO(texto), keep_default_na=False, na_values=[""],
                       dtype={coluna: "string" for coluna in _COLUNAS_DE_TEXTO})


def parametros_de(linha: Mapping) -> dict:
    """Every parameter a line of a batch ran with: its "parametros" (those
    that differ from the defaults) and the defaults for the rest."""
    return {**_PADROES, **(linha.get("parametros") or {})}


def tabela(linhas: Iterable):
    """Linhas de um lote (um Lote ou dicts) como DataFrame do pandas: uma
    linha por trabalho, uma coluna por campo, e uma por parametro que alguma
    linha muda, com o valor padrao onde a linha nao o muda. As sementes
    (ate 2^64 - 1) ficam inteiras."""
    import pandas as pd

    if isinstance(linhas, Lote):
        linhas = linhas.linhas
    registros, mudados = [], []
    for linha in linhas:
        linha = dict(linha)
        parametros = linha.pop("parametros", {}) or {}
        for nome in parametros:
            if nome not in mudados:
                mudados.append(nome)
        registros.append((linha, parametros))
    planas = [{**linha, **{n: p.get(n, _PADROES[n]) for n in mudados}}
              for linha, p in registros]
    colunas = list(dict.fromkeys(c for linha in planas for c in linha))
    return pd.DataFrame({c: _coluna_exata([linha.get(c) for linha in planas]) for c in colunas})


def _coluna_exata(valores):
    """A column in pandas' nullable type that holds every value exactly: a
    seed needs all 64 bits, which a detour through float64 would round."""
    import numpy as np
    import pandas as pd

    presentes = [v for v in valores if v is not None]
    if not presentes:
        return pd.array(valores, dtype="object")
    if all(isinstance(v, bool) for v in presentes):
        return pd.array(valores, dtype="boolean")
    if all(isinstance(v, int) and not isinstance(v, bool) for v in presentes):
        tipo = np.uint64 if max(presentes) > 2**63 - 1 else np.int64
        dados = np.array([0 if v is None else v for v in valores], dtype=tipo)
        return pd.arrays.IntegerArray(dados, np.array([v is None for v in valores]))
    if all(isinstance(v, (int, float)) and not isinstance(v, bool) for v in presentes):
        return pd.array(valores, dtype="Float64")
    if all(isinstance(v, str) for v in presentes):
        return pd.array(valores, dtype="string")
    return pd.array(valores, dtype="object")


def _com_os_parametros(*funcoes):
    """Each function's help ends with every parameter, in the words of `oito --help`."""
    lista = "\n".join(f"    {nome}: {ajuda}" for nome, ajuda in _oito.ajudas())
    for funcao in funcoes:
        funcao.__doc__ += "\n\nParametros (argumentos nomeados):\n" + lista + "\n"


_com_os_parametros(resolver, resolver_documento, curva, lote)

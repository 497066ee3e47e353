"""What every test of the module shares: the built `oito` program, run as a
user runs it, whose output is the oracle the module is held to."""
import json
import os
import random
import subprocess

OITO = os.environ["OITO_PATH"]

#: The eight boards of the menu, in order (`oito` 1 to 8).
MENU = ("102345678", "724506831", "806547231", "312405678",
        "312450678", "682517430", "183264750", "612734580")


def nativo(*argumentos, entrada=None) -> subprocess.CompletedProcess:
    """`oito ARGUMENTOS`, its output as text."""
    return subprocess.run([OITO, *map(str, argumentos)], input=entrada, capture_output=True,
                          text=True, check=False)


def saida(*argumentos) -> str:
    """Standard output of a run that must succeed."""
    feito = nativo(*argumentos)
    assert feito.returncode == 0, feito.stderr
    return feito.stdout


def erro(*argumentos) -> str:
    """The message of a refused command line, as a person reads it after
    "Erro: ", without the pointer to the command's help."""
    feito = nativo(*argumentos)
    assert feito.returncode == 2, (feito.returncode, feito.stderr)
    (linha,) = [linha for linha in feito.stderr.splitlines() if linha.startswith("Erro: ")]
    mensagem = linha.removeprefix("Erro: ")
    ajuda = mensagem.rfind(" (veja: oito ")
    return mensagem[:ajuda] if ajuda >= 0 and mensagem.endswith(" --help)") else mensagem


def sem_tempo(valor):
    """The value without its CPU times: the only field two runs may differ in."""
    if isinstance(valor, dict):
        return {k: sem_tempo(v) for k, v in valor.items() if k != "tempo_cpu"}
    if isinstance(valor, list):
        return [sem_tempo(v) for v in valor]
    return valor


def opcoes(**parametros) -> list:
    """The command line's options for the module's keyword arguments: a list
    is a sweep's comma list."""
    argumentos = []
    for nome, valor in parametros.items():
        if isinstance(valor, (list, tuple)):
            valor = ",".join(map(str, valor))
        argumentos += ["--" + nome.replace("_", "-"), str(valor)]
    return argumentos


def documento(tabuleiro, *argumentos) -> dict:
    """The document of `oito resolver TABULEIRO --json`, without CPU times."""
    feito = nativo("resolver", tabuleiro, "--json", *argumentos)
    assert feito.returncode in (0, 3), feito.stderr  # 3: no solution
    return sem_tempo(json.loads(feito.stdout))


def linhas_do_texto(texto: str) -> list:
    return [sem_tempo(json.loads(linha)) for linha in texto.splitlines()]


def linhas(*argumentos) -> list:
    """The lines of `oito lote ARGUMENTOS`, without CPU times."""
    return linhas_do_texto(saida("lote", *argumentos))


def inversoes(tabuleiro: str) -> int:
    """Pairs of tiles out of order, the blank left out: its parity never changes."""
    pecas = [c for c in tabuleiro if c != "0"]
    return sum(a > b for i, a in enumerate(pecas) for b in pecas[i + 1:])


def tabuleiros_aleatorios(quantos: int, semente: int) -> list:
    """Solvable boards drawn from a seed of the test's own."""
    gerador, tabuleiros = random.Random(semente), []
    while len(tabuleiros) < quantos:
        valores = list("012345678")
        gerador.shuffle(valores)
        tabuleiro = "".join(valores)
        if inversoes(tabuleiro) % 2 == 0:
            tabuleiros.append(tabuleiro)
    return tabuleiros


def conferir_guardadas(guardadas, total, *argumentos):
    """The lines a stopped batch kept: its first jobs, in order, each the line
    of that job alone in `oito lote ARGUMENTOS`."""
    assert [linha["trabalho"] for linha in guardadas] == list(range(len(guardadas)))
    for i, linha in enumerate(guardadas):
        assert [sem_tempo(linha)] == linhas(*argumentos, "--parte", f"{i}/{total}")

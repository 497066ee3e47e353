"""The notebook docs/estudo.ipynb, executed from a clean state, against the
native `oito` run with the same seeds: its lines, its tables and its chart
are those of `oito lote`, `oito resumo`, `oito curva` and `oito resolver`.

Each side runs once, in a fixture of the module: the sweep alone is a minute
of CPU."""
import json
import os
import subprocess
from pathlib import Path

import nbformat
import pytest
from nbclient import NotebookClient

CADERNO = Path(__file__).resolve().parents[2] / "docs" / "estudo.ipynb"

# The notebook's batches and runs on the command line, with its seeds.
ESTUDO = ["lote", "--execucoes", "3", "--semente", "1", "--populacao", "250,500,1000",
          "--elite", "25,50,100", "-j", "2"]
BUSCA = ["lote", "--metodo", "busca,otimo", "--tabuleiros", "aleatorios:100"]
RESOLVER = ["resolver", "2", "--metodo", "busca,genetico,otimo,aestrela", "--semente",
            "20261215", "--json"]
CURVA = ["curva", "2", "--semente", "20261215", "--csv", "-"]


def nativo(*argumentos) -> str:
    feito = subprocess.run([os.environ["OITO_PATH"], *argumentos], capture_output=True,
                           text=True, check=True)
    return feito.stdout


def sem_tempo(objetos) -> list:
    """Each object's fields in order, the CPU time left out: the one field that varies."""
    return [[(c, v) for c, v in o.items() if c != "tempo_cpu"] for o in objetos]


def linhas_de(texto: str) -> list:
    return sem_tempo(json.loads(linha) for linha in texto.splitlines())


@pytest.fixture(scope="module")
def pasta(tmp_path_factory):
    """The notebook executed in a folder of its own, with a kernel of this Python's path."""
    pasta = tmp_path_factory.mktemp("estudo")
    caderno = nbformat.read(CADERNO, as_version=4)
    with pytest.MonkeyPatch.context() as ambiente:
        # Jupyter's and IPython's files in the folder too: nothing from a profile of the machine.
        for nome, sub in (("JUPYTER_RUNTIME_DIR", ".jupyter"), ("IPYTHONDIR", ".ipython"),
                          ("MPLCONFIGDIR", ".matplotlib")):
            ambiente.setenv(nome, str(pasta / sub))
        # The kernel ("python3": Debian's kernel.json runs /usr/bin/python3) finds the
        # module where ctest's PYTHONPATH says, not wherever a profile would put it.
        assert os.environ["PYTHONPATH"]
        NotebookClient(caderno, kernel_name="python3", timeout=600,
                       resources={"metadata": {"path": str(pasta)}}).execute(env=dict(os.environ))
    return pasta


@pytest.fixture(scope="module")
def lotes(tmp_path_factory):
    """The native batches' lines, each in a file for `oito resumo`."""
    pasta = tmp_path_factory.mktemp("nativo")
    arquivos = {"estudo": pasta / "estudo.jsonl", "busca": pasta / "busca.jsonl"}
    for nome, comando in (("estudo", ESTUDO), ("busca", BUSCA)):
        arquivos[nome].write_text(nativo(*comando))
    return arquivos


def ler(pasta, nome) -> str:
    return (pasta / nome).read_text()


def test_o_caderno_e_guardado_sem_saidas():
    caderno = nbformat.read(CADERNO, as_version=4)
    codigo = [c for c in caderno.cells if c.cell_type == "code"]
    assert codigo
    assert all(c.outputs == [] and c.execution_count is None for c in codigo)


@pytest.mark.parametrize("nome, total", [("estudo", 216), ("busca", 200)])
def test_as_linhas_sao_as_de_lote(pasta, lotes, nome, total):
    do_caderno = linhas_de(ler(pasta, f"{nome}.jsonl"))
    assert len(do_caderno) == total
    assert do_caderno == linhas_de(lotes[nome].read_text())


@pytest.mark.parametrize("arquivo, lote, opcoes", [
    ("estudo-resumo.txt", "estudo", []),
    ("estudo.svg", "estudo", ["--svg", "-"]),
    ("busca-resumo.txt", "busca", ["--geral"]),
])
def test_os_resumos_sao_os_de_resumo(pasta, lotes, arquivo, lote, opcoes):
    assert ler(pasta, arquivo) == nativo("resumo", *opcoes, str(lotes[lote]))


@pytest.mark.parametrize("arquivo, linha, campos", [
    ("estudo-resumo.txt", 3, "250 100 genetico todos 24 91.7% 33 1 21 10 20.5"),
    ("estudo-resumo.txt", 8, "1000 50 genetico todos 24 100.0% 32 1 23 12 9.5"),
    ("busca-resumo.txt", 1, "busca todos 100 91.0% 99 66 - 76 -"),
    ("busca-resumo.txt", 2, "otimo todos 100 100.0% 22 6 - 0 -"),
])
def test_as_figuras_da_documentacao(pasta, arquivo, linha, campos):
    """The figures that README.md and docs/parameters.md print, pinned."""
    assert ler(pasta, arquivo).splitlines()[linha].split() == campos.split()


def test_a_corrida_e_a_de_curva(pasta):
    assert ler(pasta, "curva.csv") == nativo(*CURVA)


def test_os_metodos_sao_os_de_resolver(pasta):
    metodos = json.loads(nativo(*RESOLVER))["metodos"]
    assert sem_tempo(json.loads(ler(pasta, "resolver.json"))) == sem_tempo(metodos)


def test_o_grafico_e_um_png(pasta):
    assert (pasta / "estudo-python.png").read_bytes()[:8] == b"\x89PNG\r\n\x1a\n"

"""The tables of the batches' findings against the data file they are
printed from (docs/dados/lotes.csv, docs/dados/tabelas.py), wherever the
section "What the batches find" stands: README.md or a page under docs/."""
import pathlib
import re
import sys
import tempfile
import unittest

RAIZ = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(RAIZ / "docs" / "dados"))
import tabelas  # noqa: E402

TITULO = "What the batches find"
TITULO_RE = re.compile(r"^(#+)\s+(.*?)\s*$")


def secoes(raiz, titulo=TITULO):
    """Each (file, text) of a section headed `titulo` in README.md or docs/**/*.md,
    up to the next heading of its level or above."""
    arquivos = [raiz / "README.md"] + sorted((raiz / "docs").glob("**/*.md"))
    achadas = []
    for arquivo in arquivos:
        if not arquivo.exists():
            continue
        dentro = None
        for linha in arquivo.read_text(encoding="utf-8").splitlines():
            m = TITULO_RE.match(linha)
            if m and dentro is not None and len(m.group(1)) <= dentro[0]:
                achadas.append((arquivo, "\n".join(dentro[1])))
                dentro = None
            if m and m.group(2) == titulo:
                dentro = (len(m.group(1)), [])
            elif dentro is not None:
                dentro[1].append(linha)
        if dentro is not None:
            achadas.append((arquivo, "\n".join(dentro[1])))
    return achadas


def tabelas_do_texto(texto):
    """The markdown tables of `texto`, each its run of lines that start with '|'."""
    blocos, atual = [], []
    for linha in texto.splitlines() + [""]:
        if linha.startswith("|"):
            atual.append(linha.rstrip())
        elif atual:
            blocos.append("\n".join(atual))
            atual = []
    return blocos


def diferencas(raiz, dados):
    """What keeps the section's tables from being those printed from `dados`."""
    achadas = secoes(raiz)
    if len(achadas) != 1:
        return [f'{len(achadas)} secoes "{TITULO}" em README.md e docs/']
    arquivo, texto = achadas[0]
    escritas = tabelas_do_texto(texto)
    impressas = tabelas.tabelas(tabelas.ler(dados))
    if escritas == impressas:
        return []
    return [f"{arquivo}: as tabelas de \"{TITULO}\" nao sao as de {dados}:\n"
            + "\n\n".join(impressas)]


class Achados(unittest.TestCase):
    def test_as_tabelas_sao_as_dos_dados(self):
        self.assertEqual(diferencas(RAIZ, tabelas.DADOS), [])

    def test_uma_diferenca_aparece_onde_a_secao_estiver(self):
        impressas = "\n\n".join(tabelas.tabelas(tabelas.ler()))
        mudada = impressas.replace("| all | 181,440 |", "| all | 181,441 |")
        self.assertNotEqual(mudada, impressas)
        casos = [
            # (file, its text, differences found)
            ("README.md", f"# oito\n\n## {TITULO}\n\n{impressas}\n\n## Next\n\n| a |\n", False),
            ("docs/lotes.md", f"### {TITULO}\n\nSo:\n\n{impressas}\n", False),
            ("docs/lotes.md", f"### {TITULO}\n\n{mudada}\n", True),
            ("README.md", f"## {TITULO}\n\n{impressas}\n\n| extra |\n|---|\n", True),
            ("README.md", f"## {TITULO}\n\n## Next\n\n{impressas}\n", True),
            ("README.md", "## Elsewhere\n\n" + impressas, True),
        ]
        for arquivo, texto, diferente in casos:
            with self.subTest(arquivo=arquivo, texto=texto[:40]), tempfile.TemporaryDirectory() as d:
                caminho = pathlib.Path(d, arquivo)
                caminho.parent.mkdir(parents=True, exist_ok=True)
                caminho.write_text(texto, encoding="utf-8")
                self.assertEqual(bool(diferencas(pathlib.Path(d), tabelas.DADOS)), diferente)


if __name__ == "__main__":
    unittest.main()

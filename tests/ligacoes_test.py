"""Every link of the README and the manual leads somewhere: the file exists
and, when the link names a heading, the page has that heading (by the
anchors GitHub makes of headings)."""
import pathlib
import re
import unittest

RAIZ = pathlib.Path(__file__).resolve().parent.parent
LIGACAO = re.compile(r"\]\(([^)\s]+)\)")
TITULO = re.compile(r"^#{1,6}\s+(.*)$", re.M)


def ancora(titulo: str) -> str:
    """A heading's anchor: lower case, punctuation dropped, spaces as '-'."""
    texto = re.sub(r"[^\w\- ]", "", titulo.strip().lower())
    return texto.replace(" ", "-")


def ancoras(pagina: pathlib.Path) -> set:
    texto = re.sub(r"^(    |\t).*$", "", pagina.read_text(encoding="utf-8"), flags=re.M)
    texto = re.sub(r"```.*?```", "", texto, flags=re.S)
    vistas, saida = {}, set()
    for titulo in TITULO.findall(texto):
        a = ancora(titulo)
        n = vistas.get(a, 0)
        vistas[a] = n + 1
        saida.add(a if n == 0 else f"{a}-{n}")
    return saida


def quebradas(paginas):
    for pagina in paginas:
        for alvo in LIGACAO.findall(pagina.read_text(encoding="utf-8")):
            if re.match(r"[a-z]+:", alvo):
                continue
            caminho, _, parte = alvo.partition("#")
            destino = (pagina.parent / caminho).resolve() if caminho else pagina
            if not destino.exists():
                yield f"{pagina.name}: {alvo}: nao existe"
            elif parte and destino.suffix == ".md" and parte not in ancoras(destino):
                yield f"{pagina.name}: {alvo}: a pagina nao tem esse titulo"


class Ligacoes(unittest.TestCase):
    def test_ancoras(self):
        for titulo, esperada in [
            ("Quick start (Debian)", "quick-start-debian"),
            ("`oito lote`: batches", "oito-lote-batches"),
            ("How to add a JSON field", "how-to-add-a-json-field"),
        ]:
            self.assertEqual(ancora(titulo), esperada)

    def test_o_manual(self):
        paginas = [RAIZ / "README.md", *sorted((RAIZ / "docs").glob("*.md"))]
        self.assertEqual(list(quebradas(paginas)), [])


if __name__ == "__main__":
    unittest.main()

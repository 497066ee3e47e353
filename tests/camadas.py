"""The project's folders as layers: a file includes only from its own folder
or from folders below it, so that the arrows between folders point down and
no cycle can form. Run from anywhere: python3 tests/camadas.py."""
import pathlib
import re
import sys

# From the bottom up; folders on one row are peers and must not include each other.
CAMADAS = [
    ["board"],
    ["consola"],
    ["seeker", "evolver"],
    ["oito/base"],
    ["oito/sistema"],
    ["oito/buscas"],
    ["oito/modelo"],
    ["oito/lotes"],
    ["oito/graficos"],
    ["oito/comandos"],
    ["oito/web", "oito/python"],
]
NIVEL = {pasta: n for n, linha in enumerate(CAMADAS) for pasta in linha}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def pasta_de(caminho: str):
    """The layer a project path (file or include) belongs to, the deepest that matches."""
    partes = caminho.split("/")
    for tamanho in (2, 1):
        pasta = "/".join(partes[:tamanho])
        if len(partes) > tamanho and pasta in NIVEL:
            return pasta
    return None


def violacoes(raiz: pathlib.Path):
    for arquivo in sorted(raiz.glob("**/*")):
        if arquivo.suffix not in (".h", ".cpp") or "build" in arquivo.parts:
            continue
        relativo = arquivo.relative_to(raiz).as_posix()
        de = pasta_de(relativo)
        if de is None:
            continue
        for incluido in INCLUDE.findall(arquivo.read_text(encoding="utf-8")):
            para = pasta_de(incluido)
            if para is None or para == de:
                continue
            if NIVEL[para] >= NIVEL[de]:
                yield f"{relativo}: inclui {incluido}, de {para}, que nao esta abaixo de {de}"
    for solto in sorted((raiz / "oito").glob("*.[ch]*")):
        yield f"{solto.relative_to(raiz).as_posix()}: fora das pastas de oito/"


def main() -> int:
    raiz = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent)
    erros = list(violacoes(raiz.resolve()))
    for erro in erros:
        print(erro, file=sys.stderr)
    return 1 if erros else 0


if __name__ == "__main__":
    sys.exit(main())

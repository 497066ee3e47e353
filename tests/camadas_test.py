"""The layer check against small trees: each case one include, and whether
the check must refuse it."""
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import camadas  # noqa: E402

CASOS = [
    # (file, include, refused)
    ("oito/modelo/a.cpp", "oito/base/erro.h", False),
    ("oito/modelo/a.cpp", "oito/modelo/b.h", False),
    ("oito/modelo/a.cpp", "oito/lotes/b.h", True),
    ("oito/base/a.h", "oito/sistema/b.h", True),
    ("oito/web/motor.cpp", "oito/comandos/curva.h", False),
    ("oito/comandos/a.cpp", "oito/web/b.h", True),
    ("seeker/a.cpp", "evolver/b.h", True),
    ("evolver/a.cpp", "seeker/b.h", True),
    ("evolver/a.cpp", "consola/b.h", False),
    ("board/a.cpp", "consola/b.h", True),
    ("consola/a.cpp", "oito/base/erro.h", True),
    ("oito/graficos/a.cpp", "oito/lotes/b.h", False),
    ("oito/lotes/a.cpp", "oito/graficos/b.h", True),
    ("oito/a.cpp", "board/board.h", True),  # a file loose in oito/
]


class Camadas(unittest.TestCase):
    def test_cada_include(self):
        for arquivo, incluido, recusado in CASOS:
            with self.subTest(arquivo=arquivo, incluido=incluido), tempfile.TemporaryDirectory() as d:
                caminho = pathlib.Path(d, arquivo)
                caminho.parent.mkdir(parents=True)
                caminho.write_text(f'#include <vector>\n#include "{incluido}"\n')
                self.assertEqual(bool(list(camadas.violacoes(pathlib.Path(d)))), recusado)

    def test_o_projeto(self):
        raiz = pathlib.Path(__file__).resolve().parent.parent
        self.assertEqual(list(camadas.violacoes(raiz)), [])


if __name__ == "__main__":
    unittest.main()

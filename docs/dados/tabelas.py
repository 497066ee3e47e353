"""The manual's two tables of the batches' findings, printed from
docs/dados/lotes.csv (which docs/dados/lotes.sh writes): the depth-first
search by band of optimum, then the genetic search on the menu boards and on
300 random ones. Run from anywhere: python3 docs/dados/tabelas.py."""
import csv
import pathlib

DADOS = pathlib.Path(__file__).with_name("lotes.csv")

BUSCA = [
    "shortest solution",
    "boards",
    "reached within 100 moves",
    "median depth reached",
    "median excess over the shortest",
]
GENETICO = [
    "board",
    "shortest",
    "solved",
    "moves as counted: median (best)",
    "excess",
    "cleaned moves: median",
    "excess",
    "first solution: median generation",
]


def ler(caminho=DADOS):
    with open(caminho, newline="", encoding="utf-8") as f:
        return list(csv.DictReader(f))


def milhares(texto):
    return f"{int(texto):,}"


def por_cento(texto):
    # Every run solved reads as a whole 100.
    return "100" if texto == "100.0" else texto


def linha_da_tabela(celulas):
    return "|" + "|".join(f" {c} " if c else " " for c in celulas) + "|"


def tabela(colunas, linhas):
    saida = [linha_da_tabela(colunas), "|" + "---|" * len(colunas)]
    saida += [linha_da_tabela(linha) for linha in linhas]
    return "\n".join(saida)


def faixa(f, primeira):
    if not f:
        return "all"
    de, ate = f.split("-")
    return f"{de} to {ate}" + (" moves" if primeira else "")


def tabela_da_busca(linhas):
    faixas = [l for l in linhas if l["lote"] == "todos"]
    return tabela(
        BUSCA,
        [
            [
                faixa(l["faixa_otimo"], i == 0),
                milhares(l["execucoes"]),
                f"{milhares(l['resolvidas'])} ({l['sucesso']}%)",
                l["movimentos_mediana"],
                l["excesso_mediana"],
            ]
            for i, l in enumerate(faixas)
        ],
    )


def tabela_do_genetico(linhas):
    menu = [l for l in linhas if l["lote"] == "menu"]
    tabuleiros = [l for l in menu if l["tabuleiro"] != "todos"]
    saida = []
    for l in menu + [l for l in linhas if l["lote"] == "aleatorios"]:
        resolvidas = f"{milhares(l['resolvidas'])} of {milhares(l['execucoes'])}"
        if l["tabuleiro"] != "todos":
            nome = f"{tabuleiros.index(l) + 1} `{l['tabuleiro']}`"
            otimo = l["otimo_mediana"]
        else:
            otimo = ""
            resolvidas += f" ({por_cento(l['sucesso'])}%)"
            if l["lote"] == "menu":
                nome = f"the {len(tabuleiros)} together"
            else:
                nome = f"{l['execucoes']} random boards (median shortest {l['otimo_mediana']})"
        saida.append(
            [
                nome,
                otimo,
                resolvidas,
                f"{l['movimentos_mediana']} ({l['movimentos_melhor']})",
                l["excesso_mediana"],
                l["limpos_mediana"],
                l["excesso_limpo_mediana"],
                l["primeira_geracao_mediana"],
            ]
        )
    return tabela(GENETICO, saida)


def tabelas(linhas):
    return [tabela_da_busca(linhas), tabela_do_genetico(linhas)]


if __name__ == "__main__":
    print("\n\n".join(tabelas(ler())))

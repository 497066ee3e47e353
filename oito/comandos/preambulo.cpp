/*
 * Gathers what a command on one board needs into a Preambulo, returning the first error met. The
 * parity test comes last because it needs both the board and the goal from the parameters.
 */
#include "oito/comandos/preambulo.h"

#include "board/otimo.h"
#include "oito/base/numeros.h"
#include "oito/modelo/tabuleiro.h"

OuErro<Preambulo> ler_preambulo(std::string_view tabuleiro, std::string_view semente,
                                const OpcoesParametros& parametros, const MetodosPedidos& metodos) {
    const OuErro<Puzzle> lido = ler_tabuleiro(tabuleiro);
    if (!lido) return erro_de_uso("TABULEIRO invalido: " + lido.erro().mensagem);
    Preambulo p;
    p.partida = *lido;
    if (!semente.empty()) {
        p.semente = ler_semente(semente);
        if (!p.semente) return erro_de_uso(semente_invalida(semente));
    }
    const OuErro<std::vector<Parametros>> lidos = ler_parametros(parametros, metodos);
    if (!lidos) return lidos.erro();
    // Only the first combination is kept, since a Preambulo holds a single set of parameters.
    p.parametros = lidos->front();
    p.resolvivel = resolvivel(p.partida, p.parametros.objetivo());
    return p;
}

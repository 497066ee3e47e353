/*
 * Turns typed lines into a choice from 1 to 8 and copies the matching sample board to the caller.
 * ler_escolha feeds each line byte by byte to a fresh Leitor, whose fim then says whether the line
 * is blank, a choice or refused; only a refusal prints a message and a new prompt. criar_puzzle
 * fills the board only after a choice, and otherwise reports the end of the input or the read
 * error.
 */
#include "consola/menu.h"

#include <algorithm>
#include <system_error>

namespace {

// What a line held, decided byte by byte so that no line, however long, is
// ever stored.
enum class Linha { vazia, escolha, recusada };

// Parte moves forward from antes through sinal and digitos to depois, and nothing leaves invalida.
// A line such as " +5 " passes through the first four and is a choice.
struct Leitor {
    enum class Parte { antes, sinal, digitos, depois, invalida } parte = Parte::antes;
    bool negativo = false;
    bool retorno = false;  // the last byte was a carriage return
    int valor = 0;

    void ler(char c) {
        if (retorno) parte = Parte::invalida;  // a carriage return must end the line
        retorno = false;
        const bool branco = c == ' ' || c == '\t';
        const bool digito = c >= '0' && c <= '9';
        switch (parte) {
            case Parte::antes:
                if (branco) return;
                if (c == '\r') {
                    retorno = true;
                } else if (c == '+' || c == '-') {
                    negativo = c == '-';
                    parte = Parte::sinal;
                } else if (digito) {
                    parte = Parte::digitos;
                    valor = c - '0';
                } else {
                    parte = Parte::invalida;
                }
                return;
            case Parte::sinal:
            case Parte::digitos:
                if (digito) {
                    parte = Parte::digitos;
                    // The cap also keeps the int from overflowing: 10 * 1000 + 9 is cut back to
                    // 1000. Leading zeros do no harm, so 007 is 7.
                    valor = std::min(10 * valor + (c - '0'), 1000);  // past 8 is past 8
                } else if (parte == Parte::digitos && branco) {
                    parte = Parte::depois;
                } else if (parte == Parte::digitos && c == '\r') {
                    retorno = true;
                } else {
                    parte = Parte::invalida;
                }
                return;
            case Parte::depois:
                if (c == '\r') {
                    retorno = true;
                } else if (!branco) {
                    parte = Parte::invalida;
                }
                return;
            case Parte::invalida:
                return;
        }
    }

    Linha fim() const {
        // A lone carriage return also counts as blank, since that byte leaves parte at antes.
        if (parte == Parte::antes) return Linha::vazia;
        const bool numero = parte == Parte::digitos || parte == Parte::depois;
        return numero && !negativo && valor >= 1 && valor <= 8 ? Linha::escolha : Linha::recusada;
    }
};

}  // namespace

Escolha ler_escolha(const TextosMenu& textos, std::istream& in, std::ostream& out) {
    for (std::string_view texto : textos) out << texto;
    out << PROMPT << std::flush;
    // Read from the buffer itself: the extraction functions of istream would catch the exception
    // of a failed read and set badbit, and its cause would be lost.
    std::streambuf& entrada = *in.rdbuf();
    try {
        for (;;) {
            Leitor leitor;
            int c = entrada.sbumpc();
            // End of input before a line's first byte ends the menu; after it, the bytes read are
            // first judged as a line.
            if (c == std::char_traits<char>::eof()) return {};
            for (; c != std::char_traits<char>::eof() && c != '\n'; c = entrada.sbumpc())
                leitor.ler(static_cast<char>(c));
            switch (leitor.fim()) {
                case Linha::escolha:
                    return {leitor.valor, {}};
                case Linha::recusada:
                    // The prompt is flushed so that it shows even when `in`
                    // is not tied to `out`.
                    out << ESCOLHA_INVALIDA << '\n' << PROMPT << std::flush;
                    break;
                case Linha::vazia:
                    break;
            }
        }
    } catch (const std::system_error& falha) {
        return {0, falha.code().message()};
    }
}

bool criar_puzzle(Puzzle& PUZZLE, const TextosMenu& textos, std::istream& in, std::ostream& out,
                  std::ostream& err) {
    const Escolha escolha = ler_escolha(textos, in, out);
    if (escolha.op == 0) {
        if (escolha.erro.empty()) {
            err << SEM_ESCOLHA << std::endl;
        } else {
            err << FALHA_NA_ENTRADA << escolha.erro << std::endl;
        }
        return false;
    }
    // op is 1 to 8 here, so the index runs from 0 to 7.
    PUZZLE = TABULEIROS_MENU[static_cast<std::size_t>(escolha.op - 1)];
    out << SEPARADOR << std::endl;
    imprimir_puzzle(PUZZLE, out);
    return true;
}

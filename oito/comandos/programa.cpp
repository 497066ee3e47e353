#include "oito/comandos/programa.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "consola/consola.h"

namespace {

// What follows the last ": " of a message of the parser: the arguments or the
// option it is about.
std::string depois_dos_dois_pontos(const std::string& mensagem) {
    const auto at = mensagem.rfind(": ");
    return at == std::string::npos ? mensagem : mensagem.substr(at + 2);
}

std::string antes_dos_dois_pontos(const std::string& mensagem) {
    return mensagem.substr(0, mensagem.find(':'));
}

// The command line named on the line, deepest last.
std::vector<const CLI::App*> comandos_escolhidos(const CLI::App& app) {
    std::vector<const CLI::App*> escolhidos{&app};
    for (;;) {
        const auto subs = escolhidos.back()->get_subcommands();
        if (subs.empty()) return escolhidos;
        escolhidos.push_back(subs.front());
    }
}

// The parser's failures, in Portuguese. `app` is the program.
std::string traduzir(const CLI::ParseError& e, const CLI::App& app, bool sem_comando) {
    const std::string mensagem = e.what();
    if (dynamic_cast<const CLI::ExtrasError*>(&e) != nullptr) {
        // "--" only ends the options: what follows it is what is too much.
        std::vector<std::string> sobras = app.remaining(true);
        std::erase(sobras, "--");
        if (sobras.empty()) return "argumento a mais: " + depois_dos_dois_pontos(mensagem);
        if (sobras.front().starts_with("-")) return "opcao desconhecida: " + sobras.front();
        if (sem_comando) return "comando desconhecido: " + sobras.front();
        std::string lista;
        for (const std::string& s : sobras) lista += (lista.empty() ? "" : " ") + s;
        return "argumento a mais: " + lista;
    }
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&e) != nullptr) {
        const std::string opcao = antes_dos_dois_pontos(mensagem);
        if (mensagem.find("At Most") != std::string::npos)
            return "a opcao " + opcao + " foi dada mais de uma vez (ela aceita um valor so)";
        return "a opcao " + opcao + " espera um valor";
    }
    if (dynamic_cast<const CLI::RequiredError*>(&e) != nullptr) {
        // "TABULEIRO is required"
        const std::string nome = mensagem.substr(0, mensagem.find(' '));
        return (nome.ends_with('S') ? "faltam os " : "falta o ") + nome;
    }
    if (dynamic_cast<const CLI::ConversionError*>(&e) != nullptr ||
        dynamic_cast<const CLI::ValidationError*>(&e) != nullptr)
        return "valor invalido: " + depois_dos_dois_pontos(mensagem);
    return "linha de comando invalida: " + mensagem;
}

void em_portugues(CLI::App& app) {
    auto formato = app.get_formatter();
    formato->label("Usage", "Uso");
    formato->label("OPTIONS", "OPCOES");
    formato->label("SUBCOMMAND", "COMANDO");
    formato->label("SUBCOMMANDS", "COMANDOS");
    formato->label("Positionals", "Argumentos");
    formato->label("REQUIRED", "(obrigatorio)");
    formato->label("TEXT", "TEXTO");
    formato->column_width(34);
    app.option_defaults()->group("Opcoes");
    app.set_help_flag("-h,--help", "Mostra esta ajuda e sai");
}

}  // namespace

int executar_oito(int argc, const char* const* argv, Contexto& contexto, Registro registrar) {
    CLI::App app(
        "oito: laboratorio do quebra-cabeca de 8 pecas. Resolve qualquer tabuleiro com a busca em "
        "profundidade, o algoritmo genetico e o caminho otimo, lado a lado.",
        "oito");
    em_portugues(app);
    app.set_version_flag("--versao,--version", VERSAO_OITO, "Mostra a versao e sai");
    app.footer(
        "TABULEIRO: os valores 0 a 8, cada um uma vez, linha a linha (0 e o branco), com ou sem "
        "separadores: 102345678, 1,0,2,3,4,5,6,7,8, \"1 0 2 3 4 5 6 7 8\"; ou um numero de 1 a 8, "
        "tabuleiro do menu.\nUse oito COMANDO --help para ver o uso de cada comando.");
    registrar(app, contexto);
    for (CLI::App* sub : app.get_subcommands({})) {
        em_portugues(*sub);
        sub->group("Comandos");
    }
    // "oito help" and "oito help COMANDO", as many programs take them, are
    // "oito --help" and "oito COMANDO --help".
    std::vector<std::string> argumentos(argv + 1, argv + argc);
    if (!argumentos.empty() && argumentos.front() == "help") {
        argumentos.erase(argumentos.begin());
        argumentos.insert(argumentos.begin() + (argumentos.empty() ? 0 : 1), "--help");
    }
    std::reverse(argumentos.begin(), argumentos.end());
    try {
        app.parse(argumentos);
    } catch (const CLI::CallForHelp&) {
        contexto.out << app.help();
        return STATUS_FEITO;
    } catch (const CLI::CallForAllHelp&) {
        contexto.out << app.help("", CLI::AppFormatMode::All);
        return STATUS_FEITO;
    } catch (const CLI::CallForVersion& e) {
        contexto.out << e.what() << '\n';
        return STATUS_FEITO;
    } catch (const CLI::ParseError& e) {
        // The hint points to the help of the last command named on the line.
        const auto escolhidos = comandos_escolhidos(app);
        std::string comando;
        for (std::size_t i = 1; i < escolhidos.size(); ++i)
            comando += (i > 1 ? " " : "") + escolhidos[i]->get_name();
        return relatar(contexto, comando, erro_de_uso(traduzir(e, app, escolhidos.size() == 1)));
    }
    if (app.get_subcommands().empty()) return relatar(contexto, "", erro_de_uso("falta o COMANDO"));
    return contexto.status;
}

int executar_no_terminal(int argc, const char* const* argv, Registro registrar) {
    EntradaFd entrada(0);
    SaidaFd saida(1);
    std::istream in(&entrada);
    std::ostream out(&saida);
    Contexto contexto{in, out, std::cerr, 1};
    int status = STATUS_FALHA_ES;
    bool sem_memoria = false;
    try {
        status = executar_oito(argc, argv, contexto, registrar);
    } catch (const std::bad_alloc&) {
        sem_memoria = true;
    }
    // What was printed goes out before the reason the run ended.
    const bool saida_inteira = out.flush() && saida.erro() == 0;
    if (sem_memoria) {
        std::cerr << SEM_MEMORIA << std::endl;
        return STATUS_FALHA_ES;
    }
    if (!saida_inteira) {
        std::cerr << FALHA_NA_SAIDA << std::strerror(saida.erro()) << std::endl;
        return STATUS_FALHA_ES;
    }
    return status;
}

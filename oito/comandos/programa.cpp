#include "oito/comandos/programa.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "consola/consola.h"

namespace {

// The commands named on the line, the program first.
std::vector<const CLI::App*> comandos_escolhidos(const CLI::App& app) {
    std::vector<const CLI::App*> escolhidos{&app};
    for (;;) {
        const auto subs = escolhidos.back()->get_subcommands();
        if (subs.empty()) return escolhidos;
        escolhidos.push_back(subs.front());
    }
}

// The options of those commands in the order the parser looks at them once
// the line is read: the program's first, each command's in the order it
// added them.
std::vector<const CLI::Option*> opcoes_de(const std::vector<const CLI::App*>& comandos) {
    std::vector<const CLI::Option*> opcoes;
    for (const CLI::App* comando : comandos)
        for (const CLI::Option* opcao : comando->get_options()) opcoes.push_back(opcao);
    return opcoes;
}

// The words one after another, `separador` between them; a word that is
// empty adds nothing before the first that is not.
std::string juntar(const std::vector<std::string>& palavras, char separador) {
    std::string texto;
    for (const std::string& p : palavras) {
        if (!texto.empty()) texto += separador;
        texto += p;
    }
    return texto;
}

// The words nothing took. "--" only ends the options: what follows it is
// what is too much; when nothing but "--" is left over, it is what the
// first command with words left over did not take.
std::string argumentos_a_mais(const std::vector<const CLI::App*>& comandos) {
    std::vector<std::string> sobras = comandos.front()->remaining(true);
    std::erase(sobras, "--");
    if (sobras.empty()) {
        for (const CLI::App* comando : comandos)
            if (comando->remaining_size() > 0)
                return "argumento a mais: " + juntar(comando->remaining(), ' ');
    }
    if (sobras.front().starts_with("-")) return "opcao desconhecida: " + sobras.front();
    if (comandos.size() == 1) return "comando desconhecido: " + sobras.front();
    return "argumento a mais: " + juntar(sobras, ' ');
}

// How many words an option takes after its name: none for a flag.
int palavras_do_valor(const CLI::Option& opcao) {
    if (opcao.get_items_expected_max() == 0) return 0;
    return std::min(opcao.get_type_size_min(), opcao.get_items_expected_min());
}

// The option of `comando` that `palavra` names with no value attached
// ("--metodo", "--metodo=", "-j"); nullptr for any other word.
const CLI::Option* opcao_sozinha(const CLI::App& comando, const std::string& palavra) {
    std::string nome;
    if (palavra.size() > 2 && palavra.starts_with("--")) {
        const std::size_t igual = palavra.find('=');
        if (igual != std::string::npos && igual + 1 != palavra.size()) return nullptr;
        nome = palavra.substr(0, igual);
    } else if (palavra.size() == 2 && palavra[0] == '-' && palavra[1] != '-') {
        nome = palavra;
    } else {
        return nullptr;
    }
    return comando.get_option_no_throw(nome);
}

// The option that the line leaves without its value. An option takes the
// words of its value whatever they are, so that only the last option named
// can lack them; the words after the last command's name are that
// command's, and after a "--" that no option took, none names an option.
const CLI::Option* opcao_sem_valor(const CLI::App& comando,
                                   const std::vector<std::string>& palavras) {
    auto i = palavras.begin();
    if (comando.get_parent() != nullptr) {
        i = std::find(palavras.begin(), palavras.end(), comando.get_name());
        if (i == palavras.end()) return nullptr;
        ++i;
    }
    for (; i < palavras.end(); ++i) {
        if (*i == "--") return nullptr;
        const CLI::Option* opcao = opcao_sozinha(comando, *i);
        if (opcao == nullptr) continue;
        const int valor = palavras_do_valor(*opcao);
        if (palavras.end() - i - 1 < valor) return opcao;
        i += valor;
    }
    return nullptr;
}

// The first option given more values than it takes: one given twice.
const CLI::Option* opcao_repetida(const std::vector<const CLI::Option*>& opcoes) {
    for (const CLI::Option* opcao : opcoes) {
        const auto maximo = static_cast<std::size_t>(std::max(opcao->get_items_expected_max(), 1));
        if (opcao->get_multi_option_policy() == CLI::MultiOptionPolicy::Throw &&
            opcao->results().size() > maximo)
            return opcao;
    }
    return nullptr;
}

// The first required argument the line does not give.
const CLI::Option* opcao_que_falta(const std::vector<const CLI::Option*>& opcoes) {
    for (const CLI::Option* opcao : opcoes)
        if (opcao->get_required() && opcao->count() == 0) return opcao;
    return nullptr;
}

// Whether the option's conversion takes the values it was given. The parser
// has failed, so that whatever it stores goes unused.
bool converte(const CLI::Option& opcao) {
    if (opcao.count() == 0) return true;
    const CLI::callback_t converter = opcao.get_callback();
    if (!converter) return true;
    try {
        return converter(opcao.reduced_results());
    } catch (const CLI::Error&) {
        return true;  // some other fault of the option's, not its conversion
    }
}

// "a opcao --json foi dada mais de uma vez", and for an option with a value
// that it takes only one.
std::string repetida(const CLI::Option& opcao) {
    const std::string texto = "a opcao " + opcao.get_name() + " foi dada mais de uma vez";
    return palavras_do_valor(opcao) == 0 ? texto : texto + " (ela aceita um valor so)";
}

// Whether each value the option was given, alone, converts: a value that
// does not is said rather than the option's being given twice.
bool converte_cada_valor(const CLI::Option& opcao) {
    const CLI::callback_t converter = opcao.get_callback();
    if (!converter) return true;
    for (const std::string& valor : opcao.results()) {
        try {
            if (!converter({valor})) return false;
        } catch (const CLI::ConversionError&) {
            return false;
        } catch (const CLI::Error&) {
            return true;  // what the flag does once given (the help, the version)
        }
    }
    return true;
}

// The first option given a value it cannot take ("--execucoes abc").
const CLI::Option* opcao_nao_convertida(const std::vector<const CLI::Option*>& opcoes) {
    for (const CLI::Option* opcao : opcoes)
        if (!converte(*opcao)) return opcao;
    return nullptr;
}

// The parser's failures, in Portuguese, from the kind of each and from the
// state it leaves the commands in; `palavras` is the line as it was parsed.
// Its own words, which an upgrade may change, are only where nothing else
// has what they say: a validator's reason (the program sets none) and a
// failure that the program's command line cannot meet.
std::string traduzir(const CLI::ParseError& e, const CLI::App& app,
                     const std::vector<std::string>& palavras) {
    const auto comandos = comandos_escolhidos(app);
    const auto opcoes = opcoes_de(comandos);
    if (dynamic_cast<const CLI::ExtrasError*>(&e) != nullptr) return argumentos_a_mais(comandos);
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&e) != nullptr) {
        if (const CLI::Option* opcao = opcao_sem_valor(*comandos.back(), palavras))
            return "a opcao " + opcao->get_name() + " espera um valor";
        if (const CLI::Option* opcao = opcao_repetida(opcoes)) {
            if (!converte_cada_valor(*opcao))
                return "valor invalido: " + opcao->get_name() + " = " +
                       juntar(opcao->results(), ',');
            return repetida(*opcao);
        }
    }
    if (dynamic_cast<const CLI::RequiredError*>(&e) != nullptr) {
        if (const CLI::Option* opcao = opcao_que_falta(opcoes)) {
            const std::string nome = opcao->get_name();
            return (nome.ends_with('S') ? "faltam os " : "falta o ") + nome;
        }
    }
    if (dynamic_cast<const CLI::ConversionError*>(&e) != nullptr) {
        if (const CLI::Option* opcao = opcao_nao_convertida(opcoes))
            return "valor invalido: " + opcao->get_name() + " = " + juntar(opcao->results(), ',');
    }
    if (dynamic_cast<const CLI::ValidationError*>(&e) != nullptr) {
        // "--opcao: reason"
        const std::string mensagem = e.what();
        const std::size_t at = mensagem.rfind(": ");
        return "valor invalido: " + (at == std::string::npos ? mensagem : mensagem.substr(at + 2));
    }
    return "linha de comando invalida: " + std::string(e.what());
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

bool e_comando(CLI::App& app, const std::string& palavra) {
    return !app.get_subcommands([&](CLI::App* sub) { return sub->check_name(palavra); }).empty();
}

// A flag, as any option, is given once: twice is a slip of the user's, not
// a way to say it louder. The parser takes the last of a flag's by default.
void exigir_uma_vez(CLI::App& comando) {
    for (CLI::Option* opcao : comando.get_options())
        if (opcao->get_items_expected_max() == 0)
            opcao->multi_option_policy(CLI::MultiOptionPolicy::Throw);
    for (CLI::App* sub : comando.get_subcommands({})) exigir_uma_vez(*sub);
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
    exigir_uma_vez(app);
    // "oito help" and "oito help COMANDO", as many programs take them, are
    // "oito --help" and "oito COMANDO --help"; "oito help PALAVRA" of a word
    // that names no command is "oito PALAVRA", refused as such.
    std::vector<std::string> argumentos(argv + 1, argv + argc);
    if (!argumentos.empty() && argumentos.front() == "help") {
        argumentos.erase(argumentos.begin());
        if (argumentos.empty())
            argumentos.push_back("--help");
        else if (e_comando(app, argumentos.front()))
            argumentos.insert(argumentos.begin() + 1, "--help");
    }
    // The parser takes the words from the back.
    std::vector<std::string> ao_contrario(argumentos.rbegin(), argumentos.rend());
    try {
        app.parse(ao_contrario);
    } catch (const CLI::CallForHelp&) {
        contexto.out << app.help();
        return STATUS_FEITO;
    } catch (const CLI::CallForAllHelp&) {
        contexto.out << app.help("", CLI::AppFormatMode::All);
        return STATUS_FEITO;
    } catch (const CLI::CallForVersion& e) {
        // The version's flag ends the parse before the parser looks for
        // words that nothing took: they are an error as anywhere else.
        if (app.remaining_size(true) > 0)
            return relatar(contexto, "", erro_de_uso(argumentos_a_mais(comandos_escolhidos(app))));
        contexto.out << e.what() << '\n';
        return STATUS_FEITO;
    } catch (const CLI::ParseError& e) {
        // The hint points to the help of the last command named on the line.
        const auto escolhidos = comandos_escolhidos(app);
        std::string comando;
        for (std::size_t i = 1; i < escolhidos.size(); ++i)
            comando += (i > 1 ? " " : "") + escolhidos[i]->get_name();
        return relatar(contexto, comando, erro_de_uso(traduzir(e, app, argumentos)));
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

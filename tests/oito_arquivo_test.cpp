// Named files replaced only when their new contents are whole, and two
// names told to be one file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "oito/sistema/arquivo.h"

namespace {

namespace fs = std::filesystem;

// Each test gets a directory of its own, made before it and removed with all its contents after
// it, so a listing of the directory shows just what the calls in that test left there. Nothing
// carries over from one test to the next.
class OitoArquivo : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not
        // a pointer to a literal.
        char nome[] = "/tmp/oito-arquivo-XXXXXX";
        pasta_ = mkdtemp(nome);
    }
    void TearDown() override { fs::remove_all(pasta_); }

    std::string caminho(const std::string& nome) const { return (pasta_ / nome).string(); }
    // The names come in no fixed order. The tests compare with a list of one name; a longer list
    // would have to be sorted first.
    std::vector<std::string> conteudo_da_pasta() const {
        std::vector<std::string> nomes;
        for (const auto& e : fs::directory_iterator(pasta_))
            nomes.push_back(e.path().filename().string());
        return nomes;
    }
    // A file that cannot be opened reads as an empty string, so this alone does not tell a missing
    // file from an empty one.
    static std::string ler(const std::string& nome) {
        std::ifstream f(nome, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }

    fs::path pasta_;
};

TEST_F(OitoArquivo, ANewFileReplacesTheOldOneWholeAndLeavesNothingBeside) {
    const std::string alvo = caminho("t.csv");
    std::ofstream(alvo) << "antigo\n";
    fs::permissions(alvo, fs::perms::owner_read | fs::perms::owner_write);
    const OuErro<Feito> escrito = escrever_arquivo(alvo, [](std::ostream& o) { o << "novo\n"; });
    ASSERT_TRUE(escrito) << escrito.erro().mensagem;
    EXPECT_EQ(ler(alvo), "novo\n");
    EXPECT_EQ(conteudo_da_pasta(), std::vector<std::string>{"t.csv"});
    EXPECT_EQ(fs::status(alvo).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(escrever_arquivo(caminho("n.svg"), [](std::ostream& o) { o << "<svg/>"; }));
    EXPECT_EQ(ler(caminho("n.svg")), "<svg/>");
}

// Each failure: status 1, "nao foi possivel escrever", the name and the cause.
void falha(const OuErro<Feito>& escrito, const std::string& nome, const std::string& causa) {
    ASSERT_FALSE(escrito);
    EXPECT_EQ(escrito.erro().status, 1);
    EXPECT_EQ(escrito.erro().mensagem, "nao foi possivel escrever " + nome + ": " + causa);
}

TEST_F(OitoArquivo, AFailedWriteLeavesTheOldFileAndNoPartOfTheNew) {
    const std::string alvo = caminho("t.csv");
    std::ofstream(alvo) << "antigo\n";
    const OuErro<Feito> metade = escrever_arquivo(alvo, [](std::ostream& o) {
        o << "metade";
        o.setstate(std::ios::badbit);  // as a full disk leaves it
    });
    ASSERT_FALSE(metade);
    EXPECT_EQ(metade.erro().mensagem.rfind("nao foi possivel escrever " + alvo + ": ", 0), 0u)
        << metade.erro().mensagem;
    EXPECT_EQ(ler(alvo), "antigo\n");
    EXPECT_EQ(conteudo_da_pasta(), std::vector<std::string>{"t.csv"});

    falha(escrever_arquivo(caminho("nao/existe.csv"), [](std::ostream&) {}),
          caminho("nao/existe.csv"), "No such file or directory");
    falha(escrever_arquivo(pasta_.string(), [](std::ostream&) {}), pasta_.string(),
          "Is a directory");
    EXPECT_EQ(conteudo_da_pasta(), std::vector<std::string>{"t.csv"});
}

TEST_F(OitoArquivo, ANameThatIsNoRegularFileIsWrittenStraight) {
    // Renamed over, /dev/null would become a file.
    const OuErro<Feito> escrito = escrever_arquivo("/dev/null", [](std::ostream& o) { o << "x"; });
    ASSERT_TRUE(escrito) << escrito.erro().mensagem;
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    falha(escrever_arquivo("/dev/full", [](std::ostream& o) { o << "x"; }), "/dev/full",
          "No space left on device");
}

TEST_F(OitoArquivo, TwoNamesOfOneFile) {
    std::ofstream(caminho("a")) << "a";
    fs::create_directory(caminho("d"));
    // A hard link gives one file two unrelated paths: comparing the paths as text, even resolved,
    // would not find them equal.
    fs::create_hard_link(caminho("a"), caminho("d/b"));
    EXPECT_TRUE(mesmo_arquivo(caminho("a"), caminho("a")));
    EXPECT_TRUE(mesmo_arquivo(caminho("a"), caminho("d/../a")));
    EXPECT_TRUE(mesmo_arquivo(caminho("a"), caminho("d/b")));
    // Neither name exists here, so the answer has to come from the directory they share and the
    // last part of the name.
    EXPECT_TRUE(mesmo_arquivo(caminho("novo"), caminho("d/../novo")));
    EXPECT_FALSE(mesmo_arquivo(caminho("a"), caminho("novo")));
    EXPECT_FALSE(mesmo_arquivo(caminho("novo"), caminho("d/novo")));
    // Relative names of a file not made yet: nothing on disk to resolve them by.
    const std::string solto = "oito-nunca-feito-" + std::to_string(getpid());
    // The process id keeps test programs running at the same time from using the same name.
    ASSERT_FALSE(fs::exists(solto));
    EXPECT_TRUE(mesmo_arquivo(solto, "./" + solto));
    EXPECT_TRUE(mesmo_arquivo(solto, (fs::current_path() / solto).string()));
    EXPECT_FALSE(mesmo_arquivo(solto, "./" + solto + "x"));
    // The relative path from the working directory to the test's directory: the same missing file
    // is now named from two starting points.
    const std::string relativo = fs::relative(caminho("novo")).string();
    EXPECT_TRUE(mesmo_arquivo(relativo, "./" + relativo));
    EXPECT_TRUE(mesmo_arquivo(relativo, fs::relative(caminho("d")).string() + "/../novo"));
    EXPECT_TRUE(mesmo_arquivo(relativo, caminho("novo")));
    EXPECT_FALSE(mesmo_arquivo(relativo, "./" + fs::relative(caminho("d/novo")).string()));
}

TEST_F(OitoArquivo, LinesAddedToTheEndOrToAnEmptiedFile) {
    const std::string alvo = caminho("l.jsonl");
    std::ofstream(alvo) << "1\n";
    {
        OuErro<ArquivoDeLinhas> arquivo = abrir_para_linhas(alvo, true);
        ASSERT_TRUE(arquivo) << arquivo.erro().mensagem;
        ASSERT_TRUE(arquivo->escrever("2\n"));
    }
    EXPECT_EQ(ler(alvo), "1\n2\n");
    {
        OuErro<ArquivoDeLinhas> arquivo = abrir_para_linhas(alvo, false);
        ASSERT_TRUE(arquivo) << arquivo.erro().mensagem;
        ASSERT_TRUE(arquivo->escrever("3\n"));
    }
    EXPECT_EQ(ler(alvo), "3\n");
    const OuErro<ArquivoDeLinhas> nenhum = abrir_para_linhas(caminho("nao/existe"), false);
    ASSERT_FALSE(nenhum);
    EXPECT_EQ(nenhum.erro().status, 1);
    EXPECT_EQ(nenhum.erro().mensagem,
              "nao foi possivel escrever " + caminho("nao/existe") + ": No such file or directory");
}

// Standard output lent to a batch stays open after it; a failed write names
// the descriptor as it was lent.
TEST_F(OitoArquivo, ALentDescriptorIsLeftOpen) {
    const std::string alvo = caminho("s.jsonl");
    const int fd = open(alvo.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    ASSERT_GE(fd, 0);
    {
        ArquivoDeLinhas emprestado(fd, "a saida");
        ASSERT_TRUE(emprestado.escrever("1\n"));
    }
    ASSERT_EQ(write(fd, "2\n", 2), 2) << "the lent descriptor was closed";
    close(fd);
    EXPECT_EQ(ler(alvo), "1\n2\n");
    const int cheio = open("/dev/full", O_WRONLY);
    ASSERT_GE(cheio, 0);
    const OuErro<Feito> escrito = ArquivoDeLinhas(cheio, "a saida").escrever("3\n");
    close(cheio);
    ASSERT_FALSE(escrito);
    EXPECT_EQ(escrito.erro().status, 1);
    EXPECT_EQ(escrito.erro().mensagem,
              "nao foi possivel escrever a saida: No space left on device");
}

// A descriptor opened for lines is closed when it goes: a batch that opens
// many files (one per combination, or resumed again and again) leaks none.
TEST_F(OitoArquivo, AFileOpenedForLinesIsClosedWhenItGoes) {
    const auto abertos = [] {
        return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator{});
    };
    const auto antes = abertos();
    {
        OuErro<ArquivoDeLinhas> arquivo = abrir_para_linhas(caminho("l.jsonl"), false);
        ASSERT_TRUE(arquivo) << arquivo.erro().mensagem;
        ASSERT_TRUE(arquivo->escrever("1\n"));
        EXPECT_EQ(abertos(), antes + 1);
    }
    EXPECT_EQ(abertos(), antes);
}

// A line of exactly LINHA_MAIS_LONGA bytes is read; one byte more is refused
// with its line, wherever the reads' pieces fall.
TEST_F(OitoArquivo, ALineLongerThan64KiBIsRefusedWithItsLine) {
    EXPECT_EQ(LINHA_MAIS_LONGA, 65536u);
    const std::string no_limite = std::string(65536, 'x') + "\n";
    struct Caso {
        std::string texto;
        int linha;  // 0: read whole
    };
    const Caso casos[] = {
        {"a\n" + no_limite + "b\n", 0},
        {"a\n" + std::string(65536, 'x'), 0},
        {"a\nb\n" + std::string(65537, 'x') + "\n", 3},
        {std::string(65537, 'x'), 1},
        {no_limite + no_limite + std::string(200000, 'y'), 3},
    };
    for (const Caso& c : casos) {
        for (const std::size_t pedaco :
             {std::size_t{1000}, std::size_t{65536}, std::size_t{1 << 20}}) {
            SCOPED_TRACE(std::to_string(c.texto.size()) + " bytes in pieces of " +
                         std::to_string(pedaco));
            std::size_t lido = 0;
            const OuErro<std::string> r =
                ler_em_partes("f", [&](char* bloco, std::size_t n) -> std::ptrdiff_t {
                    const std::size_t k = std::min({n, pedaco, c.texto.size() - lido});
                    c.texto.copy(bloco, k, lido);
                    lido += k;
                    return static_cast<std::ptrdiff_t>(k);
                });
            if (c.linha == 0) {
                ASSERT_TRUE(r) << r.erro().mensagem;
                EXPECT_EQ(*r, c.texto);
                continue;
            }
            ASSERT_FALSE(r);
            EXPECT_EQ(r.erro().status, 2);
            EXPECT_EQ(r.erro().mensagem,
                      "f:" + std::to_string(c.linha) +
                          ": linha com mais de 65536 bytes: nenhum arquivo de lote ou de "
                          "tabuleiros as tem");
            EXPECT_LE(lido, c.texto.size());
        }
    }
}

// Two openings of one file for a batch's lines, as two runs would hold it
// (the locks belong to the open file, so one process shows it): one shard
// once; emptying only alone; a wait that a stop ends.
TEST_F(OitoArquivo, TwoRunsOnOneFileOfLines) {
    const std::string alvo = caminho("l.jsonl");
    const auto uso = [](std::vector<std::uint64_t> partes, bool sozinho) {
        UsoDaSaida u;
        u.partes = std::move(partes);
        u.sozinho = sozinho;
        u.parte_ocupada = "parte ocupada";
        u.arquivo_ocupado = "arquivo ocupado";
        return u;
    };
    OuErro<ArquivoDeLinhas> primeiro = abrir_saida(alvo, uso({7}, true));
    ASSERT_TRUE(primeiro) << primeiro.erro().mensagem;
    ASSERT_TRUE(primeiro->escrever("1\n"));
    // A writer waits for one that is alone, only a moment as a rule; here
    // until the stop it is asked about.
    UsoDaSaida ao_lado = uso({8}, false);
    ao_lado.desistir = [] { return true; };
    const OuErro<ArquivoDeLinhas> sozinho = abrir_saida(alvo, ao_lado);
    ASSERT_FALSE(sozinho) << "a writer came in while the first was alone";
    EXPECT_EQ(sozinho.erro().status, 1);
    primeiro->partilhar();
    struct Caso {
        std::vector<std::uint64_t> partes;
        bool sozinho;
        std::string erro;  // empty: opened
    };
    const Caso casos[] = {
        {{7}, false, alvo + ": parte ocupada"},
        {{9, 7}, false, alvo + ": parte ocupada"},
        {{8}, true, alvo + ": arquivo ocupado"},
        {{8}, false, ""},
        {{8, 9}, false, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.erro);
        OuErro<ArquivoDeLinhas> segundo = abrir_saida(alvo, uso(c.partes, c.sozinho));
        if (c.erro.empty()) {
            ASSERT_TRUE(segundo) << segundo.erro().mensagem;
            ASSERT_TRUE(segundo->escrever("2\n"));
            continue;
        }
        ASSERT_FALSE(segundo);
        EXPECT_EQ(segundo.erro().status, 2);
        EXPECT_EQ(segundo.erro().mensagem, c.erro);
    }
    EXPECT_EQ(ler(alvo), "1\n2\n2\n");
    UsoDaSaida esperando = uso({7}, false);
    esperando.esperar = true;
    int perguntas = 0;
    esperando.desistir = [&perguntas] { return ++perguntas == 3; };
    const OuErro<ArquivoDeLinhas> desistiu = abrir_saida(alvo, esperando);
    ASSERT_FALSE(desistiu);
    EXPECT_EQ(desistiu.erro().status, 1);
    EXPECT_EQ(perguntas, 3);
    // Once the first is gone, its shard is free again, and the file may be emptied.
    { const ArquivoDeLinhas fim = std::move(*primeiro); }
    OuErro<ArquivoDeLinhas> depois = abrir_saida(alvo, uso({7}, true));
    ASSERT_TRUE(depois) << depois.erro().mensagem;
    ASSERT_TRUE(depois->cortar_em(0));
    const OuErro<std::string> lido = depois->ler();
    ASSERT_TRUE(lido);
    EXPECT_EQ(*lido, "");
}

// A write that a full disk (here a file size limit, SIGXFSZ ignored) lets
// through only in part is taken back: the file ends where the write began.
TEST_F(OitoArquivo, AWriteTakenOnlyInPartIsTakenBack) {
    const std::string alvo = caminho("l.jsonl");
    const pid_t filho = fork();
    if (filho == 0) {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limite{10, 10};
        setrlimit(RLIMIT_FSIZE, &limite);
        OuErro<ArquivoDeLinhas> arquivo = abrir_para_linhas(alvo, true);
        if (!arquivo || !arquivo->escrever("1234\n")) _exit(3);
        const OuErro<Feito> cheio = arquivo->escrever("5678\n9\n");
        _exit(!cheio && cheio.erro().mensagem ==
                            "nao foi possivel escrever " + alvo + ": File too large"
                  ? 0
                  : 4);
    }
    int status = 0;
    waitpid(filho, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ler(alvo), "1234\n");
}

// A stream's buffer that counts how often it is flushed, and can fail then.
class BufferContado : public std::stringbuf {
  public:
    explicit BufferContado(bool falha) : falha_(falha) {}
    int descargas = 0;

  protected:
    int sync() override {
        ++descargas;
        return falha_ ? -1 : 0;
    }

  private:
    bool falha_;
};

// Lines written to a stream are flushed at every write, so that each group
// is out before the next is made; a flush that fails is a failed write.
TEST_F(OitoArquivo, LinesToAStreamAreFlushedAtEachWrite) {
    BufferContado contado(false);
    std::ostream out(&contado);
    LinhasEmStream linhas(out, "a saida");
    ASSERT_TRUE(linhas.escrever("1\n"));
    EXPECT_EQ(contado.descargas, 1);
    ASSERT_TRUE(linhas.escrever("2\n3\n"));
    EXPECT_EQ(contado.descargas, 2);
    EXPECT_EQ(contado.str(), "1\n2\n3\n");

    BufferContado falho(true);
    std::ostream out_falho(&falho);
    const OuErro<Feito> escrito = LinhasEmStream(out_falho, "a saida").escrever("1\n");
    ASSERT_FALSE(escrito);
    EXPECT_EQ(escrito.erro().mensagem, "nao foi possivel escrever a saida: Input/output error");
}

TEST_F(OitoArquivo, LinesToAStreamThatFailsNameIt) {
    std::ostringstream out;
    ASSERT_TRUE(LinhasEmStream(out, "o texto").escrever("1\n"));
    EXPECT_EQ(out.str(), "1\n");
    out.setstate(std::ios::badbit);
    const OuErro<Feito> escrito = LinhasEmStream(out, "o texto").escrever("2\n");
    ASSERT_FALSE(escrito);
    EXPECT_EQ(escrito.erro().status, 1);
    EXPECT_EQ(escrito.erro().mensagem, "nao foi possivel escrever o texto: Input/output error");
}

}  // namespace

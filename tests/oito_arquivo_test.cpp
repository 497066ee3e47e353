// Named files replaced only when their new contents are whole, and two
// names told to be one file.
#include <fcntl.h>
#include <gtest/gtest.h>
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

class OitoArquivo : public ::testing::Test {
  protected:
    void SetUp() override {
        char nome[] = "/tmp/oito-arquivo-XXXXXX";
        pasta_ = mkdtemp(nome);
    }
    void TearDown() override { fs::remove_all(pasta_); }

    std::string caminho(const std::string& nome) const { return (pasta_ / nome).string(); }
    std::vector<std::string> conteudo_da_pasta() const {
        std::vector<std::string> nomes;
        for (const auto& e : fs::directory_iterator(pasta_))
            nomes.push_back(e.path().filename().string());
        return nomes;
    }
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
    fs::create_hard_link(caminho("a"), caminho("d/b"));
    EXPECT_TRUE(mesmo_arquivo(caminho("a"), caminho("a")));
    EXPECT_TRUE(mesmo_arquivo(caminho("a"), caminho("d/../a")));
    EXPECT_TRUE(mesmo_arquivo(caminho("a"), caminho("d/b")));
    EXPECT_TRUE(mesmo_arquivo(caminho("novo"), caminho("d/../novo")));
    EXPECT_FALSE(mesmo_arquivo(caminho("a"), caminho("novo")));
    EXPECT_FALSE(mesmo_arquivo(caminho("novo"), caminho("d/novo")));
    // Relative names of a file not made yet: nothing on disk to resolve them by.
    const std::string solto = "oito-nunca-feito-" + std::to_string(getpid());
    ASSERT_FALSE(fs::exists(solto));
    EXPECT_TRUE(mesmo_arquivo(solto, "./" + solto));
    EXPECT_TRUE(mesmo_arquivo(solto, (fs::current_path() / solto).string()));
    EXPECT_FALSE(mesmo_arquivo(solto, "./" + solto + "x"));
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

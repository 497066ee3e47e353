// Named files replaced only when their new contents are whole, and two
// names told to be one file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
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
    std::string erro;
    ASSERT_TRUE(substituir_arquivo(
        alvo, [](std::ostream& o) { o << "novo\n"; }, erro))
        << erro;
    EXPECT_EQ(ler(alvo), "novo\n");
    EXPECT_EQ(conteudo_da_pasta(), std::vector<std::string>{"t.csv"});
    EXPECT_EQ(fs::status(alvo).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(substituir_arquivo(
        caminho("n.svg"), [](std::ostream& o) { o << "<svg/>"; }, erro));
    EXPECT_EQ(ler(caminho("n.svg")), "<svg/>");
}

TEST_F(OitoArquivo, AFailedWriteLeavesTheOldFileAndNoPartOfTheNew) {
    const std::string alvo = caminho("t.csv");
    std::ofstream(alvo) << "antigo\n";
    std::string erro;
    EXPECT_FALSE(substituir_arquivo(
        alvo,
        [](std::ostream& o) {
            o << "metade";
            o.setstate(std::ios::badbit);  // as a full disk leaves it
        },
        erro));
    EXPECT_FALSE(erro.empty());
    EXPECT_EQ(ler(alvo), "antigo\n");
    EXPECT_EQ(conteudo_da_pasta(), std::vector<std::string>{"t.csv"});

    EXPECT_FALSE(substituir_arquivo(
        caminho("nao/existe.csv"), [](std::ostream&) {}, erro));
    EXPECT_EQ(erro, "No such file or directory");
    EXPECT_FALSE(substituir_arquivo(
        pasta_.string(), [](std::ostream&) {}, erro));
    EXPECT_EQ(erro, "Is a directory");
    EXPECT_EQ(conteudo_da_pasta(), std::vector<std::string>{"t.csv"});
}

TEST_F(OitoArquivo, ANameThatIsNoRegularFileIsWrittenStraight) {
    // Renamed over, /dev/null would become a file.
    std::string erro;
    ASSERT_TRUE(substituir_arquivo(
        "/dev/null", [](std::ostream& o) { o << "x"; }, erro))
        << erro;
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_FALSE(substituir_arquivo(
        "/dev/full", [](std::ostream& o) { o << "x"; }, erro));
    EXPECT_EQ(erro, "No space left on device");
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
    std::string erro;
    int fd = abrir_para_linhas(alvo, true, erro);
    ASSERT_GE(fd, 0) << erro;
    ASSERT_EQ(write(fd, "2\n", 2), 2);
    fechar_arquivo(fd);
    EXPECT_EQ(ler(alvo), "1\n2\n");
    fd = abrir_para_linhas(alvo, false, erro);
    ASSERT_GE(fd, 0) << erro;
    ASSERT_EQ(write(fd, "3\n", 2), 2);
    fechar_arquivo(fd);
    EXPECT_EQ(ler(alvo), "3\n");
    EXPECT_EQ(abrir_para_linhas(caminho("nao/existe"), false, erro), -1);
    EXPECT_EQ(erro, "No such file or directory");
}

}  // namespace

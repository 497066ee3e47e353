// The file of a batch's lines, the same on every system: written whole
// lines at a time, and held against other runs at once (the locks' places
// and order). The system's side is travar_byte, escrever_no_fim,
// posicao_no_fim and cortar_arquivo.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>

#include "oito/sistema/arquivo.h"

namespace fs = std::filesystem;

namespace {

// Where the locks lie: past any end a file reaches, so that they never
// cover a byte written or read.
constexpr std::uint64_t TRAVAS = std::uint64_t{1} << 62;
constexpr std::uint64_t ESCRITA = TRAVAS;     // shared by the writers, alone to empty or cut
constexpr std::uint64_t PORTA = TRAVAS + 1;   // held by the one that is alone, until partilhar()
constexpr std::uint64_t PARTES = TRAVAS + 2;  // and on: one byte per shard

constexpr std::chrono::milliseconds ENTRE_TENTATIVAS{20};

enum class Tomada { sim, ocupada, desistiu };

// The lock, waiting for it while another run holds it (`esperar`), a try
// every few milliseconds so that a stop is seen between them. A file system
// with no locks is taken as one where the lock is had.
Tomada tomar(int fd, std::uint64_t onde, TipoDeTrava tipo, bool esperar,
             const std::function<bool()>& desistir) {
    for (;;) {
        if (travar_byte(fd, onde, tipo) != Trava::ocupada) return Tomada::sim;
        if (!esperar) return Tomada::ocupada;
        if (desistir && desistir()) return Tomada::desistiu;
        std::this_thread::sleep_for(ENTRE_TENTATIVAS);
    }
}

// Every lock that `uso` asks for, shards first and always in one order, so
// that two runs waiting for each other's never both wait.
OuErro<Feito> tomar_travas(int fd, const std::string& nome, const UsoDaSaida& uso) {
    std::vector<std::uint64_t> partes = uso.partes;
    std::sort(partes.begin(), partes.end());
    const auto resultado = [&](Tomada t, const std::string& causa) -> OuErro<Feito> {
        if (t == Tomada::sim) return Feito{};
        if (t == Tomada::desistiu) return Erro{STATUS_FALHA_ES, "interrompido"};
        return erro_no_arquivo(nome, causa);
    };
    for (const std::uint64_t parte : partes) {
        const Tomada t =
            tomar(fd, PARTES + (parte >> 3), TipoDeTrava::exclusiva, uso.esperar, uso.desistir);
        if (t != Tomada::sim) return resultado(t, uso.parte_ocupada);
    }
    if (uso.sozinho) {
        for (const std::uint64_t onde : {PORTA, ESCRITA}) {
            const Tomada t = tomar(fd, onde, TipoDeTrava::exclusiva, uso.esperar, uso.desistir);
            if (t != Tomada::sim) return resultado(t, uso.arquivo_ocupado);
        }
        return Feito{};
    }
    // Whoever is alone is so only for a moment (emptying the file, cutting its
    // end): a writer that comes meanwhile waits for it, asked or not.
    return resultado(tomar(fd, ESCRITA, TipoDeTrava::partilhada, true, uso.desistir), "");
}

}  // namespace

OuErro<ArquivoDeLinhas> abrir_saida(const std::string& nome, const UsoDaSaida& uso) {
    std::error_code ec;
    const fs::file_status status = fs::status(nome, ec);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        if (fs::is_directory(status)) return erro_de_escrita(nome, EISDIR);
        return abrir_para_linhas(nome, false);
    }
    const int fd = abrir_para_acrescentar(nome, true);
    if (fd < 0) return erro_de_escrita(nome, errno);
    ArquivoDeLinhas arquivo(fd, nome);
    arquivo.proprio_ = true;
    if (const OuErro<Feito> travas = tomar_travas(fd, nome, uso); !travas) return travas.erro();
    arquivo.porta_ = uso.sozinho;
    return arquivo;
}

void ArquivoDeLinhas::partilhar() {
    if (!std::exchange(porta_, false)) return;
    // Let go of being alone before sharing: a system may not turn one lock
    // into the other, and the gate keeps out anyone else who would be alone
    // meanwhile.
    travar_byte(fd_, ESCRITA, TipoDeTrava::solta);
    tomar(fd_, ESCRITA, TipoDeTrava::partilhada, true, {});
    travar_byte(fd_, PORTA, TipoDeTrava::solta);
}

OuErro<Feito> ArquivoDeLinhas::escrever(std::string_view linhas) {
    // What is no regular file (a pipe, a terminal) may take its bytes in
    // turns, or never give them back: written as the console frame writes.
    if (!comum_) {
        if (const int erro = escrever_tudo(fd_, linhas); erro != 0)
            return erro_de_escrita(nome_, erro);
        return Feito{};
    }
    const Escrita escrita = escrever_no_fim(fd_, linhas);
    if (escrita.erro == 0) return Feito{};
    // The part written ends where this descriptor now stands; taken back
    // only while it is still the file's end.
    if (escrita.feitos > 0) {
        const std::optional<std::uintmax_t> fim = posicao_no_fim(fd_);
        if (fim && *fim >= escrita.feitos) (void)cortar_arquivo(fd_, *fim - escrita.feitos);
    }
    return erro_de_escrita(nome_, escrita.erro);
}

OuErro<Feito> ArquivoDeLinhas::cortar_em(std::uintmax_t tamanho) {
    // A device or a FIFO has no length to cut.
    if (!comum_) return Feito{};
    if (const int erro = cortar_arquivo(fd_, tamanho); erro != 0)
        return erro_de_escrita(nome_, erro);
    return Feito{};
}

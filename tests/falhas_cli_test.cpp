// Both programs under faults and odd input, run as a user would run them.
#include <gtest/gtest.h>

#include "processo.h"
#include "textos.h"

namespace {

struct Programa {
    const char* caminho;
    const std::string& menu;
    const char* escolha;
};

const Programa PROGRAMAS[] = {
    {SEEKER_PATH, textos::MENU_SEEKER, "4\n"},
    {EVOLVER_PATH, textos::MENU_EVOLVER, "2\n"},
};

// Output that cannot be written, or input that cannot be read, is an error
// that names its cause, never a success.
TEST(FalhasCli, FailedInputOrOutputIsReportedWithItsCause) {
    const std::string SAIDA = "Erro: nao foi possivel escrever a saida: ";
    const std::string ENTRADA = "Erro: nao foi possivel ler a entrada: ";
    struct Caso {
        const char* nome;
        const char* comando;
        std::string erro;
        bool menu_visto;  // the output itself worked
    };
    const Caso casos[] = {
        {"full disk", R"("$PROG" < "$IN" > /dev/full 2> "$ERR")", SAIDA + "No space left on device",
         false},
        {"output closed", R"("$PROG" < "$IN" >&- 2> "$ERR")", SAIDA + "Bad file descriptor", false},
        // A pipe whose reader is gone before the program starts: no race with
        // a reader that might still be reading when the output ends.
        {"pipe closed early, SIGPIPE ignored",
         R"(trap '' PIPE; mkfifo "$OUT.p"; exec 4<>"$OUT.p" 5>"$OUT.p" 4<&-; rm "$OUT.p"; )"
         R"("$PROG" < "$IN" >&5 2> "$ERR")",
         SAIDA + "Broken pipe", false},
        {"input closed", R"("$PROG" <&- > "$OUT" 2> "$ERR")", ENTRADA + "Bad file descriptor",
         true},
        {"input a directory", R"("$PROG" < / > "$OUT" 2> "$ERR")", ENTRADA + "Is a directory",
         true},
    };
    for (const Programa& programa : PROGRAMAS) {
        for (const Caso& caso : casos) {
            SCOPED_TRACE(std::string(programa.caminho) + ", " + caso.nome);
            const Execucao r = executar_shell(programa.caminho, programa.escolha, caso.comando);
            EXPECT_EQ(r.erros, caso.erro + "\n");
            EXPECT_EQ(r.status, 1);
            if (caso.menu_visto) {
                EXPECT_EQ(r.saida, programa.menu);
            }
        }
    }
}

// A line that only starts with a number is no choice; blanks around it and a
// carriage return at its end are no reason to refuse it.
TEST(FalhasCli, OnlyAWholeLineIsAChoice) {
    for (const std::string& entrada : std::initializer_list<std::string>{
             "3abc", "3.7", "3 4", "3abc\n", "3.7\n", "3 4\n", std::string("3\0\n", 3),
             // carriage returns and bytes 0x80-0xFF in odd places
             "3\r\r\n", "\r3\n", "3\r4\n", "3\r \n",
             "\xff"
             "3\n",
             "3\xa0\n",
             "\xc2\xa0"
             "3\n",
             "\xef\xbb\xbf"
             "3\n",
             "\xb3\n"}) {
        SCOPED_TRACE(testing::PrintToString(entrada));
        const Execucao r = executar(SEEKER_PATH, entrada);
        EXPECT_EQ(r.saida, textos::MENU_SEEKER + textos::RECUSA);
        EXPECT_EQ(r.erros, textos::SEM_ESCOLHA);
        EXPECT_EQ(r.status, 1);
    }
    for (const char* entrada :
         {" 3 \n", "3\r\n", "\t3", "\n \n3\n", "\r\n3\n", " 3 \t\r\n", "3\r"}) {
        SCOPED_TRACE(testing::PrintToString(entrada));
        const Execucao r = executar(SEEKER_PATH, entrada);
        EXPECT_NE(r.saida.find("\nAchei! Com [91] movimentos!!!\n"), std::string::npos);
        EXPECT_EQ(r.status, 0);
    }
}

TEST(FalhasCli, RunningOutOfMemoryIsAMessageNotAnAbort) {
#ifdef OITO_SANITIZE
    GTEST_SKIP() << "the sanitizers reserve more address space than the limit allows";
#endif
    const Execucao r = executar_shell(
        SEEKER_PATH, "4\n", R"((ulimit -v 25000; exec "$PROG") < "$IN" > "$OUT" 2> "$ERR")");
    EXPECT_EQ(r.erros, "Erro: memoria insuficiente\n");
    EXPECT_EQ(r.status, 1);
}

// Two runs started at the same moment are two different searches.
TEST(FalhasCli, RunsStartedTogetherDiffer) {
    const Execucao r = executar_shell(
        EVOLVER_PATH, "8\n", R"("$PROG" < "$IN" > "$OUT" & "$PROG" < "$IN" > "$ERR"; wait)");
    ASSERT_NE(r.saida.find("acabou"), std::string::npos);
    ASSERT_NE(r.erros.find("acabou"), std::string::npos);
    EXPECT_NE(r.saida, r.erros);
}

}  // namespace

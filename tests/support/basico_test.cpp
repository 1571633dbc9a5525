/*
 * Checks the support code: ending a run through Erro, the memory functions, the clock, debug
 * output and the two index-checked containers. Calls that end the process run as death tests in a
 * child process, so the test program itself goes on. The container tests compare addresses with
 * the plain pointer v, which pins down the element order as well as the checks.
 */
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "support/debug.h"
#include "support/erro.h"
#include "support/matriz.h"
#include "support/memoria.h"
#include "support/relogio.h"
#include "support/vetor.h"
#include "tests/apoio.h"

namespace {

// Copying must not compile: v is a plain pointer, and a memberwise copy would leave two objects
// pointing at the same elements.
static_assert(!std::is_copy_constructible_v<VETOR<int>> && !std::is_copy_assignable_v<VETOR<int>>);
static_assert(!std::is_copy_constructible_v<MATRIZ<int>>);

TEST(Erro, EndsTheRunAndStillDeliversStandardOutput) {
  // The text has no line break and waits in the buffer of stdout, so it reaches the file only if
  // Erro ends the process in a way that flushes. The redirection happens in the child and leaves
  // the parent's stdout alone.
  const auto falha = [] {
    ASSERT_NE(std::freopen("out", "w", stdout), nullptr);
    std::printf("so far");
    Erro("Abertura de ", "name");
  };
  EXPECT_EXIT(falha(), testing::ExitedWithCode(1), "^Abertura de  name\n$");
  EXPECT_EQ(Conteudo("out"), "so far");
}

TEST(Memoria, KeepsContentsAndDoesNotWrapLargeSizes) {
  void* bloco = std::memcpy(aloca(4), "abc", 4);
  bloco = realoca(bloco, 100000);
  EXPECT_STREQ(static_cast<char*>(bloco), "abc");

  // Its low 32 bits would be an easy request. A sanitizer adds a warning before the message.
  constexpr std::int64_t demais = (std::int64_t{1} << 62) + 8;
  EXPECT_EXIT(aloca(demais), testing::ExitedWithCode(1), "Erro: Falta memoria no aloca\\. \n$");
  EXPECT_EXIT(realoca(bloco, demais), testing::ExitedWithCode(1),
              "Erro: Falta memoria no realoca\\. \n$");
  libera(bloco);
  EXPECT_EQ(aloca(0), nullptr);
}

TEST(Relogio, CountsHundredthsSinceLocalMidnight) {
  // POSIX counts zones westward, so EAST-3 lies three hours east of UTC, which matches the
  // hours(3) added below.
  setenv("TZ", "EAST-3", 1);
  const auto agora = [] {
    using CENTESIMOS = std::chrono::duration<std::int64_t, std::centi>;
    const auto local = std::chrono::system_clock::now().time_since_epoch() + std::chrono::hours(3);
    // A day has 24 * 60 * 60 * 100 = 8640000 hundredths.
    return static_cast<int>(std::chrono::floor<CENTESIMOS>(local).count() % 8640000);
  };
  const int antes = agora();
  const int leitura = Relogio();
  // Comparing times elapsed since antes, not the readings themselves, keeps this true across
  // midnight.
  EXPECT_LE(SegundosDecorridos(antes, leitura), SegundosDecorridos(antes, agora()));
  EXPECT_EQ(SegundosDecorridos(359950, 360050), 1.0);
  // Past midnight a day is added: 25 - 8639950 + 8640000 = 75 hundredths.
  EXPECT_EQ(SegundosDecorridos(8639950, 25), 0.75);
}

TEST(Debug, PrintsOnlyWhileActive) {
  testing::internal::CaptureStderr();
  for (const bool ativo : {false, true}) {
    DebugAtivo = ativo;
    Debug("a", "b");
    Debug(-7);
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Debug: a b\nDebug: -7\n");
}

TEST(Vetor, ChecksEveryIndex) {
  VETOR<int> vetor(5);
  EXPECT_EQ(&vetor(4), vetor.v + 4);
  for (const int i : {-1, 5}) EXPECT_ERRO(vetor(i), "Erro VETOR::operator() - Indice invalido");
  // A negative size is kept in n but holds no elements, so even index 0 is refused.
  vetor.redim(-3);
  EXPECT_EQ(vetor.n, -3);
  EXPECT_EQ(vetor.v, nullptr);
  EXPECT_ERRO(vetor(0), "Erro VETOR::operator() - Indice invalido");
}

TEST(Matriz, ChecksEveryIndexAndItsSize) {
  MATRIZ<int> matriz(3, 17);
  // Elements lie row by row: 2 * 17 + 16 = 50.
  EXPECT_EQ(&matriz(2, 16), matriz.v + 50);
  for (const PONTO p : {PONTO{3, 0}, {0, 17}, {-1, 0}, {0, -1}}) {
    EXPECT_ERRO(matriz(p.l, p.c), "Erro MATRIZ::operator() - Indice invalido");
  }
  EXPECT_EQ(MATRIZ<int>(3, 0).v, nullptr);
  // 65536 * 65536 is 2^32, which would wrap to 0 in 32 bits and pass for an empty matrix.
  EXPECT_ERRO(MATRIZ<int>(65536, 65536), "Erro MATRIZ::aloca - Falta memoria");
}

}  // namespace

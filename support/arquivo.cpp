/*
 * Opens, measures and closes checked files, and words the failures of image operations. The
 * constructor opens the stream, sets its buffer and, for reading only, records the length, which
 * comporta later weighs against the current position. A failure to open, to set the buffer or to
 * write ends through Erro with the message that REGRAS holds for it.
 */
#include "support/arquivo.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace {

constexpr const char* FALHA_NA_ESCRITA = "Escrita de ";

const char* ModoDoFopen(ARQUIVO::MODO modo) {
  switch (modo) {
    case ARQUIVO::ESCRITA: return "wb";
    case ARQUIVO::ACRESCIMO: return "ab";
    default: return "rb";
  }
}

std::optional<std::int64_t> Comprimento(const char* nome) {
  std::error_code erro;
  const std::uintmax_t bytes = std::filesystem::file_size(nome, erro);
  // No length is not an error here: comporta then accepts any count.
  if (erro) return std::nullopt;
  return static_cast<std::int64_t>(bytes);
}

}  // namespace

ARQUIVO::ARQUIVO(const char* nomeDoArquivo, MODO modo, REGRAS regrasDoArquivo)
    : nome(nomeDoArquivo),
      regras(std::move(regrasDoArquivo)),
      aberto(std::fopen(nomeDoArquivo, ModoDoFopen(modo))) {
  if (!aberto) Erro(regras.abertura.c_str(), regras.aberturaCitaNome ? nomeDoArquivo : "");
  const auto tamanho = static_cast<std::size_t>(regras.tamanhoDoBuffer);
  // setvbuf must come before any other operation on the stream.
  if (tamanho > 0 && std::setvbuf(fluxo(), nullptr, _IOFBF, tamanho) != 0) {
    Erro(regras.buffer.c_str());
  }
  if (modo == LEITURA) comprimento = Comprimento(nomeDoArquivo);
}

// With 100 bytes in the file and 18 already read, (100 - 18) / 4 = 20 items of 4 bytes fit, so n =
// 21 gives false.
bool ARQUIVO::comporta(std::int64_t n, std::size_t bytesPorItem) const {
  if (!comprimento || n < 1) return true;
  // A division, because the product of two numbers from a file can overflow even 64 bits.
  return n <= (*comprimento - std::ftell(fluxo())) / static_cast<std::int64_t>(bytesPorItem);
}

void ARQUIVO::fecha() {
  // The pointer is released first, so that the destructor does not close the stream again.
  if (std::fclose(aberto.release()) != 0) falhaNaEscrita();
}

void ARQUIVO::falhaNaEscrita() const { Erro(regras.escrita.c_str(), nome.c_str()); }

ARQUIVO::REGRAS RegrasDeBinario(const OPERACAO& operacao, const char* abertura,
                                const char* buffer) {
  return {.abertura = operacao.mensagem(abertura),
          .tamanhoDoBuffer = TAMBUF,
          .buffer = operacao.mensagem(buffer),
          .escrita = operacao.mensagem(FALHA_NA_ESCRITA)};
}

ARQUIVO::REGRAS RegrasDeTexto(const OPERACAO& operacao) {
  return {.abertura = operacao.mensagem("Abertura "),
          .escrita = operacao.mensagem(FALHA_NA_ESCRITA)};
}

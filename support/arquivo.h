// The checked file of every reader, and of every binary writer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "support/erro.h"
#include "support/tipos.h"

/// An open file. Opening and writing end through Erro when they fail; reading tells its caller.
class ARQUIVO {
 public:
  /// ESCRITA and ACRESCIMO both open for writing, but only ESCRITA empties an earlier file.
  enum MODO { LEITURA, ESCRITA, ACRESCIMO };

  /// How a file is buffered, and the words in which it fails.
  struct REGRAS {
    std::string abertura;          ///< It cannot be opened.
    bool aberturaCitaNome = true;  ///< Whether that message has the file's name as its detail.
    int tamanhoDoBuffer = 0;       ///< In bytes; 0 keeps the default buffering.
    std::string buffer = {};       ///< The buffer cannot be set.
    std::string escrita = {};      ///< A write or the close failed; the detail is the name.
  };

  ARQUIVO(const char* nomeDoArquivo, MODO modo, REGRAS regrasDoArquivo);

  /// The stream itself, for the readers of text.
  std::FILE* fluxo() const { return aberto.get(); }

  /// False if n items of that many bytes cannot be left to read. A pipe may hold any number.
  bool comporta(std::int64_t n, std::size_t bytesPorItem) const;

  /// Reads n items, and tells whether all of them arrived.
  template <class T>
  bool le(T* destino, std::int64_t n = 1) {
    static_assert(std::is_trivially_copyable_v<T>);
    const auto itens = static_cast<std::size_t>(n);
    return n < 1 || std::fread(destino, sizeof(T), itens, fluxo()) == itens;
  }

  /// Writes n items.
  template <class T>
  void escreve(const T* origem, std::int64_t n = 1) {
    static_assert(std::is_trivially_copyable_v<T>);
    const auto itens = static_cast<std::size_t>(n);
    if (n > 0 && std::fwrite(origem, sizeof(T), itens, fluxo()) != itens) falhaNaEscrita();
  }

  /// Closes a written file. Writers must call it: the last bytes only leave the buffer here.
  void fecha();

 private:
  struct FECHADOR {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };

  [[noreturn]] void falhaNaEscrita() const;

  std::string nome;
  REGRAS regras;
  std::unique_ptr<std::FILE, FECHADOR> aberto;
  std::optional<std::int64_t> comprimento;  // Only a regular file has one.
};

/// The rules of a binary image file, in the usual words unless the operation has its own.
ARQUIVO::REGRAS RegrasDeBinario(const OPERACAO& operacao, const char* abertura = "Abertura de ",
                                const char* buffer = "Faltou memoria setvbuf");

/// The rules of a text image file.
ARQUIVO::REGRAS RegrasDeTexto(const OPERACAO& operacao);

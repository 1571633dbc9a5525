// What SQF and RZF files have in common: two lists, the window and then the nodes, each behind
// its 32-bit count.
#pragma once

#include <span>

#include "support/arquivo.h"

/// How a filter file is buffered and how it fails, when its opening fails in those words.
inline ARQUIVO::REGRAS RegrasDeFiltro(const char* abertura, int tamanhoDoBuffer) {
  return {.abertura = abertura,
          .aberturaCitaNome = false,
          .tamanhoDoBuffer = tamanhoDoBuffer,
          .buffer = "Faltou memoria setvbuf",
          .escrita = "Erro na escrita de arquivo "};
}

/// Writes a filter file.
template <class NO>
void ImpListas(std::span<const PONTO> janela, std::span<const NO> nos, const char* nome,
               int tamanhoDoBuffer) {
  ARQUIVO arquivo(nome, ARQUIVO::ESCRITA,
                  RegrasDeFiltro("Erro na abertura de arquivo", tamanhoDoBuffer));
  const auto escreve = [&](auto lista) {
    const int n = static_cast<int>(lista.size());
    arquivo.escreve(&n);
    arquivo.escreve(lista.data(), n);
  };
  escreve(janela);
  escreve(nos);
  arquivo.fecha();
}

/// A filter file that is being read. Whatever is wrong with it ends through Erro.
class LEITOR_DE_FILTRO {
 public:
  LEITOR_DE_FILTRO(const char* nomeDoArquivo, int tamanhoDoBuffer)
      : nome(nomeDoArquivo),
        arquivo(nome, ARQUIVO::LEITURA,
                RegrasDeFiltro("The specified filter does not exist.", tamanhoDoBuffer)) {}

  /// Refuses the file unless something holds of it.
  void exige(bool condicao) const {
    if (!condicao) Erro("Error: Invalid filter file ", nome);
  }

  /// Reads a count, which must reach a minimum.
  int leContagem(int minimo) {
    int n = 0;
    exige(arquivo.le(&n) && n >= minimo);
    return n;
  }

  /// Reads n items to where reserva() says. It is only asked if the file can hold them.
  template <class RESERVA>
  void leLista(int n, RESERVA reserva) {
    exige(arquivo.comporta(n, sizeof *reserva()));
    exige(arquivo.le(reserva(), n));
  }

  /// Reads the count and the list of a tree's nodes, of which there must be one at the least.
  template <class ARVORE>
  void leNodos(ARVORE& arvore) {
    const int n = leContagem(1);
    leLista(n, [&] {
      arvore.aloca(n);
      return arvore.v;
    });
    arvore.n = n;
  }

 private:
  const char* nome;
  ARQUIVO arquivo;
};

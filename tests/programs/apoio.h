// Running the real programs, and making samples for them.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "images/imagem.h"
#include "tests/apoio.h"

/// All that a run shows. A processing time reads as T, or as TTT.TT if it has decimals.
struct RESULTADO {
  int status;
  std::string saida;
  std::string erros;

  bool operator==(const RESULTADO&) const = default;
};

std::ostream& operator<<(std::ostream& saida, const RESULTADO& resultado);

/// Runs a shell command with the programs on the path.
RESULTADO Roda(const std::string& comando);

/// Whether memory can be limited: AddressSanitizer needs terabytes of addresses.
bool MemoriaLimitavel();

/// Like Roda, and within 64 MiB where memory can be limited.
RESULTADO RodaEmPoucaMemoria(const std::string& comando);

/// A run that prints this much and then ends through Erro.
RESULTADO Falha(const std::string& mensagem, const std::string& detalhe = "",
                const std::string& saida = "");

/// Writes one row of pixels as a gray TGA file; as a halftone, it is white from 128 up.
void GravaLinha(std::initializer_list<int> pixels, const char* nome);

/// The progress lines of an applier for that many pixels.
std::string Progresso(int pixels, int passo);

/// Noise out of a few or many grays.
IMGGRY Ruido(std::mt19937& acaso, int nl, int nc, int niveis);

/// A random halftone of a gray image, as 0 and 255.
IMGGRY Pontilhado(std::mt19937& acaso, const IMGGRY& cinzas);

/// Random offsets within that reach; some may repeat.
std::vector<PONTO> Deslocamentos(std::mt19937& acaso, int quantos, int alcance);

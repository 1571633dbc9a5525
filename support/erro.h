// The one way to fail.
#pragma once

#include <string>

/// Writes the message, a blank and the detail to standard error, and exits with status 1.
[[noreturn]] void Erro(const char* mensagem, const char* detalhe = "");

/// A library operation, which words its failures as "Erro IMGGRY::LeTga - Fim inesperado".
struct OPERACAO {
  std::string nome;

  /// The whole message for a reason.
  std::string mensagem(const char* motivo) const { return "Erro " + nome + " - " + motivo; }

  /// Ends through Erro with the message for a reason.
  [[noreturn]] void falha(const char* motivo, const char* detalhe = "") const {
    Erro(mensagem(motivo).c_str(), detalhe);
  }
};

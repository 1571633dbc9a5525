// The one way to fail.
#pragma once

#include <optional>
#include <string>

/// Writes the message, a blank and the detail to standard error, and exits with status 1.
[[noreturn]] void Erro(const char* mensagem, const char* detalhe = "");

/// The value, or the end through Erro when there is none.
template <class T>
T Exige(std::optional<T> valor, const char* mensagem, const char* detalhe = "") {
  if (!valor) Erro(mensagem, detalhe);
  return *valor;
}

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

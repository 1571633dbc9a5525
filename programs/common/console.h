// What several programs print alike.
#pragma once

#include <ctime>

/// What each main says when a string or a standard container has found no memory.
inline constexpr const char* FALTA_DE_MEMORIA = "Erro: Falta memoria.";

/// Prints the usage text and ends through Erro.
[[noreturn]] void RecusaArgumentos(const char* uso,
                                   const char* mensagem = "Error: Invalid quantity of arguments.");

/// Prints the command line, each word followed by a blank.
void Ecoa(int argc, char** argv);

/// Prints the command line and the whole seconds since the start, as Toskar and Wenlo end.
void EcoaComTempo(int argc, char** argv, std::time_t inicio);

/// Prints the share of the work that is done, on a line that the next one overwrites.
void MostraProgresso(double porcento);

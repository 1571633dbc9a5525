// What differs between the classes of one family, by pixel type.
#pragma once

#include <concepts>
#include <string>

#include "images/pixel.h"
#include "support/erro.h"

/// The letters that end the name of every class with this pixel type.
template <class T>
inline constexpr const char* SUFIXO = nullptr;
// clang-format off
template <> inline constexpr const char* SUFIXO<bool> = "BIN";
template <> inline constexpr const char* SUFIXO<BYTE> = "GRY";
template <> inline constexpr const char* SUFIXO<COR> = "COR";
template <> inline constexpr const char* SUFIXO<SHT> = "SHT";
template <> inline constexpr const char* SUFIXO<FLT> = "FLT";
template <> inline constexpr const char* SUFIXO<CPX> = "CPX";
// clang-format on

/// Whether T is among the types listed.
template <class T, class... TIPOS>
concept UM_DE = (std::same_as<T, TIPOS> || ...);

/// The name of a class, such as "I3DFLT" for the family "I3D" and the pixel type FLT.
template <class T>
std::string NomeDaClasse(const char* familia) {
  return std::string(familia) + SUFIXO<T>;
}

/// A member of that class, as its messages name it.
template <class T>
OPERACAO Operacao(const char* familia, const char* membro) {
  return {NomeDaClasse<T>(familia) + "::" + membro};
}

// The tokenizer of text images, and the number readers on top of it.
//
// Tokens are made of letters, digits and + - . and lie between separators. Both kinds of C++
// comment may stand wherever a token may begin. Each number reader takes one token, and ends
// through Erro with its own name when the token is no value of its type.
#pragma once

#include <cstdio>
#include <string>

#include "support/tipos.h"

/// The next character in upper case, with CR LF as one LF; -1 at the end or at a Ctrl-Z.
int LeCarac(std::FILE* f);

/// Whether a character separates tokens.
bool Separador(int c);

/// Whether a character from LeCarac may be part of a token.
bool CaracValido(int c);

/// The next token; "EOF" at the end of the input, "ERRO" at an invalid character.
std::string LePalavra(std::FILE* f);

/// An integer, clamped to 0..255.
void LeNum(std::FILE* f, BYTE& v);

/// An integer that fits 32 bits.
void LeNum(std::FILE* f, int& v);

/// An integer that fits 32 bits, or INTMIN at the end of the input.
void LeNumFim(std::FILE* f, int& v);

/// TRUE, 1, T, V or X for true; FALSE, 0, F or a full stop for false.
void LeNum(std::FILE* f, bool& v);

/// The low 16 bits of an integer; MAX or M, signed or not, for the limits, a full stop for -MAX.
void LeNum(std::FILE* f, SHT& v);

/// A decimal number; the words for the limits give the infinities.
void LeNum(std::FILE* f, FLT& v);

/// A decimal number; the words for the limits give INFINITO and its negative.
void LeNum(std::FILE* f, double& v);

// Reading an image file by its content, whatever its name.
#pragma once

#include "images/imagem.h"
#include "images/imgbin.h"

/// The kinds of file that TipoImg tells apart.
enum TIPO_DE_ARQUIVO : int {
  TGA_CINZA = 1,
  TGA_MAPEADO = 2,
  TGA_COLORIDO = 3,
  BMP_BINARIO = 4,
  TXT = 5,
  IMG_SHT = 11,
  IMG_FLT = 13,
  I3D_FLT = 14,
  IMG_CPX = 15,
  I3D_SHT = 16,
};

/// The kind of a file, or the end through Erro when it is of none.
int TipoImg(const char* nome);

/// Ends through Erro: the class that was asked for does not take this kind of file.
[[noreturn]] void RecusaTipo();

/// Reads any TGA, a BMP or a text matrix.
void LeArq(IMGBIN& img, const char* nome);

/// Reads any TGA, a BMP, a text matrix or a float IMG file.
void LeArq(IMGGRY& img, const char* nome);

/// Reads any TGA, a BMP or a text matrix.
void LeArq(IMGCOR& img, const char* nome);

/// Reads an 8-bit TGA, a text matrix or a 16-bit IMG file.
void LeArq(IMGSHT& img, const char* nome);

/// Reads a text matrix or a float IMG file.
void LeArq(IMGFLT& img, const char* nome);

/// Reads a text matrix or a complex IMG file.
void LeArq(IMGCPX& img, const char* nome);

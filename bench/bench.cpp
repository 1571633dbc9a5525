// Times the five programs at three sizes, on pages that it makes from the example photographs.
//
//   bench BIN_FOLDER EXAMPLES_FOLDER     (both absolute; the pages go to the current folder)
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "images/learq.h"

namespace {

constexpr PONTO TAMANHOS[] = {{512, 512}, {2048, 2048}, {7016, 4960}};  // The last: A4, 600 dpi.
constexpr int REPETICOES = 3;

// Floyd-Steinberg error diffusion, in sixteenths.
IMGBIN Pontilha(const IMGGRY& cinzas) {
  IMGBIN pontos(cinzas.nl, cinzas.nc);
  IMGSHT erros(cinzas.nl, cinzas.nc, 0);
  for (int l = 0; l < cinzas.nl; ++l) {
    for (int c = 0; c < cinzas.nc; ++c) {
      const int valor = cinzas(l, c) + erros(l, c) / 16;
      pontos(l, c) = valor >= 128;
      const int erro = valor - BINtoGRY(valor >= 128);
      const auto espalha = [&](int dl, int dc, int peso) {
        erros(l + dl, c + dc) = static_cast<SHT>(erros(l + dl, c + dc) + peso * erro);
      };
      espalha(0, 1, 7);
      espalha(1, -1, 3);
      espalha(1, 0, 5);
      espalha(1, 1, 1);
    }
  }
  return pontos;
}

// Tiles a page with a photograph. The diffusion runs across the tiles, so no two have the same
// dots.
void FazPagina(const std::string& fotografia, PONTO tamanho, const std::string& base) {
  IMGGRY ladrilho;
  LeArq(ladrilho, fotografia.c_str());
  IMGGRY pagina(tamanho.l, tamanho.c);
  for (int l = 0; l < pagina.nl; ++l) {
    for (int c = 0; c < pagina.nc; ++c) pagina(l, c) = ladrilho(l, c, 'r');
  }
  pagina.imp((base + ".tga").c_str());
  Pontilha(pagina).ImpBmp((base + ".bmp").c_str());
}

// A child inherits its parent's peak memory, so even the pages are made in a child.
rusage EmOutroProcesso(const std::function<void()>& tarefa) {
  std::fflush(stdout);
  const pid_t filho = fork();
  if (filho == 0) {
    tarefa();
    std::_Exit(0);
  }
  int estado = 0;
  rusage uso{};
  if (filho < 0 || wait4(filho, &estado, 0, &uso) < 0 || estado != 0) Erro("A run failed.");
  return uso;
}

rusage Roda(const std::string& pasta, std::vector<std::string> comando) {
  return EmOutroProcesso([&] {
    const int nada = open("/dev/null", O_WRONLY);
    dup2(nada, STDOUT_FILENO);
    dup2(nada, STDERR_FILENO);
    std::vector<char*> argumentos(comando.size() + 1);
    std::ranges::transform(comando, argumentos.begin(), [](std::string& s) { return s.data(); });
    execv((pasta + "/" + comando[0]).c_str(), argumentos.data());
    std::_Exit(1);
  });
}

double Segundos(timeval t) {
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

void Mede(const std::string& pasta, PONTO tamanho, const std::vector<std::string>& comando) {
  double segundos = INFINITO;
  long kib = 0;
  for (int i = 0; i < REPETICOES; ++i) {
    const rusage uso = Roda(pasta, comando);
    segundos = std::min(segundos, Segundos(uso.ru_utime) + Segundos(uso.ru_stime));
    kib = std::max(kib, uso.ru_maxrss);
  }
  std::printf("%-8s %5d x %-5d %8.3f %9.1f %9ld\n", comando[0].c_str(), tamanho.c, tamanho.l,
              segundos, tamanho.l * 1e-6 * tamanho.c / segundos, kib / 1024);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) Erro("Usage: bench BIN_FOLDER EXAMPLES_FOLDER");
  const std::string bin = argv[1];
  const std::string exemplos = std::string(argv[2]) + "/";
  const std::string matriz = exemplos + "4x4.mat";
  const std::string lista = exemplos + "5x5.wnd";

  // The appliers get the same two filters at every size.
  const std::string amostra = exemplos + "astronaut";
  Roda(bin, {"Toskar", amostra + ".bmp", amostra + ".tga", matriz, "fixed.sqf"});
  Roda(bin, {"Ferrith", amostra + ".bmp", amostra + ".tga", lista, "fixed.rzf", "40"});

  std::printf("Toskar 4 x 4, Ferrith 5 x 5 with leaves of 40; processor time, best of %d\n\n",
              REPETICOES);
  std::puts("program      pixels     seconds  Mpixel/s  peak MiB");
  for (const PONTO tamanho : TAMANHOS) {
    EmOutroProcesso([&] {
      FazPagina(amostra + ".tga", tamanho, "sample");
      FazPagina(exemplos + "camera.tga", tamanho, "page");
    });
    Mede(bin, tamanho, {"Toskar", "sample.bmp", "sample.tga", matriz, "out.sqf"});
    Mede(bin, tamanho, {"Wenlo", "page.bmp", "fixed.sqf", "out.tga"});
    Mede(bin, tamanho, {"Ferrith", "sample.bmp", "sample.tga", lista, "out.rzf", "40"});
    Mede(bin, tamanho, {"Quillon", "page.bmp", "fixed.rzf", "out.tga"});
    Mede(bin, tamanho, {"Marveth", "page.tga", "out.tga", "c"});
  }
}

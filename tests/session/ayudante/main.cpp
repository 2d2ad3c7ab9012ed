// A sibling program for the launcher's tests: writes each argument it received on a line of its
// own to the file DEPOSITO_AYUDANTE_SALIDA names, through a temporary file renamed at the end, so
// that the test never reads half of it.
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    const char* salida = std::getenv("DEPOSITO_AYUDANTE_SALIDA");
    if (salida == nullptr) return 2;
    const std::string temporal = std::string(salida) + ".tmp";
    std::FILE* f = std::fopen(temporal.c_str(), "wb");
    if (f == nullptr) return 3;
    for (int i = 1; i < argc; ++i) std::fprintf(f, "%s\n", argv[i]);
    std::fclose(f);
    return std::rename(temporal.c_str(), salida) == 0 ? 0 : 4;
}

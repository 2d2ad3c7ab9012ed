// A library that no connection may ever load: when something loads it, its constructor writes the
// file named by DEPOSITO_TRAMPA. It is no ODBC driver at all.
#include <cstdio>
#include <cstdlib>

namespace {

[[gnu::constructor]] void Cargada() {
    if (const char* archivo = std::getenv("DEPOSITO_TRAMPA")) {
        if (std::FILE* f = std::fopen(archivo, "w")) {
            std::fputs("cargada\n", f);
            std::fclose(f);
        }
    }
}

}  // namespace

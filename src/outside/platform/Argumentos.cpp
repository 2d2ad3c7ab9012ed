#include "outside/platform/Argumentos.h"

#include <vector>

namespace plataforma {

namespace {
struct Registrados {
    int argc = 0;
    char** argv = nullptr;
};
Registrados& registrados() {
    static Registrados r;
    return r;
}
}  // namespace

void RegistraArgumentos(int argc, char** argv) {
    registrados() = Registrados{argc, argv};
}

void TapaValorEnArgumentos(const QByteArray& clave) {
    const Registrados& r = registrados();
    if (!r.argv) return;
    // The session line is the arguments after the program joined by one blank; each of its bytes
    // is known by where it lives (nullptr for the blanks the joining adds).
    QByteArray linea;
    std::vector<char*> donde;
    for (int a = 1; a < r.argc; ++a) {
        if (!r.argv[a]) continue;
        if (a > 1) {
            linea += ' ';
            donde.push_back(nullptr);
        }
        for (char* c = r.argv[a]; *c; ++c) {
            linea += *c;
            donde.push_back(c);
        }
    }
    qsizetype inicio = 0;
    while (inicio <= linea.size()) {
        qsizetype fin = linea.indexOf(';', inicio);
        if (fin < 0) fin = linea.size();
        const qsizetype igual = linea.indexOf('=', inicio);
        if (igual >= 0 && igual < fin &&
            linea.mid(inicio, igual - inicio).trimmed().compare(clave, Qt::CaseInsensitive) == 0)
            for (qsizetype k = igual + 1; k < fin; ++k)
                if (donde[static_cast<size_t>(k)]) *donde[static_cast<size_t>(k)] = '*';
        inicio = fin + 1;
    }
}

}  // namespace plataforma

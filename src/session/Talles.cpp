#include "session/Talles.h"

#include "outside/platform/RuntimeError.h"
#include "session/AvisoAlOperador.h"
#include "session/ManejoErrores.h"

namespace {

constexpr long kArgumentoNoValido = 5;

[[noreturn]] void EntradaMalFormada(const QString& entrada) {
    throw plataforma::RuntimeError(kArgumentoNoValido,
                                   "Argumento o llamada a procedimiento no válida: entrada '" + entrada + "'",
                                   QStringLiteral("ModGlobal"));
}

// Splits `texto` at the first separator (found without regard to case): `antes` keeps what stood
// before it, the result is what follows it.
QString PartePosterior(QString& antes, const QString& separador) {
    const qsizetype s = antes.indexOf(separador, 0, Qt::CaseInsensitive);
    if (s < 0) EntradaMalFormada(antes);
    const QString despues = antes.mid(s + separador.size());
    antes = antes.left(s);
    return despues;
}

}  // namespace

void ExtraeTalles_colores_sexo(const QString& Texto, const QString& Separador, std::vector<QString>& Talles,
                               std::vector<QString>& Colores, std::vector<QString>& Sexos) {
    Talles.assign(1, QString());
    Colores.assign(1, QString());
    Sexos.assign(1, QString());

    QString resto = Texto.trimmed();
    if (resto.startsWith(QLatin1Char('|'))) resto = resto.mid(1);
    if (!resto.contains(QLatin1Char('|'))) return;

    PasosConManejo paso([](const plataforma::ErrObj& e) {
        return AvisoAlOperador(e, std::nullopt, QStringLiteral("ExtraeTalles_colores_sexo%"));
    });

    // The entries, each closed by "|".
    bool fin = false;
    while (!fin && !paso.Salio()) {
        paso([&] {
            const qsizetype barra = resto.indexOf(QLatin1Char('|'));
            if (barra < 0) {
                fin = true;  // an unclosed last entry is the end, whatever the answer
                EntradaMalFormada(resto.trimmed());
            }
            Talles.back() = resto.left(barra).trimmed();
            Talles.emplace_back();
            resto = resto.mid(barra + 1);
            fin = resto.trimmed().isEmpty();
        });
    }

    // Size from colour, then colour from sex; the lists stay parallel when an entry is skipped,
    // and an entry whose colour could not be split is not split again.
    const size_t entradas = Talles.size() - 1;
    std::vector<bool> conColor(entradas, false);
    for (size_t i = 0; i < entradas && !paso.Salio(); ++i) {
        paso([&] {
            if (Colores.size() < i + 2) Colores.resize(i + 2);
            Colores[i] = PartePosterior(Talles[i], Separador);
            conColor[i] = true;
        });
    }
    for (size_t i = 0; i < entradas && !paso.Salio(); ++i) {
        paso([&] {
            if (Sexos.size() < i + 2) Sexos.resize(i + 2);
            if (conColor[i]) Sexos[i] = PartePosterior(Colores[i], Separador);
        });
    }
}

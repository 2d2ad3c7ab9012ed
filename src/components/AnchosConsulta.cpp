#include "components/AnchosConsulta.h"

#include "outside/ado/Variant.h"
#include "outside/maker/Utilidades.h"
#include "outside/platform/Cp1252.h"
#include "outside/platform/Plataforma.h"
#include "outside/platform/RuntimeError.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <cmath>
#include <optional>

namespace consultas {

namespace {

using Dovrant2::Utilidades;

struct Registro {
    QString tabla;
    QString anchos;
};

// One field of a comma-separated line as the family writes it: in double quotes, or bare up to
// the next comma. `pos` moves past the field and its comma.
QString LeeCampo(const QString& linea, qsizetype& pos) {
    while (pos < linea.size() && linea.at(pos) == QLatin1Char(' ')) ++pos;
    QString campo;
    if (pos < linea.size() && linea.at(pos) == QLatin1Char('"')) {
        const qsizetype cierre = linea.indexOf(QLatin1Char('"'), pos + 1);
        const qsizetype fin = cierre < 0 ? linea.size() : cierre;
        campo = linea.mid(pos + 1, fin - pos - 1);
        pos = cierre < 0 ? linea.size() : cierre + 1;
        const qsizetype coma = linea.indexOf(QLatin1Char(','), pos);
        pos = coma < 0 ? linea.size() : coma + 1;
    } else {
        const qsizetype coma = linea.indexOf(QLatin1Char(','), pos);
        const qsizetype fin = coma < 0 ? linea.size() : coma;
        campo = linea.mid(pos, fin - pos).trimmed();
        pos = coma < 0 ? linea.size() : coma + 1;
    }
    return campo;
}

// The file's records; an empty list when there is no file, nothing when a file stands there but
// cannot be read (`error` says why): its records are not known, so it must not be replaced.
std::optional<std::vector<Registro>> LeeRegistros(QString* error = nullptr) {
    std::vector<Registro> registros;
    const QFileInfo info(ArchivoAnchos());
    if (!info.exists() && !info.isSymLink()) return registros;
    QFile archivo(ArchivoAnchos());
    if (!archivo.open(QIODevice::ReadOnly)) {
        if (error) *error = archivo.errorString();
        return std::nullopt;
    }
    const QByteArray bytes = archivo.readAll();
    if (archivo.error() != QFileDevice::NoError) {
        if (error) *error = archivo.errorString();
        return std::nullopt;
    }
    for (const QString& linea : plataforma::DesdeCp1252(bytes).split(QLatin1Char('\n'))) {
        const QString l = QString(linea).remove(QLatin1Char('\r'));
        if (l.trimmed().isEmpty()) continue;
        qsizetype pos = 0;
        Registro r;
        r.tabla = LeeCampo(l, pos);
        r.anchos = LeeCampo(l, pos);
        registros.push_back(r);
    }
    return registros;
}

QString Linea(const Registro& r) {
    return "\"" + r.tabla + "\",\"" + r.anchos + "\"\r\n";
}

[[noreturn]] void Falla(const QString& ruta, const QString& causa) {
    throw plataforma::RuntimeError(75, "Error de acceso a la ruta o el archivo: " + ruta + " (" + causa + ")",
                                   QStringLiteral("Lib_FrmCons3"));
}

}  // namespace

QString ArchivoAnchos() {
    return Utilidades::AgregaBarra(plataforma::CarpetaPrograma()) + QStringLiteral("CONSULTASLEN.QDX");
}

void LeeAnchos(const QString& Tabla, int Columnas, const std::function<void(int, long)>& Aplica) {
    const auto registros = LeeRegistros();
    if (!registros) return;
    for (const Registro& r : *registros) {
        if (r.tabla.compare(Tabla, Qt::CaseInsensitive) != 0) continue;
        QString resto = r.anchos;
        for (int i = 0; i < Columnas; ++i) {
            const qsizetype barra = resto.indexOf(QLatin1Char('|'));
            // Fewer widths than columns: the reading ends here, the other columns keep theirs.
            if (barra < 0) return;
            const double ancho = Utilidades::TextoAMoneda(resto.left(barra)).ToDouble();
            Aplica(i, std::max(0L, std::lround(ancho)));
            resto = resto.mid(barra + 1);
        }
    }
}

void GuardaAnchos(const QString& Tabla, const std::vector<long>& Anchos) {
    // The other tables' lines are kept: a file that cannot be read is left as it is.
    QString causa;
    const auto registros = LeeRegistros(&causa);
    if (!registros) Falla(ArchivoAnchos(), causa);
    QString texto;
    for (const Registro& r : *registros)
        if (r.tabla.compare(Tabla, Qt::CaseInsensitive) != 0) texto += Linea(r);
    Registro propio{Tabla, QString()};
    for (long ancho : Anchos) propio.anchos += QString::number(std::max(0L, ancho)) + QLatin1Char('|');
    texto += Linea(propio);

    // Written to a new file of its own beside it and renamed over it: a reader sees the old file
    // or the new one, and nothing already standing there is written through.
    QSaveFile archivo(ArchivoAnchos());
    if (!archivo.open(QIODevice::WriteOnly)) Falla(ArchivoAnchos(), archivo.errorString());
    const QByteArray bytes = plataforma::ACp1252(texto);
    if (archivo.write(bytes) != bytes.size() || !archivo.commit())
        Falla(ArchivoAnchos(), archivo.errorString());
}

}  // namespace consultas

#include "components/AnchosConsulta.h"

#include "outside/ado/Variant.h"
#include "outside/maker/Utilidades.h"
#include "outside/platform/Cp1252.h"
#include "outside/platform/Plataforma.h"
#include "outside/platform/RuntimeError.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cmath>
#include <filesystem>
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

std::vector<Registro> LeeRegistros(bool* existe) {
    bool ok = false;
    const QString texto = plataforma::LeeArchivoCp1252(ArchivoAnchos(), &ok);
    if (existe) *existe = ok;
    std::vector<Registro> registros;
    for (const QString& linea : texto.split(QLatin1Char('\n'))) {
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

QString ArchivoAnchosTemporal() {
    return Utilidades::AgregaBarra(plataforma::CarpetaPrograma()) + QStringLiteral("CONSULTASLEN.AUX");
}

void LeeAnchos(const QString& Tabla, int Columnas, const std::function<void(int, long)>& Aplica) {
    bool existe = false;
    const std::vector<Registro> registros = LeeRegistros(&existe);
    if (!existe) return;
    for (const Registro& r : registros) {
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
    QString texto;
    for (const Registro& r : LeeRegistros(nullptr))
        if (r.tabla.compare(Tabla, Qt::CaseInsensitive) != 0) texto += Linea(r);
    Registro propio{Tabla, QString()};
    for (long ancho : Anchos) propio.anchos += QString::number(std::max(0L, ancho)) + QLatin1Char('|');
    texto += Linea(propio);

    // Written beside the file and renamed over it: a reader sees the old file or the new one.
    const QString temporal = ArchivoAnchosTemporal();
    QFile archivo(temporal);
    if (!archivo.open(QIODevice::WriteOnly | QIODevice::Truncate)) Falla(temporal, archivo.errorString());
    const QByteArray bytes = plataforma::ACp1252(texto);
    if (archivo.write(bytes) != bytes.size() || !archivo.flush()) Falla(temporal, archivo.errorString());
    archivo.close();
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(temporal).toStdString(),
                            QFile::encodeName(ArchivoAnchos()).toStdString(), error);
    if (error) {
        QFile::remove(temporal);
        Falla(ArchivoAnchos(), QString::fromStdString(error.message()));
    }
}

}  // namespace consultas

/*
 * Finds one key's value by scanning an INI text line by line and tracking whether the current
 * section is the wanted one.
 */
#include "outside/platform/TextoIni.h"
#include "outside/platform/Textos.h"

#include <QRegularExpression>

namespace plataforma {

namespace {
using textos::Iguales;
}  // namespace

std::optional<QString> ValorDeIni(const QString& texto, const QString& seccion, const QString& clave) {
    const QString buscada = clave.trimmed();
    if (buscada.isEmpty()) return std::nullopt;
    static const QRegularExpression finDeLinea(QStringLiteral("\r\n|\r|\n"));
    bool enSeccion = false;
    for (const QString& crudo : texto.split(finDeLinea)) {
        const QString linea = crudo.trimmed();
        if (linea.startsWith('[')) {
            const qsizetype cierre = linea.indexOf(']');
            // Each bracket line switches the section, even without "]", in which case the rest of
            // the line is the name. Keys that come before any section never match.
            enSeccion = Iguales(linea.mid(1, cierre < 0 ? -1 : cierre - 1).trimmed(), seccion.trimmed());
            continue;
        }
        if (!enSeccion || linea.startsWith(';')) continue;
        const qsizetype igual = linea.indexOf('=');
        // Skips lines with no "=" and lines whose "=" is first, which have no key name.
        if (igual <= 0) continue;
        // Returns at the first matching line, so a repeated key keeps its first value.
        if (Iguales(linea.left(igual).trimmed(), buscada)) return linea.mid(igual + 1).trimmed();
    }
    return std::nullopt;
}

}  // namespace plataforma

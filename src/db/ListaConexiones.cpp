/*
 * Writes and reads the connection list file, one comma-separated record per line. GrabaConexion
 * builds the server field from the server, an optional alternative server and the port, passes the
 * fourth field through Encripta and appends the line in Windows-1252. LeeConexiones reads the
 * whole file, splits it into lines and hands each non-blank one to LeeRegistroConexion, which
 * parses at most five fields.
 */
#include "db/ListaConexiones.h"

#include "outside/maker/Utilidades.h"
#include "outside/platform/Cp1252.h"
#include "outside/platform/Plataforma.h"
#include "outside/platform/RuntimeError.h"

#include <QFileInfo>

namespace {

using Dovrant2::Utilidades;

constexpr long kErrorDeAcceso = 75;  // path/file access error

// A field without a comma or double quote is written as it is; otherwise it is quoted with inner
// quotes doubled, so O"Neil becomes "O""Neil" and reads back as O"Neil.
QString Campo(const QString& texto) {
    if (!texto.contains(',') && !texto.contains('"')) return texto;
    return "\"" + QString(texto).replace("\"", "\"\"") + "\"";
}

}  // namespace

void LBM_Common::GrabaConexion(const QString& Clave, const QString& Campo2, const QString& Campo3,
                               const QString& Campo4, const QString& Servidor,
                               const QString& ServidorAlternativo, bool EsOracle) {
    // Example: server srv1 with port 1433 and no alternative gives srv1:1433; with alternative
    // SRV2 it gives srv1/SRV2:1433. An Oracle server gets a leading #.
    QString sufijo;
    if (!ServidorAlternativo.isEmpty())
        sufijo = "/" + ServidorAlternativo + ":" + PuertoBases;
    else if (!PuertoBases.isEmpty())
        sufijo = ":" + PuertoBases;
    const QString servidor = EsOracle ? "#" + Servidor.trimmed() : Servidor;
    // An empty path becomes BASES.TXT in the program folder and stays set for later writes.
    if (RutaBases.trimmed().isEmpty())
        RutaBases = Utilidades::AgregaBarra(plataforma::CarpetaPrograma()) + QStringLiteral("BASES.TXT");
    // Every field is trimmed before quoting, the fourth after Encripta, and the line ends with CR
    // LF.
    const QString linea = Campo(Clave.trimmed()) + "," + Campo(Campo2.trimmed()) + "," +
                          Campo(Campo3.trimmed()) + "," + Campo(Utilidades::Encripta(Campo4).trimmed()) +
                          "," + Campo(servidor.trimmed() + sufijo) + "\r\n";
    if (!plataforma::AgregaArchivoCp1252(RutaBases, linea))
        throw plataforma::RuntimeError(kErrorDeAcceso,
                                       "Error de acceso a la ruta o el archivo: " + RutaBases);
}

RegistroConexion LeeRegistroConexion(const QString& Linea) {
    QStringList campos;
    qsizetype i = 0;
    const qsizetype n = Linea.size();
    // The loop stops at five fields, so anything after a fifth comma is dropped.
    while (campos.size() < 5) {
        while (i < n && (Linea[i] == ' ' || Linea[i] == '\t')) ++i;
        QString campo;
        // Example: the line a, "b,""c""" ,d gives a, then b,"c" (the comma is kept and the quotes
        // are undoubled), then d, and two empty fields.
        if (i < n && Linea[i] == '"') {
            for (++i; i < n; ++i) {
                if (Linea[i] == '"') {
                    if (i + 1 < n && Linea[i + 1] == '"') {
                        campo += '"';
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                campo += Linea[i];
            }
            // Whatever follows the closing quote up to the comma is not part of the field.
            while (i < n && Linea[i] != ',') ++i;
        } else {
            const qsizetype coma = Linea.indexOf(',', i);
            const qsizetype fin = coma < 0 ? n : coma;
            // Only unquoted fields lose trailing blanks; leading blanks were skipped above for
            // both kinds.
            campo = Linea.mid(i, fin - i);
            while (!campo.isEmpty() && (campo.back() == ' ' || campo.back() == '\t')) campo.chop(1);
            i = fin;
        }
        campos << campo;
        // A line ending in a comma, such as a, still yields an empty second field before the loop
        // ends.
        if (i >= n) break;
        ++i;  // the comma
    }
    while (campos.size() < 5) campos << QString();
    return RegistroConexion{campos[0], campos[1], campos[2], campos[3], campos[4]};
}

std::vector<RegistroConexion> LeeConexiones(const QString& Archivo) {
    std::vector<RegistroConexion> registros;
    if (!QFileInfo::exists(Archivo)) return registros;
    bool ok = false;
    // A file that exists but cannot be read leaves ok false.
    const QString texto = plataforma::LeeArchivoCp1252(Archivo, &ok);
    if (!ok)
        throw plataforma::RuntimeError(kErrorDeAcceso, "Error de acceso a la ruta o el archivo: " + Archivo);
    // A record is one line: a short line never takes fields from the next one.
    for (QString linea : texto.split('\n')) {
        if (linea.endsWith('\r')) linea.chop(1);
        // Blank lines, including the one after a final newline, give no record.
        if (linea.trimmed().isEmpty()) continue;
        registros.push_back(LeeRegistroConexion(linea));
    }
    return registros;
}

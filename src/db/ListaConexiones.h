#pragma once
// "BASES.TXT" in the program folder: the workstation's registered connections, one line each of
// five comma-separated fields (key, database, database again, database scrambled, server), in
// Windows-1252 with CR LF. The connection dialog shows the keys and appends a line on registering.
#include "db/Instancias.h"

#include <QString>
#include <vector>

namespace LBM_Common {

// The file's path, computed on the first write when empty.
inline QString& RutaBases = gEstadoDatos.RutaBases;
// A port appended to the server on writing; nothing assigns it.
inline QString& PuertoBases = gEstadoDatos.PuertoBases;

// Appends one record. A field that holds a comma or a double quote is written between double
// quotes (quotes inside doubled) so that it reads back whole. Raises a RuntimeError when the file
// cannot be written.
void GrabaConexion(const QString& Clave, const QString& Campo2, const QString& Campo3, const QString& Campo4,
                   const QString& Servidor, const QString& ServidorAlternativo, bool EsOracle);

}  // namespace LBM_Common

// One record as read back; missing fields are empty.
struct RegistroConexion {
    QString Clave;
    QString Campo2;
    QString Campo3;
    QString Campo4;
    QString Servidor;
};

// Every record of the file, in file order. A missing file gives none; a file that exists but cannot
// be read raises a RuntimeError.
std::vector<RegistroConexion> LeeConexiones(const QString& Archivo);
// The fields of one line: a field ends at a comma or the end of the line, leading blanks skipped;
// one that begins with a double quote runs to its closing quote.
RegistroConexion LeeRegistroConexion(const QString& Linea);

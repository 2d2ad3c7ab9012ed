#pragma once
// The lookup service's query masks: the file "consultas.qdx", fixed records of 1202 bytes in the
// Windows-1252 code page, one per table, without header.
#include <QByteArray>
#include <QString>

struct MascaraConsulta {
    static constexpr int kTitulo = 100;
    static constexpr int kTabla = 100;
    static constexpr int kCampos = 500;
    static constexpr int kFiltro = 500;
    static constexpr int kLargo = kTitulo + kTabla + kCampos + kFiltro + 2;  // 1202, CR LF included

    QString TituloConsulta;
    QString TablaConsulta;
    QString CamposConsulta;  // "|COLUMN|COLUMN|"
    QString FiltroConsulta;

    // The record's bytes: each field left-aligned, padded with blanks or cut to its width, then CR LF.
    QByteArray Registro() const;
    // The record read back from its bytes (fewer than kLargo read as if padded with Chr(0)): each
    // field as stored, padding included; the reader cleans what it compares.
    static MascaraConsulta DesdeRegistro(const QByteArray& registro);
};

// Writes the default masks after the complete records the file already holds (the file of
// gAjustesConsultas.gRutaMascaraConsultas). The file is replaced whole, so a failure never leaves
// a partial one; a failure raises a run-time error.
void CreaArchivoConsultas();

// Whether the file (double quotes removed from the path) can be opened for reading.
bool ExisteArchivo(const QString& Ruta);

#pragma once
// The library's report runner. A report is named; its layout is ours (a function that reads its
// rows through the connection it is given and lays out pages), found by the name in a small
// registry. The selection formula is read into a WHERE with bound values (FormulaSeleccion.h);
// the named formulas reach the layout as values. The result goes to the preview window, to the
// printer through the print dialog, or to a PDF file, as `Destino` says.
#include "outside/ado/Connection.h"
#include "outside/maker/DocumentoReporte.h"
#include "outside/maker/FormulaSeleccion.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace Dovrant2 {

// What a report's layout is given.
struct PedidoReporte {
    QString Nombre;
    CondicionSQL Seleccion;
    std::vector<FormulaNombrada> Formulas;
    ado::Connection Conexion;
    // The value of a named formula (its name without regard to case); empty when none was given.
    QString Formula(const QString& nombre) const;
};

struct DefinicionReporte {
    // The fields its selection formula may name, and the columns they stand for.
    CamposFormula Campos;
    std::function<DocumentoReporte(const PedidoReporte&)> Compone;
};

class Reportes {
  public:
    // Destination codes.
    static constexpr int16_t kPantalla = 0;    // the preview window
    static constexpr int16_t kImpresora = 1;   // the printer, through the print dialog
    static constexpr int16_t kArchivoPdf = 2;  // a PDF file in the folder of setting "Reportes/CarpetaPdf"

    // Where report files are found; until set, the program folder.
    void CarpetaReportes(const QString& carpeta) { carpeta_ = carpeta; }
    QString CarpetaReportes() const;

    // Settings of the next report; they stay for the reports after it. The numeric option and the
    // mode are kept for the callers; no layout of ours depends on them.
    void OpcionNumerica(int16_t& Valor) { opcionNumerica_ = Valor; }
    int16_t OpcionNumerica() const { return opcionNumerica_; }
    void Modo(int16_t Valor) { modo_ = Valor; }
    int16_t Modo() const { return modo_; }
    // The destination the operator chose in the last accepted options dialog.
    int16_t DestinoConDialogo() const;
    // The destination when the options dialog was closed without a choice: the preview.
    int16_t DestinoSinDialogo() const { return kPantalla; }
    void Destino(int16_t Valor) { destino_ = Valor; }
    int16_t Destino() const { return destino_; }

    // The connection the reports read their rows through: the session's own, so a report sees what
    // the program has just saved. The ODBC text of EjecutaReporte is not used to log in again.
    void Conexion(const ado::Connection& Conexion) { conexion_ = Conexion; }

    // Runs the named report to the destination last written. `Valores` and the three texts at the
    // end are accepted for the callers and not used. Raises a RuntimeError for a report that is
    // not registered, a selection formula or named formula that does not read, no open
    // connection, a destination that does not exist, or a PDF file that cannot be written; an
    // error of the database reaches the caller as the connection raised it.
    void EjecutaReporte(const QString& NombreReporte, const QStringList& Valores, const QString& Seleccion,
                        const QString& CadenaODBC, QString& Formula1, QString& Formula2, QString& Formula3,
                        QString& Formula4, QString& Formula5, const QString& Texto1 = {},
                        const QString& Texto2 = {}, const QString& Texto3 = {});

    // The report laid out, without sending it anywhere.
    DocumentoReporte Compone(const QString& NombreReporte, const QString& Seleccion,
                             const QStringList& Formulas) const;
    // The PDF file the last report to a file wrote; empty until then.
    QString UltimoArchivo() const { return ultimoArchivo_; }

    // The registry of layouts, by report name without regard to case. Each form registers its own
    // reports when the program starts; registering a name again replaces its layout.
    static void RegistraReporte(const QString& Nombre, DefinicionReporte Definicion);
    static const DefinicionReporte* BuscaReporte(const QString& Nombre);
    // The folder PDF files go to: setting "Reportes/CarpetaPdf", by default the TEMP folder.
    static QString CarpetaPdf();
    // The options dialog records here the destination the operator chose, and proposes it again.
    static void RecuerdaDestinoElegido(int16_t Destino);
    static int16_t UltimoDestinoElegido();

  private:
    void EnviaAPantalla(const DocumentoReporte& documento) const;
    void EnviaAImpresora(const DocumentoReporte& documento) const;
    void EnviaAArchivo(const DocumentoReporte& documento, const QString& nombre);

    QString carpeta_;
    int16_t opcionNumerica_ = 0;
    int16_t modo_ = 0;
    int16_t destino_ = kPantalla;
    ado::Connection conexion_;
    QString ultimoArchivo_;
};

}  // namespace Dovrant2

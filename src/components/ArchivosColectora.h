#pragma once
// The two files the main forms exchange with the hand-held data collector, side by side in one
// folder: OCCABE.DAT, one line per voucher (six characters of its number and "-00"), and
// OCDETA.DAT, one fixed line of 70 characters per article line (LineaOCDETA). Windows-1252, every
// line ended by CR LF. The collector and every reader take the fields by position alone, so a
// field that would not fit its width is refused: it is never cut into the next field nor allowed
// to push the fields after it.
//
// What the forms share: the layout, the quantity fields, the voucher reference and the key the
// readers rebuild from it, the files, and the batch that marks the exported lines. What each form
// writes into a field is its own.
#include "db/Pasos.h"
#include "outside/ado/Variant.h"
#include "outside/platform/RuntimeError.h"
#include "session/ManejoErrores.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QSaveFile;
namespace plataforma {
struct ErrObj;
}
namespace controles {
class CommonDialog;
}
namespace ado {
class Recordset;
}

namespace colectora {

inline const QString kArchivoCabecera = QStringLiteral("OCCABE.DAT");
inline const QString kArchivoDetalle = QStringLiteral("OCDETA.DAT");

// A field of LineaOCDETA: its first position (from 1) and its width.
struct Campo {
    int Inicio;
    int Ancho;
};
namespace campo {
inline constexpr Campo Referencia{1, 8};      // six characters of the voucher's number, "-0"
inline constexpr Campo CodigoBarra{9, 14};    // bar code, or the article code
inline constexpr Campo Descripcion{23, 13};   // the article's description
inline constexpr Campo Deposito{36, 1};       // the deposit, as each writer codes it
inline constexpr Campo Articulo{37, 6};       // the article code
inline constexpr Campo Cantidad{43, 6};       // quantity
inline constexpr Campo CantidadVenta{49, 8};  // quantity (in sales units)
inline constexpr Campo Contada{57, 6};        // the collector's count
inline constexpr Campo ContadaVenta{63, 8};   // the collector's count (in sales units)
}  // namespace campo
inline constexpr int kLargoLinea = 70;

// The nine fields of a detail line, in their order.
struct LineaOCDETA {
    QString Referencia;
    QString CodigoBarra;
    QString Descripcion;
    QString Deposito;
    QString Articulo;
    QString Cantidad;
    QString CantidadVenta;
    QString Contada;
    QString ContadaVenta;
};

// The 70 characters of a line whose fields each fill their width exactly; nothing when one does
// not, with `Motivo` naming it.
std::optional<QString> ArmaLineaOCDETA(const LineaOCDETA& Linea, QString& Motivo);

// A line as the forms export it, from the fields they fill: the description cut to its field and
// filled with blanks, the two counts as zeros for the collector to write; nothing when a field does
// not fit, with `Motivo` naming it.
std::optional<QString> ArmaLineaExportada(LineaOCDETA Linea, QString& Motivo);

// The fields of a line read back, each cut out by its position. Nothing when the line is not one:
// not 70 characters, a control character anywhere (a NUL, a tab, a form feed, a carriage return
// alone), a reference that is not six digits and "-0", or a blank bar code (every writer puts the
// article code there when the article has none); `Motivo` tells why, naming the position.
std::optional<LineaOCDETA> LeeLineaOCDETA(const QString& Linea, QString& Motivo);

// The import's reading, a file taken whole or not at all: both files read (the header only to be
// sure it can be: its lines say nothing the detail does not), every detail line cut into its
// fields and handed to `TomaLinea`, which reads the database for it and answers empty when it took
// the line, else why not. Empty when every line was taken; else why the import cannot be made,
// naming the file and the line. A run-time error goes to `Trata` (unless the data layer has told
// the operator already, `LecturaFallida`): its Retry reads both files again from their start,
// after `Empieza` (which runs before every reading, to drop what an earlier one took); any other
// answer ends the reading as a refusal.
QString LeeImportacion(const QString& Cabecera, const QString& Detalle,
                       const PasosConManejo::Manejador& Trata, const std::function<void()>& Empieza,
                       const std::function<QString(const LineaOCDETA&)>& TomaLinea);
// A query of the import's reading that the data layer could not open: it told the operator why
// and took his answer, and the error is the connection's.
class LecturaFallida : public plataforma::RuntimeError {
  public:
    using RuntimeError::RuntimeError;
};
// Opens a read-only query of the import's reading; raises LecturaFallida when it stays closed.
void AbreLectura(QString Sql, ado::Recordset& Rs);
// A name the import's reading shows (a deposit's, a supplier's): column `Devuelto` of the first
// row of `Tabla` whose `Campo`, trimmed, is `Valor` trimmed; empty when none is or it is Null.
// Read as the reading's queries are (AbreLectura), so that a failure cancels the import instead of
// leaving the name empty. `Tabla`, `Devuelto` and `Campo` are the caller's fixed names.
QString NombreLeido(const QString& Tabla, const QString& Valor, const QString& Devuelto,
                    const QString& Campo);
// A supplier's name as NombreLeido reads it, read once for each account of an import's reading.
QString NombreDeProveedor(std::map<QString, QString>& Leidos, const QString& Cuenta);
// How a refusal names the line `Numero` (from 1) of the detail file.
QString DondeLinea(qsizetype Numero, const QString& Detalle);

// Fills a text with blanks after it up to `Ancho`; nothing when it is longer.
std::optional<QString> Rellena(const QString& Texto, int Ancho);

// Six characters of a voucher's number as both files carry them: the voucher reference of a
// detail line (six and "-0") and the line of OCCABE.DAT (six and "-00").
QString ReferenciaDetalle(const QString& Seis);
QString LineaOCCABE(const QString& Seis);

// The voucher key a reader rebuilds from the six characters of a line: the default point of sale
// of the purchase-order book (four digits), "00", the six characters and the first of the book's
// letters. A writer exports only the vouchers whose key comes back whole this way.
QString ClaveDesdeReferencia(const QString& Seis, const QString& SucursalDefecto, const QString& Letras);
// The purchase-order book ("OC") the readers rebuild keys with: its default point of sale and its
// letters, as the database holds them.
struct TalonarioOC {
    QString SucursalDefecto;
    QString Letras;
};
TalonarioOC LeeTalonarioOC();

// A quantity cell's text as a quantity field of `Ancho` characters: the text cut to its first
// `Ancho` characters; when it holds a point or a comma, the number with `Decimales` decimals after
// a point (whatever the locale), zeros in front up to `Ancho`; otherwise the whole number with
// zeros in front. Nothing when the text is no number, is negative, or does not fit.
std::optional<QString> CantidadColectora(const QString& Texto, int Ancho, int Decimales);
// A quantity field read back: digits with at most one point, which is the decimal point whatever
// the locale. Nothing for anything else (an empty field included).
std::optional<ado::Currency> CantidadLeida(const QString& Campo);

// The folder of a path chosen in a file dialog: up to and including its last separator ("\" as
// the family writes paths, or "/"); empty when it has none.
QString CarpetaDe(const QString& Ruta);
// The path of the file `Nombre` in `Carpeta`. The family's programs and the collectors write the
// names in any letter case: an existing file whose name differs only in case is the one.
QString ArchivoEnCarpeta(const QString& Carpeta, const QString& Nombre);

// Writes the lines, each ended by CR LF, in Windows-1252, replacing an older file; raises 75
// (path or file access error) when the file cannot be written.
void EscribeLineas(const QString& Ruta, const QStringList& Lineas);
// The lines of a file (ended by CR LF, or LF alone), without the empty ones at its end; raises 53
// when the file cannot be read.
QStringList LeeLineas(const QString& Ruta);

// The files written aside, under names of their own in the same folder, and put in place only by
// `Confirma`: a collector never finds a file that the rest of the exchange did not bear out. What
// was not confirmed is discarded when the object goes.
class EscrituraAparte {
  public:
    EscrituraAparte();
    ~EscrituraAparte();
    EscrituraAparte(const EscrituraAparte&) = delete;
    EscrituraAparte& operator=(const EscrituraAparte&) = delete;

    // The lines, each ended by CR LF, in Windows-1252; raises 75 when the file cannot be written.
    void Escribe(const QString& Ruta, const QStringList& Lineas);
    // Every file written replaces the one of its name; raises 75 when one cannot.
    void Confirma();

  private:
    std::vector<std::unique_ptr<QSaveFile>> archivos_;
};

// What both forms ask before the exchange and tell after it.
inline const QString kPreguntaExportar =
    QStringLiteral("¿Desea realizar la exportación de los datos a Colector?");
inline const QString kPreguntaImportar =
    QStringLiteral("¿Desea realizar la importación de los datos del Colector?");
QString MensajeExportado(const QString& Cabecera, const QString& Detalle);
QString MensajeImportado(const QString& Cabecera, const QString& Detalle);
QString MensajeArchivoFaltante(const QString& Ruta);
// The error handler of both exchanges: a cancelled file dialog ends it without a word; any other
// error goes to the library's dialog with the error alone (4 repeats the step, 5 goes on, anything
// else ends).
int ManejoColectora(const plataforma::ErrObj& Error);
// The same over another dialog (a document's port's).
PasosConManejo::Manejador ManejoColectora(DialogoDeError Dialogo);
// A handler whose every answer but Retry leaves: the steps of an import that fill the window once
// the files were read, where going on past one would leave part of the file out.
PasosConManejo::Manejador SinSeguir(PasosConManejo::Manejador Manejo);

// The common dialog prepared to pick the collector's folder: to save into (`Guardar`) or to open
// from, listing the collector's two files, started in the last folder chosen (the operator's
// home folder at first); a cancel raises 32755.
void PreparaDialogo(controles::CommonDialog& CD, bool Guardar);
// The folder of the file chosen in the dialog, remembered for the next exchange.
QString CarpetaElegida(const controles::CommonDialog& CD);

// The code an article goes by on the collector: its DUN code, else its bar code, else its own code,
// trimmed.
QString CodigoDeBarrasArticulo(const QString& IdArticulo);

// Runs the statements that mark the exported lines as one batch that opens a transaction,
// "BEGIN TRANSACTION" and CR LF and each statement after a CR LF, then commits it. When the batch
// or its COMMIT fails: rolls it back, keeps an AUX_ERR row (written after the rollback, so that it
// stays) with the batch and `Proceso` & " - EXPORTAR (ERROR:" & the first error & ")", and shows
// the error. True when the marks were committed.
bool EjecutaMarcasColectora(const QStringList& Sentencias, const QString& Proceso);

}  // namespace colectora

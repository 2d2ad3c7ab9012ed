#pragma once
// Voucher numbering and accounting entry numbers (the module `ast`).
//
// Vouchers are numbered from numbered books: rows of V_TA_CPTE, several per voucher type, each
// numbering one or more letters; per letter a book holds its point of sale, its range, the next
// number to give out and an expiry date. A voucher number is three texts: point of sale "0000",
// number "00000000" and one letter.
//
// No current book is kept between calls: the book a proposal or a check finds is given back to
// the caller (`Talonario`), who passes it on to the recording of the used number. Nothing here
// commits: the recording returns its statements for the caller's save batch, which runs them in
// one transaction. Voucher types are compared and written right-aligned to 4 characters, as they
// are stored.
#include "outside/ado/Variant.h"

#include <QString>
#include <cstdint>

// The letters a voucher can carry, as the number check names them to the operator.
inline const QString kLetrasComprobante = QStringLiteral("A,B,C,E,R,X,M");

// Whether the text, trimmed, is exactly one of the voucher letters (any case). The per-letter
// columns of a book are named only after such a letter.
bool EsLetraComprobante(const QString& Letra);

// ---- books and book choice

// The voucher type whose books number `TC`: the configuration key "NUM_" & trimmed TC when it is
// set, else TC as given. No handler: an error reaches the caller.
QString ObtieneTCNumeracion(const QString& TC);

// Picks the first usable book of the voucher type (books in TALONARIO order; a wanted letter or
// point of sale with a leading "*" filters the books; a business unit takes its own books and
// those of every unit, or every book of the type when it has none) and proposes its point of sale
// "0000", number "00000000" and letter. The user's point of sale and letter come first for "OT",
// "FC", "NC" and "ND". No book at all gives "1", "1", "X". When every book of the letter is used
// up, says so and leaves Numero, NroHasta, ModificaNumeracion and Talonario as they came. `Fecha`
// (a date; empty: none) skips the books expired before it. Errors go to the data layer's dialog.
void Obtener_Nro_Comprobante_Contable(const QString& TC, QString& Sucursal, QString& Numero, QString& Letra,
                                      bool& ModificaNumeracion, const QString& Fecha,
                                      const QString& UnidadNegocio, QString& NroHasta,
                                      int16_t* Talonario = nullptr);

// ---- proposal

// Proposes the next number of the voucher type from its book (through its numbering alias) and,
// with VerificaLibre, moves it past the vouchers already stored with it: trips ("VJ") and stock
// vouchers ("AJP", "AJN", "VS", "IR") by their movement tables, "OC" by the purchase orders, any
// other type by its accounting entries. Reads only; writes nothing. `Reservado` is not used. The
// book taken goes to `Talonario`. Errors go to the data layer's dialog.
void Obtener_Nro_Comprobante(const QString& TC, QString& Sucursal, QString& Numero, QString& Letra,
                             bool& ModificaNumeracion, bool VerificaLibre, const QString& Reservado,
                             const QString& UnidadNegocio, int16_t* Talonario = nullptr);

// ---- checks

// Checks a number against the books of the type: a known letter (an empty one becomes "X"), a
// book of that point of sale whose range holds the number, not expired on `Fecha` (a date; empty:
// no test). External types and books of an open range (both limits 0, numbering changeable)
// accept any number. `Talonario` in: the caller's book, used when no book of the point of sale
// holds the number; out: the book found. On failure `Mensaje` holds the text for the operator; on
// success it is emptied. No handler: an error reaches the caller.
bool ValidaNumeroComprobante(const QString& TC, const QString& Sucursal, const QString& Numero,
                             QString& Letra, QString& Mensaje, const QString& Fecha,
                             int16_t* Talonario = nullptr);

// Whether the point of sale belongs to the voucher type ("9900" always does) and to the business
// unit; `Numero` receives the number where its book stands (moved past its accounting entries
// with ProponeNumero). Errors are skipped step by step.
bool ValidaPuntoDeVenta(const QString& TC, const QString& Sucursal, const QString& Letra, QString& Numero,
                        bool ProponeNumero, const QString& UnidadNegocio);

// The letter of a voucher from the VAT conditions of issuer and customer: "A", "B" or "C".
QString ObtieneLetraComprobante(const QString& CondicionIvaEmisor, const QString& CondicionIvaCliente);

// ---- recording a used number

// Records a used number: `Numero` is the used number plus 1, which the book keeps as the next
// number to give out. The book is the one of that point of sale whose range holds the used
// number, else `Talonario` (the book of the caller's proposal or check). With GeneraSentencia the
// statements replace SentenciaSQL for the caller's batch: the book's update (which never moves it
// back, even when another save committed a higher number meanwhile) and, for types of the
// "Contable" system, with RegistraControl or for "OC", the control row of the used number, whose
// key makes a number taken twice fail the batch with a duplicate key (2627); a stale control row
// of the number is removed first, unless a committed save moved the book past it. Without
// GeneraSentencia the book is updated at once and no control row is written.
// False, with a message to the operator and SentenciaSQL as it came, when the letter is no voucher
// letter, the point of sale is not the book's, or no book is found; an external type records
// nothing and empties SentenciaSQL. Errors go to the data layer's dialog.
bool GrabaNumeroComprobante(const QString& TC, const QString& Sistema, const QString& Sucursal,
                            const QString& Numero, QString& Letra, bool GeneraSentencia,
                            QString& SentenciaSQL, bool RegistraControl, bool OmiteUltimoNro,
                            int16_t Talonario = 0);

// ---- accounting entries

// Whether MV_ASIENTOS holds a line of the voucher (of the account, when one is given); `Asiento`
// then receives its entry as "MM - NNNNNN". "OC" never has one. No handler.
bool ExisteAsientoComprobante(const QString& TC, const QString& Sucursal, const QString& Numero,
                              const QString& Letra, QString& Asiento, const QString& Cuenta, bool SinBloqueo);

// The entry reference of a month and an entry number: "03 - 000042".
QString ReferenciaAsiento(const QString& MesOperativo, const QString& NroAsiento);

// The register (sub-journal) of the voucher type when it exists in MA_SUBDIARIOS, else four
// blanks. Errors go to the data layer's dialog.
QString ObtieneTipoRegCont(const QString& TC);

// The next free entry number of a month, period and register as the database stands now (1 for
// none; past the cost-centre lines when they already use it). Errors go to the data layer's
// dialog; leaving it gives 0.
long ObtieneNroAsiento(const ado::Variant& MesOperativo, const ado::Variant& Periodo,
                       const ado::Variant& TipoReg);

// The same number as an SQL expression, worked out when the save's batch runs, inside its
// transaction, so that the entries of one batch follow one another and none takes a number that
// another save has used meanwhile.
QString NroAsientoSiguienteSQL(int MesOperativo, int Periodo, const QString& TipoReg);
// The entry the voucher's lines of that month, period and register belong to (the last one
// begun), as an SQL expression: the number of the lines that follow the first of an entry.
QString NroAsientoDelComprobanteSQL(const QString& TC, const QString& Sucursal, const QString& Numero,
                                    const QString& Letra, int MesOperativo, int Periodo,
                                    const QString& TipoReg);

// Errors the stock accounting entry raises to its caller instead of leaving the voucher without
// its entry unnoticed.
constexpr long kErrAsientoExistente = -2147221504L + 513;  // the voucher already has an entry
constexpr long kErrSinTipoRegistro = -2147221504L + 514;   // the voucher type has no register

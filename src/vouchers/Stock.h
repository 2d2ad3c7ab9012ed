#pragma once
// The stock module: what stock posting and the forms know about an article's units (its own unit,
// the stored equivalences between two units, conversions and the measure columns of a grid line),
// internal stock vouchers, lot picking and components, and the balance of an article in a deposit.
// Nothing here writes to the database.
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class ClsCmnCptes;
namespace controles {
class FlexGrid;
}

// One entry of a component list (article, unit, quantity per unit of the kit) or of a lot list
// (lot, blank, quantity taken from it). Code and unit are fixed-width texts of 25 and 4
// characters, padded with blanks at the end; readers clean and trim them.
struct CodigoCantidad {
    static constexpr int kLargoCodigo = 25;
    static constexpr int kLargoUnidad = 4;

    QString Codigo = QString(kLargoCodigo, u' ');
    QString Unidad = QString(kLargoUnidad, u' ');
    double Cantidad = 0;

    void PoneCodigo(const QString& codigo);
    void PoneUnidad(const QString& unidad);
};

// ---- units and equivalences

// The article's own unit (IDUNIDAD of V_MA_ARTICULOS), trimmed; "" when the article is not there.
// No handler.
QString ObtieneUnidadArticulo(const QString& IdArticulo);

// Looks in S_TA_EQUIV for the row from the base unit (UnidadBase; the article's own unit when
// empty, written back) to Unidad ("/"), else the row the other way round ("*"). A base unit that
// is still blank sets SinUnidad and finds nothing. Operator's error dialog.
bool IdArticuloTieneEquivalencias(const QString& IdArticulo, const QString& Unidad, QString& Operador,
                                  QString& UnidadBase, double& Coeficiente, bool& SinUnidad);

// Cantidad from UnidadOrigen (the article's own unit when empty, written back) into UnidadDestino.
// ConvierteCantidadUnidad reads a row as "one IDUNIDAD_EQUIV is Coeficiente IDUNIDAD" and returns
// the quantity unchanged without one; the inverse reads it as "one IDUNIDAD is Coeficiente
// IDUNIDAD_EQUIV", rounds to 4 decimals and gives 0 without one. A coefficient of 0 that would be
// divided by raises error 11 naming the article. No handler.
double ConvierteCantidadUnidad(const QString& IdArticulo, QString& UnidadOrigen, double Cantidad,
                               const QString& UnidadDestino);
double ConvierteCantidadUnidadInversa(const QString& IdArticulo, QString& UnidadOrigen, double Cantidad,
                                      const QString& UnidadDestino);
// Cantidad from UnidadOrigen into UnidadDestino as ConvierteCantidadUnidad reads the equivalence;
// nothing when the two units differ and the article has no equivalence between them. Operator's
// error dialog for the lookup.
std::optional<double> ConvierteSiHayEquivalencia(const QString& IdArticulo, const QString& UnidadOrigen,
                                                 double Cantidad, const QString& UnidadDestino);

// The bundle (unless PideEquivalencia is "-1"), cubic-metre and kilogram quantities of the article
// grid's current row, from its quantity and units. No handler.
void RecalculaEquivalenciasFila(controles::FlexGrid& Grilla);

// Raises error 11 for a zero coefficient, which no conversion may divide by.
void CompruebaCoeficiente(double Coeficiente, const QString& IdArticulo, const QString& Unidad,
                          const QString& UnidadBase);

// ---- internal vouchers, lots and components (operator's error dialog)

// The key (point of sale, number, letter) of a new internal stock voucher of type TC: the number
// the books propose, moved past any voucher of that type already in V_MV_STOCK. Sucursal and
// Letra receive the proposal's, Talonario (when given) the book it came from, for the recording of
// the number. "" when the procedure was left on an error.
QString AsignarNumeroComprobante(const QString& TC, QString& Sucursal, QString& Letra,
                                 int16_t* Talonario = nullptr);

// The article's lots with stock in the deposit (an SQL literal as stock posting prepares it; the
// marker "ELDELGRID" looks for none), in lot order, until Cantidad is covered; an entry without
// lot for what they do not cover.
bool ArticuloTieneLotes(const QString& IdArticulo, const QString& Deposito,
                        std::vector<CodigoCantidad>& Lotes, double Cantidad);

// The components of a kit from V_MA_INSUMOS, the list ending in one empty entry; SoloExiste only
// asks whether there are any.
bool IdArticuloTieneInsumos(const QString& IdArticulo, std::vector<CodigoCantidad>& Insumos, bool SoloExiste);

// ---- balances

// The article's balance in the unit and deposit (all deposits when the deposit is blank; with
// USA_STK_STOCK_UDKG, the base-unit balance of the deposit). An empty article leaves Saldo alone.
// Operator's error dialog.
void ControlStock(const QString& Deposito, const QString& Articulo, const QString& Unidad, double& Saldo);

// ---- the entries of a line

// One entry of a line's lot and serial lists: its lot and its serial (either may be blank) and the
// quantity it takes, signed as the line's.
struct EntradaDeLista {
    QString Lote;
    QString Serie;
    double Cantidad = 0;
};

// The entries a line of Cantidad stands for, with these lot and serial lists (the lot dialog's,
// one entry per unit, or what a note names) and none of the lot, serial, size or expiry flags set:
// what the incoming posting writes for a reception's line. A lot named alone for the whole line (a
// list of one entry, or every entry naming that lot) takes every unit in one entry. Otherwise each
// entry of the lists is one unit (the last entry of a quantity with a fraction takes that
// fraction), the n-th lot beside the n-th serial: each unit takes only the lot its own entry names
// (the lot before Chr(255) in a joined entry), so a blank entry ("-") is a unit without a lot
// wherever it stands, and a serial whose entry names none goes without one; a serial met before on
// the line is a unit without a serial (a serial is one unit). The units beyond the lists go as one
// entry without them. The entries always add up to Cantidad; none for 0. Either list may come in
// the marked form (`ClsCmnCptes::LeeEntradaMarcada`): an entry's end mark is dropped, and an entry
// joined to its serial by Chr(255) gives both. No handler.
//
// `Cantidades`, when it has one quantity for each entry of the lists, gives each entry its own
// quantity (a serial still one unit, the rest of its entry without it): the note's entries taking
// what the note sent, with the units received beyond it in an entry of their own.
//
// An article with sizes (`Talles`) travels with each size's quantity in the second list (sizes
// |M-AZUL-U|L-ROJO-H| with |2|1|): each size then takes, in order, as many units as it names in
// one entry, and the units beyond go without a size. A second list that does not fit the sizes
// (another count of entries, or an entry that is no quantity) is no list at all: the sizes are
// read alone, as lots. A size line's serials come only joined to a size entry by Chr(255) (the
// reception's rows of an article with sizes and serials: |M-AZUL-U<255>S1|L-ROJO-H<255>S2| with
// |1|1|): such an entry is one unit of its size with that serial; its second list never is one.
std::vector<EntradaDeLista> EntradasDeListas(const QString& Lotes, const QString& Series, double Cantidad,
                                             bool Talles = false, const QString& Cantidades = QString());

// The rows the lot dialog shows for a quantity, one entry a row: one a unit, the last of a
// quantity with a fraction taking that fraction.
long FilasDeCantidad(double Cantidad);

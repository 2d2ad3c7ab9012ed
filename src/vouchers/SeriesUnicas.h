#pragma once
// A serial is one unit, held by at most one deposit. Every save that writes serials (a reception's
// rows and its differences, a transfer's posting, a transfer's annulment) asks here, before its
// batch runs, whether what it moves would break that, and is refused naming the serial when it
// would. Only the save that causes the breach is refused: a serial some deposit held twice, or two
// deposits held, before the save (rows other programs wrote, a balance gone below zero) does not
// stop a save that leaves it no worse. Widget-free: the caller tells the operator.
#include "outside/ado/Variant.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace series {

// A serial a save moves into (a positive quantity) or out of (negative) a deposit.
struct MovimientoSerie {
    QString Articulo;
    QString Serie;
    QString Deposito;
    ado::Currency Cantidad;
};

// What a deposit holds of one serial: its units there.
struct Tenencia {
    QString Deposito;
    ado::Currency Unidades;
};
// A serial the save would leave held twice: put into `Deposito`, which would then hold `Unidades`
// of it, while `Otros` hold it too.
struct SerieRepetida {
    QString Articulo;
    QString Descripcion;  // the article's, when the master has it
    QString Serie;
    QString Deposito;
    ado::Currency Unidades;
    std::vector<Tenencia> Otros;

    // "La serie TV-9001 del artículo 102 - TELEVISOR ... ya está en el depósito 1: no puede
    // quedar también en el depósito 3." or, held more than once by one deposit, "... quedaría 2
    // veces en el depósito 1: una serie es una sola unidad."
    QString Mensaje() const;
    // The article as the messages name it: "102 - TELEVISOR LED 32 PULGADAS".
    QString ArticuloConDescripcion() const;
};

// The rule itself, on what the deposits held before the save (per article and serial, deposit by
// deposit) and what the save moves: the first serial the save puts into a deposit that then holds
// it more than once or beside another deposit, when the save leaves more units of it held beyond
// one than there were before.
std::optional<SerieRepetida> SerieQueSeRepite(const std::vector<MovimientoSerie>& Movimientos,
                                              const std::vector<MovimientoSerie>& Antes);

// The same, on what the deposits hold now (movements not annulled). False when that could not be
// read (the data layer told the operator): the save must not go on.
bool BuscaSerieRepetida(const std::vector<MovimientoSerie>& Movimientos,
                        std::optional<SerieRepetida>& Repetida);

// What the deposits hold now of these serials (article and serial pairs), deposit by deposit, as
// the movements not annulled add up. False when it could not be read (the data layer told the
// operator).
bool LeeTenencias(const std::vector<std::pair<QString, QString>>& ArticulosYSeries,
                  std::vector<MovimientoSerie>& Tenencias);

// The rule asked again inside the save's transaction, before its writes, on what the deposits hold
// then: for each serial the save puts into a deposit, a statement of the batch that stops it
// (RAISERROR, native error 50000) when the serial would be held beyond the rule, its message
// naming the serial, the article and the deposit, then `Final` ("No se grabó la recepción.").
// What the deposits hold is read with UPDLOCK, HOLDLOCK: of two saves taking in one serial at the
// same moment, the second waits for the first and then finds it held. The statements go before
// the batch's writes. None when the save puts no serial anywhere.
QStringList CompruebaSeriesEnLote(const std::vector<MovimientoSerie>& Movimientos, const QString& Final);

// What deleting a voucher's rows moves of serials: each of its rows with a serial (of an article
// that takes serials), not annulled, the other way round. False when they could not be read (the data layer told the operator).
bool SeriesAlBorrar(const QString& Tc, const QString& IdComprobante,
                    std::vector<MovimientoSerie>& Movimientos);
// The first serial deleting a voucher's rows (an annulment) would leave held twice, as
// `BuscaSerieRepetida` finds it.
bool BuscaSerieRepetidaAlBorrar(const QString& Tc, const QString& IdComprobante,
                                std::optional<SerieRepetida>& Repetida);

}  // namespace series

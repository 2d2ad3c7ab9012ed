#pragma once
// The SQL texts the transfer reads with. Every value goes in through the data layer's literal
// helper; voucher types and deposits are right-aligned to 4 characters, as they are stored; reads
// that a form takes "the first row" of are ordered, so that the same data always gives the same row.
#include "db/Literales.h"
#include "transfer/Existencias.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace transferencia {

// The voucher types the transfer's statements name, as SQL literals in their stored form.
inline const QString kTR = literales::Codigo(QStringLiteral("TR"));
inline const QString kVJ = literales::Codigo(QStringLiteral("VJ"));
inline const QString kOC = literales::Codigo(QStringLiteral("OC"));

// The row limit of the purchase-order lookup: the configured "Top_Default" read as a whole number
// (1000 when it is none or not above 0).
long LimiteConsulta(const QString& TopDefault);

// The purchase orders of the lookup: the latest `Limite` by number.
QString ConsultaListaOrdenes(long Limite);

// The open trips that carry a transfer, one row per link, by destination unit and trip.
QString ConsultaViajesAbiertos();
// The points of sale and letters of the purchase orders, the most used pair last.
QString ConsultaSucursalesYLetras();

// The orders with stock still tied to them in the deposit (a code as typed), optionally of one
// supplier (trimmed) and of one order.
QString ConsultaPendientes(const QString& Deposito, const QString* Proveedor, const QString* IdOC);
// The header of an order of that type (as read from the stock rows), optionally of that supplier
// (trimmed).
QString ConsultaCabeceraOrden(const QString& Tc, const QString& IdOC, const QString* Cuenta);
// The first stock row of each order a stored transfer moved.
QString ConsultaOrdenesDeTransferencia(const QString& IdComprobante);
// The latest transfer that brought the order's goods into the deposit.
QString ConsultaUltimaEntradaDeOrden(const QString& IdOC, const QString& Deposito);
// The condition of the link of a transfer to its trip.
QString CondicionViajeDeTransferencia(const QString& IdTransferencia);
// The condition of a trip still open.
QString CondicionViajeAbierto(const QString& Viaje);
// The condition of a purchase order by its key.
QString CondicionOrden(const QString& IdOC);
// The condition of a stored transfer, and of a stored trip, by their keys.
QString CondicionTransferencia(const QString& IdComprobante);
QString CondicionViaje(const QString& IdComprobante);
// The condition of a trip finished (its end date written), and, inside the save's transaction, the
// continued trip read so with its row locked: the batch stops with `Mensaje` (another workstation
// finished it since it was chosen).
QString CondicionViajeFinalizado(const QString& Viaje);
QString CompruebaViajeSinFinalizar(const QString& Viaje, const QString& Mensaje);
// Inside the save's transaction, the continued trip's row read with its lock: the batch stops with
// `Mensaje` when it is gone (another workstation annulled the transfer that made it).
QString CompruebaViajeExistente(const QString& Viaje, const QString& Mensaje);

// What a continued trip carries: each transfer on it (`Transferencia`, the one that opened it, and
// those made on it since, `IDVIAJE`), with how many rows it has and its first and last row.
struct TransferenciaEnViaje {
    QString Comprobante;
    qlonglong Filas = 0;
    qlonglong Primera = 0;
    qlonglong Ultima = 0;
    bool operator==(const TransferenciaEnViaje&) const = default;
};
// Those transfers as they stand (IDCOMPROBANTE, FILAS, PRIMERA, ULTIMA), by number.
QString ConsultaTransferenciasEnViaje(const QString& Viaje, const QString& Transferencia);
// Inside the save's transaction, the same read with the rows locked: the batch stops with `Mensaje`
// when the trip no longer carries exactly `Cargadas` (another workstation saved or annulled a
// transfer on it since its lines were loaded).
QString CompruebaViajeSinCambios(const QString& Viaje, const QString& Transferencia,
                                 const std::vector<TransferenciaEnViaje>& Cargadas, const QString& Mensaje);
// Inside the save's transaction, what the trip holds of the orders' goods (`Ordenes`) in the deposit
// (a code as typed), read as the detail reads it with the rows locked: the batch stops with `Mensaje`
// when the trip no longer holds exactly `Tenido` there (another voucher took goods of it, or brought
// them back, since its lines were loaded). One statement for every few hundred orders.
QStringList CompruebaTenidoEnViaje(const QStringList& Ordenes, const QString& Deposito,
                                   const ViajeContinuado& Viaje, const std::vector<TenidoEnViaje>& Tenido,
                                   const QString& Mensaje);

// Inside the save's transaction, before its trip is written: the new trip's number, read with
// the rows locked, is stored already (another workstation took it since the checks): the batch
// stops with `Mensaje`.
QString CompruebaViajeLibre(const QString& IdComprobante, const QString& Mensaje);

// A trip's row.
QString ConsultaViaje(const QString& Viaje);
// The first transfer a trip carries, by its link rows.
QString ConsultaTransferenciaDeViaje(const QString& Viaje);
// The first row of a stored transfer that took goods into a deposit (its differences left out).
QString ConsultaEntradaDeTransferencia(const QString& IdComprobante);
// The rows of a stored transfer, the smallest quantity first (its differences left out, unless
// they are all it moved).
QString ConsultaFilasDeTransferencia(const QString& IdComprobante);
// The link of a stored transfer (by its number's parts) to its trip.
QString ConsultaEnlaceDeTransferencia(const QString& IdComprobante);

// ---- the detail of the chosen orders and of a stored transfer
// An order's lines, of one supplier when `Cuenta` is given (trimmed); by description, or by
// article for the consolidated grid.
QString ConsultaLineasOrden(const QString& IdOC, const QString* Cuenta, bool PorArticulo);
// An order's tasks (by task) and observations, of one supplier when `Cuenta` is given (trimmed).
QString ConsultaTareasOrden(const QString& IdOC, const QString* Cuenta);
QString ConsultaObservacionesOrden(const QString& IdOC, const QString* Cuenta);
// The master rows of these articles (codes as typed; right-aligned to 25 here).
QString ConsultaArticulos(const QStringList& Articulos);
// The stored unit equivalences of these articles.
QString ConsultaEquivalencias(const QStringList& Articulos);
// The rows a stored transfer moved of an order's goods, without those it took out and without its
// differences (unless they are all it moved, into their deposit); by article.
QString ConsultaLineasTransferidas(const QString& IdTransferencia, const QString& IdOC);

}  // namespace transferencia

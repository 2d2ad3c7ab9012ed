#pragma once
// The SQL texts the transfer writes with: the annulment of a transfer and its trip, and the
// statements of a posting beyond the stock rows (the orders' status, the trip, its link, the
// closing of orders). Every value goes in through the literal helper; voucher types and codes are
// right-aligned as they are stored.
#include <QString>
#include <vector>

namespace transferencia {

// What the rows of a transfer's differences carry in ControladoPor, both the one out of the origin
// and the one into the differences deposit: they are told apart from the transfer's own rows,
// which the view, the deposit a continued trip starts from and the reports show as transferred.
inline const QString kMarcaDiferencia = QStringLiteral("DIFERENCIA DE TRANSFERENCIA");
// The condition of a transfer's own rows (not its differences), on the stock rows' alias given
// (none: the table itself); and of its differences rows.
QString CondicionFilaPropia(const QString& Alias = QString());
QString CondicionFilaDiferencia(const QString& Alias = QString());
// The rows a stored transfer is read back by: its own rows or, when it has none (a continued trip
// that sent every line to its differences), its differences, so that no transfer that moved goods
// reads back empty.
QString CondicionFilaLeida(const QString& Transferencia, const QString& Alias = QString());
// The condition of a row that brings goods into its deposit: a quantity, or units without one
// (units left loose).
QString CondicionEntra(const QString& Alias = QString());
// Boxes that held no units (another program took them) move in two rows of their group, one after
// the other in their posting: the boxes with the units the equivalence gives them taken against
// their way, and those units alone. Read back they are one line, the boxes without units: the
// condition of the second row (the lines leave it out), and a row's base units as read (0 on the
// first). The rows stay as written, for every sum and view.
QString CondicionUnidadesDeCajasVacias(const QString& Alias);
QString UnidadesLeidas(const QString& Alias);

// ---- the annulment
// The link of a transfer to the trip it opened, and of a trip to the transfer that opened it.
QString ConsultaViajeDeTransferencia(const QString& Transferencia);
QString ConsultaTransferenciaQueAbrioViaje(const QString& Viaje);
// A transfer row that joined the trip later (a delivery of the trip).
QString ConsultaEntregasDeViaje(const QString& Viaje);
// The first stock row of a transfer, with the trip it joined.
QString ConsultaViajeDeFilas(const QString& Transferencia);
// The business unit a trip is bound for.
QString ConsultaUnidadDeViaje(const QString& Viaje);
// The business unit that made a transfer, as its stock rows record it: a unit other than `Unidad`
// first, should its rows name more than one; none when no row records one.
QString ConsultaUnidadDeTransferencia(const QString& Transferencia, const QString& Unidad);
// Stops the annulment's batch with `Mensaje` when taking the transfer's rows away would have left a
// group of any deposit below zero at some point since the transfer came (the one reading of what a
// deposit holds, with the rows locked).
QString CompruebaAnulacion(const QString& Transferencia, const QString& Mensaje);
// The same reading outside a transaction: the first such group, at its lowest point (IDDEPOSITO,
// IDARTICULO, IDUNIDAD, NROLOTE, NROSERIE, QUEDA, QUEDAUD, UNIDADUD; FINAL and FINALUD, where it
// ends; TCPUNTO and CPTEPUNTO, the voucher of the point) with the article's description and flags
// (DESCRIPCION, PERECEDERO, USATALLE); no row when none.
QString ConsultaPrimerBajoCero(const QString& Transferencia);
QString BorraFilasTransferencia(const QString& Transferencia);
QString BorraViaje(const QString& Viaje);
QString BorraEnlace(const QString& Transferencia, const QString& Viaje);
QString ReabreViaje(const QString& Viaje);

// ---- the posting
// The status of every line of an order, transferred by the transfer: of the header's supplier
// (`Cuenta`) only when the order is that supplier's (`ProveedorOrden`, the supplier its rows are
// posted with); an order of another supplier has all its lines marked.
QString MarcaOrdenTransferida(const QString& Orden, const QString& SucNroLetra, const QString& Cuenta,
                              const QString& ProveedorOrden);
// The lines of an order as the stock rows take them, by sequence.
QString ConsultaLineasOrden(const QString& Tc, const QString& Orden);
// What one group (lot and serial as held, trimmed; '' for none) of an order's article, in one
// unit, must still find: the quantity and the quantity in the base unit, as SQL numbers; and of
// them what the lines themselves take, without an open trip's differences (what they leave of the
// group stays in the origin or on the trip, or goes to the differences).
struct Necesidad {
    QString Articulo;
    QString Unidad;
    QString Lote;
    QString Serie;
    QString Cantidad;
    QString CantidadUd;
    QString Lineas;
    QString LineasUd;
};
struct ViajeContinuado;
// Stops the batch with `Mensaje` unless what the origin deposit holds of the order's goods (an open
// trip: what the trip still holds there), group by group, still covers every one of `Necesidades`,
// in quantity and in base units, and what the lines leave of each keeps its units: no boxes left
// without any of the units they are counted in (in the origin, of a group the lines take units of;
// on an open trip, of every group they take from, whether it goes to the differences or stays).
// Read with UPDLOCK, HOLDLOCK: a second save of the same goods waits for the first and then finds
// them gone.
QString CompruebaDisponible(const QString& Orden, const QString& Deposito,
                            const std::vector<Necesidad>& Necesidades, const ViajeContinuado* Viaje,
                            const QString& Mensaje);
// The same reading, outside a transaction: the first one no longer covered, or whose boxes left
// would keep no unit (no row: none). N, its index in `Necesidades`; CAJAS, 1 for boxes left without
// units (QUEDA of them, their base unit UNIDADUD), 0 for goods missing.
QString ConsultaPrimerFaltante(const QString& Orden, const QString& Deposito,
                               const std::vector<Necesidad>& Necesidades, const ViajeContinuado* Viaje);
// What one way of writing a group (its lot and serial, trimmed, each as written: -1 NULL, kConMarca
// with the mark and its text, else the leading blanks, as SelectEscritas reads them) of an order's
// article in one unit must still hold, as SQL numbers: its quantity and its base units.
struct NecesidadEscrita {
    QString Articulo;
    QString Unidad;
    QString Lote;
    QString Serie;
    int LoteEscrito = 0;
    int SerieEscrita = 0;
    QString Cantidad;
    QString CantidadUd;
    QString LoteGrafia{};
    QString SerieGrafia{};
};
// Stops the batch with `Mensaje` unless the origin deposit still holds, written each way, what the
// lines (and the differences) take of it: so that no group of the database's own balances, which
// keep the ways apart, is left below zero. Read with UPDLOCK, HOLDLOCK.
QString CompruebaEscritas(const QString& Orden, const QString& Deposito,
                          const std::vector<NecesidadEscrita>& Necesidades, const QString& Mensaje);
// A voucher's number by its parts.
struct PartesComprobante {
    QString Sucursal;
    QString Numero;
    QString Letra;
};
// The row of the trip a new transfer opens (MV_Viajes): its number, the trip frame as typed, its
// totals (SQL numbers) and the business unit it is bound for.
struct FilaViaje {
    PartesComprobante Viaje;
    QString Fecha;
    QString Vehiculo;
    QString Chofer;
    QString NombreChofer;
    QString Precinto;
    QString Observaciones;
    QString TotalKilos;
    QString TotalBultos;
    QString TotalM3;
    QString TotalPallets;
    QString TotalImporte;
    QString UnidadNegocio;
};
QString InsertaViaje(const FilaViaje& Fila);
// The link of the transfer to the trip it opened (MV_APLICACION), of the order's supplier: both
// vouchers by their parts and by their whole numbers, trimmed, which every reader of the link asks
// by.
QString InsertaEnlaceViaje(const QString& Cuenta, const PartesComprobante& Transferencia,
                           const PartesComprobante& Viaje);
// An open trip standing in `Deposito` closed on the transfer's date, once nothing is left on it in
// quantity or base units (read after the transfer's rows are written and put on the trip); the
// transfer's stock rows put on the trip.
QString CierraViaje(const QString& Fecha, const QString& Viaje, const QString& Deposito,
                    const QString& TransferenciaDelViaje);
QString PoneViaje(const QString& Viaje, const QString& Transferencia);
// An order left with pendings closed.
QString CierraOrden(const QString& Orden);

}  // namespace transferencia

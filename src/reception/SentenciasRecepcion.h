#pragma once
// The SQL texts the reception reads with. Every value goes in through the data layer's literal
// helper; voucher types, units, deposits and business units are right-aligned to 4 characters and
// article codes to 25, as they are stored; the view of pending notes is one of the two known ones.
#include "session/Formatos.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace recepcion {

inline const QString kVistaPendientes = QStringLiteral("VT_V_MV_CPTE_PEDIDOS_X_UNEG");
inline const QString kVistaPendientesSinViaje = QStringLiteral("VT_V_MV_CPTE_PEDIDOS_X_UNEGSV");

// A text as an SQL literal, quotes doubled.
QString Literal(const QString& Texto);
// A code right-aligned to `Ancho` characters (trimmed first), as an SQL literal.
QString LiteralCodigo(const QString& Codigo, int Ancho = 4);

// The view name when it is one of the two pending-note views (any letter case); raises 5
// otherwise, so that no other name reaches the SQL text.
QString VistaValida(const QString& Vista);

// A point of sale or number as the voucher number holds it (the session's own padding).
using ::FormatoNumero;

// The from-date of the pending list: the typed date when it is one, else 01/01/1950.
QDate FechaDesde(const QString& Texto);

// The pending delivery notes of the business unit dated from `Desde` on; with `Deposito` (its
// filter checked) only those received by that deposit (blank means four blanks).
QString ConsultaPendientes(const QString& Vista, const QString& UNegocio, const QDate& Desde,
                           const QString* Deposito);
// A reception not annulled of the delivery note.
QString ConsultaRecepcionado(const QString& Tc, const QString& Numero);
// The delivery note in the pending view, whatever its date and deposit.
QString ConsultaBusqueda(const QString& Vista, const QString& Tc, const QString& Numero);

// The article lines (by article, then in their order; all their columns unless the caller names
// the ones it reads), tasks (by task) and observations of a delivery note.
QString ConsultaLineas(const QString& Tc, const QString& Numero,
                       const QString& Columnas = QStringLiteral("*"));
QString ConsultaTareas(const QString& Tc, const QString& Numero);
QString ConsultaObservaciones(const QString& Tc, const QString& Numero);
QString ConsultaArticulo(const QString& IdArticulo);
// The article lines of a delivery note whose article the master does not hold (IdArticulo,
// Descripcion), in their order.
QString ConsultaArticulosSinMaestro(const QString& Tc, const QString& Numero);

// The movement rows of a stored reception ("IR").
QString ConsultaRecepcion(const QString& IdComprobante);
// The delivery notes a stored reception received, each once, in the order it received them.
QString ConsultaRemitosRecibidos(const QString& IdComprobante);
// A delivery note's header.
QString ConsultaRemito(const QString& Numero);
// Each note, complement and deposit a stored reception's rows hold (TC_ORIGEN,
// IDCOMPROBANTE_ORIGEN, IDCOMPLEMENTO, IDDEPOSITO), with the receiving deposit a differences row
// names (IDDEPOSITO_DESTINO): what tells its received rows from its differences
// (RecibidoRecepcion.h).
QString ConsultaComplementosDeRecepcion(const QString& IdComprobante);
// What the reception received of one delivery note: the rows of its received posting, under
// `Complemento` (its differences, written after it, are no received quantity).
QString ConsultaLineasRecibidas(const QString& IdComprobante, const QString& Numero, long Complemento);
// The lots and serials the article lines of several delivery notes of one type name (TC,
// IDCOMPROBANTE, IdArticulo, Nro_Lote, Nro_Serie): note by note, each as `ConsultaLineas` orders
// its lines.
QString ConsultaListasDeRemitos(const QString& Tc, const QStringList& Numeros);

}  // namespace recepcion

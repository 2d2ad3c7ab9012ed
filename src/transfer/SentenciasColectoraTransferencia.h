#pragma once
// The SQL texts of the transfer's data-collector exchange. Every value, typed or read from the
// collector's files, goes in through the literal helper; voucher types are right-aligned to 4 and
// article codes to 25, as stored.
#include <QString>

namespace transferencia {

// Marks the lines of an exported article of a purchase order with `Marca` ("EN COLECTORA|" and
// what the export adds after it), whatever their supplier.
QString MarcaColectoraOrden(const QString& Marca, const QString& IdOC, const QString& IdArticulo);

// The lines of a purchase order for one article, with the article's two bar codes, in the order
// they were entered.
QString ConsultaLineaOrdenColectora(const QString& IdOC, const QString& IdArticulo);

// The article's row of the master.
QString ConsultaArticuloColectora(const QString& IdArticulo);

}  // namespace transferencia

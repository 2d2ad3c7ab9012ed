#pragma once
// The SQL texts of the reception's data-collector exchange. Like the export and the import, they
// take every voucher of the grids for a purchase order ("OC"). Every value goes in through the
// literal helper; the voucher type is right-aligned to 4 and article codes to 25, as stored.
#include <QString>

namespace recepcion {

// Marks one exported line "EN COLECTORA|": the purchase-order lines of the voucher, of the
// supplier account `Cuenta` (as the header field holds it) and of the article.
QString MarcaColectora(const QString& IdComprobante, const QString& Cuenta, const QString& IdArticulo);

// The purchase-order lines of the voucher (with the article's bar codes) that a line read back
// from the collector names: by either bar code of the article, compared without the blanks
// around it, or by the article code itself when the writer put it in place of a bar code. With
// `PorArticulo` ordered by article.
QString ConsultaLineaColectora(const QString& IdComprobante, const QString& CodigoBarra, bool PorArticulo);

}  // namespace recepcion

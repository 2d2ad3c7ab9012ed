/*
 * Builds the SQL texts of the data-collector exchange for a purchase order's lines. One marks an
 * exported line as sent to the collector; the other finds the lines that a code read back from the
 * collector names. Both only return text, and the caller runs it.
 */
#include "reception/SentenciasColectora.h"

#include "db/Literales.h"

namespace recepcion {

using literales::Codigo;
using literales::Texto;

namespace {
const QString kOC = QStringLiteral("OC");
}

// The WHERE clause matches on voucher, account and article code, so every purchase-order line of
// that article and account in the voucher gets the same fixed mark.
QString MarcaColectora(const QString& IdComprobante, const QString& Cuenta, const QString& IdArticulo) {
    return "UPDATE C_MV_CPTEINSUMOS SET CONTROLADOPOR = 'EN COLECTORA|' WHERE TC = " + Codigo(kOC) +
           " AND IDCOMPROBANTE = " + Texto(IdComprobante) + " AND CUENTA =" + Texto(Cuenta) +
           " AND IDARTICULO = " + Codigo(IdArticulo, 25);
}

// Both stored bar codes are trimmed on the server and compared with the trimmed input, so right-
// and left-aligned storage match alike. The untrimmed input goes to the article comparison, where
// the code helper aligns it to 25.
QString ConsultaLineaColectora(const QString& IdComprobante, const QString& CodigoBarra, bool PorArticulo) {
    // Bar codes are kept right-aligned in some databases and left-aligned in others.
    const QString codigo = Texto(CodigoBarra.trimmed());
    QString sql =
        "SELECT C_MV_CPTEINSUMOS.*,V_MA_ARTICULOS.CODIGOBARRADUN,V_MA_ARTICULOS.CODIGOBARRA FROM "
        "C_MV_CPTEINSUMOS INNER JOIN V_MA_ARTICULOS ON C_MV_CPTEINSUMOS.IDARTICULO = "
        "V_MA_ARTICULOS.IDARTICULO "
        "WHERE C_MV_CPTEINSUMOS.TC = " +
        Codigo(kOC) + " AND C_MV_CPTEINSUMOS.IDCOMPROBANTE = " + Texto(IdComprobante) +
        " AND (LTRIM(RTRIM(V_MA_ARTICULOS.CODIGOBARRADUN)) = " + codigo +
        " OR LTRIM(RTRIM(V_MA_ARTICULOS.CODIGOBARRA)) = " + codigo +
        " OR C_MV_CPTEINSUMOS.IDARTICULO = " + Codigo(CodigoBarra, 25) + ")";
    // Without PorArticulo the row order is left to the server.
    if (PorArticulo) sql += " ORDER BY C_MV_CPTEINSUMOS.IDARTICULO";
    return sql;
}

}  // namespace recepcion

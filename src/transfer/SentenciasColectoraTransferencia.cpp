/*
 * Builds the SQL texts of the transfer's exchange with the data collector: an UPDATE that marks a
 * purchase order's lines of one article, and two SELECTs that read those lines with the article's
 * bar codes, or the article's master row.
 */
#include "transfer/SentenciasColectoraTransferencia.h"

#include "db/Literales.h"

namespace transferencia {

using literales::Codigo;
using literales::Texto;

// The marker is set on every line of the order with this article. The code is trimmed before it is
// aligned to 25, so blanks typed around it do not shift it.
QString MarcaColectoraOrden(const QString& Marca, const QString& IdOC, const QString& IdArticulo) {
    return "UPDATE C_MV_CPTEINSUMOS SET CONTROLADOPOR = " + Texto(Marca) +
           " WHERE TC = " + Codigo(QStringLiteral("OC")) + " AND IDCOMPROBANTE = " + Texto(IdOC) +
           " AND IDARTICULO = " + Codigo(IdArticulo.trimmed(), 25);
}

QString ConsultaLineaOrdenColectora(const QString& IdOC, const QString& IdArticulo) {
    // The nolock hint reads the rows without waiting on other writers. Sorting by SECUENCIA
    // returns the lines in the order they were entered.
    return "SELECT C_MV_CPTEINSUMOS.*,V_MA_ARTICULOS.CODIGOBARRADUN,V_MA_ARTICULOS.CODIGOBARRA FROM "
           "C_MV_CPTEINSUMOS  with(nolock) INNER JOIN V_MA_ARTICULOS ON C_MV_CPTEINSUMOS.IDARTICULO = "
           "V_MA_ARTICULOS.IDARTICULO WHERE C_MV_CPTEINSUMOS.TC = " +
           Codigo(QStringLiteral("OC")) + " AND C_MV_CPTEINSUMOS.IDCOMPROBANTE = " + Texto(IdOC) +
           " AND C_MV_CPTEINSUMOS.IDARTICULO = " + Codigo(IdArticulo.trimmed(), 25) +
           " ORDER BY C_MV_CPTEINSUMOS.SECUENCIA";
}

QString ConsultaArticuloColectora(const QString& IdArticulo) {
    // The code is trimmed and aligned to 25, as in the other two texts.
    return "SELECT * FROM V_MA_ARTICULOS  with(nolock) WHERE IDARTICULO = " +
           Codigo(IdArticulo.trimmed(), 25);
}

}  // namespace transferencia

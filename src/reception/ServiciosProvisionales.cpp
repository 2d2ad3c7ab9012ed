/*
 * Looks up an article's unit conversion coefficient in S_TA_EQUIV. A blank UnidadBase sets
 * SinUnidad and returns false without a query. Otherwise the row from the base unit to Unidad is
 * tried first, giving operator "/", then the row from Unidad to the base unit, giving "*". The
 * first row found sets Coeficiente and Operador.
 */
#include "reception/ServiciosProvisionales.h"

#include "db/Instancias.h"
#include "outside/ado/Recordset.h"
#include "reception/SentenciasRecepcion.h"

bool IdArticuloTieneEquivalencias(const QString& IdArticulo, const QString& Unidad, QString& Operador,
                                  QString& UnidadBase, double& Coeficiente, bool& SinUnidad) {
    Coeficiente = 0;
    SinUnidad = false;
    if (UnidadBase.trimmed().isEmpty()) {
        SinUnidad = true;
        return false;
    }
    const struct {
        const QString& desde;
        const QString& hacia;
        const char* operador;
    } lecturas[] = {{UnidadBase, Unidad, "/"}, {Unidad, UnidadBase, "*"}};
    for (const auto& l : lecturas) {
        QString sql = "SELECT * FROM  S_TA_EQUIV  with(nolock)  WHERE IdArticulo = " +
                      recepcion::LiteralCodigo(IdArticulo, 25) +
                      " AND IDUNIDAD = " + recepcion::LiteralCodigo(l.desde) +
                      " AND IDUNIDAD_EQUIV = " + recepcion::LiteralCodigo(l.hacia);
        ado::Recordset rs;
        gDB->AbrirRecordset(sql, rs);
        // With no row in either direction, Coeficiente stays 0 and Operador is left untouched.
        if (rs.EOF()) continue;
        Coeficiente = rs("Coeficiente").Value().ToDouble();
        Operador = QLatin1String(l.operador);
        return true;
    }
    return false;
}

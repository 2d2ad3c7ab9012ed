#include "reception/ServiciosProvisionales.h"

#include "db/Instancias.h"
#include "outside/ado/Recordset.h"
#include "outside/maker/Utilidades.h"
#include "reception/SentenciasRecepcion.h"

using Dovrant2::Utilidades;

void Obtener_Nro_Comprobante(const QString& TC, QString& Sucursal, QString& Numero, QString& Letra,
                             bool& ModificaNumeracion, bool VerificaLibre, const QString&, const QString&,
                             int16_t*) {
    Sucursal = QStringLiteral("0001");
    Letra = QStringLiteral("R");
    ModificaNumeracion = true;
    long siguiente = 1;
    if (VerificaLibre) {
        QString sql =
            "SELECT MAX(IDCOMPROBANTE) AS ULTIMO FROM V_MV_STOCK WHERE TC = " + recepcion::LiteralCodigo(TC) +
            " AND IDCOMPROBANTE LIKE " + recepcion::Literal(Sucursal + "%" + Letra);
        ado::Recordset rs;
        gDB->AbrirRecordset(sql, rs);
        if (!rs.EOF()) siguiente = Utilidades::CampoATexto(rs("ULTIMO").Value()).mid(4, 8).toLong() + 1;
        gDB->CierraRecordset(rs);
    }
    Numero = QStringLiteral("%1").arg(siguiente, 8, 10, QLatin1Char('0'));
}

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
        if (rs.EOF()) continue;
        Coeficiente = rs("Coeficiente").Value().ToDouble();
        Operador = QLatin1String(l.operador);
        return true;
    }
    return false;
}

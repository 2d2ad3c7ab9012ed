// Stock balances: of an article in a unit and deposit (the module's ControlStock), in an
// equivalent unit, of one lot, and by any combination of deposit, lot, serial and position (the
// class's methods). They read the balance views and write nothing.
#include "db/DB_Dll.h"
#include "db/Instancias.h"
#include "db/Literales.h"
#include "outside/ado/Recordset.h"
#include "outside/maker/Utilidades.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "vouchers/ClsCmnCptes.h"
#include "vouchers/ManejoErroresCptes.h"
#include "vouchers/Stock.h"

using Dovrant2::Utilidades;

namespace {

const QString kIgnorar = QStringLiteral("Ignorar");

using literales::Codigo;

bool Ignorado(const QString& valor) {
    return valor.compare(kIgnorar, Qt::CaseInsensitive) == 0;
}

// The first row's balance field; a step of the caller's handler.
double LeeSaldo(const QString& consulta, const QString& campo) {
    QString sql = consulta;
    ado::Recordset rs;
    gDB->AbrirRecordset(sql, rs);
    const double saldo = rs.EOF() ? 0 : Utilidades::TextoADoble(Utilidades::CampoATexto(rs(campo).Value()));
    gDB->CierraRecordset(rs);
    return saldo;
}

}  // namespace

void ControlStock(const QString& Deposito, const QString& Articulo, const QString& Unidad, double& Saldo) {
    if (Articulo.trimmed().isEmpty()) return;
    QString sql;
    if (gUsaStkStockUdKg)
        // The base-unit balance of one deposit: there is no sum over all deposits on this road.
        sql = "SELECT CantidadUd AS STOCK FROM STK_STOCK_UDKG with(nolock) WHERE IDARTICULO = " +
              Codigo(Articulo, 25) + " AND IDDEPOSITO = " + Codigo(Deposito, 4);
    else if (!Deposito.trimmed().isEmpty())
        sql = "SELECT STOCK AS STOCK FROM STK_SALDOS_UNIDADES with(nolock) WHERE IDARTICULO = " +
              Codigo(Articulo, 25) + " AND EQUIVALENCIA = " + Codigo(Unidad, 4) +
              " AND IDDEPOSITO = " + Codigo(Deposito, 4);
    else
        sql = "SELECT SUM(STOCK) AS STOCK  FROM STK_SALDOS_UNIDADES with(nolock) WHERE IDARTICULO = " +
              Codigo(Articulo, 25) + " AND EQUIVALENCIA = " + Codigo(Unidad, 4) + " ";
    PasosConManejo paso = PasosConAviso(QStringLiteral("ControlStock"));
    double saldo = 0;
    if (paso([&] { saldo = LeeSaldo(sql, QStringLiteral("Stock")); })) Saldo = saldo;
}

void ClsCmnCptes::ObtieneStockxEquiv(const QString& IdDeposito, const QString& IdArticulo, QString& UdBase,
                                     const QString& udEquivBuscada, double& StockUdBase, double& StockEquiv) {
    StockUdBase = 0;
    ControlStock(IdDeposito, IdArticulo, UdBase, StockUdBase);
    StockEquiv = udEquivBuscada.isEmpty()
                     ? 0
                     : ConvierteCantidadUnidadInversa(IdArticulo, UdBase, StockUdBase, udEquivBuscada);
}

double ClsCmnCptes::ObtieneStockLOTE(const QString& IdArticulo, const QString& IdDeposito,
                                     const QString& NroLote) {
    QString sql = " SELECT SUM(CANTIDAD) AS SaldoStock FROM STK_SERIES_Y_LOTES  WHERE IDARTICULO = " +
                  Codigo(IdArticulo.trimmed(), 25) + " AND IdDeposito = " + Codigo(IdDeposito, 4) + " ";
    // Exactly the empty text asks for the balance held without a lot.
    sql += NroLote.isEmpty() ? QStringLiteral(" AND (NroLote = '' OR NROLOTE IS NULL)")
                             : " AND NroLote = " + Codigo(NroLote.trimmed(), 25) + " ";
    PasosConManejo paso = PasosConAviso(QStringLiteral("ObtieneStockLOTE"));
    double saldo = 0;
    return paso([&] { saldo = LeeSaldo(sql, QStringLiteral("SaldoStock")); }) ? saldo : 0;
}

double ClsCmnCptes::ObtieneStock(const QString& IdArticulo, QString* IdDeposito, const QString& NroLote,
                                 const QString& NroSerie, const QString& IdPosicion, QString* IdUnidad) {
    PasosConManejo paso = PasosConAviso(QStringLiteral("ObtieneStock"));
    QString deposito = IdDeposito ? *IdDeposito : kIgnorar;
    if (Ignorado(NroLote) && Ignorado(NroSerie)) {
        // The unit-balance road: the default deposit and the article's own unit, told to the caller.
        QString unidad = IdUnidad ? *IdUnidad : kIgnorar;
        if (Ignorado(deposito)) {
            if (!paso([&] { deposito = Utilidades::AlineaDerecha(Cfg("DepositoDefault").trimmed(), 4); }))
                return 0;
            if (IdDeposito) *IdDeposito = deposito;
        }
        if (Ignorado(unidad)) {
            if (!paso([&] {
                    unidad =
                        Utilidades::AlineaDerecha(gDB->DatosTabla("v_ma_articulos", IdArticulo, "IdUnidad",
                                                                  "IdArticulo", 8, QString(), true)
                                                      .ToText()
                                                      .trimmed(),
                                                  4);
                }))
                return 0;
            if (IdUnidad) *IdUnidad = unidad;
        }
        double saldo = 0;
        ControlStock(deposito, IdArticulo, unidad, saldo);
        return saldo;
    }

    const QString articulo = Codigo(IdArticulo.trimmed(), 25);
    bool soloSerie = false;
    bool soloLote = false;
    if (!paso([&] {
            QString sql = "SELECT USASERIE, USALOTE FROM V_MA_ARTICULOS WHERE IDARTICULO = " + articulo + " ";
            ado::Recordset rs;
            gDB->AbrirRecordset(sql, rs);
            // A null flag counts as false.
            const auto bandera = [&](const char* campo) {
                const ado::Variant v = rs(campo).Value();
                return !v.IsNull() && v.ToBool();
            };
            soloSerie = bandera("USASERIE") && !bandera("USALOTE");
            soloLote = bandera("USALOTE") && !bandera("USASERIE");
        }))
        return 0;
    QString sql =
        " SELECT SUM(CANTIDAD) AS SaldoStock FROM STK_SERIES_Y_LOTES  WHERE IDARTICULO = " + articulo;
    const auto dado = [](const QString& v) { return !Ignorado(v) && !v.trimmed().isEmpty(); };
    if (dado(deposito)) sql += " AND IdDeposito = " + Codigo(deposito, 4) + " ";
    if (dado(NroLote)) sql += " AND NroLote = " + Codigo(NroLote.trimmed(), 25) + " ";
    if (dado(NroSerie)) sql += " AND NroSerie = " + Codigo(NroSerie.trimmed(), 25) + " ";
    // Stock rows keep the position as it was typed, so it is compared without its blanks.
    if (dado(IdPosicion))
        sql +=
            " AND LTRIM(RTRIM(IdPosicion)) = " + DB_Dll::SQLValue(IdPosicion.trimmed(), "'").ToText() + " ";
    if (soloSerie) sql += QLatin1String(" AND NroLote is NULL ");
    if (soloLote) sql += QLatin1String(" AND NroSerie is NULL ");
    double saldo = 0;
    return paso([&] { saldo = LeeSaldo(sql, QStringLiteral("SaldoStock")); }) ? saldo : 0;
}

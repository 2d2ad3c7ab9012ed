// Rows written by SQL as the system's other programs write them: a purchase-order's goods taken
// in recording base 0 or none, a balancing row below zero in the differences deposit, a serial
// moved out to another deposit (with its lot or size).
#include "Dia.h"

namespace dia {

Accion EscribeComoOtroPrograma(Dia& d) {
    Accion a;
    a.OtroPrograma = true;
    const QString numero = QStringLiteral("0009%1R").arg(d.Entre(1, 99999999), 8, 10, QLatin1Char('0'));
    const auto fila = [](const QString& tc, const QString& cpte, const QString& deposito,
                         const QString& articulo, const QString& unidad, double cantidad, const QString& base,
                         const QString& unidadBase, const QString& orden, const QString& serie,
                         const QString& lote = QString()) {
        return QString(
                   QStringLiteral(
                       "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, "
                       "IdDeposito, "
                       "IdArticulo, Descripcion, NroSerie, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, "
                       "CuentaProveedor, Tc_Origen, IdComprobante_Origen, Anulado) VALUES ('%1', '%2', 1, 1, "
                       "'09/12/2026', '%3', '%4', 'OTRO PROGRAMA', %5, '%6', %7, %8, %9, '2001', %10, %11, "
                       "0)")
                       .arg(tc, cpte, deposito, articulo,
                            serie.isEmpty() ? QStringLiteral("NULL") : "'" + serie.rightJustified(25) + "'",
                            unidad, QString::number(cantidad), base,
                            unidadBase.isEmpty() ? QStringLiteral("NULL") : "'" + unidadBase + "'")
                       .arg(orden.isEmpty() ? QStringLiteral("NULL") : QStringLiteral("'  OC'"),
                            orden.isEmpty() ? QStringLiteral("NULL") : "'" + orden + "'"))
            .replace(QLatin1String("Descripcion, NroSerie"), QLatin1String("Descripcion, NroLote, NroSerie"))
            .replace(
                QLatin1String("'OTRO PROGRAMA', "),
                "'OTRO PROGRAMA', " + (lote.isEmpty() ? QStringLiteral("NULL") : "'" + lote + "'") + ", ");
    };
    const Filas lineas =
        Lee("SELECT L.IDCOMPROBANTE, L.IdArticulo, L.IdUnidad, L.IdUnidadBase FROM C_MV_CPTEINSUMOS L WHERE "
            "L.IdArticulo IN (SELECT IDARTICULO FROM V_MA_ARTICULOS WHERE ISNULL(USASERIE, 0) = 0) ORDER BY "
            "L.IDCOMPROBANTE, L.SECUENCIA");
    switch (d.Entre(0, 2)) {
        case 0: {
            // Another program's reception of an order's goods into deposit 1, its base 0 or Null.
            const auto& l = d.Uno(lineas);
            const int cantidad = d.Entre(1, 5);
            const bool nula = d.Moneda();
            Ejecuta({fila("  RC", numero, "   1", l[1].ToText(), l[2].ToText(), cantidad,
                          nula ? QStringLiteral("NULL") : QStringLiteral("0"),
                          nula && d.Moneda() ? QString() : l[3].ToText(), l[0].ToText(), QString())});
            a.Que = QStringLiteral("another program took %1 %2 of %3 into deposit 1 with base %4")
                        .arg(cantidad)
                        .arg(l[1].ToText().trimmed(), l[0].ToText(), nula ? "Null" : "0");
            break;
        }
        case 1: {
            // A balancing row below zero in the differences deposit.
            const auto& l = d.Uno(lineas);
            const int cantidad = d.Entre(1, 3);
            Ejecuta({fila("  AJ", numero, "   2", l[1].ToText(), l[2].ToText(), -cantidad,
                          QString::number(-cantidad), l[2].ToText(), l[0].ToText(), QString())});
            a.Que = QStringLiteral("another program balanced -%1 %2 of %3 in deposit 2")
                        .arg(cantidad)
                        .arg(l[1].ToText().trimmed(), l[0].ToText());
            break;
        }
        default: {
            // A serial a deposit holds moved out of it to deposit 4.
            const Filas series =
                Lee("SELECT IdArticulo, NroSerie, IdDeposito, IdUnidad, NroLote FROM V_MV_STOCK WHERE "
                    "Anulado = 0 AND "
                    "LTRIM(RTRIM(ISNULL(NroSerie, ''))) <> '' GROUP BY IdArticulo, NroSerie, IdDeposito, "
                    "IdUnidad, "
                    "NroLote HAVING SUM(Cantidad) = 1 ORDER BY IdArticulo, NroSerie, IdDeposito");
            if (series.empty()) {
                a.Que = "another program: no serial to move";
                return a;
            }
            const auto& s = d.Uno(series);
            Ejecuta(
                {fila("  FC", numero, s[2].ToText(), s[0].ToText(), s[3].ToText(), -1, "-1", s[3].ToText(),
                      QString(), s[1].ToText().trimmed(), Texto(s[4]) == "NULL" ? QString() : s[4].ToText()),
                 fila("  RC", numero, "   4", s[0].ToText(), s[3].ToText(), 1, "1", s[3].ToText(), QString(),
                      s[1].ToText().trimmed(), Texto(s[4]) == "NULL" ? QString() : s[4].ToText())});
            a.Que = QStringLiteral("another program moved serial %1 of %2 from deposit %3 to 4")
                        .arg(s[1].ToText().trimmed(), s[0].ToText().trimmed(), s[2].ToText().trimmed());
        }
    }
    a.Como = Accion::Grabada;
    return a;
}

}  // namespace dia

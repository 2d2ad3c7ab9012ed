// Rows written by SQL as the system's other programs write them, whatever the database allows: a
// purchase-order's goods taken in recording base 0 or none, a balancing row below zero in the
// differences deposit, a serial moved out to another deposit (with its lot or size), a held lot in
// another spelling or without this program's leading blanks, goods at another bundle (a lot of a
// line at two bundles, a bundle that is no whole number), a recount, two vouchers whose rows come
// interleaved, boxes whose units were taken without them, and goods stored with a lot joined to a
// serial by the character 255 or with a serial beside the lot, on articles with and without serials.
#include "Dia.h"

#include <cmath>

namespace dia {

QString FilaDeOtroPrograma(const QString& tc, const QString& cpte, const QString& deposito,
                           const QString& articulo, const QString& unidad, double cantidad,
                           const QString& base, const QString& unidadBase, const QString& orden,
                           const QString& serie, const QString& lote) {
    return QString(QStringLiteral(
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
        .replace(QLatin1String("'OTRO PROGRAMA', "),
                 "'OTRO PROGRAMA', " + (lote.isEmpty() ? QStringLiteral("NULL") : "'" + lote + "'") + ", ");
}

namespace {

// One of `filas`: half the time one of those of a lot (`DeLote`), where any is.
template <class DeLote>
const std::vector<ado::Variant>& UnoConLoteAVeces(Dia& d, const Filas& filas, DeLote deLote) {
    std::vector<size_t> deLotes;
    for (size_t i = 0; i < filas.size(); ++i)
        if (deLote(filas[i])) deLotes.push_back(i);
    if (deLotes.empty() || !d.Moneda()) return d.Uno(filas);
    return filas.at(d.Uno(deLotes));
}

}  // namespace

Accion EscribeComoOtroPrograma(Dia& d) {
    Accion a;
    a.OtroPrograma = true;
    const QString numero = QStringLiteral("0009%1R").arg(d.Entre(1, 99999999), 8, 10, QLatin1Char('0'));
    const Filas lineas =
        Lee("SELECT L.IDCOMPROBANTE, L.IdArticulo, L.IdUnidad, L.IdUnidadBase FROM C_MV_CPTEINSUMOS L WHERE "
            "L.IdArticulo IN (SELECT IDARTICULO FROM V_MA_ARTICULOS WHERE ISNULL(USASERIE, 0) = 0) ORDER BY "
            "L.IDCOMPROBANTE, L.SECUENCIA");
    switch (d.Entre(0, 8)) {
        case 0: {
            // Another program's reception of an order's goods into deposit 1, its base 0 or Null;
            // now and then its base recorded as its quantity in its own unit, beside the line's
            // base unit (a kilogram of goods kept in packets).
            const auto& l = d.Uno(lineas);
            const int cantidad = d.Entre(1, 5);
            const bool propia = d.Moneda(0.25);
            const bool nula = !propia && d.Moneda();
            Ejecuta({FilaDeOtroPrograma("  RC", numero, "   1", l[1].ToText(), l[2].ToText(), cantidad,
                                        propia ? QString::number(cantidad)
                                        : nula ? QStringLiteral("NULL")
                                               : QStringLiteral("0"),
                                        propia               ? l[2].ToText()
                                        : nula && d.Moneda() ? QString()
                                                             : l[3].ToText(),
                                        l[0].ToText(), QString())});
            a.Que = QStringLiteral("another program took %1 %2 of %3 into deposit 1 with base %4")
                        .arg(cantidad)
                        .arg(l[1].ToText().trimmed(), l[0].ToText(),
                             propia ? QString::number(cantidad) + " " + l[2].ToText().trimmed()
                             : nula ? QStringLiteral("Null")
                                    : QStringLiteral("0"));
            break;
        }
        case 1: {
            // A balancing row below zero in the differences deposit.
            const auto& l = d.Uno(lineas);
            const int cantidad = d.Entre(1, 3);
            Ejecuta(
                {FilaDeOtroPrograma("  AJ", numero, "   2", l[1].ToText(), l[2].ToText(), -cantidad,
                                    QString::number(-cantidad), l[2].ToText(), l[0].ToText(), QString())});
            a.Que = QStringLiteral("another program balanced -%1 %2 of %3 in deposit 2")
                        .arg(cantidad)
                        .arg(l[1].ToText().trimmed(), l[0].ToText());
            break;
        }
        case 3: {
            // A lot a deposit holds of an order, taken in by another program in another spelling.
            const Filas held = Lee(
                "SELECT IdDeposito, IdComprobante_Origen, IdArticulo, IdUnidad, MIN(LTRIM(RTRIM(NroLote))), "
                "SUM(CantidadUD) / SUM(Cantidad), MIN(IdUnidadBase) FROM V_MV_STOCK WHERE Anulado = 0 AND "
                "Tc_Origen = '  OC' AND LTRIM(RTRIM(ISNULL(NroLote, ''))) <> '' AND "
                "ISNULL(NroSerie, '') = '' GROUP BY IdDeposito, IdComprobante_Origen, IdArticulo, IdUnidad, "
                "UPPER(LTRIM(RTRIM(NroLote))) HAVING SUM(Cantidad) > 0 AND SUM(CantidadUD) > 0 ORDER BY "
                "IdDeposito, IdComprobante_Origen, IdArticulo, 5");
            if (held.empty()) {
                a.Que = "another program: no lot to write in another spelling";
                return a;
            }
            const auto& h = d.Uno(held);
            const QString lote = h[4].ToText();
            // In another letter case, or as held without the leading blanks this program writes.
            const QString otra = d.Moneda() ? lote : lote == lote.toUpper() ? lote.toLower() : lote.toUpper();
            const int cantidad = d.Entre(1, 3);
            Ejecuta({FilaDeOtroPrograma("  RC", numero, h[0].ToText(), h[2].ToText(), h[3].ToText(), cantidad,
                                        QString::number(cantidad * h[5].ToDouble()),
                                        Texto(h[6]) == "NULL" ? QString() : h[6].ToText(), h[1].ToText(),
                                        QString(), otra)});
            a.Que =
                QStringLiteral("another program took %1 %2 of %3 lot \"%4\" (held as \"%5\") into deposit %6")
                    .arg(cantidad)
                    .arg(h[2].ToText().trimmed(), h[1].ToText(), otra, lote, h[0].ToText().trimmed());
            break;
        }
        case 4: {
            // An order's bundled goods taken in at another bundle than the order's: boxes of fewer
            // units (as the supplier packed them), by lot where the article takes lots.
            const Filas atados =
                Lee("SELECT L.IDCOMPROBANTE, L.IdArticulo, L.IdUnidad, L.IdUnidadBase, L.Equiv_UDBase, "
                    "ISNULL(A.USALOTE, 0) FROM C_MV_CPTEINSUMOS L JOIN V_MA_ARTICULOS A ON A.IDARTICULO = "
                    "L.IdArticulo WHERE L.Equiv_UDBase > 2 AND L.IdUnidad <> L.IdUnidadBase AND "
                    "ISNULL(A.USASERIE, 0) = 0 AND ISNULL(A.PERECEDERO, 0) = 0 AND ISNULL(A.USATALLE, 0) = 0 "
                    "AND ISNULL(A.PESABLE, 0) = 0 ORDER BY L.IDCOMPROBANTE, L.SECUENCIA");
            if (atados.empty()) {
                a.Que = "another program: no bundled order line";
                return a;
            }
            // Half the time a line of lots, where any is: its boxes then stand at two bundles.
            const auto& l = UnoConLoteAVeces(d, atados, [](const auto& f) { return f[5].ToDouble() != 0; });
            const int cajas = d.Entre(1, 4);
            const int porCaja = static_cast<int>(l[4].ToDouble()) - 2;
            // Now and then a unit more than whole boxes hold: 25 cans in 3 boxes.
            const int unidades = cajas * porCaja + (cajas > 1 && d.Moneda(0.4) ? 1 : 0);
            const QString deposito = d.Moneda(0.7) ? QStringLiteral("   1") : QStringLiteral("   3");
            // A lot the deposit already holds of the line at the order's bundle now and then: the
            // line's lots then stand at two bundles.
            QString lote;
            if (l[5].ToDouble() != 0) {
                std::vector<QString> tenidos;
                for (const auto& f : Lee("SELECT DISTINCT LTRIM(RTRIM(NroLote)) FROM V_MV_STOCK WHERE "
                                         "Anulado = 0 AND IdDeposito = '" +
                                         deposito + "' AND IdComprobante_Origen = '" + l[0].ToText() +
                                         "' AND IdArticulo = '" + l[1].ToText() +
                                         "' AND LTRIM(RTRIM(ISNULL(NroLote, ''))) <> '' ORDER BY 1"))
                    tenidos.push_back(f[0].ToText());
                lote = !tenidos.empty() && d.Moneda() ? d.Uno(tenidos)
                                                      : QStringLiteral("C%1").arg(d.Entre(1, 2));
            }
            Ejecuta({FilaDeOtroPrograma("  RC", numero, deposito, l[1].ToText(), l[2].ToText(), cajas,
                                        QString::number(unidades), l[3].ToText(), l[0].ToText(), QString(),
                                        lote)});
            a.Que = QStringLiteral("another program took %1 %2 of %3 holding %4 units%5 into deposit %6")
                        .arg(cajas)
                        .arg(l[1].ToText().trimmed(), l[0].ToText())
                        .arg(unidades)
                        .arg(lote.isEmpty() ? QString() : " lot " + lote, deposito.trimmed());
            break;
        }
        case 5: {
            // A recount: one voucher takes some of a group an order holds out and puts it back.
            const Filas held = Lee(
                "SELECT IdDeposito, IdComprobante_Origen, IdArticulo, IdUnidad, MIN(LTRIM(RTRIM(NroLote))), "
                "MIN(LTRIM(RTRIM(NroSerie))), SUM(Cantidad), SUM(CantidadUD), MIN(IdUnidadBase) FROM "
                "V_MV_STOCK WHERE Anulado = 0 AND Tc_Origen = '  OC' GROUP BY IdDeposito, "
                "IdComprobante_Origen, IdArticulo, IdUnidad, UPPER(LTRIM(RTRIM(ISNULL(NroLote, '')))), "
                "UPPER(LTRIM(RTRIM(ISNULL(NroSerie, '')))) HAVING SUM(Cantidad) >= 1 AND SUM(CantidadUD) > 0 "
                "ORDER BY IdDeposito, IdComprobante_Origen, IdArticulo, 5, 6");
            if (held.empty()) {
                a.Que = "another program: nothing to recount";
                return a;
            }
            const auto& h = d.Uno(held);
            const int cantidad = static_cast<int>(h[6].ToDouble());
            const QString base = QString::number(h[7].ToDouble());
            const QString ub = Texto(h[8]) == "NULL" ? QString() : h[8].ToText();
            const QString serie = Texto(h[5]) == "NULL" ? QString() : h[5].ToText();
            const QString lote = Texto(h[4]) == "NULL" ? QString() : h[4].ToText();
            Ejecuta({FilaDeOtroPrograma("  IN", numero, h[0].ToText(), h[2].ToText(), h[3].ToText(),
                                        -cantidad, "-" + base, ub, h[1].ToText(), serie, lote),
                     FilaDeOtroPrograma("  IN", numero, h[0].ToText(), h[2].ToText(), h[3].ToText(), cantidad,
                                        base, ub, h[1].ToText(), serie, lote)});
            a.Que = QStringLiteral("another program recounted %1 %2 of %3 in deposit %4 (out and back in)")
                        .arg(cantidad)
                        .arg(h[2].ToText().trimmed(), h[1].ToText(), h[0].ToText().trimmed());
            break;
        }
        case 6: {
            // Two vouchers whose rows come interleaved by Id: one takes some of a group out and puts
            // it back, the other, written between, takes in or out no more than the group holds.
            // Whole, neither leaves the group below zero, in whichever order they were committed.
            const Filas held = Lee(
                "SELECT IdDeposito, IdComprobante_Origen, IdArticulo, IdUnidad, MIN(LTRIM(RTRIM(NroLote))), "
                "SUM(Cantidad), SUM(CantidadUD), MIN(IdUnidadBase) FROM V_MV_STOCK WHERE Anulado = 0 AND "
                "Tc_Origen = '  OC' AND LTRIM(RTRIM(ISNULL(NroSerie, ''))) = '' GROUP BY IdDeposito, "
                "IdComprobante_Origen, IdArticulo, IdUnidad, UPPER(LTRIM(RTRIM(ISNULL(NroLote, '')))) HAVING "
                "SUM(Cantidad) >= 1 AND SUM(CantidadUD) > 0 ORDER BY IdDeposito, IdComprobante_Origen, "
                "IdArticulo, 5");
            if (held.empty()) {
                a.Que = "another program: nothing to write in two vouchers";
                return a;
            }
            const auto& h = d.Uno(held);
            const int tiene = static_cast<int>(h[5].ToDouble());
            const double porUnidad = h[6].ToDouble() / h[5].ToDouble();
            // Half the time all of it: read row by row without a transfer that brought some of it,
            // the group then dips below zero, though neither voucher, whole, leaves it there.
            const int sale = d.Moneda() ? tiene : d.Entre(1, tiene);
            const int otra = d.Moneda() ? d.Entre(1, 3) : -d.Entre(1, tiene);
            const QString segundo =
                QStringLiteral("0009%1R").arg(d.Entre(1, 99999999), 8, 10, QLatin1Char('0'));
            const QString ub = Texto(h[7]) == "NULL" ? QString() : h[7].ToText();
            const QString lote = Texto(h[4]) == "NULL" ? QString() : h[4].ToText();
            const auto base = [&](int q) {
                return QString::number(std::round(q * porUnidad * 10000) / 10000, 'f', 4);
            };
            Ejecuta({FilaDeOtroPrograma("  AJ", numero, h[0].ToText(), h[2].ToText(), h[3].ToText(), -sale,
                                        base(-sale), ub, h[1].ToText(), QString(), lote),
                     FilaDeOtroPrograma("  AJ", segundo, h[0].ToText(), h[2].ToText(), h[3].ToText(), otra,
                                        base(otra), ub, h[1].ToText(), QString(), lote),
                     FilaDeOtroPrograma("  AJ", numero, h[0].ToText(), h[2].ToText(), h[3].ToText(), sale,
                                        base(sale), ub, h[1].ToText(), QString(), lote)});
            a.Que = QStringLiteral(
                        "another program's vouchers %1 (-%2, +%2) and %3 (%4) of %5 %6 in deposit %7, "
                        "their rows interleaved")
                        .arg(numero)
                        .arg(sale)
                        .arg(segundo)
                        .arg(otra)
                        .arg(h[2].ToText().trimmed(), h[1].ToText(), h[0].ToText().trimmed());
            break;
        }
        case 7: {
            // Boxes whose units another program took without them (a box opened and its cans
            // sold): all the units of a group, or those of some of its boxes.
            const Filas cajas = Lee(
                "SELECT S.IdDeposito, S.IdComprobante_Origen, S.IdArticulo, S.IdUnidad, "
                "MIN(LTRIM(RTRIM(S.NroLote))), "
                "SUM(S.Cantidad), SUM(S.CantidadUD), MIN(S.IdUnidadBase) FROM V_MV_STOCK S WHERE S.Anulado = "
                "0 "
                "AND S.Tc_Origen = '  OC' AND S.IdUnidad <> S.IdUnidadBase AND "
                "LTRIM(RTRIM(ISNULL(S.NroSerie, "
                "''))) = '' AND S.IdArticulo IN (SELECT IDARTICULO FROM V_MA_ARTICULOS WHERE ISNULL(PESABLE, "
                "0) = 0) GROUP BY S.IdDeposito, S.IdComprobante_Origen, S.IdArticulo, S.IdUnidad, "
                "UPPER(LTRIM(RTRIM(ISNULL(S.NroLote, '')))) HAVING SUM(S.Cantidad) >= 1 AND "
                "SUM(S.CantidadUD) > 0 "
                "ORDER BY S.IdDeposito, S.IdComprobante_Origen, S.IdArticulo, 5");
            if (cajas.empty()) {
                a.Que = "another program: no boxes to take units of";
                return a;
            }
            // Half the time a group of a lot, where any is: boxes of one lot at two bundles.
            const auto& h =
                UnoConLoteAVeces(d, cajas, [](const auto& f) { return !f[4].ToText().trimmed().isEmpty(); });
            const double tiene = h[5].ToDouble();
            const double unidades = h[6].ToDouble();
            const double abiertas = d.Moneda() ? tiene : d.Entre(1, static_cast<int>(tiene));
            const double sacadas = std::round(unidades * abiertas / tiene * 10000) / 10000;
            Ejecuta({FilaDeOtroPrograma("  FC", numero, h[0].ToText(), h[2].ToText(), h[3].ToText(), 0,
                                        QString::number(-sacadas, 'f', 4),
                                        Texto(h[7]) == "NULL" ? QString() : h[7].ToText(), h[1].ToText(),
                                        QString(), Texto(h[4]) == "NULL" ? QString() : h[4].ToText())});
            a.Que = QStringLiteral(
                        "another program took the %1 units of %2 of the %3 boxes of %4 %5 in deposit %6, "
                        "leaving the boxes")
                        .arg(sacadas)
                        .arg(abiertas)
                        .arg(tiene)
                        .arg(h[2].ToText().trimmed(), h[1].ToText(), h[0].ToText().trimmed());
            break;
        }
        case 8: {
            // An order's goods of lots or serials taken in with a serial stored beside the lot: the
            // lot joined to it by the character 255 (the serial column blank), or the serial in its
            // column. On an article without serials what follows the lot is no serial of it; on
            // one with serials it is the unit's serial, one unit a row.
            const Filas conLotes = Lee(
                "SELECT L.IDCOMPROBANTE, L.IdArticulo, L.IdUnidad, L.IdUnidadBase, L.Equiv_UDBase, "
                "ISNULL(A.USASERIE, 0) FROM C_MV_CPTEINSUMOS L JOIN V_MA_ARTICULOS A ON A.IDARTICULO = "
                "L.IdArticulo WHERE (ISNULL(A.USALOTE, 0) <> 0 OR ISNULL(A.USASERIE, 0) <> 0) AND "
                "ISNULL(A.USATALLE, 0) = 0 AND ISNULL(A.PERECEDERO, 0) = 0 AND ISNULL(A.PESABLE, 0) = 0 AND "
                "(L.Equiv_UDBase > 0 OR UPPER(LTRIM(RTRIM(L.IdUnidad))) = "
                "UPPER(LTRIM(RTRIM(L.IdUnidadBase)))) "
                "ORDER BY L.IDCOMPROBANTE, L.SECUENCIA");
            if (conLotes.empty()) {
                a.Que = "another program: no order line of lots or serials";
                return a;
            }
            const auto& l = d.Uno(conLotes);
            const bool conSerie = l[5].ToDouble() != 0;
            const QString deposito = d.Moneda(0.7) ? QStringLiteral("   1") : QStringLiteral("   3");
            // A lot the deposit holds of the line now and then, else one of its own.
            std::vector<QString> tenidos;
            for (const auto& f :
                 Lee("SELECT DISTINCT LTRIM(RTRIM(NroLote)) FROM V_MV_STOCK WHERE Anulado = 0 "
                     "AND IdDeposito = '" +
                     deposito + "' AND IdComprobante_Origen = '" + l[0].ToText() + "' AND IdArticulo = '" +
                     l[1].ToText() +
                     "' AND LTRIM(RTRIM(ISNULL(NroLote, ''))) <> '' AND CHARINDEX(CHAR(255), "
                     "NroLote) = 0 ORDER BY 1"))
                tenidos.push_back(f[0].ToText());
            const QString lote = !tenidos.empty() && d.Moneda()
                                     ? d.Uno(tenidos)
                                     : QStringLiteral("L25%1").arg(d.Entre(1, 9), 2, 10, QLatin1Char('0'));
            const bool unida = d.Moneda(0.6);
            const double porUnidad = l[4].ToDouble() > 0 ? l[4].ToDouble() : 1;
            // A serial in its column is one unit; joined to the lot of an article without serials
            // it may stand for several.
            const int cantidad = conSerie || !unida ? 1 : d.Entre(1, 3);
            QStringList filas;
            QStringList series;
            // One row a serial, now and then two.
            for (int i = 0; i < (d.Moneda(0.3) ? 2 : 1); ++i) {
                const QString serie = QStringLiteral("Z%1-%2").arg(numero.mid(4, 8)).arg(i + 1);
                series << serie;
                filas << FilaDeOtroPrograma(
                    "  RC", numero, deposito, l[1].ToText(), l[2].ToText(), cantidad,
                    QString::number(cantidad * porUnidad), Texto(l[3]) == "NULL" ? QString() : l[3].ToText(),
                    l[0].ToText(), unida ? QString() : serie, unida ? lote + QChar(0xFF) + serie : lote);
            }
            Ejecuta(filas);
            a.Que = QStringLiteral("another program took %1 %2 of %3 into deposit %4 under lot %5 %6 %7")
                        .arg(cantidad * series.size())
                        .arg(l[1].ToText().trimmed(), l[0].ToText(), deposito.trimmed(), lote,
                             unida ? QStringLiteral("joined by the character 255 to")
                                   : QStringLiteral("with, in the serial column,"),
                             series.join(", "));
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
            Ejecuta({FilaDeOtroPrograma("  FC", numero, s[2].ToText(), s[0].ToText(), s[3].ToText(), -1, "-1",
                                        s[3].ToText(), QString(), s[1].ToText().trimmed(),
                                        Texto(s[4]) == "NULL" ? QString() : s[4].ToText()),
                     FilaDeOtroPrograma("  RC", numero, "   4", s[0].ToText(), s[3].ToText(), 1, "1",
                                        s[3].ToText(), QString(), s[1].ToText().trimmed(),
                                        Texto(s[4]) == "NULL" ? QString() : s[4].ToText())});
            a.Que = QStringLiteral("another program moved serial %1 of %2 from deposit %3 to 4")
                        .arg(s[1].ToText().trimmed(), s[0].ToText().trimmed(), s[2].ToText().trimmed());
        }
    }
    a.Como = Accion::Grabada;
    return a;
}

}  // namespace dia

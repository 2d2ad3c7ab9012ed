// The components of a kit, and the lots of an article with stock in a deposit, picked in lot
// order until a quantity is covered.
#include "db/Instancias.h"
#include "db/Literales.h"
#include "outside/ado/Recordset.h"
#include "outside/maker/Utilidades.h"
#include "vouchers/ManejoErroresCptes.h"
#include "vouchers/Stock.h"

using Dovrant2::Utilidades;

namespace {

const QString kDelGrid = QStringLiteral("ELDELGRID");

// The deposit as the condition takes it. Stock posting hands it over already made a literal (or
// NULL); a bare code from any other caller is made one here, so that no text reaches the
// statement unquoted.
QString LiteralDeDeposito(const QString& deposito) {
    const QString t = deposito.trimmed();
    if (t.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0) return QStringLiteral("NULL");
    if (t.size() >= 2 && t.startsWith(u'\'') && t.endsWith(u'\'') &&
        !t.mid(1, t.size() - 2).replace(QLatin1String("''"), QString()).contains(u'\''))
        return t;
    return literales::Codigo(t);
}

}  // namespace

bool ArticuloTieneLotes(const QString& IdArticulo, const QString& Deposito,
                        std::vector<CodigoCantidad>& Lotes, double Cantidad) {
    if (Deposito.trimmed().compare(kDelGrid, Qt::CaseInsensitive) == 0) return false;
    PasosConManejo paso = PasosConAviso(QStringLiteral("ArticuloTieneLotes"));
    ado::Recordset rs;
    if (!paso([&] {
            QString sql =
                "SELECT * FROM STK_SERIES_Y_LOTES WHERE IdArticulo = " + literales::Codigo(IdArticulo, 25) +
                " AND CANTIDAD > 0  AND IDDEPOSITO = " + LiteralDeDeposito(Deposito) +
                " and not nrolote is null ORDER BY NROLOTE";
            gDB->AbrirRecordset(sql, rs);
        }))
        return false;
    Lotes.assign(1, CodigoCantidad());
    double cubierta = 0;
    bool hay = false;
    if (!paso([&] { hay = !rs.EOF(); })) return false;
    if (!hay) return false;
    bool cubre = false;
    while (!cubre) {
        bool fin = false;
        if (!paso([&] {
                if (rs.EOF()) {
                    fin = true;
                    return;
                }
                CodigoCantidad& entrada = Lotes.back();
                entrada.PoneCodigo(Utilidades::CampoATexto(rs("NroLote").Value()));
                entrada.PoneUnidad(QString());
                double c = Utilidades::TextoADoble(Utilidades::CampoATexto(rs("Cantidad").Value()));
                if (cubierta + c > Cantidad) {
                    // The lot that covers the rest gives only what is missing.
                    c = Cantidad - cubierta;
                    cubre = true;
                }
                cubierta += c;
                entrada.Cantidad = c;
                if (!cubre) Lotes.emplace_back();
                rs.MoveNext();
            }))
            return hay;
        if (fin) break;
    }
    if (Cantidad > cubierta) {
        Lotes.emplace_back();
        Lotes.back().Cantidad = Cantidad - cubierta;
    }
    return hay;
}

bool IdArticuloTieneInsumos(const QString& IdArticulo, std::vector<CodigoCantidad>& Insumos,
                            bool SoloExiste) {
    PasosConManejo paso = PasosConAviso(QStringLiteral("IdArticuloTieneInsumos"));
    ado::Recordset rs;
    if (!paso([&] {
            QString sql = "SELECT * FROM V_MA_INSUMOS  with(nolock)  WHERE IDARTICULO = " +
                          literales::Codigo(IdArticulo, 25);
            gDB->AbrirRecordset(sql, rs);
        }))
        return false;
    Insumos.assign(1, CodigoCantidad());
    bool hay = false;
    if (!paso([&] { hay = !rs.EOF(); })) return false;
    if (!hay || SoloExiste) return hay;
    for (bool fin = false; !fin;) {
        if (!paso([&] {
                if (rs.EOF()) {
                    fin = true;
                    return;
                }
                CodigoCantidad& entrada = Insumos.back();
                entrada.PoneCodigo(Utilidades::CampoATexto(rs("IdArticuloInsumo").Value()));
                entrada.PoneUnidad(Utilidades::CampoATexto(rs("IdUnidadInsumo").Value()));
                entrada.Cantidad = Utilidades::TextoADoble(Utilidades::CampoATexto(rs("Cantidad").Value()));
                Insumos.emplace_back();
                rs.MoveNext();
            }))
            break;
    }
    return hay;
}

// The components of the kits on the grid: after the voucher's own rows, an internal stock voucher
// "PE" moves each component of every kit that is not itself produced, in the voucher's direction,
// one row per component or per lot of it in the deposit; an article whose components are given
// as percentages also moves itself. The PE voucher's number is recorded with it, once per batch.
#include "db/DB_Dll.h"
#include "db/Instancias.h"
#include "outside/ado/Recordset.h"
#include "outside/controls/FlexGrid.h"
#include "outside/maker/Utilidades.h"
#include "session/Articulos.h"
#include "session/Configuracion.h"
#include "session/Formatos.h"
#include "session/ModGlobal.h"
#include "session/Sentencias.h"
#include "vouchers/ClsCmnCptes.h"
#include "vouchers/GrillaArticulos.h"
#include "vouchers/PosteoStock.h"
#include "vouchers/Stock.h"
#include "vouchers/ast.h"

#include <algorithm>

using Dovrant2::Utilidades;

using namespace posteo;

namespace {

const QChar kCR = u'\r';

double Numero(const QString& celda) {
    return Utilidades::TextoAMoneda(celda).ToDouble();
}

}  // namespace

// Writes the PE component rows for the current pass of a save, then records the PE number. It
// walks the article grid through fila_, so each Celda call reads the row being handled. Every
// component or lot row goes out through EscribeComponente, which numbers it with secuencia_ and
// files it under clavePE_. Nothing is written for the four kinds listed, nor when production
// already discharges components, nor while components are being loaded.
void PosteoStock::Componentes() {
    for (const char* tc : {"SPL", "AJP", "AJN", "OP"})
        if (Iguales(a_.tc, QLatin1String(tc))) return;
    bool descarga = false;
    Paso([&] { descarga = EsSI(cls_.CfgDelLote(QStringLiteral("DescargaInsumosProduccion"))); });
    if (descarga || cargaInsumos_) return;

    QString clavePE;
    // sucursal and letra only feed the numbering call; the rest of the method reads the PE key
    // that call returns.
    QString sucursal = QStringLiteral("0001");
    QString letra = QStringLiteral("X");
    int16_t talonarioPE = 0;
    // The third pass, which writes to the destination deposit, keeps counting from where the
    // earlier pass stopped, so its rows do not restart Secuencia at 1; every other pass starts
    // from 1.
    if (pasoActual_ != 3) secuencia_ = 0;
    const long filas = a_.grilla.Rows();
    // Row 0 is the grid's header.
    for (long fila = 1; fila < filas; ++fila) {
        fila_ = fila;
        const QString articulo = Celda(GrillaArticulos::Codigo).trimmed();
        if (Utilidades::TextoAMoneda(Celda(GrillaArticulos::Cantidad)) == ado::Currency() ||
            articulo.isEmpty())
            continue;
        // For a percentage article with a base quantity, the components are computed from that
        // base. For example, a CantidadBase of 50 is used instead of the row's Cantidad.
        double cantidadFila = Numero(Celda(GrillaArticulos::Cantidad));
        const bool porcentaje =
            !Celda(GrillaArticulos::InsumosPorPorcentaje).trimmed().isEmpty() &&
            ConvierteBooleano(Celda(GrillaArticulos::InsumosPorPorcentaje).trimmed(), true);
        if (porcentaje && Numero(Celda(GrillaArticulos::CantidadBase)) > 0)
            cantidadFila = Numero(Celda(GrillaArticulos::CantidadBase));
        // A produced article brings its components with it already.
        if (Iguales(Articulo(articulo).procedencia, QStringLiteral("PRODUCCION"))) continue;
        // The article query said which articles are kits; one the master lacks is asked anyway.
        const ArticuloStock& art = Articulo(articulo);
        if (art.enMaestro && !art.kit) continue;
        std::vector<CodigoCantidad> insumos;
        bool tiene = false;
        Paso([&] { tiene = IdArticuloTieneInsumos(articulo, insumos, false); });
        if (!tiene) continue;
        // The number is taken only when the first kit with components turns up, so a voucher
        // without kits consumes no PE number; later rows reuse it.
        if (clavePE.trimmed().isEmpty())
            Paso([&] {
                clavePE = AsignarNumeroComprobante(QStringLiteral("PE"), sucursal, letra, &talonarioPE);
            });
        // EscribeComponente writes clavePE_ as IdComprobante.
        clavePE_ = clavePE;

        // A percentage article also moves itself, as a producido row written before its components
        // and carrying the row's quantity.
        if (porcentaje)
            EscribeComponente(articulo, fila, true, nullptr, articulo, QString(), cantidadFila, nullptr);
        for (const CodigoCantidad& insumo : insumos) {
            QString codigo = LimpiaTexto(insumo.Codigo);
            if (codigo.isEmpty()) continue;
            QString descripcion;
            const bool esTexto = codigo.startsWith(u'*');
            if (esTexto) {
                // A line of text among the components: no article to check.
                descripcion = codigo.mid(1);
                codigo = QStringLiteral("*");
            }
            // Worked example: a percentage row of 50 with a component at 20 gives 50 * 20 / 100 =
            // 10. A plain kit row of 3 with a component at 2 gives 6.
            const double cantidad =
                porcentaje ? cantidadFila * insumo.Cantidad / 100 : cantidadFila * insumo.Cantidad;
            // A component code that the article search cannot find is dropped, and no row is
            // written for it.
            if (!esTexto) {
                bool existe = false;
                Paso([&] {
                    ado::Recordset rs;
                    bool primeroPorBarra = false;
                    QString desc;
                    QString udBase;
                    double cantLeida = 0;
                    ado::Currency importe;
                    QString loteLeido;
                    int16_t modo = 0;
                    existe = BuscaArticulo(codigo, rs, true, primeroPorBarra, desc, QString(), udBase,
                                           QString(), cantLeida, importe, loteLeido, QString(), modo);
                });
                if (!existe) continue;
            }
            std::vector<CodigoCantidad> lotes;
            bool conLotes = false;
            // ArticuloTieneLotes fills lotes for this quantity from the lots in the voucher's
            // deposit. When it reports none, the whole quantity goes into one row without NroLote.
            Paso([&] { conLotes = ArticuloTieneLotes(codigo, a_.IdDeposito, lotes, cantidad); });
            if (!conLotes) {
                EscribeComponente(articulo, fila, false, &insumo, codigo, descripcion, cantidad, nullptr);
                continue;
            }
            for (const CodigoCantidad& lote : lotes) {
                // What the lots do not cover, and only that, goes without a lot.
                if (lote.Cantidad == 0) continue;
                EscribeComponente(articulo, fila, false, &insumo, codigo, descripcion, lote.Cantidad, &lote);
            }
        }
    }

    // Every run of one save takes the same number: the batch records it once, or its second
    // control row would refuse the whole save.
    const QString pe = clavePE.trimmed();
    const bool registrado =
        cls_.InternoRegistradoEnLote(QStringLiteral("PE"), pe) || internosRegistrados_.count(pe) > 0;
    // secuencia_ above 0 means at least one component row was written, in this pass or, for pass
    // 3, in an earlier one.
    if (secuencia_ > 0 && !pe.isEmpty() && !registrado) {
        internosRegistrados_.insert(pe);
        QString texto;
        // The key is read as four characters passed as the branch, eight characters of number from
        // position 4, and a letter at position 12. The number saved is that number plus one, so
        // "00000042" gives " 43".
        QString letraPE = clavePE.mid(12, 1);
        const QString siguiente =
            " " + QString::number(Utilidades::TextoAMoneda(clavePE.mid(4, 8)).ToDouble() + 1, 'f', 0);
        // If the number cannot be saved, the whole posting is abandoned through PosteoAbandonado.
        // Otherwise the statement text joins SQLTemp on a new line.
        Paso([&] {
            if (!GrabaNumeroComprobante(QStringLiteral("PE"), QStringLiteral("STOCK"), clavePE.left(4),
                                        siguiente, letraPE, true, texto, false, false, talonarioPE))
                throw PosteoAbandonado{};
        });
        a_.SQLTemp += kCR + texto;
    }
}

// Builds and writes one V_MV_STOCK row of the PE voucher. When producido is set, the row is the
// grid article itself (the percentage case), and its unit, quantities and description come from
// the grid row. Otherwise insumo must not be null, and the row is a component described from the
// master, or from descripcion when the code is "*". A lot, when given, adds NroLote. secuencia_
// rises by one on every call.
void PosteoStock::EscribeComponente(const QString& articuloFila, long fila, bool producido,
                                    const CodigoCantidad* insumo, const QString& codigo,
                                    const QString& descripcion, double cantidad, const CodigoCantidad* lote) {
    secuencia_ += 1;
    std::vector<CampoValor> pares;
    pares.reserve(26);
    const auto par = [&](const QString& campo, const QString& valor) { pares.push_back({campo, valor}); };
    const QString codigoInsumo = insumo ? LimpiaTexto(insumo->Codigo) : QString();
    // signoPaso_ carries the pass's direction, and every quantity below is multiplied by it.
    const double signo = signoPaso_;

    par(QStringLiteral("TC"), Q(R4(QStringLiteral("PE"))));
    par(QStringLiteral("IdComprobante"), Q(clavePE_));
    if (!sistemaCompras_) par(QStringLiteral("IdComplemento"), fijos_.idComplemento);
    par(QStringLiteral("Secuencia"), QString::number(secuencia_, 'g', 15));
    par(QStringLiteral("Fecha"), fijos_.fecha);
    // In the third pass, rows go to the destination deposit; in any other pass, to the row's own
    // deposit.
    par(QStringLiteral("IdDeposito"), pasoActual_ == 3 ? R4(a_.IdDepositoDestino) : DepositoDeFila(fila));
    par(QStringLiteral("IdArticulo"), Q(R25(producido ? articuloFila : codigo.trimmed())));
    if (producido)
        par(QStringLiteral("Descripcion"), Q(Celda(GrillaArticulos::Descripcion).trimmed()));
    else if (codigo == QLatin1String("*"))
        par(QStringLiteral("Descripcion"), Q(descripcion));
    else
        par(QStringLiteral("Descripcion"),
            Q(Utilidades::QuitaCaracteres(Articulo(codigoInsumo).descripcion, "'")));
    if (lote) {
        const QString nroLote = Utilidades::ValorATexto(lote->Codigo);
        // An entry without a lot (the part no lot covered) stores none.
        par(QStringLiteral("NroLote"),
            nroLote.trimmed().isEmpty() ? QStringLiteral("NULL") : Q(R25(nroLote)));
    }
    const QString unidadFila = Celda(GrillaArticulos::Unidad).trimmed();
    // For the article itself, CantidadUD is the base quantity if the article is weighable, the
    // equivalent quantity when equivalences are confirmed, and otherwise the row's quantity.
    if (producido) {
        par(QStringLiteral("IdUnidad"), Q(R4(Celda(GrillaArticulos::Unidad))));
    } else {
        const QString unidad = LimpiaTexto(insumo->Unidad);
        par(QStringLiteral("IdUnidad"), unidad.isEmpty() ? QStringLiteral("NULL") : Q(R4(unidad)));
    }

    // One direction for both quantities of every row: the voucher's.
    const double q = cantidad * signo;
    double coeficiente = 0;
    if (producido) {
        if (!Celda(GrillaArticulos::Pesable).trimmed().isEmpty() &&
            ConvierteBooleano(Celda(GrillaArticulos::Pesable).trimmed(), true)) {
            par(QStringLiteral("CantidadUD"), N(Numero(Celda(GrillaArticulos::CantidadBase)) * signo));
            par(QStringLiteral("IdUnidadBase"), Q(R4(Celda(GrillaArticulos::UnidadBase).trimmed())));
        } else if (confirmaUDEquiv_) {
            par(QStringLiteral("CantidadUD"), N(Numero(Celda(GrillaArticulos::CantidadEquivalente)) * signo));
            par(QStringLiteral("IdUnidadBase"), Q(R4(Celda(GrillaArticulos::UnidadEquivalente).trimmed())));
        } else {
            par(QStringLiteral("CantidadUd"), N(Numero(Celda(GrillaArticulos::Cantidad)) * signo));
            par(QStringLiteral("IdUnidadBase"), Q(R4(Celda(GrillaArticulos::UnidadBase).trimmed())));
        }
    } else {
        // A component's quantity is expressed in the grid row's unit when the component's unit
        // differs, using the article's equivalence to that unit. With operator "*" and a
        // coefficient of 4, q = 12 becomes 3; with any other operator it becomes 48. Without an
        // equivalence, the amount stays as computed.
        double enUnidadFila = q;
        const QString unidadInsumo = insumo->Unidad.trimmed();
        if (!Iguales(unidadInsumo, unidadFila)) {
            QString operador;
            QString base = unidadInsumo;
            bool sinUnidad = false;
            bool hay = false;
            Paso([&] {
                hay = IdArticuloTieneEquivalencias(R25(Utilidades::CampoATexto(codigo)), unidadFila, operador,
                                                   base, coeficiente, sinUnidad);
            });
            if (hay && operador == QLatin1String("*")) {
                CompruebaCoeficiente(coeficiente, codigo, unidadFila, unidadInsumo);
                enUnidadFila = q / coeficiente;
            } else if (hay) {
                enUnidadFila = q * coeficiente;
            }
        }
        par(QStringLiteral("CantidadUd"), N(enUnidadFila));
        par(QStringLiteral("IdUnidadBase"), Q(R4(unidadFila)));
    }
    // coeficiente stays 0 for producido rows and whenever no equivalence was looked up.
    par(QStringLiteral("equiv_udbase"), N(coeficiente));
    par(QStringLiteral("Cantidad"), N(q));
    if (!fijos_.idCaja.isEmpty()) par(QStringLiteral("IdCaja"), fijos_.idCaja);

    QString cuenta = a_.Cuenta.trimmed();
    // With PorDefault, the provider account comes from the article. An article without one leaves
    // CuentaProveedor out of the row.
    if (Iguales(cuenta, QStringLiteral("PorDefault"))) {
        // Components by percentage are bought as the article itself.
        const bool porcentaje =
            !Celda(GrillaArticulos::InsumosPorPorcentaje).trimmed().isEmpty() &&
            ConvierteBooleano(Celda(GrillaArticulos::InsumosPorPorcentaje).trimmed(), true);
        const QString porCuenta = porcentaje ? articuloFila : codigoInsumo;
        cuenta = Articulo(porCuenta).cuentaProveedor;
        if (cuenta.isEmpty()) cuenta = QStringLiteral("NULL");
    }
    if (!Iguales(cuenta.trimmed(), QStringLiteral("NULL"))) par(QStringLiteral("CuentaProveedor"), Q(cuenta));
    // Removing the quotes changes a_.IdMotivoStock itself, so later rows and any later reader see
    // the cleaned value.
    a_.IdMotivoStock = Utilidades::QuitaCaracteres(a_.IdMotivoStock, "'");
    par(QStringLiteral("IdMotivoStock"), Q(R4(a_.IdMotivoStock.trimmed())));
    par(QStringLiteral("PrecioVenta"), N(QStringLiteral("0")));
    par(QStringLiteral("Importe_S_iva"), N(QStringLiteral("0")));
    par(QStringLiteral("Costo"),
        producido ? N(Celda(GrillaArticulos::Costo)) : N(Articulo(codigoInsumo).costo));
    if (tipoOrigenDeGrilla_) a_.TcOrigen = Q(Celda(GrillaArticulos::CpteOrigen).left(4).trimmed());
    par(QStringLiteral("Tc_Origen"), Q(a_.tc));
    par(QStringLiteral("IdComprobante_Origen"), Q(a_.SucNroLetra));
    // ControladoPor ties every component row to the grid article that brought it in.
    par(QStringLiteral("ControladoPor"), Q(articuloFila));
    const QString unegocio = gUNegocio.trimmed();
    // An empty business unit, or the text "Null", is stored as SQL NULL.
    par(QStringLiteral("Unegocio"), unegocio.isEmpty() || Iguales(unegocio, QStringLiteral("Null"))
                                        ? QStringLiteral("NULL")
                                        : Q(gUNegocio));
    par(QStringLiteral("ARTMONEDA"), fijos_.artMoneda);
    par(QStringLiteral("ARTCOTIZACION"), fijos_.artCotizacion);

    QString sentencia = QStringLiteral("INSERT INTO V_MV_STOCK");
    ArmaValores(sentencia, pares, true);
    Escribe(sentencia, -1);
}

// The loop over a stored voucher's article lines: which lines are loaded and into which row, the
// line limit of the printed sheet, and each line's pending and applied quantities; and the quantity
// of a voucher's line still to be delivered, which the delivery runs' stock movements tell.
#include "db/Instancias.h"
#include "db/Literales.h"
#include "outside/maker/Utilidades.h"
#include "outside/platform/Textos.h"
#include "session/Configuracion.h"
#include "vouchers/CargaComprobante.h"
#include "vouchers/ClsCmnCptes.h"
#include "vouchers/GrillaArticulos.h"
#include "vouchers/PosteoStock.h"

#include <algorithm>

using Dovrant2::Utilidades;
using posteo::EsSI;
using textos::Iguales;

namespace {

constexpr int kAnchoArticulo = 25;

// The sum a query names, 0 when it found nothing to sum.
double Suma(const ado::Recordset& rs, const char* campo) {
    if (rs.BOF() || rs.EOF()) return 0;
    return rs(campo).Value().ToDouble();
}

// Splits a line's quantity into what is still pending and what was applied. A pending quantity
// is never below 0 nor above the line's; a returned quantity (below 0) has nothing pending and
// nothing applied: it loads as it is.
void Reparte(double cantidad, double pendiente, double& pend, double& aplic) {
    if (cantidad < 0) {
        pend = 0;
        aplic = 0;
        return;
    }
    pend = std::clamp(pendiente, 0.0, cantidad);
    aplic = cantidad - pend;
}

}  // namespace

double ClsCmnCptes::CantRepartoPend(const QString& tc, const QString& SucNroLetra, const QString& IdArticulo,
                                    double* Aplicado, long IdLinea) {
    const QString donde = " WHERE TC = " + literales::Codigo(tc) +
                          " AND IDCOMPROBANTE = " + literales::Texto(SucNroLetra.trimmed()) +
                          " AND IDARTICULO = " + literales::Codigo(IdArticulo, kAnchoArticulo);
    ado::Recordset rs;
    QString sql = "SELECT SUM(Cantidad) AS Cantidad FROM VT_V_MV_CPTEINSUMOS_CONS2  with(nolock) " + donde +
                  (IdLinea ? " AND ID = " + QString::number(IdLinea) : QString());
    gDB->AbrirRecordset(sql, rs);
    const double cantidad = Suma(rs, "Cantidad");
    sql = "SELECT SUM(CANTIDAD) AS CANTIDAD FROM VT_V_MV_Stock_Cons" + donde +
          (IdLinea ? " AND ID_ORIGEN = " + QString::number(IdLinea) : QString());
    gDB->AbrirRecordset(sql, rs);
    const double movido = Suma(rs, "CANTIDAD");
    if (Aplicado) *Aplicado = movido;
    return std::max(cantidad - movido, 0.0);
}

void CargaComprobante::Lineas() {
    AvisoHojas();
    if (RsInsumos_.EOF()) return;
    while (!RsInsumos_.EOF()) {
        const Bucle antes = bucle_;
        bool corta = false;
        if (!Item([&] { corta = Linea(); })) bucle_ = antes;
        if (corta) break;
        Paso([&] { RsInsumos_.MoveNext(); });
    }
    diario_.AgregaFila(a_.articulos);
}

bool CargaComprobante::Linea() {
    controles::FlexGrid& g = a_.articulos;
    bool omitida = false;
    Paso([&] {
        // The lines kept for a further sheet of an order that needs more than one.
        const ado::Variant recepcion = L("Recepcion");
        omitida = !recepcion.IsNull() && recepcion.ToDouble() == -999 && !cls_.NPP_Cliente.isEmpty();
    });
    if (omitida) return false;
    // The row a line of another business unit left empty is used again.
    if (bucle_.ModoUNegocio == 2) bucle_.Primero = true;
    if (bucle_.Primero) {
        bucle_.Primero = false;
    } else {
        Paso([&] { omitida = programaEntregas_ && cls_.ExisteEnGrid(g, Codigo()); });
        if (omitida) return false;
        diario_.AgregaFila(g);
    }
    ++bucle_.Lineas;
    if (CantLineas_ > 0 && bucle_.Lineas > CantLineas_) {
        if (!limiteAvisado_)
            Avisa("El comprobante tiene más líneas de las que admite una hoja (" +
                  QString::number(CantLineas_) + "): se cargaron las primeras " +
                  QString::number(CantLineas_) + ".");
        limiteAvisado_ = true;
        return true;
    }

    Paso([&] { PideDepositoEnCptes_ = EsSI(Cfg(QStringLiteral("PideDepositoEnCptes"))); });
    // A voucher delivered in several runs lists an article once per run: only its first line loads.
    if (!programaReparto_ && idReparto_ && *idReparto_ == -1) {
        const QString codigo = Codigo();
        const QStringList cargados = bucle_.ArticulosCargados.split(u',');
        if (!bucle_.ArticulosCargados.isEmpty() &&
            std::any_of(cargados.begin(), cargados.end(),
                        [&](const QString& c) { return Iguales(c.trimmed(), codigo); })) {
            diario_.QuitaUltimaFila(g);
            return false;
        }
        bucle_.ArticulosCargados += "," + codigo;
    }
    if (!g.TextMatrix(g.Rows() - 1, GrillaArticulos::Codigo).trimmed().isEmpty()) diario_.AgregaFila(g);
    fila_ = g.Rows() - 1;
    unida_ = false;

    Paso([&] { Cantidades(); });

    // An article of another business unit is left out, but for a proforma.
    bool otraUnidad = false;
    Paso([&] {
        int16_t modo = 1;
        const bool hallado = BuscaArticuloDeLinea(modo);
        bucle_.ModoUNegocio = modo;
        otraUnidad = hallado && !DestinoEs("FP") && !DestinoEs("NCFP") && modo == 2;
    });
    if (otraUnidad) {
        if (bucle_.Lineas != 0) --bucle_.Lineas;
        return false;
    }

    Paso([&] { Identidad(); });
    Paso([&] { Importes(); });
    Maestro();
    Paso([&] { Costos(); });
    Paso([&] { Lotes(); });
    FinFila();
    return false;
}

void CargaComprobante::Cantidades() {
    double pend = 0;
    double aplic = 0;
    const bool ventas = !a_.Compras;
    const bool reparto = idReparto_ && *idReparto_ == -1;
    const long idLinea = static_cast<long>(L("id").ToInt64());
    // What was delivered of this line, compared with this line.
    const auto pendiente = [&](double* movido) {
        return cls_.CantRepartoPend(a_.tc, a_.SucNroLetra, Codigo(), movido, idLinea);
    };
    if (ventas && (EsTipo("RM") || EsTipo("NP")) && EntregaParcialRemito_ && !DescargaStockRemitos_) {
        if (reparto) {
            double movido = 0;
            const double p = pendiente(&movido);
            if (programaEntregas_) {
                pend = p;
                aplic = movido;
            } else {
                Reparte(Cantidad(), p, pend, aplic);
            }
        } else {
            aplic = Aplicada();
        }
    } else if (ventas && (EsTipo("FP") || EsTipo("FC"))) {
        const double cantidad = Cantidad();
        pend = std::max(cantidad, 0.0);
        if (reparto) Reparte(cantidad, pendiente(nullptr), pend, aplic);
    } else if (ventas) {
        const double cantidad = Cantidad();
        const ado::Variant preparada = L("Cantidadpreparada");
        if (reparto && !DescargaStockRemitos_) {
            // Limited to the line, as in the other cases: more pending than the line holds would
            // make the applied quantity negative.
            Reparte(cantidad, pendiente(nullptr), pend, aplic);
        } else if (reparto && EsTipo("PR")) {
            if (!preparada.IsNull()) {
                pend = std::clamp(cantidad - preparada.ToDouble(), 0.0, std::max(cantidad, 0.0));
                aplic = preparada.ToDouble();
            } else {
                pend = std::max(cantidad, 0.0);
            }
        } else if (idReparto_ && *idReparto_ == 0) {
            if (!preparada.IsNull()) {
                const double aFacturar = Utilidades::TextoAMoneda(TL("CANTIDADAFACTURAR")).ToDouble();
                pend = std::clamp(cantidad - preparada.ToDouble(), 0.0, std::max(cantidad, 0.0));
                aplic = aFacturar > 0 ? cantidad - aFacturar : preparada.ToDouble();
            } else {
                pend = std::max(cantidad, 0.0);
            }
        }
    }
    if (programaReparto_ && EsTipo("RM") && DestinoEs("FC")) aplic = Aplicada();
    CantPend_ = pend;
    CantAplic_ = aplic;
}

double CargaComprobante::Aplicada() {
    // What the vouchers made from this very line applied of it, all of them.
    QString sql =
        "SELECT SUM(CantidadAplicada) AS CantidadAplicada FROM VT_V_MV_INSUMOS_APLICACION WHERE TCO_ORIGEN "
        "= " +
        literales::Codigo(a_.tc) +
        " AND IDCOMPROBANTEORIGEN = " + literales::Texto(a_.SucNroLetra.trimmed()) +
        " AND IDARTICULO = " + literales::Codigo(Codigo(), kAnchoArticulo) +
        " AND ID_ORIGEN = " + QString::number(L("id").ToInt64());
    ado::Recordset rs;
    gDB->AbrirRecordset(sql, rs);
    const double aplicada =
        Utilidades::TextoAMoneda(
            Utilidades::CampoATexto(rs.BOF() || rs.EOF() ? ado::Variant() : rs("CantidadAplicada").Value()))
            .ToDouble();
    gDB->CierraRecordset(rs);
    return aplicada;
}

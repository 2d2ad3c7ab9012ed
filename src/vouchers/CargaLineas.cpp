// The loop over a stored voucher's article lines: which lines are loaded and into which row, the
// line limit of the printed sheet, and each line's pending and applied quantities; and the quantity
// of a voucher's line still to be delivered, which the delivery runs' stock movements tell.
#include "db/Instancias.h"
#include "db/Literales.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "outside/platform/Textos.h"
#include "session/Configuracion.h"
#include "vouchers/CargaComprobante.h"
#include "vouchers/ClsCmnCptes.h"
#include "vouchers/GrillaArticulos.h"
#include "vouchers/NumerosCptes.h"
#include "vouchers/PosteoStock.h"
#include "vouchers/Stock.h"

#include <algorithm>
#include <optional>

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

// What a line has still pending: never below 0 nor above the line's quantity; a returned line
// (below 0) has its own quantity pending, as it loads.
double Pendiente(double cantidad, double pendiente) {
    return cantidad < 0 ? cantidad : std::clamp(pendiente, 0.0, cantidad);
}

// Splits a line's quantity into what is still pending and what was applied; a returned line has
// nothing applied.
void Reparte(double cantidad, double pendiente, double& pend, double& aplic) {
    pend = Pendiente(cantidad, pendiente);
    aplic = cantidad < 0 ? 0 : cantidad - pend;
}

// The quantities a view holds of one line, by unit (IDUNIDAD and `campo`), summed in the line's
// own unit through the article's equivalences. A part without unit, or any part of a line without
// one, counts as it is. A part in a unit the article has no equivalence to with the line's cannot
// be taken off: it counts nothing, and the operator is told (`que` says what it is).
double EnUnidadDeLaLinea(ado::Recordset& rs, const char* campo, const QString& articulo,
                         const QString& unidadLinea, const QString& que) {
    double total = 0;
    if (rs.BOF()) return 0;
    for (; !rs.EOF(); rs.MoveNext()) {
        const ado::Variant valor = rs(campo).Value();
        if (valor.IsNull()) continue;
        const double cantidad = valor.ToDouble();
        const QString unidad = Utilidades::CampoATexto(rs("IDUNIDAD").Value()).trimmed();
        if (unidad.isEmpty() || unidadLinea.isEmpty()) {
            total += cantidad;
            continue;
        }
        const std::optional<double> enLinea = ConvierteSiHayEquivalencia(
            Utilidades::AlineaDerecha(articulo, kAnchoArticulo), unidad, cantidad, unidadLinea);
        if (enLinea) {
            total += *enLinea;
            continue;
        }
        operador::MsgBox(QStringLiteral("La línea del artículo %1 (%2) tiene %3 %4 %5, una unidad sin "
                                        "equivalencia con la suya: no se descuentan de lo que le queda.")
                             .arg(articulo, unidadLinea, NumeroParaCelda(cantidad), unidad, que),
                         operador::vbOKOnly | operador::vbExclamation, QStringLiteral("Aviso al operador"));
    }
    return total;
}

}  // namespace

double ClsCmnCptes::CantRepartoPend(const QString& tc, const QString& SucNroLetra, const QString& IdArticulo,
                                    double* Aplicado, long IdLinea) {
    const QString donde = " WHERE TC = " + literales::Codigo(tc) +
                          " AND IDCOMPROBANTE = " + literales::Texto(SucNroLetra.trimmed()) +
                          " AND IDARTICULO = " + literales::Codigo(IdArticulo, kAnchoArticulo);
    ado::Recordset rs;
    QString sql =
        "SELECT SUM(Cantidad) AS Cantidad, MAX(IDUNIDAD) AS IDUNIDAD FROM VT_V_MV_CPTEINSUMOS_CONS2 "
        " with(nolock) " +
        donde + (IdLinea ? " AND ID = " + QString::number(IdLinea) : QString());
    gDB->AbrirRecordset(sql, rs);
    const double cantidad = Suma(rs, "Cantidad");
    // What was moved of one line is taken into that line's unit; of the whole article, as it is.
    const QString unidad = IdLinea && !rs.BOF() && !rs.EOF()
                               ? Utilidades::CampoATexto(rs("IDUNIDAD").Value()).trimmed()
                               : QString();
    sql = "SELECT IDUNIDAD, SUM(CANTIDAD) AS CANTIDAD FROM VT_V_MV_Stock_Cons" + donde +
          (IdLinea ? " AND ID_ORIGEN = " + QString::number(IdLinea) : QString()) + " GROUP BY IDUNIDAD";
    gDB->AbrirRecordset(sql, rs);
    const double movido =
        EnUnidadDeLaLinea(rs, "CANTIDAD", IdArticulo.trimmed(), unidad, QStringLiteral("entregados"));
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
    comoVino_.erase(fila_);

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
            const double cantidad = Cantidad();
            if (programaEntregas_ && cantidad >= 0) {
                pend = p;
                aplic = movido;
            } else {
                Reparte(cantidad, p, pend, aplic);
            }
        } else {
            aplic = Aplicada();
        }
    } else if (ventas && (EsTipo("FP") || EsTipo("FC"))) {
        const double cantidad = Cantidad();
        pend = cantidad;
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
                pend = Pendiente(cantidad, cantidad - preparada.ToDouble());
                aplic = preparada.ToDouble();
            } else {
                pend = cantidad;
            }
        } else if (idReparto_ && *idReparto_ == 0) {
            if (!preparada.IsNull()) {
                const double aFacturar = Utilidades::TextoAMoneda(TL("CANTIDADAFACTURAR")).ToDouble();
                pend = Pendiente(cantidad, cantidad - preparada.ToDouble());
                aplic = aFacturar > 0 ? cantidad - aFacturar : preparada.ToDouble();
            } else {
                pend = cantidad;
            }
        }
    }
    if (programaReparto_ && EsTipo("RM") && DestinoEs("FC")) aplic = Aplicada();
    CantPend_ = pend;
    CantAplic_ = aplic;
}

double CargaComprobante::Aplicada() {
    // What the vouchers made from this very line applied of it, all of them, in the line's unit.
    QString sql =
        "SELECT IDUNIDAD, SUM(CantidadAplicada) AS CantidadAplicada FROM VT_V_MV_INSUMOS_APLICACION WHERE "
        "TCO_ORIGEN = " +
        literales::Codigo(a_.tc) +
        " AND IDCOMPROBANTEORIGEN = " + literales::Texto(a_.SucNroLetra.trimmed()) +
        " AND IDARTICULO = " + literales::Codigo(Codigo(), kAnchoArticulo) +
        " AND ID_ORIGEN = " + QString::number(L("id").ToInt64()) + " GROUP BY IDUNIDAD";
    ado::Recordset rs;
    gDB->AbrirRecordset(sql, rs);
    const double aplicada =
        EnUnidadDeLaLinea(rs, "CantidadAplicada", Codigo(), TL("IdUnidad"), QStringLiteral("aplicados"));
    gDB->CierraRecordset(rs);
    return aplicada;
}

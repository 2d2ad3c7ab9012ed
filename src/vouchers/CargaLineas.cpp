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
#include <cmath>
#include <optional>
#include <vector>

using Dovrant2::Utilidades;
using posteo::EsSI;
using textos::Iguales;

namespace {

constexpr int kAnchoArticulo = 25;
// Two sums of the same four-decimal quantities are the same sum.
constexpr double kMitadDeDecimal = 0.00005;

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

// A part of what a view counts of a voucher's article: the line it was made from (none when its
// row names none), its unit (empty when none) and its quantity.
struct Parte {
    std::optional<long long> linea;
    QString unidad;
    double cantidad = 0;
};

// What a view of the family counts of a voucher's article, read by the view's own filters and
// quantity alone (`vista`, summing into `campo`): those are the only columns every such view has.
// The line and unit of each part come from the tables the view selects from (`debajo`: the same
// rows' LINEA, IDUNIDAD and CANTIDAD); they are kept only when they add up to what the view counts,
// else the tables do not show what the view counts and its figure stands as it is.
struct Desglose {
    double total = 0;
    std::optional<std::vector<Parte>> partes;
};

Desglose Desglosa(QString vista, const char* campo, std::optional<QString> debajo) {
    Desglose d;
    ado::Recordset rs;
    gDB->AbrirRecordset(vista, rs);
    d.total = Suma(rs, campo);
    gDB->CierraRecordset(rs);
    if (!debajo) return d;
    gDB->AbrirRecordset(*debajo, rs);
    std::vector<Parte> partes;
    double suma = 0;
    if (!rs.BOF()) {
        for (; !rs.EOF(); rs.MoveNext()) {
            const ado::Variant cantidad = rs("CANTIDAD").Value();
            if (cantidad.IsNull()) continue;
            const ado::Variant linea = rs("LINEA").Value();
            Parte p;
            if (!linea.IsNull()) p.linea = std::llround(linea.ToDouble());
            p.unidad = Utilidades::CampoATexto(rs("IDUNIDAD").Value()).trimmed();
            p.cantidad = cantidad.ToDouble();
            suma += p.cantidad;
            partes.push_back(p);
        }
    }
    gDB->CierraRecordset(rs);
    if (std::abs(suma - d.total) < kMitadDeDecimal) d.partes = std::move(partes);
    return d;
}

// The parts of one line, summed in the line's own unit through the article's equivalences. A part
// without unit, or any part of a line without one, counts as it is. A part in a unit the article has
// no equivalence to with the line's cannot be taken off: it counts nothing, and the operator is told
// (`que` says what it is).
double EnUnidadDeLaLinea(const std::vector<Parte>& partes, long long idLinea, const QString& articulo,
                         const QString& unidadLinea, const QString& que) {
    double total = 0;
    for (const Parte& p : partes) {
        if (p.linea != idLinea) continue;
        if (p.unidad.isEmpty() || unidadLinea.isEmpty()) {
            total += p.cantidad;
            continue;
        }
        const std::optional<double> enLinea = ConvierteSiHayEquivalencia(
            Utilidades::AlineaDerecha(articulo, kAnchoArticulo), p.unidad, p.cantidad, unidadLinea);
        if (enLinea) {
            total += *enLinea;
            continue;
        }
        operador::MsgBox(QStringLiteral("La línea del artículo %1 (%2) tiene %3 %4 %5, una unidad sin "
                                        "equivalencia con la suya: no se descuentan de lo que le queda.")
                             .arg(articulo, unidadLinea, NumeroParaCelda(p.cantidad), p.unidad, que),
                         operador::vbOKOnly | operador::vbExclamation, QStringLiteral("Aviso al operador"));
    }
    return total;
}

}  // namespace

double ClsCmnCptes::CantRepartoPend(const QString& tc, const QString& SucNroLetra, const QString& IdArticulo,
                                    double* Aplicado, long IdLinea) {
    const QString tipo = literales::Codigo(tc);
    const QString numero = literales::Texto(SucNroLetra.trimmed());
    const QString articulo = literales::Codigo(IdArticulo, kAnchoArticulo);
    const QString donde =
        " WHERE TC = " + tipo + " AND IDCOMPROBANTE = " + numero + " AND IDARTICULO = " + articulo;
    // Of one line: its quantity and unit from the voucher's lines, what was moved of it from the
    // stock rows made from it (not annulled, a return counting against them), as the views count them.
    std::optional<QString> lineas, movimientos;
    if (IdLinea) {
        lineas =
            "SELECT ID AS LINEA, IdUnidad AS IDUNIDAD, Cantidad AS CANTIDAD FROM V_MV_CPTEINSUMOS "
            " with(nolock)  WHERE TC = " +
            tipo + " AND IDCOMPROBANTE = " + numero + " AND IdArticulo = " + articulo;
        movimientos =
            "SELECT Id_Origen AS LINEA, IdUnidad AS IDUNIDAD, SUM(-Cantidad) AS CANTIDAD FROM "
            "V_MV_STOCK WHERE Tc_Origen = " +
            tipo + " AND IdComprobante_Origen = " + numero + " AND IdArticulo = " + articulo +
            " AND Anulado = 0 GROUP BY Id_Origen, IdUnidad";
    }
    const Desglose linea =
        Desglosa("SELECT SUM(Cantidad) AS Cantidad FROM VT_V_MV_CPTEINSUMOS_CONS2  with(nolock) " + donde,
                 "Cantidad", lineas);
    const Desglose movido =
        Desglosa("SELECT SUM(CANTIDAD) AS CANTIDAD FROM VT_V_MV_Stock_Cons" + donde, "CANTIDAD", movimientos);
    // Without both splits, the article as the views count it.
    double cantidad = linea.total;
    double entregado = movido.total;
    if (linea.partes && movido.partes) {
        cantidad = 0;
        QString unidad;
        for (const Parte& p : *linea.partes) {
            if (p.linea != IdLinea) continue;
            cantidad += p.cantidad;
            unidad = p.unidad;
        }
        entregado = EnUnidadDeLaLinea(*movido.partes, IdLinea, IdArticulo.trimmed(), unidad,
                                      QStringLiteral("entregados"));
    }
    if (Aplicado) *Aplicado = entregado;
    return std::max(cantidad - entregado, 0.0);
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
    // What the vouchers made from the voucher applied of the article, as the view counts it; of this
    // very line and in its unit when the lines of those vouchers name the line they came from.
    const QString tipo = literales::Codigo(a_.tc);
    const QString numero = literales::Texto(a_.SucNroLetra.trimmed());
    const QString articulo = literales::Codigo(Codigo(), kAnchoArticulo);
    std::optional<QString> lineas;
    if (LineasConOrigen())
        lineas =
            "SELECT I.Id_Origen AS LINEA, I.IdUnidad AS IDUNIDAD, SUM(I.Cantidad) AS CANTIDAD FROM "
            "V_MV_CPTEINSUMOS I WHERE I.Tc_Origen = " +
            tipo + " AND I.IdComprobante_Origen = " + numero + " AND I.IdArticulo = " + articulo +
            " AND NOT EXISTS (SELECT 1 FROM V_MV_CPTE C WHERE C.TC = I.TC AND C.IDCOMPROBANTE = "
            "I.IDCOMPROBANTE AND C.IDCOMPLEMENTO = I.IDCOMPLEMENTO AND C.ANULADA = 1) GROUP BY "
            "I.Id_Origen, I.IdUnidad";
    const Desglose aplicado = Desglosa(
        "SELECT SUM(CantidadAplicada) AS CantidadAplicada FROM VT_V_MV_INSUMOS_APLICACION WHERE "
        "TCO_ORIGEN = " +
            tipo + " AND IDCOMPROBANTEORIGEN = " + numero + " AND IDARTICULO = " + articulo,
        "CantidadAplicada", lineas);
    if (!aplicado.partes) return aplicado.total;
    return EnUnidadDeLaLinea(*aplicado.partes, L("id").ToInt64(), Codigo(), TL("IdUnidad"),
                             QStringLiteral("aplicados"));
}

bool CargaComprobante::LineasConOrigen() {
    // Asked once a load: a database whose voucher lines do not name their origin line still loads.
    if (!lineasConOrigen_) {
        const QString tabla = QStringLiteral("V_MV_CPTEINSUMOS");
        lineasConOrigen_ = gDB->ExisteCampoDB(tabla, QStringLiteral("Tc_Origen")) &&
                           gDB->ExisteCampoDB(tabla, QStringLiteral("IdComprobante_Origen")) &&
                           gDB->ExisteCampoDB(tabla, QStringLiteral("Id_Origen"));
    }
    return *lineasConOrigen_;
}

// The checks of the quantities typed in the per-order grid: the quantity to transfer (held to what
// the order still allows, with its lots, serials, expiry date and sizes, its sales units and the
// consolidated total of its article), the quantity in sales units of a weighed line and the units
// per bundle.
#include "db/Instancias.h"
#include "dialogs/Perecedero.h"
#include "outside/ado/Recordset.h"
#include "outside/controls/FlexGrid.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "outside/platform/Textos.h"
#include "session/Formatos.h"
#include "session/ModGlobal.h"
#include "transfer/DocumentoTransferencia.h"
#include "transfer/Existencias.h"
#include "transfer/SentenciasTransferencia.h"
#include "vouchers/ClsCmnCptes.h"
#include "vouchers/GrillasDetalle.h"
#include "vouchers/NumerosCptes.h"
#include "vouchers/Stock.h"

#include <cmath>
#include <cstdlib>

namespace transferencia {

using ado::Currency;
using controles::FlexGrid;
using Dovrant2::Utilidades;
using textos::Iguales;
using textos::IgualesRecortados;

namespace col = ::GrillaDetalleTransferencia;

namespace {

const QString kNegativa = QStringLiteral("La cantidad no puede ser menor a 0.");

// Two decimals, as the coefficients are shown.
QString DosDecimales(double Valor) {
    return FmtMoneda(NumeroParaCelda(Valor), 2, false);
}

// Whether the units per bundle shown are the line's own at two decimals: the quantity in sales units
// over the quantity, within half a hundredth (a half either way: 4.325 shows as 4.32 or as 4.33).
bool ComoSeMuestra(const Currency& Mostrado, const Currency& EnVenta, const Currency& Cantidad) {
    const Currency porBulto = Currency::FromDouble(EnVenta.ToDouble() / Cantidad.ToDouble());
    return std::abs((porBulto - Mostrado).Raw()) <= Currency::kEscala / 200;
}

bool Bandera(const FlexGrid& g, long Fila, long Columna) {
    return ConvierteBooleano(g.TextMatrix(Fila, Columna).trimmed(), false);
}

}  // namespace

void DocumentoTransferencia::CampoValidaCelda(const QString& Editor, const QString& DataField,
                                              const QString& Valor) {
    Aviso aviso(*this);
    Estado.HuboError = false;
    PasosConManejo paso(puerto_.Manejo(QStringLiteral("CAMPO_VALIDA")));
    const bool enDetalle = Iguales(Editor, QStringLiteral("txtEdit1"));
    const QString valor = Valor.trimmed();
    QString mensaje;
    if (Iguales(DataField, QStringLiteral("Cantidad")))
        mensaje = ChequeaCantidad(enDetalle, valor, paso);
    else if (Iguales(DataField, QStringLiteral("CantidadUds")))
        mensaje = ChequeaCantidadUds(enDetalle, valor, paso);
    else if (Iguales(DataField, QStringLiteral("AuxCoeficiente")))
        mensaje = ChequeaCoeficiente(valor, paso);
    // A check that the error dialog left did not accept the value.
    if (paso.Salio()) {
        Estado.HuboError = true;
        return;
    }
    if (mensaje.isEmpty()) return;
    Estado.HuboError = true;
    MsgBox(mensaje, operador::vbOKOnly | operador::vbCritical, QStringLiteral("Aviso al operador..."));
    if (Estado.Grabando) Ctl.Barra.Estado0B = true;
}

QString DocumentoTransferencia::ChequeaCantidad(bool EnDetalle, const QString& Valor, PasosConManejo& paso) {
    FlexGrid& g = MSFlexGrid1;
    Currency q;
    if (!Valor.isEmpty()) {
        const auto cantidad = detalle::CantidadTecleada(Valor);
        if (!cantidad) return detalle::RechazoDeCantidad(Valor);
        if (*cantidad < Currency()) return kNegativa;
        q = *cantidad;
    }
    const long fila = g.Row();
    if (!Valor.isEmpty() && EnDetalle) {
        bool excede = false;
        bool kilos = false;
        bool otra = false;
        QString rechazo;
        std::optional<ColumnasDeVenta> venta;
        paso([&] {
            rechazo = detalle::RechazoDeFraccion(g, fila, q);
            excede = detalle::CantidadDeCelda(g.TextMatrix(fila, col::CantidadCpte)) < q;
            kilos = Iguales(g.TextMatrix(fila, col::Unidad), gUnidadKG);
            otra = detalle::CantidadDeCelda(g.TextMatrix(fila, col::Cantidad)) != q;
            venta = UnidadVentaDe(fila, q, Valor);
        });
        if (!rechazo.isEmpty()) return rechazo;
        // Never beyond what a continued trip still holds; weighing in kilograms a line may go
        // beyond its order.
        if (excede && ModoViaje()) return kMasQueElViaje;
        if (excede && !kilos)
            return QStringLiteral(
                "La cantidad definida no puede superar a la cantidad establecida en la Orden de Compra.");
        if (excede && !ModoViaje() && kilos) {
            Currency hay;
            if (!paso([&] { hay = KilosDisponibles(fila); })) return QString();
            if (q > hay)
                return QStringLiteral(
                           "La cantidad definida no puede superar lo que el depósito de origen tiene "
                           "de la Orden de Compra (%1).")
                    .arg(detalle::TextoDeCantidad(hay));
        }
        if (!venta) return detalle::kCantidadGrande;
        // A new quantity takes the weight with it.
        if (otra) {
            ventasTecleadas_.erase(fila);
            contadasColectora_.erase(fila);
        }
        if (!excede) PideDatosDeLinea(fila, q, paso);
        // The groups the lots chosen name say what the boxes hold.
        paso([&] {
            if (auto tras = UnidadVentaDe(fila, q, Valor)) venta = tras;
        });
        // Sizes that do not add up to the quantity (the size dialog cancelled, or not asked) are no
        // longer the line's: it is left without them, and asks them again.
        paso([&] {
            const bool serie = TallesConSeries(fila);
            if (Bandera(g, fila, col::PideTalle) &&
                !TallesSuman(CmnCptes(), g.TextMatrix(fila, col::NroLote), g.TextMatrix(fila, col::NroSerie),
                             q, serie)) {
                g.SetTextMatrix(fila, col::NroLote, QString());
                // The serials typed stay: only the sizes are asked again.
                if (!serie) g.SetTextMatrix(fila, col::NroSerie, QStringLiteral("0"));
            }
        });
        paso([&] {
            if (venta->Coeficiente) g.SetTextMatrix(fila, col::Coeficiente, *venta->Coeficiente);
            if (venta->Venta) g.SetTextMatrix(fila, col::CantidadVenta, *venta->Venta);
        });
    }
    paso([&] { detalle::ActualizaConsolidado(g, MSFlexGrid2, fila, q); });
    return QString();
}

long DocumentoTransferencia::UnidadesSinSerie(long Fila) const {
    const FlexGrid& g = MSFlexGrid1;
    if (!Bandera(g, Fila, col::PideSerie) || Bandera(g, Fila, col::PideLote) ||
        Bandera(g, Fila, col::PideTalle))
        return 0;
    const Entrada* sinSerie =
        existencias_.Grupo(OrdenDeFila(Fila), g.TextMatrix(Fila, col::Codigo).trimmed(),
                           g.TextMatrix(Fila, col::Unidad).trimmed(), QString(), QString());
    return sinSerie && sinSerie->Cantidad > Currency()
               ? static_cast<long>(std::floor(sinSerie->Cantidad.ToDouble()))
               : 0;
}

bool DocumentoTransferencia::LotesDeOtraCantidad(long Fila, const Currency& Cantidad) const {
    const auto dadas = cantidadDeLotes_.find(Fila);
    const auto entera = [](const Currency& c) { return c.Raw() % Currency::kEscala == 0; };
    return dadas != cantidadDeLotes_.end() && dadas->second != Cantidad &&
           !(entera(dadas->second) && entera(Cantidad));
}

bool DocumentoTransferencia::LotesSolos(long Fila) const {
    const FlexGrid& g = MSFlexGrid1;
    return Bandera(g, Fila, col::PideLote) && !Bandera(g, Fila, col::PideSerie) &&
           !Bandera(g, Fila, col::PideTalle) && !Bandera(g, Fila, col::Perecedero);
}

bool DocumentoTransferencia::LotesCompletos(long Fila, const Currency& Cantidad) {
    const QString lotes = MSFlexGrid1.TextMatrix(Fila, col::NroLote);
    if (LotesSolos(Fila) &&
        LotesConSusCantidades(CmnCptes(), lotes, MSFlexGrid1.TextMatrix(Fila, col::NroSerie), Cantidad))
        return true;
    return CmnCptes().Cantidad_Series_Lotes(lotes) == FilasDeCantidad(Cantidad.ToDouble()) &&
           !LotesDeOtraCantidad(Fila, Cantidad);
}

bool DocumentoTransferencia::UnoPorCajaDado(long Fila) const {
    return coeficientesTecleados_.count(Fila) != 0 && ventasTecleadas_.count(Fila) == 0 &&
           Utilidades::TextoAMoneda(MSFlexGrid1.TextMatrix(Fila, col::Coeficiente)) ==
               Currency::FromEntero(1);
}

QString DocumentoTransferencia::VentaDeLinea(long Fila) const {
    const QString venta = MSFlexGrid1.TextMatrix(Fila, col::CantidadVenta);
    if (detalle::CantidadDeCelda(venta) == Currency() || !UnoPorCajaDado(Fila)) return venta;
    return MSFlexGrid1.TextMatrix(Fila, col::Cantidad);
}

void DocumentoTransferencia::PideDatosDeLinea(long Fila, const Currency& Cantidad, PasosConManejo& paso) {
    FlexGrid& g = MSFlexGrid1;
    const auto celda = [&](long c) { return g.TextMatrix(Fila, c); };
    bool lote = false;
    bool serie = false;
    bool perecedero = false;
    bool talle = false;
    paso([&] {
        lote = Bandera(g, Fila, col::PideLote);
        serie = Bandera(g, Fila, col::PideSerie);
        perecedero = Bandera(g, Fila, col::Perecedero);
        talle = Bandera(g, Fila, col::PideTalle);
    });
    // Sizes with serials: the line holds one size a unit (column 11) beside its serial (column 12),
    // so that each unit moves by the size and serial the origin holds it by.
    const bool conSeries = talle && serie && !lote;
    if (lote || serie) {
        paso([&] {
            QString series;
            QString lotes;
            AvisaAhora();
            const QString antes = celda(col::NroSerie);
            const QString lotesAntes = conSeries ? QString() : celda(col::NroLote);
            // A line of lots alone may give each lot its own quantity: they come back beside the
            // lots, where the load proposes what the origin holds of each.
            const bool solos = LotesSolos(Fila);
            QString cantidades;
            bool aceptado = false;
            CmnCptes().PideSerieLote(celda(col::Codigo), Cantidad.ToDouble(), celda(col::NroSerie),
                                     lotesAntes, series, lotes, serie, lote, false, UnidadesSinSerie(Fila),
                                     true, listasPropuestas_.count(Fila) == 0, &aceptado,
                                     solos ? &cantidades : nullptr);
            if (!cantidades.isEmpty()) series = cantidades;
            // Aceptar is the operator's word, even on the lists the line already had (the dialog
            // accepted as it showed them). Otherwise the line keeps what it had; but lots given for
            // another quantity with a fraction (either) say nothing of the units now: a row of them
            // took a fraction, or takes one now. The dialog cancelled, the line keeps none, and the
            // save asks them again.
            const bool devueltas = !aceptado && series == antes.trimmed() && lotes == lotesAntes.trimmed();
            // From now on the line's lists are what the dialog handed back; a cancel hands back the
            // proposal, which stays one.
            if (!devueltas) listasPropuestas_.erase(Fila);
            if (!devueltas) {
                cantidadDeLotes_[Fila] = Cantidad;
            } else if (lote && LotesDeOtraCantidad(Fila, Cantidad)) {
                lotes.clear();
                // Nor do the quantities beside them.
                if (solos) series.clear();
            }
            g.SetTextMatrix(Fila, col::NroSerie, series);
            // Each serial kept keeps its size; a new one has none yet.
            if (conSeries)
                g.SetTextMatrix(Fila, col::NroLote,
                                TallesDeSeries(CmnCptes(), celda(col::NroLote), antes, series));
            else
                g.SetTextMatrix(Fila, col::NroLote, lotes);
        });
    }
    // A line that moves nothing needs no expiry date.
    if (perecedero && Cantidad > Currency()) {
        paso([&] {
            // The date travels in the lot column.
            AvisaAhora();
            // The line's date, else one the origin holds for it.
            const QString fecha =
                puerto_.PideVencimiento(perecedero::FechaParaMostrar(celda(col::NroLote).trimmed().isEmpty()
                                                                         ? FechaPropuesta(Fila, Cantidad)
                                                                         : celda(col::NroLote)),
                                        celda(col::Codigo), celda(col::Descripcion));
            // Left empty: the line goes without a date, as goods held without one.
            if (fecha == perecedero::kSinFecha)
                g.SetTextMatrix(Fila, col::NroLote, QString());
            else if (!fecha.trimmed().isEmpty())
                g.SetTextMatrix(Fila, col::NroLote, fecha);
            // Cancelled: a date the origin does not hold could never be saved, so the line is left
            // without it rather than kept with it.
            else if (!celda(col::NroLote).trimmed().isEmpty() &&
                     !existencias_.Grupo(OrdenDeFila(Fila), celda(col::Codigo), celda(col::Unidad),
                                         celda(col::NroLote), QString()))
                g.SetTextMatrix(Fila, col::NroLote, QString());
        });
    }
    if (talle && conSeries) {
        paso([&] {
            const QString previos = celda(col::NroLote);
            auto [combinaciones, cantidades] = TallesDeUnidades(CmnCptes(), previos);
            AvisaAhora();
            puerto_.PideTalles(celda(col::Codigo), Cantidad.ToDouble(), combinaciones, cantidades);
            // The units keep their sizes where they still can; the rest take them in order, as the
            // serials were typed.
            g.SetTextMatrix(Fila, col::NroLote,
                            TallesPorUnidad(CmnCptes(), combinaciones, cantidades, previos));
        });
    } else if (talle) {
        paso([&] {
            QString combinaciones = celda(col::NroLote);
            QString cantidades = celda(col::NroSerie);
            AvisaAhora();
            puerto_.PideTalles(celda(col::Codigo), Cantidad.ToDouble(), combinaciones, cantidades);
            g.SetTextMatrix(Fila, col::NroLote, combinaciones);
            g.SetTextMatrix(Fila, col::NroSerie, cantidades);
        });
    }
}

bool DocumentoTransferencia::TallesConSeries(long Fila) const {
    return Bandera(MSFlexGrid1, Fila, col::PideTalle) && Bandera(MSFlexGrid1, Fila, col::PideSerie) &&
           !Bandera(MSFlexGrid1, Fila, col::PideLote);
}

QString DocumentoTransferencia::FechaPropuesta(long Fila, const Currency& Cantidad) const {
    // The first date that holds the whole quantity, else the first date held.
    QString primera;
    for (const Entrada& g : existencias_.Grupos(OrdenDeFila(Fila), MSFlexGrid1.TextMatrix(Fila, col::Codigo),
                                                MSFlexGrid1.TextMatrix(Fila, col::Unidad))) {
        if (g.Lote.isEmpty() || !g.Serie.isEmpty() || !(g.Cantidad > Currency())) continue;
        if (!(g.Cantidad < Cantidad)) return g.Lote;
        if (primera.isEmpty()) primera = g.Lote;
    }
    return primera;
}

std::optional<DocumentoTransferencia::ColumnasDeVenta> DocumentoTransferencia::UnidadVentaDe(
    long Fila, const Currency& Cantidad, const QString& Tecleada) {
    FlexGrid& g = MSFlexGrid1;
    const auto celda = [&](long c) { return g.TextMatrix(Fila, c); };
    ColumnasDeVenta c;
    if (IgualesRecortados(celda(col::UnidadVenta), celda(col::Unidad))) {
        c.Coeficiente = QStringLiteral("1");
        c.Venta = Tecleada;
        return c;
    }
    Currency venta = detalle::CantidadDeCelda(celda(col::CantidadVenta));
    // A weight the operator typed (or the collector counted) since the quantity last changed
    // stands; its coefficient follows.
    if (ventasTecleadas_.count(Fila) != 0 && detalle::CantidadDeCelda(celda(col::Cantidad)) == Cantidad) {
        if (const std::optional<Currency> contada = VentaContada(Fila, Cantidad);
            contada && *contada != venta) {
            venta = *contada;
            c.Venta = detalle::TextoDeCantidad(venta);
        }
        if (Cantidad != Currency()) c.Coeficiente = DosDecimales(venta.ToDouble() / Cantidad.ToDouble());
        return c;
    }
    // Goods held at another bundle than the order's go by what their boxes (or pieces weighed) hold,
    // and the units per bundle show it: a quantity typed takes again what its groups hold, whatever
    // units per bundle were typed before. The checks before saving, checking the same quantity
    // again, leave the units per bundle typed as they are.
    const std::optional<Currency> tenida = VentaTenida(Fila, Cantidad);
    const bool mismaAlGrabar = Estado.Grabando && detalle::CantidadDeCelda(celda(col::Cantidad)) == Cantidad;
    if (coeficientesTecleados_.count(Fila) != 0 && (!tenida || mismaAlGrabar)) {
        // By the units per bundle the operator gave, as typing them computes the weight.
        const double enVenta =
            Cantidad.ToDouble() * detalle::CantidadDeCelda(celda(col::Coeficiente)).ToDouble();
        if (!detalle::CantidadCalculada(enVenta)) return std::nullopt;
        c.Venta = DosDecimales(enVenta);
        return c;
    }
    if (tenida) {
        const auto cabe = detalle::CantidadCalculada(tenida->ToDouble());
        if (!cabe) return std::nullopt;
        coeficientesTecleados_.erase(Fila);
        c.Venta = detalle::TextoDeCantidad(*cabe);
        // Written as the load shows what the groups hold a box, so the figure does not change under
        // the operator's eyes (17.3 kg in 4 pieces is 4.33 on both).
        c.Coeficiente = UnidadesPorBulto(*tenida, Cantidad);
        return c;
    }
    // As the stock rows convert it, so that what is posted in the sales unit is what moves. An
    // article without that equivalence has none: a kilogram is no packet, and the rows then go by
    // what the origin keeps.
    QString origen = celda(col::Unidad).trimmed();
    const QString unidadVenta = celda(col::UnidadVenta).trimmed();
    const std::optional<double> convertida =
        unidadVenta.isEmpty()
            ? std::optional<double>(ConvierteCantidadUnidad(celda(col::Codigo).trimmed(), origen,
                                                            Cantidad.ToDouble(), unidadVenta))
            : ConvierteSiHayEquivalencia(Utilidades::AlineaDerecha(celda(col::Codigo).trimmed(), 25), origen,
                                         Cantidad.ToDouble(), unidadVenta);
    if (!convertida) {
        c.Venta = QStringLiteral("0");
        return c;
    }
    const double enVenta = *convertida;
    const auto enVentaCabe = detalle::CantidadCalculada(enVenta);
    if (!enVentaCabe) return std::nullopt;
    c.Venta = detalle::TextoDeCantidad(*enVentaCabe);
    // The units per bundle shown go with it: those of boxes held at another bundle, shown for
    // another quantity, are no longer the line's. (A coefficient stored the other way, "*", is
    // shown as the equivalence holds it.)
    if (Cantidad > Currency() && celda(col::TipoCoeficiente).trimmed() != QLatin1String("*") &&
        std::abs(detalle::CantidadDeCelda(celda(col::Coeficiente)).ToDouble() -
                 enVenta / Cantidad.ToDouble()) >= 0.005)
        c.Coeficiente = DosDecimales(enVenta / Cantidad.ToDouble());
    return c;
}

std::optional<Currency> DocumentoTransferencia::VentaTenida(long Fila, const Currency& Cantidad,
                                                            const std::vector<Entrada>* Grupos) {
    const std::optional<Currency> enVenta = VentaQueTienen(Fila, Cantidad, Grupos);
    if (!enVenta) return std::nullopt;
    // Read only where the groups say: against the article's equivalence, a box at a time (a
    // hundredth of a unit a box, as "Uds x Bl" shows it), so that a fraction of a box held at
    // another bundle still takes its own share.
    const auto celda = [&](long c) { return MSFlexGrid1.TextMatrix(Fila, c); };
    const std::optional<double> porEquivalencia = ConvierteSiHayEquivalencia(
        Utilidades::AlineaDerecha(celda(col::Codigo).trimmed(), 25), celda(col::Unidad).trimmed(),
        Cantidad.ToDouble(), celda(col::UnidadVenta).trimmed());
    if (!porEquivalencia ||
        std::abs(enVenta->ToDouble() - *porEquivalencia) < 0.005 * std::min(1.0, Cantidad.ToDouble()))
        return std::nullopt;
    return enVenta;
}

std::optional<Currency> DocumentoTransferencia::VentaQueTienen(long Fila, const Currency& Cantidad,
                                                               const std::vector<Entrada>* Grupos) {
    FlexGrid& g = MSFlexGrid1;
    const auto celda = [&](long c) { return g.TextMatrix(Fila, c); };
    const QString codigo = celda(col::Codigo).trimmed();
    const QString unidad = celda(col::Unidad).trimmed();
    const QString venta = celda(col::UnidadVenta).trimmed();
    if (!(Cantidad > Currency()) || venta.isEmpty() || IgualesRecortados(venta, unidad)) return std::nullopt;
    const QString orden = OrdenDeFila(Fila);
    const QString guardada = existencias_.UnidadBase(orden, codigo, unidad).trimmed();
    if (guardada.isEmpty()) return std::nullopt;
    // Each group the line takes gives its own units a box (none, where another program took them):
    // a group taken whole, all it holds; a line without its lots yet (the collector brings none), its
    // share of everything held.
    const std::optional<Currency> tenida =
        BaseTenida(existencias_, orden, codigo, unidad,
                   Grupos ? *Grupos
                          : EntradasDeLinea(CmnCptes(), celda(col::NroLote), celda(col::NroSerie), Cantidad,
                                            std::nullopt, Bandera(g, Fila, col::PideSerie),
                                            Bandera(g, Fila, col::PideTalle)));
    if (!tenida) return std::nullopt;
    if (IgualesRecortados(guardada, venta)) return *tenida;
    const std::optional<double> enVenta = ConvierteSiHayEquivalencia(Utilidades::AlineaDerecha(codigo, 25),
                                                                     guardada, tenida->ToDouble(), venta);
    if (!enVenta) return std::nullopt;
    return Currency::FromDouble(*enVenta);
}

std::optional<Currency> DocumentoTransferencia::VentaContada(long Fila, const Currency& Cantidad) {
    const auto contada = contadasColectora_.find(Fila);
    if (contada == contadasColectora_.end()) return std::nullopt;
    // The collector's file carries three decimals: 24.667 of pieces that hold 24.6667 is what they
    // hold, and no ten-thousandth stays behind; a count that differs more stands as counted.
    constexpr int64_t kMedioMilesimo = Currency::kEscala / 2000;
    const std::optional<Currency> tienen = VentaQueTienen(Fila, Cantidad);
    if (tienen && std::abs(tienen->Raw() - contada->second.Raw()) <= kMedioMilesimo) return *tienen;
    return contada->second;
}

Currency DocumentoTransferencia::KilosDisponibles(long Fila) {
    FlexGrid& g = MSFlexGrid1;
    const auto clave = [&](long r) {
        return g.TextMatrix(r, col::Codigo).trimmed().toUpper() + u'|' +
               g.TextMatrix(r, col::Unidad).trimmed().toUpper();
    };
    const QString suya = clave(Fila);
    // The order is the heading row above the line; its other lines of the article and unit take
    // their part of the same goods.
    long desde = Fila;
    while (desde > 1 && !Iguales(g.TextMatrix(desde, col::Tipo).trimmed(), QStringLiteral("CPTE"))) --desde;
    const QString orden = g.TextMatrix(desde, col::Numero).trimmed();
    Currency otras;
    for (long r = desde + 1;
         r < g.Rows() && !Iguales(g.TextMatrix(r, col::Tipo).trimmed(), QStringLiteral("CPTE")); ++r) {
        if (r != Fila && Iguales(g.TextMatrix(r, col::Tipo).trimmed(), QStringLiteral("A")) &&
            clave(r) == suya)
            otras = otras + detalle::CantidadDeCelda(g.TextMatrix(r, col::Cantidad));
    }
    // What the origin holds of the order's goods now, read as everything else reads it.
    Existencias leidas;
    PasosConManejo paso(puerto_.Manejo());
    if (!leidas.Lee({orden}, Texto(QStringLiteral("IDDEPOSITOORIGEN")), nullptr, paso)) return Currency();
    const Currency hay =
        leidas.Total(orden, g.TextMatrix(Fila, col::Codigo), g.TextMatrix(Fila, col::Unidad));
    const Currency resto = hay - otras;
    return resto < Currency() ? Currency() : resto;
}

QString DocumentoTransferencia::ChequeaCantidadUds(bool EnDetalle, const QString& Valor,
                                                   PasosConManejo& paso) {
    FlexGrid& g = MSFlexGrid1;
    const auto unidades = detalle::CantidadTecleada(Valor);
    if (!unidades) return detalle::RechazoDeCantidad(Valor);
    const long fila = g.Row();
    Currency cantidad;
    if (!paso([&] { cantidad = detalle::CantidadDeCelda(g.TextMatrix(fila, col::Cantidad)); }))
        return QString();
    if (!(cantidad > Currency())) return QStringLiteral("Debe confirmar la cantidad ingresada.");
    if (!(*unidades > Currency())) return QStringLiteral("La cantidad debe ser mayor a 0.");
    if (!EnDetalle) return QString();
    paso([&] {
        if (IgualesRecortados(g.TextMatrix(fila, col::UnidadVenta), g.TextMatrix(fila, col::Unidad))) {
            g.SetTextMatrix(fila, col::Coeficiente, QStringLiteral("1"));
            return;
        }
        // The sales units one line unit holds, whichever way the equivalence is stored.
        g.SetTextMatrix(fila, col::Coeficiente, DosDecimales(unidades->ToDouble() / cantidad.ToDouble()));
        // The operator weighed it: the weight stands until the quantity changes, and a new quantity
        // takes its weight by the units per bundle this one gave.
        if (!Estado.Grabando && g.Celda(fila, col::CantidadVenta).colorFondo == colores::Editables) {
            ventasTecleadas_.insert(fila);
            coeficientesTecleados_.insert(fila);
            contadasColectora_.erase(fila);
        }
    });
    return QString();
}

QString DocumentoTransferencia::ChequeaCoeficiente(const QString& Valor, PasosConManejo& paso) {
    if (Valor.isEmpty()) return QString();
    const auto coeficiente = detalle::CantidadTecleada(Valor);
    if (!coeficiente) return detalle::RechazoDeCantidad(Valor);
    if (*coeficiente < Currency()) return kNegativa;
    FlexGrid& g = MSFlexGrid1;
    const long fila = g.Row();
    QString rechazo;
    paso([&] {
        // A line in its own sales unit has one sales unit to a line unit, whatever is typed.
        if (IgualesRecortados(g.TextMatrix(fila, col::UnidadVenta), g.TextMatrix(fila, col::Unidad))) return;
        // Units held loose have no box to count them by: the line keeps them.
        if (LineaDeSueltas(g.TextMatrix(fila, col::CantidadCpte), g.TextMatrix(fila, col::Cantidad),
                           g.TextMatrix(fila, col::CantidadVenta)))
            return;
        // Typed as the line shows them, they leave it as it is: what a box (or a piece weighed) of
        // its groups holds may have more decimals than the two shown (3 boxes of 25 cans are 8.33 a
        // box, and 25 cans; 4 cheeses of 17.3 kg, 4.33). Before the quantity they say nothing
        // either: the quantity then takes what its groups hold.
        const Currency cantidad = detalle::CantidadDeCelda(g.TextMatrix(fila, col::Cantidad));
        const Currency mostrado = detalle::CantidadDeCelda(g.TextMatrix(fila, col::Coeficiente));
        if (DosDecimales(coeficiente->ToDouble()) == DosDecimales(mostrado.ToDouble()) &&
            (!(cantidad > Currency()) ||
             ComoSeMuestra(mostrado, detalle::CantidadDeCelda(g.TextMatrix(fila, col::CantidadVenta)),
                           cantidad)))
            return;
        // What the operator types drives the quantity in sales units (a typed weight included).
        const double enVenta =
            detalle::CantidadDeCelda(g.TextMatrix(fila, col::Cantidad)).ToDouble() * coeficiente->ToDouble();
        if (!detalle::CantidadCalculada(enVenta)) {
            rechazo = detalle::kCantidadGrande;
            return;
        }
        g.SetTextMatrix(fila, col::CantidadVenta,
                        *coeficiente == Currency() ? QStringLiteral("0") : DosDecimales(enVenta));
        coeficientesTecleados_.insert(fila);
        ventasTecleadas_.erase(fila);
        contadasColectora_.erase(fila);
    });
    return rechazo;
}

}  // namespace transferencia

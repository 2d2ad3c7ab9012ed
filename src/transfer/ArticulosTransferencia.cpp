// The article lines of an order in both detail grids: the line with its article's flags, the
// equivalence of its unit, what the origin deposit still holds of the order's goods (by lot, or
// from the open trip being continued), the proposed quantity and the cells the operator may edit.
// What the lines need is read once per order (the lines, their articles, their equivalences, the
// stock of the order and the trip's transfers), so that the reads grow with the orders, not with
// the lines.
#include "db/Instancias.h"
#include "outside/ado/Recordset.h"
#include "outside/controls/FlexGrid.h"
#include "outside/maker/Utilidades.h"
#include "outside/platform/Textos.h"
#include "transfer/CargaOrden.h"
#include "transfer/Existencias.h"
#include "transfer/SentenciasTransferencia.h"
#include "vouchers/GrillasDetalle.h"
#include "vouchers/NumerosCptes.h"
#include "vouchers/Stock.h"

#include <QSet>

namespace transferencia {

using ado::Currency;
using controles::FlexGrid;
using Dovrant2::Utilidades;
using textos::IgualesRecortados;

namespace col = ::GrillaDetalleTransferencia;

namespace {

QString TextoDe(const ado::Variant& v) {
    return Utilidades::CampoATexto(v);
}

QString TextoDe(const ado::Recordset& rs, const char* campo) {
    return Utilidades::CampoATexto(rs(QString::fromLatin1(campo)).Value());
}

// The reads of a list of articles or orders, a few hundred each.
constexpr int kArticulosPorLectura = 200;

bool Abre(PasosConManejo& paso, QString sql, ado::Recordset& rs) {
    return paso([&] {
        gDB->AbrirRecordset(sql, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
    });
}

}  // namespace

bool DocumentoTransferencia::CargaOrden::BuscaEquivalencia(const QString& IdArticulo,
                                                           const QString& UnidadBase, const QString& Unidad,
                                                           QString& Operador, double& Coeficiente) const {
    const auto filas = Equivalencias.constFind(Clave(IdArticulo));
    if (filas == Equivalencias.cend()) return false;
    for (const auto& [desde, hacia, operador] :
         {std::tuple{UnidadBase, Unidad, "/"}, std::tuple{Unidad, UnidadBase, "*"}}) {
        for (const Equivalencia& e : *filas) {
            if (IgualesRecortados(e.Unidad, desde) && IgualesRecortados(e.UnidadEquiv, hacia)) {
                Operador = QLatin1String(operador);
                Coeficiente = e.Coeficiente;
                return true;
            }
        }
    }
    return false;
}

bool DocumentoTransferencia::LeeDisponibles(CargaOrden& Carga, const QStringList& Ordenes,
                                            PasosConManejo& paso, std::vector<TenidoEnViaje>* Tenido) {
    return existencias_.Lee(Ordenes, Carga.Origen, Carga.Viaje ? &Carga.Continuado : nullptr, paso, Tenido);
}

bool DocumentoTransferencia::LeeOrden(CargaOrden& Carga, PasosConManejo& paso) {
    Carga.Lineas.clear();
    Carga.Articulos.clear();
    Carga.Equivalencias.clear();
    Carga.Consolidadas.clear();
    const QString* cuenta = Carga.Cuenta ? &*Carga.Cuenta : nullptr;

    ado::Recordset rs;
    QStringList articulos;
    QSet<QString> vistos;
    if (!Abre(paso, ConsultaLineasOrden(Carga.IdOC, cuenta, false), rs) ||
        !detalle::RecorreFilas(paso, rs, [&] {
            const auto v = [&](const char* campo) { return rs(QString::fromLatin1(campo)).Value(); };
            Carga.Lineas.push_back(CargaOrden::Linea{v("IdArticulo"), v("Descripcion"), v("IdUnidad"),
                                                     v("Importe"), v("Cuenta"), v("Nro_Lote"),
                                                     v("IdUnidadBase"), v("Equiv_UDBase")});
            const QString codigo = TextoDe(Carga.Lineas.back().IdArticulo);
            if (!vistos.contains(CargaOrden::Clave(codigo))) {
                vistos.insert(CargaOrden::Clave(codigo));
                articulos << codigo;
            }
        }))
        return false;

    // The articles and their equivalences.
    for (qsizetype desde = 0; desde < articulos.size(); desde += kArticulosPorLectura) {
        const QStringList tramo = articulos.mid(desde, kArticulosPorLectura);
        if (!Abre(paso, ConsultaArticulos(tramo), rs) || !detalle::RecorreFilas(paso, rs, [&] {
                // A weighed flag never given counts as not weighed.
                const ado::Variant pesable = rs(QStringLiteral("Pesable")).Value();
                Carga.Articulos.insert(
                    CargaOrden::Clave(TextoDe(rs, "IDARTICULO")),
                    CargaOrden::Articulo{detalle::Bandera(rs(QStringLiteral("UsaLote")).Value()),
                                         detalle::Bandera(rs(QStringLiteral("UsaSerie")).Value()),
                                         detalle::Bandera(rs(QStringLiteral("Perecedero")).Value()),
                                         detalle::Bandera(rs(QStringLiteral("UsaTalle")).Value()),
                                         detalle::Bandera(rs(QStringLiteral("InsumosPorPorcentaje")).Value()),
                                         detalle::Bandera(pesable), TextoDe(rs, "IDUNIDAD"),
                                         !pesable.IsNull() && !pesable.IsEmpty() && pesable.ToBool()});
            }))
            return false;
        if (!Abre(paso, ConsultaEquivalencias(tramo), rs) || !detalle::RecorreFilas(paso, rs, [&] {
                Carga.Equivalencias[CargaOrden::Clave(TextoDe(rs, "IdArticulo"))].push_back(
                    CargaOrden::Equivalencia{
                        TextoDe(rs, "IDUNIDAD"), TextoDe(rs, "IDUNIDAD_EQUIV"),
                        Utilidades::TextoAMoneda(TextoDe(rs, "Coeficiente")).ToDouble()});
            }))
            return false;
    }

    return true;
}

void DocumentoTransferencia::AgregaArticulo(CargaOrden& Carga, size_t Linea) {
    const CargaOrden::Linea& l = Carga.Lineas.at(Linea);
    FlexGrid& g = MSFlexGrid1;
    const QString codigo = TextoDe(l.IdArticulo);
    const QString unidad = TextoDe(l.IdUnidad);
    if (Carga.Cartel.Toca())
        puerto_.CartelMostrar(QStringLiteral("Cargando Datos"), codigo.trimmed(), TextoDe(l.Descripcion));

    const long r = detalle::NuevaFila(g, colores::Articulos, colores::Editables);
    detalle::Pinta(g, r, col::Coeficiente, colores::Editables);
    const auto pon = [&](long c, const QString& t) { g.SetTextMatrix(r, c, t); };
    pon(col::Codigo, codigo.trimmed());
    pon(col::Descripcion, TextoDe(l.Descripcion).trimmed());
    pon(col::Unidad, unidad.trimmed());
    pon(col::Importe, TextoDe(l.Importe).trimmed());
    // The account as the order keeps it: a code is text (leading zeros, letters), never an amount.
    pon(col::Proveedor, TextoDe(l.Cuenta).trimmed());
    pon(col::Tipo, QStringLiteral("A"));

    const auto articulo = Carga.Articulos.constFind(CargaOrden::Clave(codigo));
    if (articulo != Carga.Articulos.cend()) {
        pon(col::PideLote, articulo->UsaLote);
        pon(col::PideSerie, articulo->UsaSerie);
        pon(col::Perecedero, articulo->Perecedero);
        pon(col::PideTalle, articulo->UsaTalle);
        pon(col::NroLote, TextoDe(l.Nro_Lote).trimmed());
        pon(col::InsumosPorPorcentaje, articulo->InsumosPorPorcentaje);
        pon(col::UnidadVenta, TextoDe(l.IdUnidadBase));
        pon(col::Coeficiente, TextoDe(l.Equiv_UDBase));
        // The base unit is the line's, or the article's own when the line names none.
        const QString base = TextoDe(l.IdUnidadBase).isEmpty() ? articulo->Unidad : TextoDe(l.IdUnidadBase);
        QString operador;
        double coeficiente = 0;
        if (!base.trimmed().isEmpty() &&
            Carga.BuscaEquivalencia(codigo, base, unidad.trimmed(), operador, coeficiente)) {
            pon(col::TipoCoeficiente, operador);
            pon(col::Coeficiente, NumeroATexto(coeficiente));
        } else {
            pon(col::TipoCoeficiente, QStringLiteral("*"));
        }
        pon(col::Pesable, articulo->Pesable);
        // The weight of a weighed line kept in another unit is typed.
        if (!IgualesRecortados(g.TextMatrix(r, col::UnidadVenta), g.TextMatrix(r, col::Unidad)) &&
            articulo->EsPesable)
            detalle::Pinta(g, r, col::CantidadVenta, colores::Editables);
    }

    // What the origin holds for the line (the trip still holds, continuing one), group by group:
    // the lots (or sizes) with their quantities, nothing proposed as the lots are chosen; a trip's
    // serials, for the serial dialog; otherwise all of it proposed.
    const QString orden = Carga.IdOC;
    const Currency disponible = existencias_.Total(orden, codigo, unidad);
    pon(col::CantidadCpte, detalle::TextoDeCantidad(disponible));
    QString lotes = QStringLiteral("|");
    QString cantidades = QStringLiteral("|");
    QString series = QStringLiteral("|");
    QString lotesDeSeries = QStringLiteral("|");
    bool conLote = false;
    bool conSerie = false;
    bool lotesDeSerie = false;
    for (const Entrada& g : existencias_.Grupos(orden, codigo, unidad)) {
        if (!(g.Cantidad > Currency())) continue;
        if (!g.Serie.isEmpty()) {
            conSerie = true;
            series += g.Serie + u'|';
            lotesDeSeries += (g.Lote.isEmpty() ? QStringLiteral("-") : g.Lote) + u'|';
            lotesDeSerie = lotesDeSerie || !g.Lote.isEmpty();
        } else if (!g.Lote.isEmpty()) {
            conLote = true;
            lotes += g.Lote + u'|';
            cantidades += detalle::TextoDeCantidad(g.Cantidad) + u'|';
        }
    }
    // A perishable's expiry date is chosen in its own box, from the dates held.
    const bool perecedero = articulo != Carga.Articulos.cend() && articulo->Perecedero == QLatin1String("1");
    if (conLote && !perecedero) {
        pon(col::NroSerie, cantidades);
        pon(col::NroLote, lotes);
        listasPropuestas_.insert(r);
    } else if (conSerie && Carga.Viaje) {
        pon(col::NroSerie, series);
        pon(col::NroLote, lotesDeSerie ? lotesDeSeries : QString());
        listasPropuestas_.insert(r);
    }
    // What it holds in base units, in the line's sales unit; where the origin does not say (a row
    // that records none, of an article without the equivalence), none: the posting then converts
    // the quantity itself.
    const auto enVentaDe = [&](const std::optional<Currency>& ud) {
        if (!ud) return QStringLiteral("0");
        const QString guardada = existencias_.UnidadBase(orden, codigo, unidad);
        const QString venta = g.TextMatrix(r, col::UnidadVenta).trimmed();
        if (guardada.isEmpty() || venta.isEmpty() || IgualesRecortados(guardada, venta))
            return detalle::TextoDeCantidad(*ud);
        const std::optional<double> v = ConvierteSiHayEquivalencia(
            Utilidades::AlineaDerecha(codigo.trimmed(), 25), guardada, ud->ToDouble(), venta);
        return v ? detalle::TextoDeCantidad(Currency::FromDouble(*v)) : QStringLiteral("0");
    };
    const auto enVenta = [&] { return enVentaDe(existencias_.TotalUd(orden, codigo, unidad)); };
    // Units held loose, without a box to go with them (fewer units a box went on): where they are
    // all the line holds, the line proposes them as no box and their units, and they go so.
    const Currency sueltas = existencias_.Sueltas(orden, codigo, unidad);
    if (disponible == Currency() && sueltas > Currency()) {
        pon(col::Cantidad, QStringLiteral("0"));
        pon(col::CantidadVenta, enVentaDe(sueltas));
    } else if (Carga.Viaje) {
        pon(col::CantidadVenta, conLote ? enVenta() : QStringLiteral("0"));
    } else {
        pon(col::CantidadVenta, enVenta());
        if (!conLote) pon(col::Cantidad, g.TextMatrix(r, col::CantidadCpte));
    }
    // Goods held at another bundle than the order's (boxes a trip took at 10 cans, of an order that
    // asks 12): the units per bundle proposed are those the boxes hold, and a quantity typed takes
    // its units by them. Of every group proposed, whole: the lots listed are not all of it where
    // boxes are held without a lot beside them.
    if (disponible > Currency()) {
        std::vector<Entrada> propuestos;
        for (const Entrada& h : existencias_.Grupos(orden, codigo, unidad))
            if (h.Cantidad > Currency()) propuestos.push_back(h);
        if (const std::optional<Currency> tenida = VentaTenida(r, disponible, &propuestos))
            pon(col::Coeficiente, UnidadesPorBulto(*tenida, disponible));
    }
}

void DocumentoTransferencia::ConsolidaArticulo(CargaOrden& Carga, const ado::Recordset& Lineas) {
    const QString codigo = TextoDe(Lineas, "IdArticulo");
    const QString unidad = TextoDe(Lineas, "IdUnidad");
    // The consolidated row's available quantity is what the deposit holds for each order, taken
    // once however many lines of the order name the article and unit.
    const QString clave = CargaOrden::ClaveUnidad(codigo, unidad);
    const bool primera = !Carga.Consolidadas.contains(clave);
    Carga.Consolidadas.insert(clave);
    const Currency disponible = primera ? existencias_.Total(Carga.IdOC, codigo, unidad) : Currency();
    if (AcumularEnConsolidado(Lineas, QStringLiteral("IdArticulo"), QStringLiteral("Cantidad"),
                              QString::number(colores::Articulos), Currency(), disponible))
        return;
    FlexGrid& g = MSFlexGrid2;
    const long r = detalle::NuevaFila(g, colores::Articulos, colores::AutoActualizables);
    g.SetTextMatrix(r, GrillaConsolidado::Codigo, codigo.trimmed());
    g.SetTextMatrix(r, GrillaConsolidado::Descripcion, TextoDe(Lineas, "Descripcion").trimmed());
    g.SetTextMatrix(r, GrillaConsolidado::Unidad, unidad.trimmed());
    g.SetTextMatrix(r, GrillaConsolidado::CantidadCpte, detalle::TextoDeCantidad(disponible));
    g.SetTextMatrix(r, GrillaConsolidado::Tipo, QStringLiteral("A"));
}

}  // namespace transferencia

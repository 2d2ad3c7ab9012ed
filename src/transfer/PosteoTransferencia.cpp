#include "transfer/PosteoTransferencia.h"

#include "db/Instancias.h"
#include "outside/ado/Recordset.h"
#include "outside/controls/FlexGrid.h"
#include "outside/maker/Utilidades.h"
#include "outside/platform/Textos.h"
#include "session/ModGlobal.h"
#include "transfer/Existencias.h"
#include "transfer/SentenciasPosteo.h"
#include "transfer/TransaccionTransferencia.h"
#include "vouchers/ClsCmnCptes.h"
#include "vouchers/DetalleCptes.h"
#include "vouchers/GrillaArticulos.h"
#include "vouchers/GrillasDetalle.h"
#include "vouchers/Stock.h"

#include <algorithm>

namespace transferencia {

using ado::Currency;
using controles::FlexGrid;
using detalle::CantidadDeCelda;
using Dovrant2::Utilidades;
namespace col = GrillaDetalleTransferencia;

namespace {

using textos::Iguales;
using textos::IgualesRecortados;

const QString kTR = QStringLiteral("TR");
constexpr int kLargoArticulo = 25;

// A number as the posting reads it back: plain digits and a point.
QString Numero(const Currency& c) {
    return c.ToString();
}

// The cells one row of a hidden grid receives, written at once when everything is known.
struct FilaStock {
    std::vector<std::pair<long, QString>> celdas;
    void Pon(long c, const QString& t) { celdas.emplace_back(c, t); }
    void Escribe(FlexGrid& g) const {
        const long r = g.Rows() - 1;
        for (const auto& [columna, t] : celdas) g.SetTextMatrix(r, columna, t);
        g.SetRows(g.Rows() + 1);
    }
};

// A flag cell as the grids write it; a blank one is off.
bool Bandera(const QString& Texto) {
    const QString t = Texto.trimmed();
    return t == QLatin1String("1") || t == QLatin1String("-1") || Iguales(t, QStringLiteral("true"));
}

}  // namespace

ArmadoTransferencia::ArmadoTransferencia(FlexGrid& Detalle, FlexGrid& Stock, FlexGrid& Diferencias,
                                         ClsCmnCptes& Comunes, const CabeceraTransferencia& Cabecera,
                                         const UnidadesViaje& Unidades)
    : detalle_(Detalle),
      stock_(Stock),
      dif_(Diferencias),
      comunes_(Comunes),
      cab_(Cabecera),
      unidades_(Unidades) {}

bool ArmadoTransferencia::Arma() {
    // Every posting of the transfer goes into one batch.
    const ClsCmnCptes::LoteDeGrabacion lote(comunes_);
    if (Leidas) restantes_ = *Leidas;
    PasosConManejo paso(Manejo);
    if (!paso([&] { Dispone(stock_); }) || !paso([&] { Dispone(dif_); })) return false;
    Cartel(true);
    if (detalle_.Rows() > 1) {
        orden_ = detalle_.TextMatrix(1, col::Numero);
        tcOrden_ = detalle_.TextMatrix(1, col::TC);
    }
    const long filas = detalle_.Rows();
    for (long r = 1; r < filas; ++r) {
        DejaCorrerEventos();
        const QString tipo = detalle_.TextMatrix(r, col::Tipo).trimmed();
        if (Iguales(tipo, QStringLiteral("CPTE"))) {
            if (Iguales(detalle_.TextMatrix(r, col::Numero), orden_)) continue;
            if (!Vuelca(r)) {
                Cartel(false);
                return false;
            }
            orden_ = detalle_.TextMatrix(r, col::Numero);
            tcOrden_ = detalle_.TextMatrix(r, col::TC);
            lineasLeidas_ = false;
        } else if (Iguales(tipo, QStringLiteral("A"))) {
            MuestraLinea(detalle_.TextMatrix(r, col::Descripcion));
            if (!Linea(r)) {
                Cartel(false);
                return false;
            }
        }
    }
    const bool bien = Vuelca(filas);
    Cartel(false);
    return bien;
}

bool ArmadoTransferencia::LeeLineasOrden() {
    if (lineasLeidas_) return true;
    lineas_.clear();
    lineasPorArticulo_.clear();
    usadas_.clear();
    ado::Recordset rs;
    QString sql = ConsultaLineasOrden(tcOrden_, orden_);
    gDB->AbrirRecordset(sql, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
    // The data layer told the operator why it could not read them.
    if (rs.State() == ado::adStateClosed) return false;
    const ado::Field articulo = rs("IdArticulo");
    const ado::Field importe = rs("Importe");
    const ado::Field impuestos = rs("Impuestos");
    const ado::Field importeSinIva = rs("Importe_S_IVA");
    const ado::Field costo = rs("Costo");
    const ado::Field cantidad = rs("Cantidad");
    for (; !rs.EOF(); rs.MoveNext()) {
        lineas_.push_back(
            {Utilidades::CampoATexto(articulo.Value()).trimmed().toUpper(),
             Utilidades::CampoATexto(importe.Value()), Utilidades::CampoATexto(impuestos.Value()),
             Utilidades::CampoATexto(importeSinIva.Value()), Utilidades::CampoATexto(costo.Value()),
             Utilidades::TextoAMoneda(Utilidades::CampoATexto(cantidad.Value()))});
        lineasPorArticulo_[lineas_.back().articulo].push_back(lineas_.size() - 1);
    }
    gDB->CierraRecordset(rs);
    lineasLeidas_ = true;
    return true;
}

// The order's line of a row: the n-th row of an article is its n-th line (a row counts once it
// is built, so a row built again takes the same line).
const ArmadoTransferencia::LineaOrden* ArmadoTransferencia::LineaDe(const QString& Articulo) const {
    const QString clave = Articulo.trimmed().toUpper();
    const auto suyas = lineasPorArticulo_.constFind(clave);
    const size_t usadas = static_cast<size_t>(usadas_.value(clave));
    if (suyas == lineasPorArticulo_.constEnd() || suyas->empty()) return nullptr;
    return &lineas_[(*suyas)[std::min(usadas, suyas->size() - 1)]];
}

QString ArmadoTransferencia::UnidadDeStock(const QString& Articulo) {
    const QString clave = Articulo.trimmed().toUpper();
    const auto it = unidadesStock_.constFind(clave);
    if (it != unidadesStock_.constEnd()) return *it;
    const QString unidad = gDB->DatosTabla(QStringLiteral("V_MA_ARTICULOS"),
                                           Utilidades::AlineaDerecha(Articulo.trimmed(), kLargoArticulo),
                                           QStringLiteral("IdUnidad"), QStringLiteral("IDARTICULO"),
                                           ado::Variant(8), QString(), true, false)
                               .ToText()
                               .trimmed();
    unidadesStock_.insert(clave, unidad);
    return unidad;
}

double ArmadoTransferencia::Factor(const QString& Articulo, const QString& Unidad, const QString& Destino) {
    if (Iguales(Unidad.trimmed(), Destino.trimmed())) return 1;
    const QString clave =
        Articulo.trimmed().toUpper() + u'|' + Unidad.trimmed().toUpper() + u'|' + Destino.toUpper();
    const auto it = factores_.constFind(clave);
    if (it != factores_.constEnd()) return *it;
    const QString articulo = Utilidades::AlineaDerecha(Articulo.trimmed(), kLargoArticulo);
    // A unit the article has no equivalence to adds nothing: a box is no kilogram.
    const double factor = ConvierteSiHayEquivalencia(articulo, Unidad, 1.0, Destino).value_or(0);
    factores_.insert(clave, factor);
    return factor;
}

void ArmadoTransferencia::SumaTotales(long r, const Currency& Cantidad, const LineaOrden* Linea,
                                      TotalesViaje& Totales) {
    const QString articulo = detalle_.TextMatrix(r, col::Codigo);
    const QString unidad = detalle_.TextMatrix(r, col::Unidad);
    const auto suma = [&](const QString& destino, Currency& total) {
        if (destino.isEmpty()) return;
        total += Currency::FromDouble(Cantidad.ToDouble() * Factor(articulo, unidad, destino));
    };
    suma(unidades_.Kilos, Totales.Kilos);
    suma(unidades_.Bultos, Totales.Bultos);
    suma(unidades_.M3, Totales.M3);
    suma(unidades_.Pallets, Totales.Pallets);
    // Column 7 holds the order line's whole amount (the order's lines add up to its total), so
    // what goes is priced by the line's own quantity.
    const Currency importe = Utilidades::TextoAMoneda(detalle_.TextMatrix(r, col::Importe));
    const Currency porLinea = Linea ? Linea->cantidad : Currency();
    if (porLinea != Currency())
        Totales.Importe +=
            Currency::FromDouble(Cantidad.ToDouble() * importe.ToDouble() / porLinea.ToDouble());
}

bool ArmadoTransferencia::Linea(long r) {
    const auto celda = [&](long c) { return detalle_.TextMatrix(r, c); };
    PasosConManejo paso(Manejo);
    bool leidas = true;
    FilaStock s;
    FilaStock d;
    bool difiere = false;
    Currency cantidad;
    // The line is built whole (its rows, its share of the trip's totals, its check) or not at all.
    TotalesViaje totales;
    // What it takes of what is left of the groups, and what the transaction must find of them.
    std::vector<Entrada> quedan;
    std::vector<Entrada> requeridas;
    std::vector<Sobrante> sobrantes;
    QString articulo;
    QString unidad;
    const bool siguio = paso([&] {
        leidas = LeeLineasOrden();
        if (!leidas) return;
        s = {};
        d = {};
        totales = {};
        requeridas.clear();
        sobrantes.clear();
        const Currency propuesta = CantidadDeCelda(celda(col::CantidadCpte));
        cantidad = CantidadDeCelda(celda(col::Cantidad));
        const LineaOrden* linea = LineaDe(celda(col::Codigo));
        articulo = celda(col::Codigo).trimmed();
        unidad = celda(col::Unidad).trimmed();

        if (!cab_.ViajeAbierto && propuesta > cantidad) {
            if (!pendientes_.contains(orden_, Qt::CaseInsensitive)) pendientes_ << orden_;
        }

        // The base unit and quantity: without a quantity in sales units, the line's quantity in
        // the article's stock unit; with one, the sales unit and that quantity.
        const bool porUnidadDeStock = CantidadDeCelda(celda(col::CantidadVenta)) == Currency();
        const QString unidadStock = porUnidadDeStock ? UnidadDeStock(articulo) : QString();
        const auto enBase = [&](const Currency& q) {
            QString origen = celda(col::Unidad).trimmed();
            return Currency::FromDouble(ConvierteCantidadUnidad(
                Utilidades::AlineaDerecha(articulo, kLargoArticulo), origen, q.ToDouble(), unidadStock));
        };
        const auto unidades = [&](FilaStock& f, const Currency& q) {
            if (porUnidadDeStock) {
                f.Pon(GrillaArticulos::UnidadBase, unidadStock);
                if (q > Currency()) f.Pon(GrillaArticulos::CantidadBase, Numero(enBase(q)));
            } else {
                const Currency venta = CantidadDeCelda(celda(col::CantidadVenta));
                f.Pon(GrillaArticulos::UnidadBase, celda(col::UnidadVenta));
                // A part of the line takes its share of the quantity in sales units.
                f.Pon(GrillaArticulos::CantidadBase,
                      Numero(
                          q == cantidad || cantidad == Currency()
                              ? venta
                              : Currency::FromDouble(venta.ToDouble() * q.ToDouble() / cantidad.ToDouble())));
                f.Pon(GrillaArticulos::InsumosPorPorcentaje, celda(col::InsumosPorPorcentaje));
                f.Pon(GrillaArticulos::Coeficiente, celda(col::Coeficiente));
                f.Pon(GrillaArticulos::TipoCoeficiente, celda(col::TipoCoeficiente));
            }
        };
        const auto importes = [&](FilaStock& f) {
            if (!linea) return;
            f.Pon(GrillaArticulos::Precio, linea->importe);
            f.Pon(GrillaArticulos::Impuestos, linea->impuestos);
            f.Pon(GrillaArticulos::PrecioSinIva, linea->importeSinIva);
            f.Pon(GrillaArticulos::Costo, linea->costo);
        };

        // The groups the line takes, and where they come from in the origin (named as held there;
        // a size the origin does not hold by that size comes from what it holds without one).
        const bool talle = Bandera(celda(col::PideTalle));
        const std::vector<Entrada> pedidas =
            EntradasDeLinea(comunes_, celda(col::NroLote), celda(col::NroSerie), cantidad,
                            Bandera(celda(col::PideSerie)), talle);
        // Taken out of a copy of the article's groups: the line's are kept only once it is whole.
        Existencias propias;
        for (const Entrada& g : restantes_.Grupos(orden_, articulo, unidad))
            propias.Suma(orden_, articulo, unidad, g);
        const std::vector<Entrada> deOrigen =
            Leidas ? TomaDeOrigen(propias, orden_, articulo, unidad, pedidas, talle) : pedidas;

        // On an open trip what was proposed and not transferred goes to the differences; a
        // heavier weight is no missing goods.
        difiere = cab_.ViajeAbierto && propuesta > cantidad;
        std::vector<Entrada> faltantes;
        if (difiere) {
            const Currency diferencia = propuesta - cantidad;
            d.Pon(GrillaArticulos::Codigo, celda(col::Codigo));
            d.Pon(GrillaArticulos::Descripcion, celda(col::Descripcion));
            d.Pon(GrillaArticulos::Unidad, celda(col::Unidad));
            d.Pon(GrillaArticulos::Cantidad, Numero(diferencia));
            importes(d);
            d.Pon(GrillaArticulos::Deposito, cab_.Origen);
            // Told apart from the transfer's own rows, and with the line's flags.
            d.Pon(GrillaArticulos::Observacion, kMarcaDiferencia);
            const std::pair<long, long> banderas[] = {
                {GrillaArticulos::PideSerie, col::PideSerie},
                {GrillaArticulos::PideLote, col::PideLote},
                {GrillaArticulos::Perecedero, col::Perecedero},
                {GrillaArticulos::PideTalle, col::PideTalle},
                {GrillaArticulos::InsumosPorPorcentaje, col::InsumosPorPorcentaje}};
            for (const auto& [columna, bandera] : banderas) d.Pon(columna, celda(bandera));
            // What did not go is what the trip still holds beyond what the line took: each lot,
            // serial or date with its own quantity (what is held without one written as such, so
            // that a size line's flag reads it as an entry).
            faltantes = Leidas ? Sobrantes(propias, articulo, unidad, diferencia) : std::vector<Entrada>{};
            const auto [lotes, cantidades] = ListasDePosteo(faltantes, true);
            d.Pon(GrillaArticulos::NroLote, lotes);
            d.Pon(GrillaArticulos::NroSerie, cantidades);
            unidades(d, diferencia);
        }

        s.Pon(GrillaArticulos::Codigo, celda(col::Codigo));
        s.Pon(GrillaArticulos::Descripcion, celda(col::Descripcion));
        s.Pon(GrillaArticulos::Unidad, celda(col::Unidad));
        s.Pon(GrillaArticulos::Cantidad, Numero(cantidad));
        const auto [lotes, cantidades] = ListasDePosteo(pedidas);
        s.Pon(GrillaArticulos::NroLote, lotes);
        s.Pon(GrillaArticulos::NroSerie, cantidades);
        if (!MismosGrupos(deOrigen, pedidas)) {
            const auto [lotesOrigen, cantidadesOrigen] = ListasDePosteo(deOrigen, true);
            s.Pon(GrillaArticulos::LotesOrigen, lotesOrigen);
            s.Pon(GrillaArticulos::CantidadesOrigen, cantidadesOrigen);
        }
        s.Pon(GrillaArticulos::PideSerie, celda(col::PideSerie));
        s.Pon(GrillaArticulos::PideLote, celda(col::PideLote));
        s.Pon(GrillaArticulos::Perecedero, celda(col::Perecedero));
        s.Pon(GrillaArticulos::PideTalle, celda(col::PideTalle));
        s.Pon(GrillaArticulos::InsumosPorPorcentaje, celda(col::InsumosPorPorcentaje));
        importes(s);
        unidades(s, cantidad);

        SumaTotales(r, cantidad, linea, totales);

        // What the transaction checks is still there, group by group: every line of one order,
        // article and unit together. No line takes more than what is held (the kilogram unit
        // neither).
        requeridas = deOrigen;
        for (const Entrada& e : faltantes)
            sobrantes.push_back({articulo, unidad, celda(col::Descripcion).trimmed(), e});
        quedan = propias.Grupos(orden_, articulo, unidad);
    });
    if (!siguio || !leidas) return false;
    usadas_[celda(col::Codigo).trimmed().toUpper()] += 1;
    restantes_.Pon(orden_, articulo, unidad, quedan);
    for (const Entrada& grupo : requeridas)
        Requiere(articulo, unidad, celda(col::Descripcion).trimmed(), grupo);
    diferenciasOrden_.insert(diferenciasOrden_.end(), sobrantes.begin(), sobrantes.end());
    if (difiere) {
        hayDiferencias_ = true;
        d.Escribe(dif_);
    }
    s.Escribe(stock_);
    total_ += cantidad;
    totalOrden_ += cantidad;
    totales_.Kilos += totales.Kilos;
    totales_.Bultos += totales.Bultos;
    totales_.M3 += totales.M3;
    totales_.Pallets += totales.Pallets;
    totales_.Importe += totales.Importe;
    return true;
}

void ArmadoTransferencia::Requiere(const QString& Articulo, const QString& Unidad, const QString& Descripcion,
                                   const Entrada& Grupo) {
    if (!(Grupo.Cantidad > Currency())) return;
    const QString clave = Existencias::Clave(orden_, Articulo, Unidad) + u'\n' + Grupo.Lote.toCaseFolded() +
                          u'\n' + Grupo.Serie.toCaseFolded();
    auto [it, nueva] = requeridos_.emplace(clave, Requerido{});
    if (nueva) it->second = {orden_, Articulo, Unidad, Descripcion, Grupo.Lote, Grupo.Serie, {}};
    it->second.cantidad += Grupo.Cantidad;
}

std::vector<Entrada> ArmadoTransferencia::Sobrantes(Existencias& Restantes, const QString& Articulo,
                                                    const QString& Unidad, const Currency& Cantidad) const {
    std::vector<Entrada> sobrantes;
    Currency falta = Cantidad;
    if (std::vector<Entrada>* grupos = Restantes.Tomables(orden_, Articulo, Unidad)) {
        for (Entrada& g : *grupos) {
            if (!(falta > Currency())) break;
            if (!(g.Cantidad > Currency())) continue;
            const Currency q = std::min(g.Cantidad, falta);
            g.Cantidad -= q;
            falta -= q;
            sobrantes.push_back(Entrada{g.Lote, g.Serie, q, {}});
        }
    }
    // What the trip no longer holds goes without a group; the transaction finds it missing.
    if (falta > Currency()) sobrantes.push_back(Entrada{QString(), QString(), falta, {}});
    return sobrantes;
}

bool ArmadoTransferencia::Posta(FlexGrid& Grilla, bool Diferencias) {
    ++complemento_;
    QString texto;
    QString deposito = Utilidades::AlineaDerecha(cab_.Origen, 4);
    QString destino = Utilidades::AlineaDerecha(Diferencias ? depositoDif_ : cab_.Destino, 4);
    QString motivo = Diferencias ? Utilidades::AlineaDerecha(motivoDif_, 4) : QString();
    // The posting gives them back as literals: each call gets the order's own values.
    QString tcOrigen = Utilidades::QuitaCaracteres(tcOrden_, "'");
    QString origen = Utilidades::QuitaCaracteres(orden_, "'");
    QString loteFijo;
    bool hayError = false;
    comunes_.ActualizaStock(Grilla, kTR, cab_.SucNroLetra(), QString::number(complemento_), cab_.Fecha,
                            deposito, destino, motivo, tcOrigen, origen, true, proveedor_, true, texto,
                            hayError, QStringLiteral("Null"), loteFijo, QString(), QString(), 0, false,
                            QString(), 0, QStringLiteral("   1"), Currency::FromEntero(1));
    Guarda(texto);
    ultimoTexto_ = texto;
    return !hayError;
}

bool ArmadoTransferencia::Vuelca(long Fila) {
    // The supplier of the order's last article line (only article rows carry one).
    proveedor_.clear();
    for (long r = std::min(Fila, detalle_.Rows()) - 1; r >= 1; --r) {
        proveedor_ = detalle_.TextMatrix(r, col::Proveedor).trimmed();
        if (!proveedor_.isEmpty()) break;
    }
    PasosConManejo paso(Manejo);
    bool bien = true;
    ultimoTexto_.clear();
    // The order's own quantities decide, not those of the orders before it.
    if (totalOrden_ != Currency()) {
        if (!paso([&] { bien = Posta(stock_, false); }) || !bien) return false;
    } else {
        ++complemento_;
        Guarda(QString());
    }
    if (hayDiferencias_) {
        if (depositoDif_.trimmed().isEmpty()) {
            Cartel(false);
            QString deposito;
            QString motivo;
            enviaDiferencias_ = PideDiferencias(orden_, deposito, motivo) && !deposito.trimmed().isEmpty() &&
                                !motivo.trimmed().isEmpty();
            if (enviaDiferencias_) {
                depositoDif_ = deposito.trimmed();
                motivoDif_ = motivo.trimmed();
            }
            Cartel(true);
        }
        if (enviaDiferencias_) {
            if (!paso([&] { bien = Posta(dif_, true); }) || !bien) return false;
            // What the differences take out of the origin must still be there too.
            for (const Sobrante& f : diferenciasOrden_)
                Requiere(f.articulo, f.unidad, f.descripcion, f.grupo);
        }
    } else {
        enviaDiferencias_ = true;
    }
    if (!QStringView(ultimoTexto_).trimmed().isEmpty() && totalOrden_ != Currency())
        Guarda(
            MarcaOrdenTransferida(Utilidades::QuitaCaracteres(orden_, "'"), cab_.SucNroLetra(), cab_.Cuenta));
    hayDiferencias_ = false;
    diferenciasOrden_.clear();
    totalOrden_ = Currency();
    return paso([&] { Dispone(stock_); }) && paso([&] { Dispone(dif_); });
}

std::vector<ArmadoTransferencia::Grupo> ArmadoTransferencia::Grupos() const {
    // Keyed by order first: an order's articles come together. A few hundred at most to a
    // statement, which the database reads as one compound select.
    constexpr size_t kPorSentencia = 200;
    std::vector<Grupo> grupos;
    for (const auto& [clave, q] : requeridos_) {
        const Currency requerido = q.cantidad;
        if (requerido <= Currency()) continue;
        if (grupos.empty() || grupos.back().orden != q.orden ||
            grupos.back().requeridos.size() == kPorSentencia)
            grupos.push_back({q.orden, {}, {}});
        grupos.back().requeridos.push_back({&q, requerido});
        grupos.back().necesidades.push_back({q.articulo, q.unidad, q.lote, q.serie, Numero(requerido)});
    }
    return grupos;
}

QString ArmadoTransferencia::MensajeDeOrden(const QString& Orden) {
    return QStringLiteral(
               "La Orden de Compra %1 ya no tiene disponible en el depósito lo que transfieren sus "
               "líneas: otra estación de trabajo lo movió. No se grabó la transferencia.")
        .arg(Orden.trimmed());
}

QStringList ArmadoTransferencia::Comprobaciones() const {
    const ViajeContinuado viaje{cab_.Viaje, cab_.TransferenciaDelViaje};
    QStringList l;
    for (const Grupo& g : Grupos())
        l << CompruebaDisponible(g.orden, cab_.Origen, g.necesidades, cab_.ViajeAbierto ? &viaje : nullptr,
                                 MensajeDeOrden(g.orden));
    return l;
}

QString ArmadoTransferencia::Faltante(const QString& Descripcion) const {
    const std::vector<Grupo> grupos = Grupos();
    const auto suyo = std::find_if(grupos.begin(), grupos.end(), [&](const Grupo& g) {
        return Descripcion.contains(MensajeDeOrden(g.orden));
    });
    if (suyo == grupos.end()) return QString();
    const ViajeContinuado viaje{cab_.Viaje, cab_.TransferenciaDelViaje};
    // Read again now the transaction is over: the first article the order no longer covers, in
    // each of the order's checks.
    for (auto g = suyo; g != grupos.end() && g->orden == suyo->orden; ++g) {
        const QString primero = PrimerValor(ConsultaPrimerFaltante(g->orden, cab_.Origen, g->necesidades,
                                                                   cab_.ViajeAbierto ? &viaje : nullptr));
        bool ok = false;
        const size_t k = static_cast<size_t>(primero.toLongLong(&ok));
        if (!ok || k >= g->requeridos.size()) continue;
        const auto& [q, requerido] = g->requeridos[k];
        const Entrada grupo{q->lote, q->serie, {}, {}};
        return QStringLiteral(
                   "La Orden de Compra %1 ya no tiene disponible en el depósito la cantidad a transferir "
                   "del artículo %2 - %3 (%4%5): otra estación de trabajo la movió. No se grabó la "
                   "transferencia.")
            .arg(q->orden.trimmed(), q->articulo, q->descripcion, Numero(requerido),
                 grupo.SinGrupo() ? QString() : u' ' + DelGrupo(grupo));
    }
    return MensajeDeOrden(suyo->orden);
}

}  // namespace transferencia

#include "transfer/PosteoTransferencia.h"

#include "db/Instancias.h"
#include "outside/ado/Recordset.h"
#include "outside/controls/FlexGrid.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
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

#include <QSet>

#include <algorithm>
#include <map>
#include <optional>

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

// A number as the posting reads it back: plain digits and a point.
QString Numero(const Currency& c) {
    return c.ToString();
}

Currency Positiva(const Currency& c) {
    return c > Currency() ? c : Currency();
}

// A flag cell as the grids write it; a blank one is off.
bool Bandera(const QString& Texto) {
    const QString t = Texto.trimmed();
    return t == QLatin1String("1") || t == QLatin1String("-1") || Iguales(t, QStringLiteral("true"));
}

}  // namespace

ArmadoTransferencia::ArmadoTransferencia(FlexGrid& Detalle, FlexGrid& Stock, FlexGrid& Diferencias,
                                         ClsCmnCptes& Comunes, const CabeceraTransferencia& Cabecera,
                                         const UnidadesViaje& Unidades, dialogos::PuertoFormulario& Puerto)
    : RecorridoGrabacion(Detalle, Stock, Diferencias, Comunes, Puerto, QStringLiteral("Grabando TR")),
      cab_(Cabecera),
      unidades_(Unidades) {}

void ArmadoTransferencia::Empieza() {
    if (Leidas) restantes_ = *Leidas;
}

void ArmadoTransferencia::NuevoComprobante() {
    lineas_.Olvida();
    diferenciasOrden_.clear();
    totalOrden_ = Currency();
    sueltasOrden_ = false;
}

bool ArmadoTransferencia::LeeLineas() {
    return lineas_.Lee(ConsultaLineasOrden(Actual().Tc, Orden()), [](const ado::Recordset& rs) {
        // The fields found by name once, not on every line.
        return [articulo = rs("IdArticulo"), importe = rs("Importe"), impuestos = rs("Impuestos"),
                importeSinIva = rs("Importe_S_IVA"), costo = rs("Costo")] {
            const auto texto = [](const ado::Field& f) { return Utilidades::CampoATexto(f.Value()); };
            return LineaOrden{texto(articulo).trimmed().toUpper(), texto(importe), texto(impuestos),
                              texto(importeSinIva), texto(costo)};
        };
    });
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

void ArmadoTransferencia::SumaTotales(long r, const Currency& Cantidad, TotalesViaje& Totales) {
    const QString articulo = Detalle().TextMatrix(r, col::Codigo);
    const QString unidad = Detalle().TextMatrix(r, col::Unidad);
    const auto suma = [&](const QString& destino, Currency& total) {
        if (destino.isEmpty()) return;
        total += Currency::FromDouble(Cantidad.ToDouble() * Factor(articulo, unidad, destino));
    };
    suma(unidades_.Kilos, Totales.Kilos);
    suma(unidades_.Bultos, Totales.Bultos);
    suma(unidades_.M3, Totales.M3);
    suma(unidades_.Pallets, Totales.Pallets);
    // Column 7 holds the order line's unit amount: what goes is priced by it.
    Totales.Importe += Cantidad * Utilidades::TextoAMoneda(Detalle().TextMatrix(r, col::Importe));
}

bool ArmadoTransferencia::ArmaFila(long r, dialogos::FilaStock& Stock, dialogos::FilaStock& Dif) {
    const auto celda = [&](long c) { return Detalle().TextMatrix(r, c); };
    // The line is built whole (its rows, its share of the trip's totals, its check) or not at all.
    linea_ = {};
    const Currency propuesta = CantidadDeCelda(celda(col::CantidadCpte));
    const Currency cantidad = CantidadDeCelda(celda(col::Cantidad));
    linea_.cantidad = cantidad;
    // The order's line of this row: the n-th row of an article is its n-th line.
    const LineaOrden* linea = lineas_.De(celda(col::Codigo), dialogos::IndiceLineas::DeMas::LaUltima);
    const QString articulo = celda(col::Codigo).trimmed();
    const QString unidad = celda(col::Unidad).trimmed();
    linea_.articulo = articulo;
    linea_.unidad = unidad;
    linea_.perecedero = Bandera(celda(col::Perecedero));
    linea_.talle = Bandera(celda(col::PideTalle));

    if (!cab_.ViajeAbierto && propuesta > cantidad) {
        if (!pendientes_.contains(Orden(), Qt::CaseInsensitive)) pendientes_ << Orden();
    }

    // The base unit and quantity: without a quantity in sales units, the line's quantity in
    // the article's stock unit; with one, the sales unit and that quantity (units said to be none
    // are none).
    const bool porUnidadDeStock = CantidadDeCelda(celda(col::CantidadVenta)) == Currency() &&
                                  !UnidadesEnCero(articulo, unidad, cantidad, celda(col::Coeficiente),
                                                  celda(col::CantidadVenta), celda(col::UnidadVenta));
    const QString unidadStock = porUnidadDeStock ? UnidadDeStock(articulo) : QString();
    const auto enStock = [&](const Currency& q) {
        return EnBaseDeLinea(articulo, celda(col::Unidad), q, QString(), QString(),
                             [&] { return unidadStock; })
            .Cantidad;
    };
    // What the whole line takes in the base unit (as the checks count it); a part of the line, and
    // each of its groups, its share.
    // At one unit a box the operator gave, the posting writes the quantity itself as the base
    // (exact to the column, not the two decimals "Cant.Ud.Vta" shows): what the line leaves is
    // worked out from the same. A "1.00" shown for what the groups hold a box (41.583 packets in
    // 41.6667 kg) is no such figure: their units are what "Cant.Ud.Vta" says, as the checks read.
    const bool unoPorCaja = !porUnidadDeStock && UnoPorCaja && UnoPorCaja(r);
    const Currency baseLinea = porUnidadDeStock ? enStock(cantidad)
                               : unoPorCaja     ? cantidad
                                                : CantidadDeCelda(celda(col::CantidadVenta));
    const QString unidadLinea = porUnidadDeStock ? unidadStock.trimmed() : celda(col::UnidadVenta).trimmed();
    const QString unidadOrigen = Leidas ? Leidas->UnidadBase(Orden(), articulo, unidad) : QString();
    // Every row's base is in the unit the origin keeps the goods' base in: the line's, converted by
    // the article's equivalence when that is another. A line without its quantity in sales units
    // ("Uds x Bl" 0 or none) goes by the equivalence; where there is none, or the origin keeps no
    // base at all, its rows record none, never a quantity of another unit.
    QString unidadEscrita = unidadLinea;
    bool aOrigen = false;
    bool sinBase = false;
    if (Leidas) {
        if (unidadOrigen.isEmpty()) {
            sinBase = porUnidadDeStock;
        } else if (!unidadLinea.isEmpty() && !IgualesRecortados(unidadOrigen, unidadLinea)) {
            aOrigen =
                EnUnidadDeOrigen(*Leidas, Orden(), articulo, unidad, {unidadLinea, Currency::FromEntero(1)})
                    .has_value();
            if (aOrigen)
                unidadEscrita = unidadOrigen;
            else
                sinBase = porUnidadDeStock;
        }
    }
    const auto enBase = [&](const Currency& q) {
        const Currency b = porUnidadDeStock ? enStock(q) : ParteDeBase(baseLinea, q, cantidad);
        if (!aOrigen) return b;
        return EnUnidadDeOrigen(*Leidas, Orden(), articulo, unidad, {unidadLinea, b}).value_or(Currency());
    };
    const auto enVenta = [&](dialogos::FilaStock& f, const Currency& base) {
        f.Pon(GrillaArticulos::UnidadBase, celda(col::UnidadVenta));
        f.Pon(GrillaArticulos::CantidadBase, Numero(base));
        f.Pon(GrillaArticulos::InsumosPorPorcentaje, celda(col::InsumosPorPorcentaje));
        f.Pon(GrillaArticulos::Coeficiente, celda(col::Coeficiente));
        f.Pon(GrillaArticulos::TipoCoeficiente, celda(col::TipoCoeficiente));
    };
    const auto unidades = [&](dialogos::FilaStock& f, const Currency& q) {
        // No base unit: the row records no base quantity.
        if (sinBase) return;
        if (porUnidadDeStock) {
            f.Pon(GrillaArticulos::UnidadBase, unidadEscrita);
            if (q > Currency()) f.Pon(GrillaArticulos::CantidadBase, Numero(enBase(q)));
        } else {
            // A part of the line takes its share of the quantity in sales units; nothing moved,
            // none.
            enVenta(f, q == Currency() ? Currency() : enBase(q));
            f.Pon(GrillaArticulos::UnidadBase, unidadEscrita);
        }
    };
    // Units with serials are posted one a row by the size (as their lot) and serial beside it, as
    // lots with serials are; the size path would take the pair for a size.
    const bool conSeries =
        Bandera(celda(col::PideTalle)) && Bandera(celda(col::PideSerie)) && !Bandera(celda(col::PideLote));
    const auto bandera = [&](long c) {
        return c == col::PideTalle && conSeries ? QStringLiteral("0") : celda(c);
    };
    // The line's flags, as every row of it carries them.
    const std::pair<long, long> banderas[] = {
        {GrillaArticulos::PideSerie, col::PideSerie},
        {GrillaArticulos::PideLote, col::PideLote},
        {GrillaArticulos::Perecedero, col::Perecedero},
        {GrillaArticulos::PideTalle, col::PideTalle},
        {GrillaArticulos::InsumosPorPorcentaje, col::InsumosPorPorcentaje}};
    const auto importes = [&](dialogos::FilaStock& f) {
        if (!linea) return;
        f.Pon(GrillaArticulos::Precio, linea->importe);
        f.Pon(GrillaArticulos::Impuestos, linea->impuestos);
        f.Pon(GrillaArticulos::PrecioSinIva, linea->importeSinIva);
        f.Pon(GrillaArticulos::Costo, linea->costo);
    };

    // A row of one group of the line: `q` of it and `ud` base units, in the unit `base`, its own units
    // a box.
    const auto filaDeGrupo = [&](dialogos::FilaStock& f, const Entrada& g, const Currency& q,
                                 const Currency& ud, const QString& base) {
        f.Pon(GrillaArticulos::Codigo, celda(col::Codigo));
        f.Pon(GrillaArticulos::Descripcion, celda(col::Descripcion));
        f.Pon(GrillaArticulos::Unidad, celda(col::Unidad));
        f.Pon(GrillaArticulos::Cantidad, Numero(q));
        const auto [lotes, cantidades] = ListasDePosteo({Entrada{g.Lote, g.Serie, q, ud}}, true);
        f.Pon(GrillaArticulos::NroLote, lotes);
        f.Pon(GrillaArticulos::NroSerie, cantidades);
        f.Pon(GrillaArticulos::GrafiasOrigen, ListaDeEscrituras({g}));
        for (const auto& [columna, cual] : banderas) f.Pon(columna, bandera(cual));
        importes(f);
        f.Pon(GrillaArticulos::UnidadBase, base);
        f.Pon(GrillaArticulos::CantidadBase, Numero(ud));
        f.Pon(GrillaArticulos::Coeficiente, q > Currency() && ud > Currency()
                                                ? Numero(Currency::FromDouble(ud.ToDouble() / q.ToDouble()))
                                                : QStringLiteral("0"));
        f.Pon(GrillaArticulos::TipoCoeficiente, celda(col::TipoCoeficiente));
    };
    // Boxes that hold no units (another program took them) move as they are: a row records its base
    // units only when it has some, so the boxes go with as many units as the equivalence gives them
    // (taken back against the boxes' way: out of the origin, the row takes units back in), and a row
    // of those units alone goes the boxes' way. Each side keeps what it held of the units.
    const auto cajasSinUnidades = [&](dialogos::FilaStock& f, const Entrada& g, const QString& base,
                                      bool Diferencia) {
        const std::optional<double> equivalentes = ConvierteSiHayEquivalencia(
            Utilidades::AlineaDerecha(articulo, kLargoArticulo), unidad, g.Cantidad.ToDouble(), base);
        const Currency e =
            equivalentes && *equivalentes > 0 ? Currency::FromDouble(*equivalentes) : g.Cantidad;
        for (const auto& [q, ud] : {std::pair{g.Cantidad, Currency() - e}, std::pair{Currency(), e}}) {
            if (q == Currency()) f.Otra();
            filaDeGrupo(f, g, q, ud, base);
            if (!Diferencia) continue;
            f.Pon(GrillaArticulos::Deposito, cab_.Origen);
            f.Pon(GrillaArticulos::Observacion, kMarcaDiferencia);
        }
    };

    // The groups the line takes, and where they come from in the origin (named as held there;
    // a size the origin does not hold by that size comes from what it holds without one), in the
    // base unit the origin keeps them in, as the checks count them.
    const bool talle = Bandera(celda(col::PideTalle));
    const std::optional<Currency> lineaEnOrigen =
        Leidas ? EnUnidadDeOrigen(*Leidas, Orden(), articulo, unidad, {unidadLinea, baseLinea})
               : std::optional<Currency>(baseLinea);
    std::vector<Entrada> pedidas =
        EntradasDeLinea(Comunes(), celda(col::NroLote), celda(col::NroSerie), cantidad, lineaEnOrigen,
                        Bandera(celda(col::PideSerie)), talle);
    if (Leidas && Bandera(celda(col::PideSerie)) && !talle)
        SeriesComoSeTienen(*Leidas, Orden(), articulo, unidad, pedidas);
    // Lots held at different bundles each take the units their own boxes hold.
    const bool repartida = Leidas && lineaEnOrigen &&
                           ReparteComoSeTiene(*Leidas, Orden(), articulo, unidad, *lineaEnOrigen, pedidas);
    // Taken out of a copy of the article's groups: the line's are kept only once it is whole.
    Existencias propias;
    for (const Entrada& g : restantes_.Grupos(Orden(), articulo, unidad))
        propias.Suma(Orden(), articulo, unidad, g);
    const std::vector<Entrada> deOrigen =
        Leidas ? TomaDeOrigen(propias, Orden(), articulo, unidad, pedidas, talle) : pedidas;
    // Each group as the origin writes it (the database's own balances keep apart a lot another
    // program wrote without the blanks that right-align it): each way no more than it holds.
    linea_.conEscritas = Leidas != nullptr;
    linea_.escritas = restantes_.Escritas(Orden(), articulo, unidad);
    bool escritasAOtroBulto = false;
    const std::vector<Entrada> deOrigenEscrito = PorEscritura(linea_.escritas, deOrigen, &escritasAOtroBulto);
    const QString escrituras = ListaDeEscrituras(deOrigenEscrito);
    // A line of loose units (no box, its units in sales units) takes them from the groups that hold
    // units without a box, each in a row of its own that moves units only; what is not held so goes
    // without a group, and the transaction finds it missing.
    std::vector<Entrada> sueltas;
    if (LineaDeSueltas(celda(col::CantidadCpte), celda(col::Cantidad), celda(col::CantidadVenta))) {
        const std::optional<Currency> enOrigen =
            Leidas ? EnUnidadDeOrigen(*Leidas, Orden(), articulo, unidad, {unidadLinea, baseLinea})
                   : std::optional<Currency>(baseLinea);
        const Currency pide = enOrigen.value_or(baseLinea);
        Sobrantes tomadas;
        if (Leidas)
            tomadas = TomaSueltas(propias, Orden(), articulo, unidad, pide);
        else
            tomadas.Falta = pide;
        sueltas = std::move(tomadas.Grupos);
        if (tomadas.Falta > Currency()) sueltas.push_back(Entrada{QString(), QString(), {}, tomadas.Falta});
        sueltas = PorEscritura(linea_.escritas, sueltas);
    }

    // On an open trip what was proposed and not transferred goes to the differences, and so do
    // base units the trip still holds without boxes to go with them (fewer units a box went on);
    // a heavier weight is no missing goods.
    const bool difiere = cab_.ViajeAbierto && (propuesta > cantidad ||
                                               (Leidas && QuedaSoloBase(propias, Orden(), articulo, unidad)));
    if (difiere) {
        const Currency diferencia = propuesta - cantidad;
        // A differences row of `q`: the line's article, out of the origin, told apart from the
        // transfer's own rows, with the line's flags.
        const auto filaDif = [&](const Currency& q) {
            Dif.Pon(GrillaArticulos::Codigo, celda(col::Codigo));
            Dif.Pon(GrillaArticulos::Descripcion, celda(col::Descripcion));
            Dif.Pon(GrillaArticulos::Unidad, celda(col::Unidad));
            Dif.Pon(GrillaArticulos::Cantidad, Numero(q));
            importes(Dif);
            Dif.Pon(GrillaArticulos::Deposito, cab_.Origen);
            Dif.Pon(GrillaArticulos::Observacion, kMarcaDiferencia);
            for (const auto& [columna, cual] : banderas) Dif.Pon(columna, bandera(cual));
        };
        // Where the trip no longer says what a group holds in base units, the differences count
        // them by the line's own conversion. A line that moves nothing has no quantity in sales
        // units to share: what it leaves is converted into its sales unit as a quantity typed
        // into it would be (the loose noodles' packets, not their kilograms), when the article
        // has that equivalence.
        std::optional<Currency> difEnVenta;
        if (porUnidadDeStock && cantidad == Currency() && !celda(col::UnidadVenta).trimmed().isEmpty() &&
            !IgualesRecortados(celda(col::UnidadVenta), unidad))
            if (const auto v =
                    ConvierteSiHayEquivalencia(Utilidades::AlineaDerecha(articulo, kLargoArticulo), unidad,
                                               diferencia.ToDouble(), celda(col::UnidadVenta).trimmed()))
                difEnVenta = Currency::FromDouble(*v);
        const Currency difEnBase = difEnVenta ? *difEnVenta : enBase(diferencia);
        const QString unidadDif = difEnVenta ? celda(col::UnidadVenta).trimmed() : unidadEscrita;
        // A group whose base the trip does not say, of a line whose rows record none, records none.
        const bool difSinBase = sinBase && !difEnVenta;
        if (!Leidas) {
            filaDif(diferencia);
            if (difEnVenta)
                enVenta(Dif, *difEnVenta);
            else
                unidades(Dif, diferencia);
        } else {
            // What did not go is what the trip still holds beyond what the line took, group by
            // group, each lot, serial or date in its own row with its own quantity and base units
            // (what is held without one written as such, so that a size line's flag reads it as
            // an entry); what the trip no longer holds goes without a group, and the transaction
            // finds it missing.
            Sobrantes quedan = LoQueQueda(propias, Orden(), articulo, unidad, diferencia, difEnBase);
            if (quedan.Falta > Currency())
                quedan.Grupos.push_back(Entrada{QString(), QString(), quedan.Falta,
                                                ParteDeBase(difEnBase, quedan.Falta, diferencia), true});
            bool primera = true;
            for (const Entrada& g : PorEscritura(linea_.escritas, quedan.Grupos)) {
                if (!std::exchange(primera, false)) Dif.Otra();
                const QString base = g.SinBase || unidadOrigen.isEmpty() ? unidadDif : unidadOrigen;
                const QString escrita = ListaDeEscrituras({g});
                linea_.sobrantes.push_back({articulo, unidad, celda(col::Descripcion).trimmed(), base, g,
                                            linea_.perecedero, linea_.talle, !escrita.isEmpty()});
                if (CajasSinUnidades(g, base, unidad)) {
                    cajasSinUnidades(Dif, g, base, true);
                    continue;
                }
                filaDif(g.Cantidad);
                const auto [lotes, cantidades] = ListasDePosteo({g}, true);
                Dif.Pon(GrillaArticulos::NroLote, lotes);
                Dif.Pon(GrillaArticulos::NroSerie, cantidades);
                Dif.Pon(GrillaArticulos::GrafiasOrigen, escrita);
                if (!(g.SinBase && difSinBase)) {
                    Dif.Pon(GrillaArticulos::UnidadBase, base);
                    Dif.Pon(GrillaArticulos::CantidadBase, Numero(g.CantidadUd));
                }
                // Its own units a box, never the line's: a box of it holds what it holds.
                Dif.Pon(GrillaArticulos::Coeficiente,
                        g.Cantidad > Currency()
                            ? Numero(Currency::FromDouble(g.CantidadUd.ToDouble() / g.Cantidad.ToDouble()))
                            : QStringLiteral("0"));
                Dif.Pon(GrillaArticulos::TipoCoeficiente, celda(col::TipoCoeficiente));
            }
        }
    }

    if (!sueltas.empty()) {
        // Each group's loose units in a row of no quantity, in the unit the origin keeps them.
        const QString base = unidadOrigen.isEmpty() ? unidadLinea : unidadOrigen;
        bool primera = true;
        for (const Entrada& g : sueltas) {
            if (!std::exchange(primera, false)) Stock.Otra();
            filaDeGrupo(Stock, g, Currency(), g.CantidadUd, base);
            if (!ListaDeEscrituras({g}).isEmpty()) linea_.porEscritura.push_back(g);
        }
        linea_.requeridas = sueltas;
        linea_.unidadBase = base;
        linea_.quedan = propias.Grupos(Orden(), articulo, unidad);
        linea_.sueltas = true;
        return difiere;
    }

    // The same groups as the origin holds them are written as it spells them, on both sides: a lot
    // typed "c1" of the "C1" held leaves and arrives as "C1". What leaves a group written more than
    // one way leaves each way apart, as written there, and arrives as the program writes it.
    const bool mismos = MismosGrupos(deOrigen, pedidas);
    // Each part as the origin writes it (see above): the program's own way unless another program
    // wrote the group otherwise.
    const std::vector<Entrada>& salen = escrituras.isEmpty() ? deOrigen : deOrigenEscrito;
    if (!escrituras.isEmpty())
        linea_.porEscritura.insert(linea_.porEscritura.end(), salen.begin(), salen.end());
    // Groups (or ways of writing one) that hold their units at different bundles each move their
    // own in a row of their own, and boxes that hold none move as they are; otherwise the posting shares the
    // line's units out among its groups by their boxes.
    if (Leidas && mismos && !sinBase && !unidadOrigen.isEmpty() &&
        (repartida || (!escrituras.isEmpty() && escritasAOtroBulto) ||
         std::any_of(salen.begin(), salen.end(),
                     [&](const Entrada& g) { return CajasSinUnidades(g, unidadEscrita, unidad); }))) {
        bool primera = true;
        for (const Entrada& g : salen) {
            if (!std::exchange(primera, false)) Stock.Otra();
            if (CajasSinUnidades(g, unidadEscrita, unidad))
                cajasSinUnidades(Stock, g, unidadEscrita, false);
            else
                filaDeGrupo(Stock, g, g.Cantidad, g.CantidadUd, unidadEscrita);
        }
    } else {
        Stock.Pon(GrillaArticulos::Codigo, celda(col::Codigo));
        Stock.Pon(GrillaArticulos::Descripcion, celda(col::Descripcion));
        Stock.Pon(GrillaArticulos::Unidad, celda(col::Unidad));
        Stock.Pon(GrillaArticulos::Cantidad, Numero(cantidad));
        const auto [lotes, cantidades] = ListasDePosteo(mismos ? salen : pedidas);
        Stock.Pon(GrillaArticulos::NroLote, lotes);
        Stock.Pon(GrillaArticulos::NroSerie, cantidades);
        if (!mismos) {
            const auto [lotesOrigen, cantidadesOrigen] = ListasDePosteo(salen, true);
            Stock.Pon(GrillaArticulos::LotesOrigen, lotesOrigen);
            Stock.Pon(GrillaArticulos::CantidadesOrigen, cantidadesOrigen);
        }
        Stock.Pon(GrillaArticulos::GrafiasOrigen, escrituras);
        Stock.Pon(GrillaArticulos::PideSerie, celda(col::PideSerie));
        Stock.Pon(GrillaArticulos::PideLote, celda(col::PideLote));
        Stock.Pon(GrillaArticulos::Perecedero, celda(col::Perecedero));
        Stock.Pon(GrillaArticulos::PideTalle, bandera(col::PideTalle));
        Stock.Pon(GrillaArticulos::InsumosPorPorcentaje, celda(col::InsumosPorPorcentaje));
        importes(Stock);
        unidades(Stock, cantidad);
    }

    SumaTotales(r, cantidad, linea_.totales);

    // What the transaction checks is still there, group by group: every line of one order,
    // article and unit together. No line takes more than what is held (the kilogram unit
    // neither).
    linea_.requeridas = deOrigen;
    linea_.unidadBase = unidadOrigen.isEmpty() ? unidadLinea : unidadOrigen;
    linea_.quedan = propias.Grupos(Orden(), articulo, unidad);
    return difiere;
}

bool ArmadoTransferencia::Admite(long r) {
    const auto celda = [&](long c) { return Detalle().TextMatrix(r, c); };
    if (!Bandera(celda(col::PideTalle))) return true;
    // A size line moves what its sizes say: they must add up to its quantity.
    const QString rechazo = RechazoDeTalles(
        Comunes(), celda(col::NroLote), celda(col::NroSerie), CantidadDeCelda(celda(col::Cantidad)),
        celda(col::Codigo).trimmed() + " - " + celda(col::Descripcion).trimmed(),
        Bandera(celda(col::PideSerie)) && !Bandera(celda(col::PideLote)));
    if (rechazo.isEmpty()) return true;
    Puerto().MsgBox(rechazo + QStringLiteral("\r\nNo se grabó la transferencia."), operador::vbCritical,
                    QStringLiteral("Aviso al operador"));
    return false;
}

void ArmadoTransferencia::Tomada(long r) {
    const QString descripcion = Detalle().TextMatrix(r, col::Descripcion).trimmed();
    lineas_.Usa(linea_.articulo);
    restantes_.Pon(Orden(), linea_.articulo, linea_.unidad, linea_.quedan);
    if (linea_.conEscritas) restantes_.PonEscritas(Orden(), linea_.articulo, linea_.unidad, linea_.escritas);
    for (const Entrada& parte : linea_.porEscritura) RequiereEscrita(linea_.articulo, linea_.unidad, parte);
    for (const Entrada& grupo : linea_.requeridas)
        Requiere(linea_.articulo, linea_.unidad, descripcion, linea_.unidadBase, grupo, true,
                 linea_.perecedero, linea_.talle);
    diferenciasOrden_.insert(diferenciasOrden_.end(), linea_.sobrantes.begin(), linea_.sobrantes.end());
    total_ += linea_.cantidad;
    totalOrden_ += linea_.cantidad;
    sueltasOrden_ = sueltasOrden_ || linea_.sueltas;
    sueltas_ = sueltas_ || linea_.sueltas;
    totales_.Kilos += linea_.totales.Kilos;
    totales_.Bultos += linea_.totales.Bultos;
    totales_.M3 += linea_.totales.M3;
    totales_.Pallets += linea_.totales.Pallets;
    totales_.Importe += linea_.totales.Importe;
}

void ArmadoTransferencia::Requiere(const QString& Articulo, const QString& Unidad, const QString& Descripcion,
                                   const QString& UnidadBase, const Entrada& Grupo, bool DeLinea,
                                   bool Perecedero, bool Talle) {
    // Base units without a quantity count too (fewer units a box went on); a base unknown counts
    // none.
    const Currency ud = Grupo.SinBase ? Currency() : Grupo.CantidadUd;
    if (!(Grupo.Cantidad > Currency()) && !(ud > Currency())) return;
    const QString clave = Existencias::Clave(Orden(), Articulo, Unidad) + u'\n' + Grupo.Lote.toCaseFolded() +
                          u'\n' + Grupo.Serie.toCaseFolded();
    auto [it, nueva] = requeridos_.emplace(clave, Requerido{});
    if (nueva)
        it->second = {Orden(), Articulo, Unidad, UnidadBase, Descripcion, Grupo.Lote, Grupo.Serie,
                      {},      {},       {},     {},         Perecedero,  Talle};
    it->second.cantidad += Grupo.Cantidad;
    it->second.cantidadUd += ud;
    if (!DeLinea) return;
    it->second.lineas += Grupo.Cantidad;
    it->second.lineasUd += ud;
}

void ArmadoTransferencia::RequiereEscrita(const QString& Articulo, const QString& Unidad,
                                          const Entrada& Parte) {
    // What no way of writing holds any more goes as the program writes it: the transaction's
    // reading of the groups finds it missing.
    if (Parte.LoteEscrito == kComoEscribe || Parte.SerieEscrita == kComoEscribe) return;
    QString grafias;
    if (Parte.LoteEscrito == kConMarca) grafias += u'\n' + Parte.LoteGrafia.toCaseFolded();
    if (Parte.SerieEscrita == kConMarca) grafias += u'\n' + Parte.SerieGrafia.toCaseFolded();
    const QString clave = Existencias::Clave(Orden(), Articulo, Unidad) + u'\n' + Parte.Lote.toCaseFolded() +
                          u'\n' + Parte.Serie.toCaseFolded() + u'\n' + QString::number(Parte.LoteEscrito) +
                          u'\n' + QString::number(Parte.SerieEscrita) + grafias;
    auto [it, nueva] = escritos_.emplace(clave, RequeridoEscrito{});
    RequeridoEscrito& q = it->second;
    if (nueva) {
        q = {Orden(), Articulo, Unidad, Parte.Lote, Parte.Serie,      Parte.LoteEscrito, Parte.SerieEscrita,
             {},      {},       {},     false,      Parte.LoteGrafia, Parte.SerieGrafia};
        // What that way held when the save read it: its base units are required only so far.
        q.sinBase = true;
        if (Leidas)
            for (const Entrada& w : Leidas->Escritas(Orden(), Articulo, Unidad))
                if (Iguales(w.Lote, Parte.Lote) && Iguales(w.Serie, Parte.Serie) &&
                    MismaEscritura(w, Parte)) {
                    q.teniaUd = w.CantidadUd;
                    q.sinBase = w.SinBase;
                }
    }
    q.cantidad += Parte.Cantidad;
    if (!Parte.SinBase) q.cantidadUd += Parte.CantidadUd;
}

ArmadoTransferencia::Movimiento ArmadoTransferencia::MovimientoDe(bool Diferencias) const {
    return {kTR,
            cab_.SucNroLetra(),
            cab_.Fecha,
            Utilidades::AlineaDerecha(cab_.Origen, 4),
            Utilidades::AlineaDerecha(Diferencias ? depositoDif_ : cab_.Destino, 4),
            Diferencias ? Utilidades::AlineaDerecha(motivoDif_, 4) : QString(),
            Utilidades::QuitaCaracteres(Actual().Tc, "'"),
            Utilidades::QuitaCaracteres(Orden(), "'"),
            true,
            proveedor_};
}

void ArmadoTransferencia::AlCerrar(long Fila) {
    // The supplier of the order's last article line (only article rows carry one).
    proveedor_.clear();
    for (long r = std::min(Fila, Detalle().Rows()) - 1; r >= 1; --r) {
        proveedor_ = Detalle().TextMatrix(r, col::Proveedor).trimmed();
        if (!proveedor_.isEmpty()) break;
    }
    // An order walked without differences leaves nothing on the trip; with no order walked (the
    // detail never opened) nothing says the trip is done.
    if (!HayDiferencias() && !Actual().Numero.trimmed().isEmpty()) enviaDiferencias_ = true;
}

ArmadoTransferencia::Diferencias ArmadoTransferencia::DestinoDiferencias() {
    // Asked until the operator chose where they go; that deposit takes every order's after it.
    if (depositoDif_.trimmed().isEmpty()) {
        CierraCartel();
        QString deposito;
        QString motivo;
        enviaDiferencias_ = PideDiferencias(Orden(), deposito, motivo) && !deposito.trimmed().isEmpty() &&
                            !motivo.trimmed().isEmpty();
        if (enviaDiferencias_) {
            depositoDif_ = deposito.trimmed();
            motivoDif_ = motivo.trimmed();
        }
    }
    if (!enviaDiferencias_) {
        quedaronEnViaje_ = true;
        return Diferencias::Quedan;
    }
    // What the differences take out of the origin must still be there too.
    for (const Sobrante& f : diferenciasOrden_) {
        Requiere(f.articulo, f.unidad, f.descripcion, f.unidadBase, f.grupo, false, f.perecedero, f.talle);
        if (f.escrito) RequiereEscrita(f.articulo, f.unidad, f.grupo);
    }
    return Diferencias::Envia;
}

QString ArmadoTransferencia::Marca(bool Escribio) {
    // Its last posting wrote something: the order's goods moved, to the destination or, all of
    // them counted 0, to the differences deposit.
    if (!Escribio) return QString();
    return MarcaOrdenTransferida(Utilidades::QuitaCaracteres(Orden(), "'"), cab_.SucNroLetra(), cab_.Cuenta,
                                 proveedor_);
}

std::vector<ArmadoTransferencia::Grupo> ArmadoTransferencia::Grupos() const {
    // Keyed by order first: an order's articles come together. A few hundred at most to a
    // statement, which the database reads as one compound select.
    constexpr size_t kPorSentencia = 200;
    std::vector<Grupo> grupos;
    for (const auto& [clave, q] : requeridos_) {
        const Currency requerido = q.cantidad;
        if (requerido <= Currency() && q.cantidadUd <= Currency()) continue;
        if (grupos.empty() || grupos.back().orden != q.orden ||
            grupos.back().requeridos.size() == kPorSentencia)
            grupos.push_back({q.orden, {}, {}});
        grupos.back().requeridos.push_back({&q, requerido});
        grupos.back().necesidades.push_back({q.articulo, q.unidad, q.lote, q.serie, Numero(requerido),
                                             Numero(q.cantidadUd), Numero(q.lineas), Numero(q.lineasUd)});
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
    // Each way of writing a group the lines take apart, per order: still held so. A group of a
    // lot or serial the save found written only as the program writes it is still held so too:
    // another program may have written it again without its blanks while the question was open,
    // and taking it as the program writes it would leave that way below zero in the database's own
    // balances.
    std::map<QString, std::vector<NecesidadEscrita>> porOrden;
    QSet<QString> conEscritas;
    const auto grupo = [](const QString& Orden, const QString& Articulo, const QString& Unidad,
                          const QString& Lote, const QString& Serie) {
        return Existencias::Clave(Orden, Articulo, Unidad) + u'\n' + Lote.trimmed().toCaseFolded() + u'\n' +
               Serie.trimmed().toCaseFolded();
    };
    for (const auto& [clave, q] : escritos_) {
        const Currency ud = q.sinBase ? Currency() : std::min(q.cantidadUd, Positiva(q.teniaUd));
        porOrden[q.orden].push_back({q.articulo, q.unidad, q.lote, q.serie, q.loteEscrito, q.serieEscrita,
                                     Numero(q.cantidad), Numero(ud), q.loteGrafia, q.serieGrafia});
        conEscritas.insert(grupo(q.orden, q.articulo, q.unidad, q.lote, q.serie));
    }
    for (const auto& [clave, q] : requeridos_) {
        if (q.lote.trimmed().isEmpty() && q.serie.trimmed().isEmpty()) continue;
        if (conEscritas.contains(grupo(q.orden, q.articulo, q.unidad, q.lote, q.serie))) continue;
        // Its quantity; its units only where it takes units alone.
        const bool soloUnidades = !(q.cantidad > Currency());
        if (soloUnidades && !(q.cantidadUd > Currency())) continue;
        porOrden[q.orden].push_back({q.articulo, q.unidad, q.lote, q.serie, EscrituraDelPrograma(q.lote),
                                     EscrituraDelPrograma(q.serie), Numero(q.cantidad),
                                     Numero(soloUnidades ? q.cantidadUd : Currency())});
    }
    for (const auto& [orden, escritas] : porOrden)
        l << CompruebaEscritas(orden, cab_.Origen, escritas, MensajeDeOrden(orden));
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
        QString sql = ConsultaPrimerFaltante(g->orden, cab_.Origen, g->necesidades,
                                             cab_.ViajeAbierto ? &viaje : nullptr);
        ado::Recordset rs;
        gDB->AbrirRecordset(sql, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
        const auto texto = [&](const char* campo) {
            return rs.BOF() ? QString()
                            : Utilidades::CampoATexto(rs(QString::fromLatin1(campo)).Value()).trimmed();
        };
        bool ok = false;
        const size_t k = static_cast<size_t>(texto("N").toLongLong(&ok));
        const bool cajas = texto("CAJAS") == QLatin1String("1");
        const Currency quedan = Utilidades::TextoAMoneda(texto("QUEDA"));
        const QString unidadBase = texto("UNIDADUD");
        gDB->CierraRecordset(rs);
        if (!ok || k >= g->requeridos.size()) continue;
        const auto& [q, requerido] = g->requeridos[k];
        // The boxes the lines leave would keep no unit: the checks' own refusal.
        if (cajas)
            return RechazoDeCajasSinUnidades(QStringLiteral("del artículo %1 - %2 de la Orden de Compra %3")
                                                 .arg(q->articulo, q->descripcion, q->orden.trimmed()),
                                             Entrada{q->lote, q->serie, quedan, {}}, q->unidad, unidadBase,
                                             q->perecedero, q->talle, cab_.ViajeAbierto) +
                   QStringLiteral("\r\nNo se grabó la transferencia.");
        const Entrada grupo{q->lote, q->serie, {}, {}};
        // In the base unit too, when it is another.
        const QString enBase = q->unidadBase.isEmpty() || Iguales(q->unidadBase, q->unidad.trimmed())
                                   ? QString()
                                   : QStringLiteral(" %1 y %2 %3")
                                         .arg(q->unidad.trimmed(), Numero(q->cantidadUd), q->unidadBase);
        return QStringLiteral(
                   "La Orden de Compra %1 ya no tiene disponible en el depósito la cantidad a transferir "
                   "del artículo %2 - %3 (%4%5%6): otra estación de trabajo la movió. No se grabó la "
                   "transferencia.")
            .arg(q->orden.trimmed(), q->articulo, q->descripcion, Numero(requerido), enBase,
                 grupo.SinGrupo() ? QString() : u' ' + DelGrupo(grupo));
    }
    return MensajeDeOrden(suyo->orden);
}

}  // namespace transferencia

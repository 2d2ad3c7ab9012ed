// What a line takes of the groups held, in quantity and in base units, and what it leaves of them.
#include "transfer/Existencias.h"

#include "db/Instancias.h"
#include "dialogs/Perecedero.h"
#include "outside/maker/Utilidades.h"
#include "transfer/ExistenciasInterno.h"
#include "vouchers/DetalleCptes.h"
#include "vouchers/NumerosCptes.h"
#include "vouchers/Stock.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace transferencia {

using ado::Currency;
using Dovrant2::Utilidades;
using namespace existencias;

// Returns a quantity in base units with the unit it is in. A non-zero count in the sale cell is
// taken as it stands, in the sale unit. Otherwise the line's quantity is converted from its own
// unit to the stock unit, with the article code right-aligned to 25 characters. UnidadStock is
// called only in that second case, so its lookup is skipped whenever the sale cell already gives a
// count.
CantidadEnBase EnBaseDeLinea(const QString& Articulo, const QString& Unidad, const Currency& Cantidad,
                             const QString& EnVenta, const QString& UnidadVenta,
                             const std::function<QString()>& UnidadStock) {
    const Currency venta = detalle::CantidadDeCelda(EnVenta);
    if (venta != Currency()) return {UnidadVenta.trimmed(), venta};
    const QString stock = UnidadStock().trimmed();
    QString origen = Unidad.trimmed();
    return {stock,
            Currency::FromDouble(ConvierteCantidadUnidad(Utilidades::AlineaDerecha(Articulo.trimmed(), 25),
                                                         origen, Cantidad.ToDouble(), stock))};
}

// Units per box, rounded to two decimals: 25 in sale over 3 boxes gives 8.333, then 833.33,
// rounded to 833, then 8.33.
QString UnidadesPorBulto(const Currency& EnVenta, const Currency& Cantidad) {
    return NumeroATexto(std::round(EnVenta.ToDouble() / Cantidad.ToDouble() * 100) / 100);
}

// Reads IdUnidad from V_MA_ARTICULOS for the article, whose code is right-aligned to 25 characters
// to match the IDARTICULO key.
QString UnidadDelArticulo(const QString& Articulo) {
    return gDB
        ->DatosTabla(QStringLiteral("V_MA_ARTICULOS"), Utilidades::AlineaDerecha(Articulo.trimmed(), 25),
                     QStringLiteral("IdUnidad"), QStringLiteral("IDARTICULO"), ado::Variant(8), QString(),
                     true, false)
        .ToText();
}

// A part that is the whole quantity, or a zero quantity, keeps all the base units. Only a true
// part goes through Proporcional.
Currency ParteDeBase(const Currency& EnBase, const Currency& Parte, const Currency& Cantidad) {
    if (Parte == Cantidad || Cantidad == Currency()) return EnBase;
    return Proporcional(EnBase, Parte, Cantidad);
}

// Returns the base count as it is when the origin's base unit is unknown, when the count has no
// unit, or when both units match ignoring case. Otherwise it converts the count. If no equivalence
// exists it returns nothing, so the caller can tell "no conversion" from a zero count.
std::optional<Currency> EnUnidadDeOrigen(const Existencias& Leidas, const QString& Orden,
                                         const QString& Articulo, const QString& Unidad,
                                         const CantidadEnBase& Base) {
    const QString origen = Leidas.UnidadBase(Orden, Articulo, Unidad).trimmed();
    if (origen.isEmpty() || Base.Unidad.trimmed().isEmpty() ||
        origen.compare(Base.Unidad.trimmed(), Qt::CaseInsensitive) == 0)
        return Base.Cantidad;
    const std::optional<double> convertida = ConvierteSiHayEquivalencia(
        Utilidades::AlineaDerecha(Articulo.trimmed(), 25), Base.Unidad, Base.Cantidad.ToDouble(), origen);
    if (!convertida) return std::nullopt;
    return Currency::FromDouble(*convertida);
}

// Walks the held groups in order, taking from each up to what the line still lacks. It subtracts
// what it takes from Restantes in place, so a later call sees only what is left. For example, a
// line of 5 over groups of 3 and 4 takes the first whole with all its base units, then 2 of the
// second with their share, leaving Falta at zero.
Sobrantes LoQueQueda(Existencias& Restantes, const QString& Orden, const QString& Articulo,
                     const QString& Unidad, const Currency& Cantidad, const Currency& EnBase) {
    Sobrantes s;
    Currency falta = Cantidad;
    if (std::vector<Entrada>* grupos = Restantes.Tomables(Orden, Articulo, Unidad)) {
        for (Entrada& g : *grupos) {
            Currency q;
            Currency ud;
            if (g.Cantidad > Currency()) {
                // Once falta reaches zero, q is zero, so later groups with a quantity give
                // nothing.
                q = std::min(g.Cantidad, falta > Currency() ? falta : Currency());
                // A group given whole gives all its base units; a part of one, its share.
                ud = q == g.Cantidad ? Positiva(g.CantidadUd)
                                     : Positiva(Proporcional(g.CantidadUd, q, g.Cantidad));
            } else {
                // Base units the trip still holds without a quantity (fewer units a box went on).
                ud = Positiva(g.CantidadUd);
            }
            // A group with an unknown base gets its base units from the line's own count, by its
            // share of the line's quantity.
            if (g.SinBase) ud = ParteDeBase(EnBase, q, Cantidad);
            // Skips a group that gives no quantity and either has an unknown base or gives no base
            // units.
            if (!(q > Currency()) && (g.SinBase || !(ud > Currency()))) continue;
            s.Grupos.push_back(Entrada{g.Lote, g.Serie, q, ud, g.SinBase});
            g.Cantidad -= q;
            g.CantidadUd -= ud;
            falta -= q;
        }
    }
    s.Falta = Positiva(falta);
    return s;
}

// True for loose units: a known base with units left and no quantity.
bool SoloUnidades(const Entrada& Grupo) {
    return !(Grupo.Cantidad > Currency()) && !Grupo.SinBase && Grupo.CantidadUd > Currency();
}

// True only when the quantity is positive, the coefficient and sale cells are filled but both read
// zero, and the sale unit differs from the line's unit. The conversion between the two units must
// also exist.
bool UnidadesEnCero(const QString& Articulo, const QString& Unidad, const Currency& Cantidad,
                    const QString& Coeficiente, const QString& EnVenta, const QString& UnidadVenta) {
    if (!(Cantidad > Currency()) || Coeficiente.trimmed().isEmpty() || EnVenta.trimmed().isEmpty() ||
        detalle::CantidadDeCelda(Coeficiente) != Currency() ||
        detalle::CantidadDeCelda(EnVenta) != Currency())
        return false;
    const QString venta = UnidadVenta.trimmed();
    if (venta.isEmpty() || Llave(venta) == Llave(Unidad)) return false;
    return ConvierteSiHayEquivalencia(Utilidades::AlineaDerecha(Articulo.trimmed(), 25), Unidad.trimmed(),
                                      1.0, venta)
        .has_value();
}

// True when nothing is available, the quantity cell is filled but reads zero, and the sale cell
// holds a positive count.
bool LineaDeSueltas(const QString& Disponible, const QString& Cantidad, const QString& EnVenta) {
    return detalle::CantidadDeCelda(Disponible) == Currency() && !Cantidad.trimmed().isEmpty() &&
           detalle::CantidadDeCelda(Cantidad) == Currency() && detalle::CantidadDeCelda(EnVenta) > Currency();
}

// Takes base units only from loose-unit groups until Base is covered. Each taken entry carries
// zero quantity. For example, a Base of 10 over loose groups of 6 and 7 takes 6, then 4, and
// leaves 3 in the second.
Sobrantes TomaSueltas(Existencias& Restantes, const QString& Orden, const QString& Articulo,
                      const QString& Unidad, const Currency& Base) {
    Sobrantes s;
    Currency falta = Base;
    if (std::vector<Entrada>* grupos = Restantes.Tomables(Orden, Articulo, Unidad)) {
        for (Entrada& g : *grupos) {
            if (!(falta > Currency())) break;
            if (!SoloUnidades(g)) continue;
            const Currency ud = std::min(g.CantidadUd, falta);
            s.Grupos.push_back(Entrada{g.Lote, g.Serie, Currency(), ud, false});
            g.CantidadUd -= ud;
            falta -= ud;
        }
    }
    s.Falta = Positiva(falta);
    return s;
}

// Reads Restantes without changing it.
bool QuedaSoloBase(const Existencias& Restantes, const QString& Orden, const QString& Articulo,
                   const QString& Unidad) {
    const std::vector<Entrada>& grupos = Restantes.Grupos(Orden, Articulo, Unidad);
    return std::any_of(grupos.begin(), grupos.end(), SoloUnidades);
}

// True for boxes still held with a known base whose units are all gone, when that base unit
// differs from the line's unit.
bool CajasSinUnidades(const Entrada& Grupo, const QString& UnidadBase, const QString& Unidad) {
    return Grupo.Cantidad > Currency() && !Grupo.SinBase && !(Grupo.CantidadUd > Currency()) &&
           !UnidadBase.trimmed().isEmpty() && Llave(UnidadBase) != Llave(Unidad);
}

// Viaje picks the wording for a trip rather than the origin warehouse. The unit and the base are
// each repeated in the message.
QString RechazoDeCajasSinUnidades(const QString& Linea, const Entrada& Grupo, const QString& Unidad,
                                  const QString& UnidadBase, bool Perecedero, bool Talle, bool Viaje) {
    const QString unidad = Unidad.trimmed();
    const QString base = UnidadBase.trimmed();
    return QStringLiteral(
               "La línea %1 deja %2 %3 %4 %5 sin ninguna %6: las %6 que toma cada %3 (Uds x Bl) se llevan "
               "todas las que el %7 tiene. Corríjalas.")
        .arg(Linea, detalle::TextoDeCantidad(Grupo.Cantidad), unidad, DelGrupo(Grupo, Perecedero, Talle),
             Viaje ? QStringLiteral("para las diferencias") : QStringLiteral("en el depósito de origen"),
             base, Viaje ? QStringLiteral("viaje") : QStringLiteral("depósito de origen"));
}

// For each entry of the line, finds the origin group with the same lot and serial and subtracts
// from it. It returns what leaves, named as the origin holds it. Falta, when given, is set to the
// first entry of Linea that could not be covered, or to null.
std::vector<Entrada> TomaDeOrigen(Existencias& Restantes, const QString& Orden, const QString& Articulo,
                                  const QString& Unidad, const std::vector<Entrada>& Linea, bool Talle,
                                  const Entrada** Falta) {
    std::vector<Entrada> origen;
    const Entrada* falta = nullptr;
    // Only the first failing entry is kept.
    const auto faltan = [&](const Entrada& e) {
        if (!falta) falta = &e;
    };
    // Taken out of a group held: below nothing in either count, the line takes too much of it; a
    // base unknown on either side is no count, nor is a base another program left below zero that
    // the line takes no units of.
    bool sinBase = false;
    // Always subtracts, even when it reports a shortfall, so Restantes records what was overdrawn.
    // sinBase is captured by reference and set anew for each entry.
    const auto toma = [&sinBase](Entrada& g, const Currency& q, const Currency& ud) {
        g.Cantidad -= q;
        g.CantidadUd -= ud;
        return !(g.Cantidad < Currency()) &&
               (sinBase || g.SinBase || !(g.CantidadUd < Currency()) || !(ud > Currency()));
    };
    for (const Entrada& e : Linea) {
        sinBase = e.SinBase;
        Entrada* suyo = Restantes.Grupo(Orden, Articulo, Unidad, e.Lote, e.Serie);
        // Named as it is held, so that what leaves is the group the origin keeps.
        const QString lote = suyo ? suyo->Lote : e.Lote;
        const QString serie = suyo ? suyo->Serie : e.Serie;
        // A unit with a serial is that unit: only the group that holds it by its size and serial.
        if (!Talle || e.SinGrupo() || !e.Serie.isEmpty()) {
            // A missing group counts as short, but the entry still leaves.
            if (!suyo || !toma(*suyo, e.Cantidad, e.CantidadUd)) faltan(e);
            Agrega(origen, Entrada{lote, serie, e.Cantidad, e.CantidadUd, e.SinBase});
            continue;
        }
        // A size: what the origin holds of it, then what it holds without a size; each part with its
        // share of the size's base units.
        const Currency propia = suyo ? std::min(Positiva(suyo->Cantidad), e.Cantidad) : Currency();
        const Currency propiaUd = ParteDeBase(e.CantidadUd, propia, e.Cantidad);
        if (propia > Currency()) {
            if (!toma(*suyo, propia, propiaUd)) faltan(e);
            Agrega(origen, Entrada{lote, serie, propia, propiaUd, e.SinBase});
        }
        const Currency resto = e.Cantidad - propia;
        if (!(resto > Currency())) continue;
        const Currency restoUd = e.CantidadUd - propiaUd;
        Entrada* sinTalle = Restantes.Grupo(Orden, Articulo, Unidad, QString(), QString());
        // That group is used only if it covers the whole remainder, in quantity and, when both
        // bases are known, in base units. Otherwise the remainder is charged to the size's own
        // group and reported as short.
        if (sinTalle && !(sinTalle->Cantidad < resto) &&
            (e.SinBase || sinTalle->SinBase || !(sinTalle->CantidadUd < restoUd))) {
            // The result is not checked because the condition above already guarantees enough.
            toma(*sinTalle, resto, restoUd);
            Agrega(origen, Entrada{QString(), QString(), resto, restoUd, e.SinBase});
        } else {
            if (suyo) toma(*suyo, resto, restoUd);
            faltan(e);
            Agrega(origen, Entrada{lote, serie, resto, restoUd, e.SinBase});
        }
    }
    // Falta may be null when the caller does not want the failing entry.
    if (Falta) *Falta = falta;
    return origen;
}

// Names the group by serial and lot for messages.
QString DelGrupo(const Entrada& Grupo) {
    if (!Grupo.Serie.isEmpty())
        return Grupo.Lote.isEmpty()
                   ? QStringLiteral("de la serie %1").arg(Grupo.Serie)
                   : QStringLiteral("de la serie %1 del lote %2").arg(Grupo.Serie, Grupo.Lote);
    if (!Grupo.Lote.isEmpty()) return QStringLiteral("del lote %1").arg(Grupo.Lote);
    return QStringLiteral("sin lote ni serie");
}

// A perishable lot is shown as an expiry date and a size's lot as the size. Anything else falls
// back to the lot and serial wording.
QString DelGrupo(const Entrada& Grupo, bool Perecedero, bool Talle) {
    if (Perecedero && !Grupo.Lote.isEmpty())
        return QStringLiteral("del vencimiento %1").arg(perecedero::FechaParaMostrar(Grupo.Lote));
    if (Talle && !Grupo.Lote.isEmpty()) return QStringLiteral("del talle %1").arg(Grupo.Lote);
    return DelGrupo(Grupo);
}

}  // namespace transferencia

// What is held, read from the deposit and kept group by group to be taken from.
#include "transfer/Existencias.h"

#include "db/Instancias.h"
#include "outside/ado/Recordset.h"
#include "outside/maker/Utilidades.h"
#include "transfer/ExistenciasInterno.h"
#include "vouchers/DetalleCptes.h"

#include <algorithm>
#include <optional>

namespace transferencia {

using ado::Currency;
using Dovrant2::Utilidades;
using namespace existencias;

namespace {

// The orders of one read: a few hundred to a statement.
constexpr int kOrdenesPorLectura = 200;

// Reads the named column of the current row through Utilidades::CampoATexto, so every field below
// goes through the same text conversion before it is trimmed or parsed.
QString TextoDe(const ado::Recordset& rs, const char* campo) {
    return Utilidades::CampoATexto(rs(QString::fromLatin1(campo)).Value());
}

}  // namespace

// Each part goes through Llave and the parts are joined by '\n'. For example, "A" + "BC" and "AB"
// + "C" give different keys as long as no part holds a newline.
QString Existencias::Clave(const QString& Orden, const QString& Articulo, const QString& Unidad) {
    return Llave(Orden) + u'\n' + Llave(Articulo) + u'\n' + Llave(Unidad);
}

// Texts are compared through Llave and quantities exactly. The optional base units are equal only
// when both are unknown or both hold the same amount.
bool TenidoEnViaje::operator==(const TenidoEnViaje& o) const {
    return Llave(Orden) == Llave(o.Orden) && Llave(Articulo) == Llave(o.Articulo) &&
           Llave(Unidad) == Llave(o.Unidad) && Llave(Lote) == Llave(o.Lote) &&
           Llave(Serie) == Llave(o.Serie) && Cantidad == o.Cantidad && CantidadUd == o.CantidadUd;
}

// Limpia clears escritas_ as well, so LeeEscritas must run after Lee or what it read is lost. On a
// failing step this returns false at once, and what earlier batches added stays in the groups and
// in `Tenido`.
bool Existencias::Lee(const QStringList& Ordenes, const QString& Deposito, const ViajeContinuado* Viaje,
                      PasosConManejo& paso, std::vector<TenidoEnViaje>* Tenido) {
    Limpia();
    if (Tenido) Tenido->clear();
    ado::Recordset rs;
    // Orders are read in slices of kOrdenesPorLectura. For example, 450 orders give slices 0–199,
    // 200–399 and 400–449, that is, three statements; mid clips the last slice.
    for (qsizetype desde = 0; desde < Ordenes.size(); desde += kOrdenesPorLectura) {
        QString sql = SelectExistencias(Ordenes.mid(desde, kOrdenesPorLectura), Deposito, Viaje) +
                      " ORDER BY E.IDCOMPROBANTE_ORIGEN, E.IDARTICULO, E.IDUNIDAD, E.NROLOTE, E.NROSERIE";
        if (!paso([&] {
                gDB->AbrirRecordset(sql, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
            }) ||
            !detalle::RecorreFilas(paso, rs, [&] {
                // A NULL or empty DISPONIBLEUD marks the row's base as unknown. Its CantidadUd is
                // then left at zero rather than parsed.
                const ado::Variant enBase = rs(QStringLiteral("DISPONIBLEUD")).Value();
                const bool sinBase = enBase.IsNull() || enBase.IsEmpty();
                const Entrada e{
                    TextoDe(rs, "NROLOTE").trimmed(), TextoDe(rs, "NROSERIE").trimmed(),
                    Utilidades::TextoAMoneda(TextoDe(rs, "DISPONIBLE")),
                    sinBase ? Currency() : Utilidades::TextoAMoneda(Utilidades::CampoATexto(enBase)),
                    sinBase};
                // Merges the row into its group's held totals and records the row's trimmed base
                // unit for the key.
                Suma(TextoDe(rs, "IDCOMPROBANTE_ORIGEN"), TextoDe(rs, "IDARTICULO"), TextoDe(rs, "IDUNIDAD"),
                     e, TextoDe(rs, "UNIDADUD").trimmed());
                // Below zero is nothing held; a group that holds nothing is none of the trip's.
                const Currency cantidad = std::max(e.Cantidad, Currency());
                // Unknown base units stay nullopt here. For the check below, value_or treats them
                // as zero, so such a row enters `Tenido` only by a positive quantity.
                const std::optional<Currency> ud =
                    sinBase ? std::nullopt : std::optional<Currency>(std::max(e.CantidadUd, Currency()));
                // Each row is pushed with its own clamped values, not the sums Suma keeps. For
                // example, a row of -2 with 5 base units is kept as quantity 0 with 5 units.
                if (Tenido && (cantidad > Currency() || ud.value_or(Currency()) > Currency()))
                    Tenido->push_back({TextoDe(rs, "IDCOMPROBANTE_ORIGEN"), TextoDe(rs, "IDARTICULO"),
                                       TextoDe(rs, "IDUNIDAD"), e.Lote, e.Serie, cantidad, ud});
            }))
            return false;
    }
    if (Tenido) {
        // In the order of their groups as the database compares them, whatever order it gave.
        const auto clave = [](const TenidoEnViaje& t) {
            return QStringList{Llave(t.Orden), Llave(t.Articulo), Llave(t.Unidad), Llave(t.Lote),
                               Llave(t.Serie)}
                .join(QLatin1Char('\n'));
        };
        // The comparison runs on the joined Llave keys. std::sort is not stable, so rows whose
        // five keys compare equal may end up in any order.
        std::sort(Tenido->begin(), Tenido->end(),
                  [&](const TenidoEnViaje& a, const TenidoEnViaje& b) { return clave(a) < clave(b); });
    }
    return true;
}

// Only escritas_ is cleared here, so the held groups from Lee are kept. Each slice needs up to two
// statements, and `rs` is reused for both.
bool Existencias::LeeEscritas(const QStringList& Ordenes, const QString& Deposito, PasosConManejo& paso) {
    escritas_.clear();
    ado::Recordset rs;
    for (qsizetype desde = 0; desde < Ordenes.size(); desde += kOrdenesPorLectura) {
        const QStringList ordenes = Ordenes.mid(desde, kOrdenesPorLectura);
        // Only an article of which another program wrote a row otherwise can hold a group written
        // more than one way: the others are not read again.
        QStringList articulos;
        QString sql = SelectOtrasEscrituras(ordenes, Deposito);
        if (!paso([&] {
                gDB->AbrirRecordset(sql, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
            }) ||
            !detalle::RecorreFilas(paso, rs, [&] { articulos << TextoDe(rs, "IDARTICULO").trimmed(); }))
            return false;
        // A slice where no article is written another way reads nothing more, leaving those keys
        // without entries, so Escritas returns empty for them.
        if (articulos.isEmpty()) continue;
        // No lock is passed, so rows are read as they stand, limited to the articles just listed.
        sql = SelectEscritas(ordenes, Deposito, QString(), articulos) +
              " ORDER BY W.IDCOMPROBANTE_ORIGEN, W.IDARTICULO, W.IDUNIDAD, W.NROLOTE, W.NROSERIE, "
              "W.LOTEESCRITO, W.SERIEESCRITA, W.LOTEGRAFIA, W.SERIEGRAFIA";
        if (!paso([&] {
                gDB->AbrirRecordset(sql, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
            }) ||
            !detalle::RecorreFilas(paso, rs, [&] {
                const ado::Variant enBase = rs(QStringLiteral("CANTIDADUD")).Value();
                // SINBASE above zero marks the base as unknown even when CANTIDADUD holds a value.
                const bool sinBase =
                    enBase.IsNull() || enBase.IsEmpty() || TextoDe(rs, "SINBASE").toInt() > 0;
                Entrada e{TextoDe(rs, "NROLOTE").trimmed(), TextoDe(rs, "NROSERIE").trimmed(),
                          Utilidades::TextoAMoneda(TextoDe(rs, "CANTIDAD")),
                          sinBase ? Currency() : Utilidades::TextoAMoneda(Utilidades::CampoATexto(enBase)),
                          sinBase};
                e.LoteEscrito = TextoDe(rs, "LOTEESCRITO").toInt();
                e.SerieEscrita = TextoDe(rs, "SERIEESCRITA").toInt();
                // The written text is kept only for the marked way; the other ways leave the
                // grafías empty.
                if (e.LoteEscrito == kConMarca) e.LoteGrafia = TextoDe(rs, "LOTEGRAFIA");
                if (e.SerieEscrita == kConMarca) e.SerieGrafia = TextoDe(rs, "SERIEGRAFIA");
                // Rows of one key are appended in the statement's ORDER BY order, one entry per
                // way of writing. Unlike Suma, nothing is merged.
                escritas_[Clave(TextoDe(rs, "IDCOMPROBANTE_ORIGEN"), TextoDe(rs, "IDARTICULO"),
                                TextoDe(rs, "IDUNIDAD"))]
                    .push_back(e);
            }))
            return false;
    }
    return true;
}

const std::vector<Entrada>& Existencias::Escritas(const QString& Orden, const QString& Articulo,
                                                  const QString& Unidad) const {
    // A missing key returns this shared empty vector, so callers always receive a reference and
    // never a null.
    static const std::vector<Entrada> ninguna;
    const auto it = escritas_.constFind(Clave(Orden, Articulo, Unidad));
    return it == escritas_.cend() ? ninguna : *it;
}

void Existencias::PonEscritas(const QString& Orden, const QString& Articulo, const QString& Unidad,
                              std::vector<Entrada> Escritas) {
    // Replaces the whole list for the key. An empty list is stored as it is, unlike Pon, which
    // removes the key.
    escritas_.insert(Clave(Orden, Articulo, Unidad), std::move(Escritas));
}

void Existencias::Suma(const QString& Orden, const QString& Articulo, const QString& Unidad,
                       const Entrada& Grupo, const QString& UnidadBase) {
    const QString clave = Clave(Orden, Articulo, Unidad);
    Agrega(grupos_[clave], Grupo);
    // The first non-empty unit recorded for a key is kept; later rows naming another unit do not
    // change it.
    if (!UnidadBase.isEmpty() && unidades_.value(clave).isEmpty()) unidades_.insert(clave, UnidadBase);
}

void Existencias::Pon(const QString& Orden, const QString& Articulo, const QString& Unidad,
                      std::vector<Entrada> Grupos) {
    const QString clave = Clave(Orden, Articulo, Unidad);
    // An empty list removes the key, so Grupos then gives the empty vector and Tomables gives
    // nullptr.
    if (Grupos.empty())
        grupos_.remove(clave);
    else
        grupos_.insert(clave, std::move(Grupos));
}

const std::vector<Entrada>& Existencias::Grupos(const QString& Orden, const QString& Articulo,
                                                const QString& Unidad) const {
    static const std::vector<Entrada> ninguno;
    const auto it = grupos_.constFind(Clave(Orden, Articulo, Unidad));
    return it == grupos_.cend() ? ninguno : *it;
}

Currency Existencias::Total(const QString& Orden, const QString& Articulo, const QString& Unidad) const {
    Currency total;
    for (const Entrada& g : Grupos(Orden, Articulo, Unidad)) total += Positiva(g.Cantidad);
    return total;
}

std::optional<Currency> Existencias::TotalUd(const QString& Orden, const QString& Articulo,
                                             const QString& Unidad) const {
    Currency total;
    for (const Entrada& g : Grupos(Orden, Articulo, Unidad)) {
        // Groups without a positive quantity are skipped even when they hold base units. One
        // counted group with an unknown base makes the whole total unknown. For example, (3, 36)
        // and (2, unknown) give nullopt, while (3, 36) and (0, 5) give 36.
        if (!(g.Cantidad > Currency())) continue;
        if (g.SinBase) return std::nullopt;
        total += g.CantidadUd;
    }
    return total;
}

Currency Existencias::Sueltas(const QString& Orden, const QString& Articulo, const QString& Unidad) const {
    Currency total;
    for (const Entrada& g : Grupos(Orden, Articulo, Unidad))
        if (SoloUnidades(g)) total += g.CantidadUd;
    return total;
}

QString Existencias::UnidadBase(const QString& Orden, const QString& Articulo, const QString& Unidad) const {
    return unidades_.value(Clave(Orden, Articulo, Unidad));
}

std::vector<Entrada>* Existencias::Tomables(const QString& Orden, const QString& Articulo,
                                            const QString& Unidad) {
    // Uses a mutable find so callers can change the stored groups in place. A missing key gives
    // nullptr rather than the shared empty vector.
    const auto it = grupos_.find(Clave(Orden, Articulo, Unidad));
    return it == grupos_.end() ? nullptr : &*it;
}

Entrada* Existencias::Grupo(const QString& Orden, const QString& Articulo, const QString& Unidad,
                            const QString& Lote, const QString& Serie) {
    const auto it = grupos_.find(Clave(Orden, Articulo, Unidad));
    if (it == grupos_.end()) return nullptr;
    // Returns the first group MismoGrupo matches. Later matches in the same list are never
    // reached.
    const auto g =
        std::find_if(it->begin(), it->end(), [&](const Entrada& e) { return MismoGrupo(e, Lote, Serie); });
    return g == it->end() ? nullptr : &*g;
}

const Entrada* Existencias::Grupo(const QString& Orden, const QString& Articulo, const QString& Unidad,
                                  const QString& Lote, const QString& Serie) const {
    // Going through Grupos means a missing key is searched as the empty vector, which gives
    // nullptr.
    const std::vector<Entrada>& grupos = Grupos(Orden, Articulo, Unidad);
    const auto g = std::find_if(grupos.begin(), grupos.end(),
                                [&](const Entrada& e) { return MismoGrupo(e, Lote, Serie); });
    return g == grupos.end() ? nullptr : &*g;
}

bool Existencias::ConLote(const QString& Orden, const QString& Articulo, const QString& Unidad) const {
    const std::vector<Entrada>& g = Grupos(Orden, Articulo, Unidad);
    // Only a group with a lot and a positive quantity counts. A serial held without a lot, or base
    // units alone, leave this false.
    return std::any_of(g.begin(), g.end(),
                       [](const Entrada& e) { return !e.Lote.isEmpty() && e.Cantidad > Currency(); });
}

}  // namespace transferencia

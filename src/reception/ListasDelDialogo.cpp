#include "reception/ListasDelDialogo.h"

#include "vouchers/ClsCmnCptes.h"
#include "vouchers/Stock.h"

#include <QSet>
#include <algorithm>
#include <map>

namespace recepcion {

using ado::Currency;

namespace {

// A cell that stands for no entry: blank, or the "-" an empty entry travels as.
bool Vacia(const QString& texto) {
    const QString t = texto.trimmed();
    return t.isEmpty() || t == QLatin1String("-");
}

QString Entrada(const QString& celda) {
    return Vacia(celda) ? QString() : celda.trimmed();
}

// The units of each row of a quantity: one, the last of a fraction that fraction.
std::vector<Currency> UnidadesDeFilas(const Currency& Cantidad) {
    const long filas = FilasDeCantidad(Cantidad.ToDouble());
    std::vector<Currency> r(static_cast<size_t>(filas), Currency::FromEntero(1));
    if (filas > 0) r.back() = Cantidad - Currency::FromEntero(filas - 1);
    return r;
}

}  // namespace

std::vector<FilaDelDialogo> FilasAceptadas(const QString& Lotes, const QString& Series,
                                           const Currency& Cantidad, bool Lote, bool Serie) {
    const std::vector<Currency> unidades = UnidadesDeFilas(Cantidad);
    const size_t filas = unidades.size();
    // The dialog's columns: a lot column for lots (alone or beside serials), a serial column
    // otherwise or beside the lots; an article of serials alone keeps its serials' lots unseen.
    const bool columnaLote = Lote;
    const bool columnaSerie = Serie || !Lote;
    const bool lotesDeSeries = Serie && !Lote;
    std::vector<QString> lotes(filas);
    std::vector<QString> series(filas);
    std::map<QString, QString> loteDeSerie;
    const std::vector<QString> deLotes = ClsCmnCptes::EntradasAnteriores(Lotes);
    const std::vector<QString> deSeries = ClsCmnCptes::EntradasAnteriores(Series);
    for (size_t i = 0; i < std::max(deLotes.size(), deSeries.size()) && i < filas; ++i) {
        QString lote;
        QString suya;  // the serial the lot list joins to its lot
        QString suyo;  // the lot the serial list joins to its serial
        QString serie;
        if (i < deLotes.size()) ClsCmnCptes::LeeEntradaMarcada(deLotes[i], false, lote, suya);
        if (i < deSeries.size()) ClsCmnCptes::LeeEntradaMarcada(deSeries[i], true, suyo, serie);
        const QString suLote = Vacia(lote) && !Vacia(suyo) ? suyo : lote;
        const QString suSerie = Vacia(serie) && !Vacia(suya) ? suya : serie;
        if (columnaLote) lotes[i] = suLote;
        if (columnaSerie) series[i] = suSerie;
        if (lotesDeSeries && !Vacia(suLote) && !Vacia(suSerie))
            loteDeSerie.try_emplace(suSerie.trimmed().toCaseFolded(), suLote.trimmed());
    }
    // Aceptar copies row 1's lot into the blank rows of the lot column.
    if (columnaLote && filas > 0 && !lotes[0].trimmed().isEmpty())
        for (QString& l : lotes)
            if (l.trimmed().isEmpty()) l = lotes[0].trimmed();
    std::vector<FilaDelDialogo> r;
    for (size_t i = 0; i < filas; ++i) {
        FilaDelDialogo f{Entrada(lotes[i]), Entrada(series[i]), unidades[i]};
        if (lotesDeSeries) {
            const auto l = loteDeSerie.find(series[i].trimmed().toCaseFolded());
            f.Lote = l != loteDeSerie.end() ? Entrada(l->second) : QString();
        }
        r.push_back(f);
    }
    return r;
}

ListasDeFila ListasMostradas(const std::vector<FilaDelDialogo>& Dadas, const Currency& Cantidad) {
    const std::vector<Currency> unidades = UnidadesDeFilas(Cantidad);
    // Each row's part under its own row's entry, and what is left of it without one.
    std::vector<EntradaDeLista> partes;
    bool enteras = true;
    bool conLote = false;
    bool conSerie = false;
    for (size_t i = 0; i < unidades.size(); ++i) {
        const bool dada = i < Dadas.size() && !(Dadas[i].Lote.isEmpty() && Dadas[i].Serie.isEmpty());
        const Currency toma = !dada ? Currency() : std::min(unidades[i], Dadas[i].Cantidad);
        if (toma > Currency()) {
            partes.push_back({Dadas[i].Lote, Dadas[i].Serie, toma.ToDouble()});
            conLote = conLote || !Dadas[i].Lote.isEmpty();
            conSerie = conSerie || !Dadas[i].Serie.isEmpty();
        }
        if (toma > Currency() && toma < unidades[i]) enteras = false;
        if (toma < unidades[i]) partes.push_back({QString(), QString(), (unidades[i] - toma).ToDouble()});
    }
    if (!conLote && !conSerie) return {};
    if (enteras) {
        // The rows after the last that names anything go without the lists, as the units beyond a
        // list do; but lists of one lot alone would then be the whole line's.
        size_t ultima = partes.size();
        while (ultima > 0 && partes[ultima - 1].Lote.isEmpty() && partes[ultima - 1].Serie.isEmpty())
            --ultima;
        QSet<QString> lotes;
        bool blanco = false;
        for (size_t i = 0; i < ultima; ++i) {
            if (!partes[i].Lote.isEmpty()) lotes.insert(partes[i].Lote.toCaseFolded());
            blanco = blanco || partes[i].Lote.isEmpty();
        }
        if (conSerie || lotes.size() > 1 || blanco) partes.resize(ultima);
        ListasDeFila l{QStringLiteral("|"), QStringLiteral("|")};
        for (const EntradaDeLista& p : partes) {
            l.Lotes += (p.Lote.isEmpty() ? QStringLiteral("-") : p.Lote) + u'|';
            l.Series += (p.Serie.isEmpty() ? QStringLiteral("-") : p.Serie) + u'|';
        }
        if (!conLote) l.Lotes.clear();
        if (!conSerie) l.Series.clear();
        return l;
    }
    // A row split between its entry and none: each part with its quantity, the runs of one lot
    // (no serial) in one part.
    std::vector<EntradaDeLista> tramos;
    for (const EntradaDeLista& p : partes)
        if (!tramos.empty() && p.Serie.isEmpty() && tramos.back().Serie.isEmpty() &&
            tramos.back().Lote.compare(p.Lote, Qt::CaseInsensitive) == 0)
            tramos.back().Cantidad =
                (Currency::FromDouble(tramos.back().Cantidad) + Currency::FromDouble(p.Cantidad)).ToDouble();
        else
            tramos.push_back(p);
    return ListasConCantidades(tramos);
}

}  // namespace recepcion

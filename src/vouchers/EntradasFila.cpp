// The entries a grid line stands for: one per lot, serial or size entry of its lists (NroLote:
// lots, sizes or an expiry date; NroSerie: serials or the entries' quantities), each with its
// lot, serial and quantity, and when the next entry follows. An entry may join a lot and a serial
// with Chr(255).
#include "outside/controls/FlexGrid.h"
#include "outside/maker/Utilidades.h"
#include "session/Formatos.h"
#include "vouchers/ClsCmnCptes.h"
#include "vouchers/GrillaArticulos.h"
#include "vouchers/PosteoStock.h"

#include <algorithm>
#include <cmath>
#include <optional>

using Dovrant2::Utilidades;

namespace {

const QChar kMarca = QChar(0xFF);

// A flag column: blank is off, as is "NO", "0", "FALSE" ...
bool Bandera(const QString& celda) {
    const QString t = celda.trimmed();
    return !t.isEmpty() && ConvierteBooleano(t, true);
}

QString AD25(const QString& texto) {
    return Utilidades::AlineaDerecha(texto.trimmed(), 25);
}

bool EnBlanco(const QString& texto) {
    return texto.trimmed().isEmpty();
}

// Splits a lot·serial pair at its Chr(255); false when the entry holds none.
bool Separa(const QString& entrada, QString& lote, QString& serie) {
    const long p = entrada.indexOf(kMarca);
    if (p < 0) return false;
    lote = entrada.left(p);
    serie = entrada.mid(p + 1);
    return true;
}

// An incoming line with entries of its own (a transfer's second pass, a lot flag): one entry per
// unit, none beyond the end of its lists, and a single entry when its lists hold at most one
// distinct lot or serial.
bool OtraEntradaPorUnidad(long hechas, double cantidad, long enListas, long distintas) {
    return hechas < cantidad && hechas < enListas && distintas > 1;
}

// A line's lists read entry by entry: the n-th lot and the n-th serial, each trimmed, "-" (the lot
// dialog's blank) as blank, a lot joined to its serial by Chr(255) split into both.
struct ListasDeLinea {
    std::vector<QString> lotes;
    std::vector<QString> series;
    long entradas = 0;
    QString loteUnico;  // the one lot named, when every lot named is alike
    bool variosLotes = false;
    bool conSeries = false;
    bool conBlancos = false;  // an entry names no lot: a unit that came without one
};

ListasDeLinea LeeListas(const QString& Lotes, const QString& Series) {
    ListasDeLinea l;
    const auto limpia = [](const QString& e) {
        const QString t = e.trimmed();
        return t == QLatin1String("-") ? QString() : t;
    };
    std::vector<QString> lotes;
    std::vector<QString> series;
    const long nLotes = ClsCmnCptes::DescomponeSerieLote(Lotes, lotes);
    const long nSeries = ClsCmnCptes::DescomponeSerieLote(Series, series);
    l.entradas = std::max(nLotes, nSeries);
    for (long i = 0; i < l.entradas; ++i) {
        // Either list may come in the marked form, or join a lot to its serial: the lot list's own
        // lot and the serial list's own serial first, what the other joined to it next.
        QString lote;
        QString serie;
        QString suya;
        QString suyo;
        if (i < nLotes) ClsCmnCptes::LeeEntradaMarcada(lotes[static_cast<size_t>(i)], false, lote, suya);
        if (i < nSeries) ClsCmnCptes::LeeEntradaMarcada(series[static_cast<size_t>(i)], true, suyo, serie);
        lote = limpia(lote);
        serie = limpia(serie);
        if (lote.isEmpty()) lote = limpia(suyo);
        if (serie.isEmpty()) serie = limpia(suya);
        l.conBlancos = l.conBlancos || lote.isEmpty();
        if (!lote.isEmpty()) {
            if (l.loteUnico.isEmpty())
                l.loteUnico = lote;
            else if (l.loteUnico.compare(lote, Qt::CaseInsensitive) != 0)
                l.variosLotes = true;
        }
        l.conSeries = l.conSeries || !serie.isEmpty();
        l.lotes.push_back(lote);
        l.series.push_back(serie);
    }
    if (l.variosLotes) l.loteUnico.clear();
    return l;
}

// A list of quantities, one for each of `Entradas` entries; none when it does not fit them: another
// count of entries, or an entry that is no quantity (a serial, a blank).
std::optional<std::vector<ado::Currency>> CantidadesDeLista(const QString& Cantidades, long Entradas) {
    std::vector<QString> cantidades;
    if (Entradas == 0 || ClsCmnCptes::DescomponeSerieLote(Cantidades, cantidades) != Entradas)
        return std::nullopt;
    std::vector<ado::Currency> r;
    for (long i = 0; i < Entradas; ++i) {
        bool numero = false;
        const double q = cantidades[static_cast<size_t>(i)].trimmed().toDouble(&numero);
        if (!numero || !(q >= 0)) return std::nullopt;
        r.push_back(ado::Currency::FromDouble(q));
    }
    return r;
}

// The quantities of a size line's second list, one per size.
std::optional<std::vector<ado::Currency>> CantidadesDeTalles(const QString& Talles,
                                                             const QString& Cantidades) {
    std::vector<QString> talles;
    return CantidadesDeLista(Cantidades, ClsCmnCptes::DescomponeSerieLote(Talles, talles));
}

// Each entry with its own quantity, in order, while the line has units left; a serial is one unit,
// the rest of its entry going without it, and a serial met again goes without it. The units beyond
// go without a lot or serial.
std::vector<EntradaDeLista> EntradasConCantidades(const std::vector<QString>& Lotes,
                                                  const std::vector<QString>& Series,
                                                  const std::vector<ado::Currency>& Cantidades,
                                                  const ado::Currency& Total) {
    using ado::Currency;
    const double signo = Total < Currency() ? -1 : 1;
    const Currency uno = Currency::FromEntero(1);
    Currency resta = Total < Currency() ? Currency() - Total : Total;
    std::vector<EntradaDeLista> entradas;
    QStringList tomadas;
    for (size_t i = 0; i < Lotes.size() && i < Cantidades.size() && resta > Currency(); ++i) {
        const Currency q = Cantidades[i] < resta ? Cantidades[i] : resta;
        if (!(q > Currency())) continue;
        QString serie = i < Series.size() ? Series[i] : QString();
        if (tomadas.contains(serie, Qt::CaseInsensitive))
            serie.clear();
        else if (!serie.isEmpty())
            tomadas << serie;
        if (!serie.isEmpty() && q > uno) {
            entradas.push_back({Lotes[i], serie, signo});
            entradas.push_back({Lotes[i], QString(), signo * (q - uno).ToDouble()});
        } else {
            entradas.push_back({Lotes[i], serie, signo * q.ToDouble()});
        }
        resta -= q;
    }
    if (resta > Currency()) entradas.push_back({QString(), QString(), signo * resta.ToDouble()});
    return entradas;
}

}  // namespace

std::vector<EntradaDeLista> EntradasDeListas(const QString& Lotes, const QString& Series, double Cantidad,
                                             bool Talles, const QString& Cantidades) {
    using ado::Currency;
    const Currency total = Currency::FromDouble(Cantidad);
    if (total == Currency()) return {};
    if (Talles) {
        // A size line: its second list is its sizes' quantities, or nothing, never serials; a
        // serial comes joined to its unit's size.
        const std::optional<std::vector<Currency>> cantidades = CantidadesDeTalles(Lotes, Series);
        const ListasDeLinea l = LeeListas(Lotes, QString());
        if (!cantidades || !l.variosLotes) return EntradasDeListas(Lotes, QString(), Cantidad);
        return EntradasConCantidades(l.lotes, l.series, *cantidades, total);
    }
    const ListasDeLinea l = LeeListas(Lotes, Series);
    if (const std::optional<std::vector<Currency>> cantidades = CantidadesDeLista(Cantidades, l.entradas))
        return EntradasConCantidades(l.lotes, l.series, *cantidades, total);
    // One lot for the whole line, however many times it was typed: a list of one entry, or every
    // entry naming it. An entry naming none is a unit that came without it, wherever it stands.
    if (!l.conSeries && !l.variosLotes && (l.loteUnico.isEmpty() || l.entradas <= 1 || !l.conBlancos))
        return {{l.loteUnico, QString(), total.ToDouble()}};
    // One unit an entry (the last of a quantity with a fraction taking that fraction), each with
    // the lot of its own entry, never another entry's: a serial named without a lot goes without
    // one. Beyond the lists no entry names a lot.
    const std::vector<EntradaDeLista> entradas = EntradasConCantidades(
        l.lotes, l.series, std::vector<Currency>(l.lotes.size(), Currency::FromEntero(1)), total);
    if (l.conSeries || l.variosLotes) return entradas;
    // One lot with units that came without it: the units of each run in one entry.
    std::vector<EntradaDeLista> tramos;
    for (const EntradaDeLista& e : entradas)
        if (!tramos.empty() && tramos.back().Lote.compare(e.Lote, Qt::CaseInsensitive) == 0)
            tramos.back().Cantidad =
                (Currency::FromDouble(tramos.back().Cantidad) + Currency::FromDouble(e.Cantidad)).ToDouble();
        else
            tramos.push_back(e);
    return tramos;
}

long FilasDeCantidad(double Cantidad) {
    if (!(Cantidad > 0)) return 0;
    const ado::Currency q = ado::Currency::FromDouble(Cantidad);
    const long enteras = static_cast<long>(q.Raw() / ado::Currency::kEscala);
    return q.Raw() % ado::Currency::kEscala == 0 ? enteras : enteras + 1;
}

bool ListasCubren(const QString& Lotes, const QString& Series, double Cantidad) {
    const ListasDeLinea l = LeeListas(Lotes, Series);
    if (l.entradas == 0) return false;
    if (!l.conSeries && !l.variosLotes && !l.loteUnico.isEmpty() && (l.entradas == 1 || !l.conBlancos))
        return true;
    return l.entradas == FilasDeCantidad(std::abs(Cantidad));
}

QString PosteoStock::Entrada(long columna) const {
    return cls_.ExtraeSerieLote(Celda(ColumnaDeEntradas(columna)), static_cast<int16_t>(indiceEntrada_));
}

bool PosteoStock::ConEntradasDeOrigen() const {
    return a_.EsTransferencia && !esOP_ && !EnBlanco(Celda(GrillaArticulos::LotesOrigen));
}

bool PosteoStock::ConGrafias() const {
    return a_.EsTransferencia && !esOP_ && signoPaso_ == -1 &&
           !EnBlanco(Celda(GrillaArticulos::GrafiasOrigen));
}

void PosteoStock::PonGrafia() {
    loteEscrito_.reset();
    serieEscrita_.reset();
    if (!ConGrafias()) return;
    const QString grafia =
        cls_.ExtraeSerieLote(Celda(GrillaArticulos::GrafiasOrigen), static_cast<int16_t>(indiceEntrada_))
            .trimmed();
    const QStringList partes = grafia.split(u';');
    if (partes.size() != 2) return;
    // "N": NULL; "T" and a text (as another program wrote it, a list's mark in it): that text; a
    // count: the text with that many blanks before it ('' when it has none).
    const auto escrito = [&](const QString& parte, const QString& texto) -> std::optional<QString> {
        if (parte == QLatin1String("N")) return QStringLiteral("NULL");
        if (parte.startsWith(u'T')) {
            const QString tal = QString::fromUtf8(QByteArray::fromPercentEncoding(parte.mid(1).toLatin1()));
            if (tal.size() > 25) return std::nullopt;
            return posteo::Q(tal);
        }
        bool ok = false;
        const int blancos = parte.toInt(&ok);
        if (!ok || blancos < 0 || blancos + texto.trimmed().size() > 25) return std::nullopt;
        return posteo::Q(QString(blancos, u' ') + texto.trimmed());
    };
    loteEscrito_ = escrito(partes[0], loteActual_);
    serieEscrita_ = escrito(partes[1], serieActual_);
}

long PosteoStock::ColumnaDeEntradas(long columna) const {
    if (!entradasDeOrigen_) return columna;
    if (columna == GrillaArticulos::NroLote) return GrillaArticulos::LotesOrigen;
    if (columna == GrillaArticulos::NroSerie) return GrillaArticulos::CantidadesOrigen;
    return columna;
}

void PosteoStock::IniciaFila(long fila) {
    fila_ = fila;
    cantidadPartes_ = ado::Currency();
    partes_ = ado::Currency();
    loteActual_.clear();
    serieActual_.clear();
    entradaSinGrupo_ = false;
    loteDeFijo_ = false;
    talle_ = Bandera(Celda(GrillaArticulos::PideTalle));
    serie_ = Bandera(Celda(GrillaArticulos::PideSerie));
    lote_ = Bandera(Celda(GrillaArticulos::PideLote));
    perecedero_ = Bandera(Celda(GrillaArticulos::Perecedero));
    auto enOtraUnidad = filasEnOtraUnidad_.find(fila);
    if (enOtraUnidad == filasEnOtraUnidad_.end()) {
        const QString base = Celda(GrillaArticulos::UnidadBase).trimmed();
        // A transfer's row whose base its caller worked out is not its quantity is in another unit
        // whatever its coefficient shows (1 for 41.9024 packets in 42 kg, to two decimals).
        const QString enBase = Celda(GrillaArticulos::CantidadBase);
        const bool otraBase =
            a_.EsTransferencia && !EnBlanco(enBase) &&
            Utilidades::TextoAMoneda(enBase) != Utilidades::TextoAMoneda(Celda(GrillaArticulos::Cantidad));
        const bool otra = !base.isEmpty() &&
                          Celda(GrillaArticulos::Unidad).trimmed().compare(base, Qt::CaseInsensitive) != 0 &&
                          (otraBase || Utilidades::TextoAMoneda(Celda(GrillaArticulos::Coeficiente)) !=
                                           ado::Currency::FromEntero(1));
        enOtraUnidad = filasEnOtraUnidad_.emplace(fila, otra).first;
    }
    enOtraUnidad_ = enOtraUnidad->second;
    entradasDeOrigen_ = signoPaso_ == -1 && ConEntradasDeOrigen();
    const QString lotes = Celda(ColumnaDeEntradas(GrillaArticulos::NroLote));
    const QString series = Celda(ColumnaDeEntradas(GrillaArticulos::NroSerie));
    if (signoPaso_ == 1) {
        if (talle_ || (serie_ && a_.EsTransferencia))
            cantEntradas_ = cls_.Cuenta_Series_Lotes(lotes, QString());
        else if (serie_)
            cantEntradas_ = cls_.Cuenta_Series_Lotes(series, lotes, true);
        else
            cantEntradas_ = cls_.Cuenta_Series_Lotes(series, lotes);
    } else if (signoPaso_ == -1) {
        // Entries of one lot written two ways leave as two: each as the origin writes it.
        cantEntradas_ = ConGrafias()
                            ? cls_.Cuenta_Series_Lotes(Celda(GrillaArticulos::GrafiasOrigen), QString(), true)
                            : cls_.Cuenta_Series_Lotes(lotes, QString());
    }
    entradasEnListas_ = std::max(cls_.Cantidad_Series_Lotes(lotes), cls_.Cantidad_Series_Lotes(series));
    indiceEntrada_ = 0;
    cantidadGrilla_ = Utilidades::TextoAMoneda(Celda(GrillaArticulos::Cantidad)).ToDouble();
    // A line without flags coming in (a reception's): the entries its lists stand for.
    porEntradas_ = signoPaso_ == 1 && !a_.EsTransferencia && !talle_ && !serie_ && !lote_ && !perecedero_;
    entradasLinea_.clear();
    if (porEntradas_)
        entradasLinea_ =
            EntradasDeListas(lotes, series, cantidadGrilla_, Articulo(Celda(GrillaArticulos::Codigo)).talle,
                             Celda(GrillaArticulos::CantidadesEntradas));
}

bool PosteoStock::CalculaEntrada() {
    if (signoPaso_ == 1) return CalculaEntradaEntrante();
    if (signoPaso_ == -1) return CalculaEntradaSaliente();
    // A sign the caller imposed, neither in nor out: the line as one entry.
    return true;
}

bool PosteoStock::CalculaEntradaEntrante() {
    loteDeFijo_ = false;
    entradaSinGrupo_ = false;
    loteActual_ = AD25(Entrada(GrillaArticulos::NroLote));
    serieActual_ = AD25(Entrada(GrillaArticulos::NroSerie));
    const auto loteFijo = [&] {
        if (!EnBlanco(loteActual_) || EnBlanco(a_.LoteFijo)) return;
        loteActual_ = AD25(a_.LoteFijo);
        loteDeFijo_ = true;
    };
    if (perecedero_) {
        // The expiry date ("YYYYMMDD") is the lot.
        loteActual_ = AD25(Celda(GrillaArticulos::NroLote));
        loteFijo();
        return true;
    }
    if (talle_) return EntradaConCantidad(false);
    if (porEntradas_) {
        // Each entry its own lot, serial and quantity; a line without entries (nothing to move)
        // is one entry of the line's quantity.
        const size_t i = static_cast<size_t>(indiceEntrada_ - 1);
        if (i < entradasLinea_.size()) {
            const EntradaDeLista& e = entradasLinea_[i];
            loteActual_ = AD25(e.Lote);
            serieActual_ = AD25(e.Serie);
            cantidadEntrada_ = e.Cantidad;
            entradaSinGrupo_ = entradasLinea_.size() > 1 && e.Lote.isEmpty() && e.Serie.isEmpty();
        } else {
            loteActual_.clear();
            serieActual_.clear();
        }
        loteFijo();
        return true;
    }
    if (!EnBlanco(loteActual_) && loteActual_.contains(kMarca)) {
        // A marked entry loses its mark; a lot·serial pair gives both.
        QString lote;
        QString serie;
        Separa(loteActual_.trimmed(), lote, serie);
        loteActual_ = AD25(lote);
        if (!EnBlanco(serie) && EnBlanco(serieActual_)) serieActual_ = AD25(serie);
    }
    loteFijo();
    if (serie_) {
        const QString e = Entrada(a_.EsTransferencia ? GrillaArticulos::NroLote : GrillaArticulos::NroSerie);
        if (EnBlanco(e)) return true;
        QString lote = loteActual_;
        QString serie = serieActual_;
        if (Separa(e, lote, serie)) loteDeFijo_ = false;
        loteActual_ = AD25(lote);
        serieActual_ = AD25(serie);
        cantidadEntrada_ =
            a_.EsTransferencia ? Utilidades::TextoADoble(Entrada(GrillaArticulos::NroSerie)) : 1;
        return cantidadEntrada_ != 0;
    }
    if (a_.LoteFijo.isEmpty() && indiceEntrada_ > 1) {
        cantidadEntrada_ = Utilidades::TextoADoble(Entrada(GrillaArticulos::NroSerie));
        if (cantidadEntrada_ == 0 && (talle_ || serie_ || lote_)) return false;
    }
    // A serial is one unit, never a quantity: a line whose serials were entered without its serial
    // flag set writes one unit per serial.
    if (!EnBlanco(serieActual_) && cantEntradas_ > 1) cantidadEntrada_ = 1;
    return true;
}

bool PosteoStock::CalculaEntradaSaliente() {
    if (Celda(GrillaArticulos::PideTalle).trimmed().isEmpty())
        a_.grilla.SetTextMatrix(fila_, GrillaArticulos::PideTalle, QStringLiteral("0"));
    // Each entry carries its own lot and serial, never those of the entry before it.
    loteActual_.clear();
    serieActual_.clear();
    entradaSinGrupo_ = false;
    loteDeFijo_ = false;
    // Entries of the origin are lots (or lot·serial pairs) with their quantities, never sizes.
    if (!entradasDeOrigen_ && ConvierteBooleano(Celda(GrillaArticulos::PideTalle).trimmed(), true)) {
        loteActual_ = AD25(Entrada(GrillaArticulos::NroLote));
        // Only the entry's mark goes, never a character of the lot itself.
        if (loteActual_.endsWith(kMarca)) loteActual_ = AD25(loteActual_.chopped(1));
        cantidadEntrada_ = Utilidades::TextoADoble(Entrada(GrillaArticulos::NroSerie));
        return cantidadEntrada_ != 0;
    }
    return EntradaConCantidad(true);
}

// An entry of the lot list (a lot, or a lot·serial pair) with its quantity in the second list; a
// blank entry keeps the line's quantity, and one of quantity 0 is skipped.
bool PosteoStock::EntradaConCantidad(bool conSerie) {
    const QString e = Entrada(GrillaArticulos::NroLote);
    if (EnBlanco(e)) return true;
    QString lote = e;
    QString serie;
    Separa(e, lote, serie);
    loteActual_ = AD25(lote);
    serieActual_ = conSerie ? AD25(serie) : QString();
    entradaSinGrupo_ = EnBlanco(loteActual_) && EnBlanco(serieActual_);
    cantidadEntrada_ = Utilidades::TextoADoble(Entrada(GrillaArticulos::NroSerie));
    return cantidadEntrada_ != 0 || SoloBase();
}

bool PosteoStock::SoloBase() const {
    return a_.EsTransferencia && cantidadGrilla_ == 0 &&
           Utilidades::TextoAMoneda(Celda(GrillaArticulos::CantidadBase)) != ado::Currency();
}

bool PosteoStock::SigueEntrada() const {
    const bool varias = cantEntradas_ > 1;
    if (signoPaso_ == 1) {
        if (porEntradas_) return indiceEntrada_ < static_cast<long>(entradasLinea_.size());
        if (talle_ || serie_) return indiceEntrada_ < cantEntradas_ && varias;
        return OtraEntradaPorUnidad(indiceEntrada_, cantidadGrilla_, entradasEnListas_, cantEntradas_);
    }
    if (signoPaso_ == -1) return indiceEntrada_ < cantEntradas_ && varias;
    return false;
}

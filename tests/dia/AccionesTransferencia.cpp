// The transfer's actions of the day: a new trip from a random deposit, a random open trip
// continued, a transfer annulled by its number or by its trip; each through the document and its
// port as the operator drives it (the list's F9, the ticks, the cell checks, GRABAR, BORRAR), the
// lot and serial dialog, the expiry box, the sizes and the differences answered at random.
#include "../transfer/TransferenciaPrueba.h"
#include "Dia.h"
#include "LotesDelDia.h"
#include "PdfPrueba.h"
#include "components/ArchivosColectora.h"
#include "session/ModGlobal.h"
#include "session/Sesion.h"
#include "transfer/DocumentoTransferencia.h"
#include "transfer/Existencias.h"
#include "transfer/Frm_Mv_TransfDepxOC.h"
#include "transfer/ReportesTransferencia.h"
#include "vouchers/GrillasDetalle.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace dia {

namespace {

namespace col = GrillaDetalleTransferencia;

QString Lista(const QStringList& l) {
    return l.isEmpty() ? QString() : "|" + l.join('|') + "|";
}

// A lot or serial in another letter case than given: what an operator may type for it.
QString OtraGrafia(const QString& t) {
    return t == t.toUpper() ? t.toLower() : t.toUpper();
}

// The port of the day: what the tests' port answers, and the expiry box, the sizes and where the
// differences go answered at random.
class PuertoDelDia : public prueba::PuertoGuionado {
  public:
    explicit PuertoDelDia(Dia& d) : d_(d) {
        AlInesperado = [this](const QString& que) { d_.operador.Mensajes << "unexpected: " + que; };
    }
    QString Origen;
    QString Orden;  // the order of the line being edited
    // The expiry date and sizes asked next are cancelled (the operator changed its mind).
    bool Cancela = false;

    QString PideVencimiento(const QString&, const QString& Articulo, const QString&) override {
        // Mostly a date the origin holds of it (none when it holds none), now and then one it does
        // not hold (refused) or none.
        const QString fecha = [&] {
            if (Cancela || d_.Moneda(0.15)) return QString();
            std::vector<QString> fechas;
            // A date held is a lot of 8 that reads as one (a lot such as "LN88-948" is none).
            for (const QString& f : Lotes(Articulo, QStringLiteral("LEN(LTRIM(RTRIM(NroLote))) = 8")))
                if (QDate::fromString(f, QStringLiteral("yyyyMMdd")).isValid())
                    fechas.push_back(f.mid(6, 2) + "/" + f.mid(4, 2) + "/" + f.left(4));
            if (d_.Moneda(0.1)) return QStringLiteral("31/12/2026");
            return fechas.empty() ? QString() : d_.Uno(fechas);
        }();
        // Kept as the rows write it (yyyymmdd); none (the dialog cancelled) keeps no certainty.
        Respuestas.push_back(
            {Orden, Articulo.trimmed(),
             fecha.isEmpty() ? QString() : fecha.mid(6, 4) + fecha.mid(3, 2) + fecha.left(2)});
        return fecha;
    }
    void PideTalles(const QString& IdArticulo, double Cantidad, QString& TalleColorSexo,
                    QString& Cantidades) override {
        // Now and then as they come (refused when the line must say them), mostly all of it in one
        // size the origin holds.
        Respuestas.push_back({OrdenDeLaFila(), IdArticulo.trimmed(), QString()});
        if (Cancela || d_.Moneda(0.15)) return;
        std::vector<QString> talles;
        for (const QString& f : Lotes(IdArticulo, QStringLiteral("NOT NroLote IS NULL"))) talles.push_back(f);
        // None held by size: one the dialog offers (the origin gives it from what it holds without).
        if (talles.empty())
            for (const QString& t : Habilitados(QStringLiteral("TallesHabilitados")))
                for (const QString& c : Habilitados(QStringLiteral("ColoresHabilitados")))
                    talles.push_back(t + "-" + c + "-H");
        if (talles.empty()) return;
        TalleColorSexo = "|" + d_.Uno(talles) + "|";
        Cantidades = "|" + QString::number(Cantidad) + "|";
        Respuestas.back().Valor = TalleColorSexo.mid(1, TalleColorSexo.size() - 2).toUpper();
    }
    // The order of the line the question is about, as the operator sees it: the grid's current row
    // (the save asks line by line), else the line being edited.
    QString OrdenDeLaFila() const {
        if (Doc == nullptr) return Orden;
        const controles::FlexGrid& g = Doc->MSFlexGrid1;
        for (long r = g.Row(); r >= 1 && r < g.Rows(); --r)
            if (g.TextMatrix(r, col::Tipo) == "CPTE") return g.TextMatrix(r, col::Numero);
        return Orden;
    }
    // Every expiry date or size the operator answered, for the line of the order it was about ("?"
    // where unknown): "" where the answer left the line as it was.
    struct Respuesta {
        QString Orden;
        QString Articulo;
        QString Valor;
    };
    std::vector<Respuesta> Respuestas;
    // The differences dialog itself, answered by the operator of the day.
    bool PideDiferencias(const QString& DepositoOrigen, const QString& DepositoDestino, QString& Deposito,
                         QString& Motivo) override {
        const bool va = transferencia::PideDiferenciasEnDialogo(Doc->MSFlexGridDif, DepositoOrigen,
                                                                DepositoDestino, Deposito, Motivo, nullptr);
        if (va) UltimoDeposito = Deposito.trimmed();
        return va;
    }
    QString UltimoDeposito;

  private:
    // What the size dialog's list offers of a setting: its entries but the last, as it reads them.
    static QStringList Habilitados(const QString& clave) {
        const Filas f = Lee("SELECT valor FROM ta_configuracion WHERE clave = '" + clave + "'");
        if (f.empty()) return {};
        QStringList l = f[0][0].ToText().split(',');
        if (!l.isEmpty()) l.removeLast();
        return l;
    }
    // The lots (dates, sizes) the origin's rows of the article carry, where `condicion` holds.
    QStringList Lotes(const QString& articulo, const QString& condicion) const {
        QStringList l;
        for (const auto& f :
             Lee("SELECT DISTINCT LTRIM(RTRIM(NroLote)) FROM V_MV_STOCK WHERE Anulado = 0 AND "
                 "IdDeposito = '" +
                 Origen.rightJustified(4) + "' AND IdArticulo = '" + articulo.rightJustified(25) + "' AND " +
                 condicion))
            l << f[0].ToText();
        return l;
    }
    Dia& d_;
};

// The document as the window's load leaves it, on a session of the user's unit.
struct Sesion {
    // A second workstation's document (`primera`: the first one's, open at the same time) answers
    // its lot dialogs through the first one's.
    explicit Sesion(Dia& d, Sesion* primera = nullptr)
        : puerto(d), lotes(primera != nullptr ? primera->lotes : propias) {
        propias.transferencia = true;
        if (primera == nullptr) registro.emplace(d, propias);
        QString oracle;
        transferencia::RegistraReportesTransferencia();
        IniciaSesion(false, prueba::kLineaDemo, oracle, ado::adUseClient);
        doc = std::make_unique<transferencia::DocumentoTransferencia>(puerto);
        puerto.Doc = doc.get();
        doc->Estado.TablaActiva = QStringLiteral("C_MV_CPTE");
        doc->AbrirRecordset(doc->Estado.TablaActiva);
        doc->Inicializa();
        doc->CargarCombosSucursalLetra();
    }
    PuertoDelDia puerto;
    ListasDelDia propias;
    ListasDelDia& lotes;
    std::optional<RegistroLotesDelDia> registro;
    std::unique_ptr<transferencia::DocumentoTransferencia> doc;

    transferencia::DocumentoTransferencia& D() { return *doc; }
    QString Numero() { return D().C("SUCURSAL").Texto + D().C("NUMERO").Texto + D().C("LETRA").Texto; }
};

bool Existe(const QString& tc, const QString& numero) {
    return Numero("SELECT COUNT(*) FROM V_MV_STOCK WHERE TC = '" + tc + "' AND IdComprobante = '" + numero +
                  "'") > 0;
}

// A lot and serial held as the operator sees them: a lot another program joined to its serial by the
// character 255 is the lot before the mark, and the serial after it where the serial column is blank;
// an article without serials has none.
static std::pair<QString, QString> ComoSeMuestra(QString lote, QString serie, bool conSeries) {
    const qsizetype marca = lote.indexOf(QChar(0xFF));
    if (marca >= 0) {
        const QString tras = lote.mid(marca + 1).remove(QChar(0xFF)).trimmed();
        lote = lote.left(marca).trimmed();
        if (serie.trimmed().isEmpty()) serie = tras;
    }
    return {lote, conSeries ? serie.trimmed() : QString()};
}

// The lots or serials a line of `cantidad` takes: picked at random among what the origin holds of
// the order's article, now and then one it does not hold.
void EligeLotes(Dia& d, Sesion& s, const QString& orden, const QString& articulo, int cantidad) {
    s.lotes.cantidades.clear();
    // One group a lot and serial as the database's collation reads them, typed as held (the first
    // spelling held) or, now and then, in another letter case.
    std::vector<std::pair<QString, QString>> grupos;  // lot, serial, one per unit held
    const bool conSeries = !Lee("SELECT 1 FROM V_MA_ARTICULOS WHERE USASERIE = 1 AND IDARTICULO = '" +
                                articulo.rightJustified(25) + "'")
                                .empty();
    for (const auto& f :
         Lee("SELECT MIN(LTRIM(RTRIM(ISNULL(NroLote, '')))), MIN(LTRIM(RTRIM(ISNULL(NroSerie, '')))), "
             "SUM(Cantidad) FROM V_MV_STOCK WHERE Anulado = 0 AND IdDeposito = '" +
             s.puerto.Origen.rightJustified(4) + "' AND IdArticulo = '" + articulo.rightJustified(25) +
             "' AND IdComprobante_Origen = '" + orden +
             "' GROUP BY UPPER(LTRIM(RTRIM(ISNULL(NroLote, '')))), UPPER(LTRIM(RTRIM(ISNULL(NroSerie, "
             "''))))"))
        for (int u = 0; u < static_cast<int>(f[2].ToDouble()) && u < 50; ++u)
            grupos.push_back(ComoSeMuestra(f[0].ToText(), f[1].ToText(), conSeries));
    std::shuffle(grupos.begin(), grupos.end(), d.azar);
    const bool otraGrafia = d.Moneda(0.15);
    QStringList lotes;
    QStringList series;
    for (int u = 0; u < cantidad && u < 200; ++u) {
        std::pair<QString, QString> g = u < static_cast<int>(grupos.size()) && !d.Moneda(0.05)
                                            ? grupos[static_cast<size_t>(u)]
                                            : std::pair<QString, QString>{"LX", "SX-" + QString::number(u)};
        if (otraGrafia) g = {OtraGrafia(g.first), OtraGrafia(g.second)};
        lotes << g.first;
        series << g.second;
    }
    const bool conSerie =
        std::any_of(grupos.begin(), grupos.end(), [](const auto& g) { return !g.second.isEmpty(); });
    const bool conLote =
        std::any_of(grupos.begin(), grupos.end(), [](const auto& g) { return !g.first.isEmpty(); });
    // As the dialog hands them back: a unit without a lot or serial is "-".
    for (QString& l : lotes)
        if (l.isEmpty()) l = QStringLiteral("-");
    for (QString& x : series)
        if (x.isEmpty()) x = QStringLiteral("-");
    s.lotes.series = conSerie ? Lista(series) : QString();
    s.lotes.lotes = conLote || !conSerie ? Lista(lotes) : QString();
}

// A quantity to the column's four decimals, as an operator types it (no trailing zeros).
QString Cuatro(qint64 diezmilesimos) {
    return QString::number(static_cast<double>(diezmilesimos) / 10000, 'f', 4)
        .remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

// The lots the origin holds of an order's article of lots alone in a unit, each with its quantity
// in ten-thousandths, read by the day (letter case and blanks aside; "" a quantity held without a
// lot), where at least two of them hold a fraction (a weight under several lots: no lot a unit
// could give them); nothing otherwise, or where a serial, a mark or a control character is held.
std::vector<std::pair<QString, qint64>> LotesConFraccion(const Sesion& s, const QString& orden,
                                                         const QString& articulo, const QString& unidad) {
    if (Lee("SELECT 1 FROM V_MA_ARTICULOS WHERE LTRIM(IDARTICULO) = '" + articulo.trimmed() +
            "' AND USALOTE = 1 AND ISNULL(USASERIE, 0) = 0 AND ISNULL(PERECEDERO, 0) = 0 AND "
            "ISNULL(USATALLE, 0) = 0")
            .empty())
        return {};
    std::vector<std::pair<QString, qint64>> lotes;
    int conFraccion = 0;
    for (const auto& f :
         Lee("SELECT MIN(LTRIM(RTRIM(ISNULL(NroLote, '')))), MAX(LTRIM(RTRIM(ISNULL(NroSerie, '')))), "
             "SUM(Cantidad) FROM V_MV_STOCK WHERE Anulado = 0 AND IdDeposito = '" +
             s.puerto.Origen.rightJustified(4) + "' AND IdArticulo = '" + articulo.rightJustified(25) +
             "' AND IdUnidad = '" + unidad.rightJustified(4) + "' AND IdComprobante_Origen = '" + orden +
             "' GROUP BY UPPER(LTRIM(RTRIM(ISNULL(NroLote, ''))))")) {
        const qint64 q = std::llround(f[2].ToDouble() * 10000);
        if (q <= 0) continue;
        const QString lote = f[0].ToText();
        for (const QChar c : lote)
            if (c == QChar(0xFF) || c == u'|' || c.category() == QChar::Other_Control) return {};
        if (!f[1].ToText().isEmpty()) return {};
        if (q % 10000 != 0) ++conFraccion;
        lotes.emplace_back(lote, q);
    }
    if (conFraccion < 2) return {};
    return lotes;
}

// A destination: now and then the origin itself (refused), mostly another deposit.
QString Destino(Dia& d, const QString& origen) {
    if (d.Moneda(0.08)) return origen;
    std::vector<QString> otros;
    for (const QString& x : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")})
        if (x != origen) otros.push_back(x);
    return d.Uno(otros);
}

// A stored transfer's number typed in the header, each field checked as Enter checks it.
void TecleaNumero(Sesion& s, const QString& numero) {
    s.D().C("SUCURSAL").Texto = numero.left(4);
    s.D().CampoValida(s.D().Indice("SUCURSAL"));
    s.D().C("NUMERO").Texto = numero.mid(4, 8);
    s.D().CampoValida(s.D().Indice("NUMERO"));
    s.D().C("LETRA").Texto = numero.right(1);
    s.D().CampoValida(transferencia::campo::LETRA);
}

// The new trip's destination, its unit, driver and vehicle.
void Cabecera(Sesion& s, const QString& destino) {
    s.D().C("IdDepositoDestino").Texto = destino;
    s.D().C("UnegocioDestino").Texto = "1";
    s.D().C("CHOFER").Texto = "1";
    s.D().C("NOMBRE_CHOFER").Texto = "GOMEZ JUAN CARLOS";
    s.D().C("VEHICULO").Texto = "AB123CD";
}

// The operator's edit of a cell: its check, then the value into the cell once it passed.
bool Edita(Sesion& s, long fila, long columna, const QString& campo, const QString& valor) {
    s.D().MSFlexGrid1.SetRow(fila);
    s.D().MSFlexGrid1.SetCol(columna);
    s.D().CampoValidaCelda(QStringLiteral("txtEdit1"), campo, valor);
    if (!s.D().Estado.HuboError) s.D().MSFlexGrid1.SetTextMatrix(fila, columna, valor);
    return !s.D().Estado.HuboError;
}

// What `cajas` boxes of a line whose units a bundle were typed as the window shows them move in
// base units: each lot's boxes what that lot's hold in the origin (`lotes` the dialog's entries, one
// a box, the last the fraction of a quantity that has one; none: the line's one group). Boxes that
// hold the order's bundle, to the hundredth of a unit a box the window shows (half of it over the
// line, or over its one fraction of a box), go by that bundle: the figure shown is the bundle
// itself, and the operator's word on the box. -1 where a group is not held or its base is unknown.
double LoQueTienenLasCajas(const QString& origen, const QString& orden, const QString& articulo,
                           const QString& unidad, const QString& lotes, double cajas, bool* enMitad) {
    QMap<QString, double> porLote;
    const QStringList entradas = lotes.split('|', Qt::SkipEmptyParts);
    if (entradas.isEmpty())
        porLote[QString()] = cajas;
    else if (entradas.size() != static_cast<int>(std::ceil(cajas - 0.00005)))
        return -1;
    for (qsizetype i = 0; i < entradas.size(); ++i)
        porLote[entradas[i].trimmed() == QLatin1String("-") ? QString() : entradas[i].trimmed().toUpper()] +=
            i + 1 < entradas.size() ? 1.0 : cajas - static_cast<double>(entradas.size() - 1);
    double base = 0;
    QString unidadBase;
    for (auto it = porLote.cbegin(); it != porLote.cend(); ++it) {
        const Filas f =
            Lee("SELECT SUM(B.Cantidad), SUM(B.BASEUD), SUM(CASE WHEN B.BASEUD IS NULL THEN 1 ELSE 0 END), "
                "MAX(B.UNIDADUD) FROM " +
                ConBase("S.Anulado = 0 AND S.IdDeposito = '" + origen.rightJustified(4) +
                        "' AND S.IdComprobante_Origen = '" + orden + "' AND LTRIM(S.IdArticulo) = '" +
                        articulo.trimmed() + "' AND LTRIM(S.IdUnidad) = '" + unidad.trimmed() + "'") +
                " WHERE " + LoteLeido() + " = '" + it.key() + "'");
        if (f.empty() || !(f[0][0].ToDouble() > 0) || f[0][2].ToDouble() > 0) return -1;
        base += f[0][1].ToDouble() * it.value() / f[0][0].ToDouble();
        unidadBase = f[0][3].ToText().trimmed();
    }
    // The order's bundle: the article's equivalence of the line's unit into the base unit (one
    // IDUNIDAD_EQUIV holds Coeficiente IDUNIDAD).
    const auto coeficiente = [&](const QString& de, const QString& a) {
        const Filas f = Lee("SELECT MIN(Coeficiente) FROM S_TA_EQUIV WHERE LTRIM(IdArticulo) = '" +
                            articulo.trimmed() + "' AND UPPER(LTRIM(RTRIM(IDUNIDAD))) = '" + de.toUpper() +
                            "' AND UPPER(LTRIM(RTRIM(IDUNIDAD_EQUIV))) = '" + a.toUpper() +
                            "' AND ISNULL(Coeficiente, 0) <> 0");
        return f.empty() || f[0][0].IsNull() ? 0.0 : f[0][0].ToDouble();
    };
    double porBulto = 0;
    if (unidadBase.compare(unidad.trimmed(), Qt::CaseInsensitive) == 0)
        porBulto = 1;
    else if (const double c = coeficiente(unidad.trimmed(), unidadBase); c != 0)
        porBulto = 1 / c;
    else
        porBulto = coeficiente(unidadBase, unidad.trimmed());
    if (porBulto > 0 && std::abs(base - cajas * porBulto) < 0.005 * std::min(1.0, cajas))
        base = cajas * porBulto;
    // To the column's four decimals as the program's currency rounds them: a half to the even one
    // (9.0001 boxes of 4.5 kg hold 40.5004).
    const double r = base * 10000;
    const double abajo = std::floor(r);
    const bool mitad = std::abs(r - abajo - 0.5) < 1e-6;
    if (enMitad) *enMitad = mitad;
    const double redondo = mitad ? (std::fmod(abajo, 2) == 0 ? abajo : abajo + 1) : std::round(r);
    return redondo / 10000;
}

// Random quantities over the loaded lines: left out, below, at or above what is proposed, lots and
// serials chosen, now and then the units a bundle typed lower; a trip's line now and then typed 0,
// all of it to the differences. Each line that took a quantity is kept in `a`.
QStringList Cantidades(Dia& d, Sesion& s, Accion& a) {
    QStringList hecho;
    controles::FlexGrid& g = s.D().MSFlexGrid1;
    // The operator types the quantity of line `i` (of row `r`) again: its lots and serials the day's
    // choice for that many units, or the dialogs that open then cancelled (and the expiry date's
    // and sizes' too); what the line last took is kept, a cancelled dialog giving nothing.
    const auto reteclea = [&](size_t i, const QString& nuevo, bool cancela) {
        const long r = a.Lineas[i].Fila;
        s.puerto.Orden = a.Lineas[i].Orden;
        if (!cancela)
            EligeLotes(d, s, a.Lineas[i].Orden, a.Lineas[i].Articulo, FilasDelDialogo(nuevo.toDouble()));
        const size_t entregas = s.lotes.entregas.size();
        s.lotes.cancela = cancela;
        s.puerto.Cancela = cancela;
        const bool paso = Edita(s, r, col::Cantidad, QStringLiteral("Cantidad"), nuevo);
        s.lotes.cancela = false;
        s.puerto.Cancela = false;
        if (!paso) return false;
        LineaDada& l = a.Lineas[i];
        // A new quantity takes the units a bundle were typed for with it.
        if (l.Cantidad != nuevo.toDouble()) l.Base = -1;
        l.Cantidad = nuevo.toDouble();
        if (s.lotes.entregas.size() > entregas && !s.lotes.entregas.back().Cancelada) {
            l.DioListas = true;
            l.Lotes = s.lotes.entregas.back().Lotes;
            l.Series = s.lotes.entregas.back().Series;
            l.Cantidades = s.lotes.entregas.back().Cantidades;
            l.CantidadListas = l.Cantidad;
        }
        return true;
    };
    // Another quantity for a line already typed, above what the order or the trip holds too.
    const auto otra = [&](size_t i, bool volviendo) {
        return OtraCantidad(d, a.Lineas[i].Cantidad,
                            g.TextMatrix(a.Lineas[i].Fila, col::CantidadCpte).toDouble(), volviendo);
    };

    const size_t primera = a.Lineas.size();
    QString orden;
    for (long r = 1; r < g.Rows(); ++r) {
        if (g.TextMatrix(r, col::Tipo) == "CPTE") orden = g.TextMatrix(r, col::Numero);
        if (g.TextMatrix(r, col::Tipo) != "A") continue;
        const QString articulo = g.TextMatrix(r, col::Codigo);
        // What the load proposed; a line held by lot or date, or a trip's, is proposed none: what the
        // origin holds of the order's article then (the trip's goods are there), else what the
        // order gives.
        const double tiene = Numero(
            "SELECT ISNULL(SUM(Cantidad), 0) FROM V_MV_STOCK WHERE Anulado = 0 AND "
            "IdDeposito = '" +
            s.puerto.Origen.rightJustified(4) + "' AND IdComprobante_Origen = '" + orden +
            "' AND IdArticulo = '" + articulo.rightJustified(25) + "' AND IdUnidad = '" +
            g.TextMatrix(r, col::Unidad).rightJustified(4) + "'");
        const double propuesta = !g.TextMatrix(r, col::Cantidad).isEmpty()
                                     ? g.TextMatrix(r, col::Cantidad).toDouble()
                                 : tiene > 0 ? tiene
                                             : g.TextMatrix(r, col::CantidadCpte).toDouble();
        const int p = static_cast<int>(propuesta);
        QString valor;
        // A line of lots alone held under several lots each with a fraction (ham J1 6.25, J2 4.75):
        // now and then each lot with its own quantity, all it holds (whole) or a part of some: as the
        // load proposes them (the dialog accepted as it shows them, or cancelled) or given in the
        // lot dialog.
        int porFilas = 0;
        if (!s.D().ModoViaje() && d.Moneda(0.6)) {
            const auto lotes = LotesConFraccion(s, orden, articulo, g.TextMatrix(r, col::Unidad));
            if (!lotes.empty()) {
                const bool todo = d.Moneda(0.7);
                bool conLote = true;
                QStringList dados;
                QStringList cantidades;
                qint64 suma = 0;
                for (const auto& [lote, q] : lotes) {
                    const qint64 parte = todo || d.Moneda() ? q : std::max<qint64>(1, q * d.Entre(1, 3) / 4);
                    dados << (lote.isEmpty() ? QStringLiteral("-") : lote);
                    cantidades << Cuatro(parte);
                    suma += parte;
                    conLote = conLote && !lote.isEmpty();
                }
                const bool propuesta = todo && conLote && d.Moneda();
                s.lotes.series.clear();
                s.lotes.lotes = Lista(dados);
                s.lotes.cantidades = Lista(cantidades);
                s.lotes.comoSePropone = propuesta;
                valor = Cuatro(suma);
                porFilas = !todo ? 3 : propuesta ? 1 : 2;
            }
        }
        switch (porFilas ? -1 : d.Entre(0, 6)) {
            case -1:
                break;
            case 0:
                valor = s.D().ModoViaje() && d.Moneda() ? QStringLiteral("0") : QString();
                break;
            case 1:
                valor = p > 1 ? QString::number(d.Entre(1, p - 1)) : QStringLiteral("1");
                break;
            case 2:
                valor = QString::number(p + d.Entre(1, 3));
                break;
            // At what it holds; a line the load proposed keeps the proposal as it stands.
            default:
                valor = !g.TextMatrix(r, col::Cantidad).isEmpty() ? g.TextMatrix(r, col::Cantidad)
                        : p > 0                                   ? QString::number(p)
                                                                  : QString();
                break;
        }
        // Now and then with decimals: taken on a line that takes them (of lots alone too, the last
        // row of its lot dialog the fraction), refused on one of serials (whole units).
        const bool enteras = Bandera(g.TextMatrix(r, col::PideSerie));
        if (!porFilas && !valor.isEmpty() && valor.toDouble() > 0 && d.Moneda(enteras ? 0.04 : 0.2))
            valor = ConDecimales(d, valor.toDouble());
        // The units a bundle typed lower or higher than the article's.
        const int coeficiente = static_cast<int>(g.TextMatrix(r, col::Coeficiente).toDouble());
        const bool otrasUds = coeficiente > 1 && d.Moneda(0.25);
        if (otrasUds) {
            const QString uds = QString::number(d.Moneda() ? d.Entre(1, coeficiente - 1)
                                                           : d.Entre(coeficiente + 1, 2 * coeficiente));
            const bool paso = Edita(s, r, col::Coeficiente, QStringLiteral("AuxCoeficiente"), uds);
            hecho << QStringLiteral("%1 %2 units a bundle %3%4")
                         .arg(orden, articulo, uds, paso ? "" : " (refused)");
        }
        s.puerto.Orden = orden;
        if (!valor.isEmpty() && !porFilas)
            EligeLotes(d, s, orden, articulo, FilasDelDialogo(valor.toDouble()));
        const size_t entregas = s.lotes.entregas.size();
        const size_t respuestas = s.puerto.Respuestas.size();
        const qsizetype dichos = d.operador.Mensajes.size();
        const bool paso = Edita(s, r, col::Cantidad, QStringLiteral("Cantidad"), valor);
        const QString lotesDados = s.lotes.lotes;
        const QString cantidadesDadas = s.lotes.cantidades;
        s.lotes.cantidades.clear();
        s.lotes.comoSePropone = false;
        // Refused as more than the origin holds of the order: it holds what the day reads, less what
        // the order's other lines of the article already take.
        if (!paso && !s.D().ModoViaje())
            for (const QString& m : d.operador.Desde(dichos))
                if (m.contains(QStringLiteral("no puede superar lo que el depósito de origen tiene"))) {
                    double otras = 0;
                    for (const LineaDada& l : a.Lineas)
                        if (l.Orden == orden && l.Articulo == articulo.trimmed() &&
                            l.Unidad.compare(g.TextMatrix(r, col::Unidad).trimmed(), Qt::CaseInsensitive) ==
                                0)
                            otras += l.Cantidad;
                    if (tiene - otras >= valor.toDouble() - 0.00005)
                        d.operador.Mensajes
                            << QStringLiteral(
                                   "unexpected: %1 of order %2's article %3 refused as more than "
                                   "deposit %4 holds, which holds %5 of it (other lines take %6): %7")
                                   .arg(valor, orden, articulo.trimmed(), s.puerto.Origen)
                                   .arg(tiene)
                                   .arg(otras)
                                   .arg(m);
                }
        // Refused in the cell, the operator leaves the line out.
        if (!paso) g.SetTextMatrix(r, col::Cantidad, QString());
        if (paso && !valor.isEmpty()) {
            LineaDada l{orden, articulo.trimmed(), g.TextMatrix(r, col::Unidad).trimmed(), valor.toDouble()};
            l.UdsTecleadas = otrasUds;
            l.Fila = r;
            // Only Aceptar gives the line lists: a cancelled dialog leaves the line on what the
            // load proposed it (or on none), which the day does not take for the operator's.
            if (s.lotes.entregas.size() > entregas && !s.lotes.entregas.back().Cancelada) {
                l.DioListas = true;
                l.Lotes = s.lotes.entregas.back().Lotes;
                l.Series = s.lotes.entregas.back().Series;
                l.Cantidades = s.lotes.entregas.back().Cantidades;
                l.CantidadListas = l.Cantidad;
                l.LotesConFraccion = porFilas;
            }
            a.Lineas.push_back(l);
            // Now and then the units a bundle typed again as the window shows them (8.33 of boxes
            // that hold 25 cans in 3): the line then moves what its boxes hold.
            const QString uds = g.TextMatrix(r, col::Coeficiente).trimmed();
            // On a continued trip too, a weighed line's most of all (its boxes are the trip's
            // share: what they hold is the trip's to say).
            const bool pesada = Numero("SELECT COUNT(*) FROM V_MA_ARTICULOS WHERE LTRIM(IDARTICULO) = '" +
                                       articulo.trimmed() + "' AND ISNULL(PESABLE, 0) <> 0") > 0;
            if (!otrasUds && valor.toDouble() > 0 && !uds.isEmpty() &&
                (s.D().ModoViaje() ? (pesada || coeficiente > 1) && d.Moneda(pesada ? 0.5 : 0.2)
                                   : coeficiente > 1 && d.Moneda(0.3))) {
                const bool tal = Edita(s, r, col::Coeficiente, QStringLiteral("AuxCoeficiente"), uds);
                hecho << QStringLiteral("%1 %2 units a bundle typed as shown, %3%4")
                             .arg(orden, articulo, uds, tal ? "" : " (refused)");
                if (tal && !s.D().ModoViaje())
                    a.Lineas.back().Base =
                        LoQueTienenLasCajas(s.puerto.Origen, orden, articulo, g.TextMatrix(r, col::Unidad),
                                            l.Lotes, valor.toDouble(), &a.Lineas.back().BaseEnMitad);
            }
        }
        hecho << QStringLiteral("%1 %2 %3 of %4%5 [%6 %7]%8")
                     .arg(orden, articulo, valor.isEmpty() ? QStringLiteral("none") : valor)
                     .arg(propuesta)
                     .arg(paso ? "" : " (refused)", lotesDados, s.lotes.series,
                          porFilas == 0 ? QString()
                          : porFilas == 1
                              ? " each lot with its quantity " + cantidadesDadas + ", as proposed"
                              : " each lot with its quantity " + cantidadesDadas + ", in the dialog");
        // Now and then the operator changes its mind once the line's lots, serials, expiry date or
        // sizes were given: another quantity, and the dialogs that open then cancelled.
        const bool pidio = a.Lineas.size() > primera && a.Lineas.back().Fila == r &&
                           (a.Lineas.back().DioListas || s.puerto.Respuestas.size() > respuestas);
        if (paso && !valor.isEmpty() && pidio && d.Moneda(0.25)) {
            const QString nuevo = otra(a.Lineas.size() - 1, false);
            const bool tomo = reteclea(a.Lineas.size() - 1, nuevo, true);
            hecho << QStringLiteral("%1 %2 typed %3 instead, its dialogs cancelled%4")
                         .arg(orden, articulo, nuevo, tomo ? "" : " (refused)");
        }
    }
    // Now and then the operator goes back to a line it typed and types its quantity again (the same,
    // more, less, above the order or the trip), answering the dialogs that open or cancelling them.
    if (a.Lineas.size() > primera && d.Moneda(0.3)) {
        const size_t i =
            static_cast<size_t>(d.Entre(static_cast<int>(primera), static_cast<int>(a.Lineas.size()) - 1));
        const QString nuevo = otra(i, true);
        const bool cancela = d.Moneda(0.6);
        const bool tomo = reteclea(i, nuevo, cancela);
        hecho << QStringLiteral("back to %1 %2: typed %3%4%5")
                     .arg(a.Lineas[i].Orden, a.Lineas[i].Articulo, nuevo,
                          cancela ? QStringLiteral(", its dialogs cancelled")
                                  : QStringLiteral(" [") + s.lotes.lotes + " " + s.lotes.series + "]",
                          tomo ? "" : " (refused)");
    }
    return hecho;
}

// Another program takes some of what a line takes from the origin while the save's question is
// open: one unit of the line's group, or only the units in sales units one of them holds. (A
// serial's unit is taken by another program's serial move, between actions: one held by an order's
// rows may already have left the deposit as a whole.)
void Carrera(Dia& d, Accion& a) {
    std::vector<LineaDada> lineas;
    for (const LineaDada& l : a.Lineas)
        if (l.Cantidad > 0) lineas.push_back(l);
    if (lineas.empty() || !d.Moneda(0.12)) return;
    const LineaDada l = d.Uno(lineas);
    const QString numero = QStringLiteral("0008%1R").arg(d.Entre(1, 99999999), 8, 10, QLatin1Char('0'));
    // Only the units of a box where the line's unit holds several (a bundle, a weighed piece).
    const bool soloUnidades = d.Moneda() && !Lee("SELECT 1 FROM C_MV_CPTEINSUMOS WHERE IDCOMPROBANTE = '" +
                                                 l.Orden + "' AND LTRIM(IdArticulo) = '" + l.Articulo +
                                                 "' AND IdUnidad <> IdUnidadBase AND Equiv_UDBase > 1")
                                                 .empty();
    a.Carrera = numero;
    a.CarrerasDe << l.Orden + "|" + l.Articulo;
    a.Que +=
        QStringLiteral("; while the question is open another program takes %1 of %2 %3 in deposit %4")
            .arg(soloUnidades ? "the units of boxes the line leaves" : "one", l.Orden, l.Articulo, a.Origen);
    d.operador.MientrasPregunta = [l, numero, soloUnidades, origen = a.Origen] {
        Filas g = Lee(
            "SELECT MIN(LTRIM(RTRIM(NroLote))), MIN(LTRIM(RTRIM(NroSerie))), SUM(Cantidad), "
            "SUM(CantidadUD), MIN(IdUnidadBase) FROM V_MV_STOCK WHERE Anulado = 0 AND IdDeposito = '" +
            origen.rightJustified(4) + "' AND IdComprobante_Origen = '" + l.Orden + "' AND IdArticulo = '" +
            l.Articulo.rightJustified(25) + "' AND IdUnidad = '" + l.Unidad.rightJustified(4) +
            "' GROUP BY UPPER(LTRIM(RTRIM(ISNULL(NroLote, '')))), UPPER(LTRIM(RTRIM(ISNULL(NroSerie, "
            "'')))) HAVING SUM(Cantidad) >= 1 AND SUM(CantidadUD) > 0 AND MAX(LTRIM(RTRIM(ISNULL(NroSerie, "
            "'')))) = ''");
        if (g.empty()) return;
        // The boxes the line takes of each group (its lot entries, letter case aside; without lots,
        // the whole line).
        const auto tomadas = [&l](const QString& lote) {
            if (l.Lotes.isEmpty()) return lote.isEmpty() ? l.Cantidad : 0.0;
            double n = 0;
            for (const QString& e : l.Lotes.split('|'))
                if (!e.isEmpty() &&
                    (e == QLatin1String("-") ? QString() : e).compare(lote, Qt::CaseInsensitive) == 0)
                    ++n;
            return n;
        };
        // Taking units alone, the most telling group is one the line takes some boxes of and leaves
        // others: the units of the boxes it leaves go, those it takes keep theirs.
        size_t cual = 0;
        double cajas = 1;
        if (soloUnidades)
            for (size_t i = 0; i < g.size(); ++i) {
                const double k = tomadas(g[i][0].IsNull() ? QString() : g[i][0].ToText());
                if (k >= 1 && k < g[i][2].ToDouble()) {
                    cual = i;
                    cajas = g[i][2].ToDouble() - k;
                    break;
                }
            }
        const auto& f = g[cual];
        const double unidades = f[3].ToDouble() / f[2].ToDouble();
        // The units alone, even those of the last boxes: another program may leave boxes on the
        // books with none, and a trip holding them must still be finished.
        Ejecuta({FilaDeOtroPrograma(
            "  FC", numero, origen.rightJustified(4), l.Articulo.rightJustified(25),
            l.Unidad.rightJustified(4), soloUnidades ? 0 : -1,
            QString::number(std::round(-unidades * (soloUnidades ? cajas : 1) * 10000) / 10000, 'f', 4),
            f[4].IsNull() ? QString() : f[4].ToText(), l.Orden, f[1].IsNull() ? QString() : f[1].ToText(),
            f[0].IsNull() ? QString() : f[0].ToText())});
    };
}

// The transfers stored.
QSet<QString> Transferencias() {
    QSet<QString> t;
    for (const auto& f : Lee("SELECT DISTINCT IdComprobante FROM V_MV_STOCK WHERE TC = '  TR'"))
        t.insert(f[0].ToText());
    return t;
}

// The report file the last save made while another's question was open ended with: that one's.
static QString gReporteDeDentro;
static int gGrabando = 0;

void Graba(Dia& d, Sesion& s, Accion& a) {
    ++gGrabando;
    const QString numero = s.Numero();
    // The voucher the save wrote is the one new after it: a number another workstation took
    // meanwhile is renumbered.
    const QSet<QString> previas = Transferencias();
    a.Origen = s.D().C("IdDepositoOrigen").Texto.trimmed();
    a.Destino = s.D().C("IdDepositoDestino").Texto.trimmed();
    a.ConLineas = true;
    // Another workstation may already be waiting on the question. (The save of what a trip holds,
    // once loaded again, is judged alone.)
    if (!d.operador.MientrasPregunta && !a.GuardaLoQueTiene && a.Carrera.isEmpty()) Carrera(d, a);
    a.DesdeLaOrden = d.operador.Mensajes.size();
    // A save made while another workstation's question is open keeps that one's answers apart: they
    // are given back to it afterwards.
    const bool dijoAntes = d.operador.DijoNoAGrabar;
    const QString motivoAntes = d.operador.UltimoMotivoDiferencias;
    const QStringList elegidosAntes = d.operador.Elegidos;
    const auto eleccionesAntes = d.operador.Elecciones;
    d.operador.DijoNoAGrabar = false;
    d.operador.UltimoMotivoDiferencias.clear();
    d.operador.Elegidos.clear();
    d.operador.Elecciones.clear();
    const size_t entregas = s.lotes.entregas.size();
    const QString reporteAntes = gReportes->UltimoArchivo();
    s.puerto.Orden = QStringLiteral("?");
    // Lists the save asks again (a line whose quantity the operator typed again, cancelling the
    // dialog that opened then): the day's choice for a line of that article and quantity.
    const bool propio = !s.lotes.alAbrir;
    if (propio)
        s.lotes.alAbrir = [&d, &s, &a](const QString& articulo, double cantidad) {
            std::vector<QString> de;
            for (const LineaDada& l : a.Lineas)
                if (l.Articulo == articulo && l.Cantidad == cantidad) de.push_back(l.Orden);
            if (!de.empty()) EligeLotes(d, s, d.Uno(de), articulo, FilasDelDialogo(cantidad));
        };
    s.D().Pendrix1_click(QStringLiteral("GRABAR"));
    if (propio) s.lotes.alAbrir = nullptr;
    d.operador.MientrasPregunta = nullptr;
    // Each line's expiry date or size as last answered for it; asked again at the save (the order
    // unknown there) or left as it was, none is certain.
    for (LineaDada& l : a.Lineas) {
        bool cierta = false;
        for (const auto& r : s.puerto.Respuestas) {
            if (r.Articulo != l.Articulo || (r.Orden != l.Orden && r.Orden != QLatin1String("?"))) continue;
            cierta = r.Orden == l.Orden && !r.Valor.isEmpty();
            l.FechaOTalle = cierta ? r.Valor : QString();
        }
        if (!cierta) l.FechaOTalle.clear();
    }
    // A report another workstation's save asked while this one's question was open is not this one's.
    if (gReportes->UltimoArchivo() != reporteAntes && !gReportes->UltimoArchivo().isEmpty() &&
        gReportes->UltimoArchivo() != gReporteDeDentro)
        a.Reporte = prueba::TextoDePdf(gReportes->UltimoArchivo());
    if (--gGrabando > 0) gReporteDeDentro = gReportes->UltimoArchivo();
    OlvidaListasPedidasAlGrabar(a, s.lotes, entregas);
    a.Tc = QStringLiteral("  TR");
    // (Another workstation's save while the question was open is a step of its own.)
    QSet<QString> nuevas = Transferencias() - previas;
    for (const Paso& p : d.Pasos)
        if (p.a.Como == Accion::Grabada && !p.a.Anulacion) nuevas.remove(p.a.Comprobante);
    // A save that wrote nothing has no voucher: the number it showed may be another workstation's.
    a.Comprobante = nuevas.size() == 1 ? *nuevas.begin() : previas.contains(numero) ? QString() : numero;
    a.Como = !nuevas.isEmpty()          ? Accion::Grabada
             : d.operador.DijoNoAGrabar ? Accion::Nada
                                        : Accion::Rechazada;
    if (!s.puerto.UltimoDeposito.isEmpty()) a.MotivoDiferencias = d.operador.UltimoMotivoDiferencias;
    a.Elegidos = d.operador.Elegidos;
    a.Elecciones = d.operador.Elecciones;
    d.operador.DijoNoAGrabar = dijoAntes;
    d.operador.UltimoMotivoDiferencias = motivoAntes;
    d.operador.Elegidos = elegidosAntes;
    d.operador.Elecciones = eleccionesAntes;
    // Several lots each with a fraction moved on one line as the operator gave them, each with its
    // own quantity (a weight under several lots: ham J1 6.25 and J2 4.75 kg).
    if (a.Como == Accion::Grabada)
        for (const LineaDada& l : a.Lineas)
            if (l.LotesConFraccion != 0 && l.DioListas && l.CantidadListas == l.Cantidad)
                ++Estados()
                    [l.LotesConFraccion == 1
                         ? QStringLiteral("several lots each with a fraction moved whole on one line, by "
                                          "the load's proposal")
                     : l.LotesConFraccion == 2
                         ? QStringLiteral("several lots each with a fraction moved whole on one line, by "
                                          "the lot dialog")
                         : QStringLiteral("several lots each with a fraction, part of some, moved on one "
                                          "line")];
    // A race that never ran (the question answered No, or never asked) wrote nothing.
    if (!a.Carrera.isEmpty() &&
        Numero("SELECT COUNT(*) FROM V_MV_STOCK WHERE IdComprobante = '" + a.Carrera + "'") == 0) {
        a.Carrera.clear();
        if (!a.CarrerasDe.isEmpty()) a.CarrerasDe.removeLast();
    }
}

}  // namespace

namespace {

// A new trip's header and the orders ticked in the list of a random origin (of one supplier's
// orders, when given); false when the list is empty or the detail did not load.
bool NuevoViaje(Dia& d, Sesion& s, Accion& a, const QString& proveedor = QString(),
                QStringList* tildadas = nullptr, const QString& deOrigen = QString(),
                const QStringList* mismas = nullptr) {
    const int o = d.Entre(0, 9);
    const QString origen = !deOrigen.isEmpty() ? deOrigen
                           : o < 6             ? QStringLiteral("1")
                           : o < 9             ? QStringLiteral("3")
                                               : QStringLiteral("2");
    s.puerto.Origen = origen;
    s.D().C("IdDepositoOrigen").Texto = origen;
    s.D().C("Cuenta").Texto = proveedor;
    s.D().cmdCargar_Click();
    const int filas = s.D().LvwOC.Filas();
    if (filas == 0) {
        a.Que = "new trip from " + origen + ": no order listed";
        return false;
    }
    const QString destino = Destino(d, origen);
    Cabecera(s, destino);
    QStringList ordenes;
    for (int i = 0; i < filas; ++i)
        if (mismas != nullptr ? mismas->contains(s.D().LvwOC.At(i).Textos.at(2))
                              : d.Moneda(0.4) || (i == filas - 1 && ordenes.isEmpty())) {
            s.D().LvwOC.setData(s.D().LvwOC.index(i, 0), Qt::Checked, Qt::CheckStateRole);
            ordenes << s.D().LvwOC.At(i).Textos.at(2);
        }
    a.Que = QStringLiteral("new trip from %1 to %2 of %3").arg(origen, destino, ordenes.join(", "));
    if (tildadas != nullptr) *tildadas = ordenes;
    if (ordenes.isEmpty()) return false;
    if (!s.D().SSTab1_Click(1)) {
        a.Que += ": the detail did not load";
        return false;
    }
    return true;
}

// The combo's items that are open trips ("VJ-" and the trip's number).
std::vector<int> ViajesAbiertos(Sesion& s) {
    std::vector<int> viajes;
    for (int i = 0; i < s.D().Ctl.CmbLista.size(); ++i)
        if (s.D().Ctl.CmbLista[i].startsWith(QStringLiteral("VJ-"))) viajes.push_back(i);
    return viajes;
}

// Of the open trips `Viajes` (combo items), those whose transfers brought lot boxes of an order's
// bundled line holding other than the order's units a box.
std::vector<int> ConLotesAOtroBulto(Sesion& s, const std::vector<int>& Viajes) {
    QSet<QString> raros;
    for (const auto& f :
         Lee("SELECT DISTINCT LTRIM(RTRIM(A.IDCOMPROBANTE_ORIGEN)) FROM MV_APLICACION A JOIN V_MV_STOCK S ON "
             "S.TC = '  TR' AND S.IdComprobante = A.IDCOMPROBANTE AND S.Anulado = 0 AND S.Cantidad > 0 AND "
             "LTRIM(RTRIM(ISNULL(S.NroLote, ''))) <> '' JOIN C_MV_CPTEINSUMOS L ON L.IDCOMPROBANTE = "
             "S.IdComprobante_Origen AND L.IdArticulo = S.IdArticulo AND L.Equiv_UDBase > 1 AND L.IdUnidad "
             "<> L.IdUnidadBase WHERE A.TC = '  TR' AND A.TCO_ORIGEN = '  VJ' AND ABS(S.CantidadUD - "
             "S.Cantidad * L.Equiv_UDBase) > 0.001"))
        raros.insert(f[0].ToText());
    std::vector<int> con;
    for (int i : Viajes)
        if (raros.contains(s.D().Ctl.CmbLista[i].mid(3, 13).trimmed())) con.push_back(i);
    return con;
}

// A trip that carries nothing any more is finished by a save that writes no transfer: that save is
// the trip's closing (rule 7 holds it to having left nothing), not a refusal.
void CierreDelViaje(Accion& a, const QString& viaje) {
    if (a.Como != Accion::Rechazada) return;
    const Filas fin = Lee("SELECT FECHA_FINALIZACION FROM MV_VIAJES WHERE IDCOMPROBANTE = '" + viaje + "'");
    if (!fin.empty() && !fin.at(0).at(0).IsNull()) a.Como = Accion::Grabada;
}

}  // namespace

namespace {

// Whether two readings of what a trip holds differ, line by line (a ten-thousandth apart).
bool Difieren(const QMap<QString, TenidoDelDia>& a, const QMap<QString, TenidoDelDia>& b) {
    QSet<QString> claves;
    for (auto it = a.cbegin(); it != a.cend(); ++it) claves.insert(it.key());
    for (auto it = b.cbegin(); it != b.cend(); ++it) claves.insert(it.key());
    for (const QString& k : claves)
        if (std::abs(a.value(k).Cantidad - b.value(k).Cantidad) > 0.00005) return true;
    return false;
}

// Another program's row on goods of the continued trip's orders where it stands (`a.DepositoViaje`):
// mostly some of a group taken (the trip's, or what the deposit holds beside it), now and then some
// brought in; never a serial (those leave by serial moves), never below zero. What it did, for the
// action's text; empty where nothing of the trip's orders is held there. Kept on `a` for the rules.
QString EscribeEnElViaje(Dia& d, Accion& a) {
    const QString dep = a.DepositoViaje.rightJustified(4);
    const Filas abre =
        Lee("SELECT IDCOMPROBANTE FROM MV_APLICACION WHERE TC = '  TR' AND TCO_ORIGEN = '  VJ' AND "
            "IDCOMPROBANTE_ORIGEN = '" +
            a.Viaje + "' ORDER BY Id");
    const QString abrio = abre.empty() ? QString() : abre[0][0].ToText();
    // Each group's base units as the day reads them (a row's CantidadUD 0 is its quantity converted):
    // a group whose units are known and add up to nothing (boxes left without their units) has no
    // box another program could take without leaving its units below zero.
    const QString sinBase = QStringLiteral("SUM(CASE WHEN B.BASEUD IS NULL THEN 1 ELSE 0 END)");
    const Filas g =
        Lee("SELECT B.IdComprobante_Origen, B.IdArticulo, B.IdUnidad, MIN(LTRIM(RTRIM(B.NroLote))), "
            "SUM(B.Cantidad), SUM(B.BASEUD), MIN(B.IdUnidadBase), " +
            sinBase + " FROM " +
            ConBase("S.Anulado = 0 AND S.IdDeposito = '" + dep +
                    "' AND S.Tc_Origen = '  OC' AND S.IdComprobante_Origen IN (SELECT T.IdComprobante_Origen "
                    "FROM V_MV_STOCK T WHERE T.Anulado = 0 AND T.TC = '  TR' AND T.IdDeposito = '" +
                    dep + "' AND (T.IdComprobante = '" + abrio + "' OR T.IDVIAJE = '" + a.Viaje + "'))") +
            " GROUP BY B.IdComprobante_Origen, B.IdArticulo, B.IdUnidad, UPPER(LTRIM(RTRIM(ISNULL(B.NroLote, "
            "'')))) HAVING MAX(LTRIM(RTRIM(ISNULL(B.NroSerie, '')))) = '' AND SUM(B.Cantidad) >= 1 AND (" +
            sinBase + " > 0 OR ROUND(SUM(B.BASEUD), 4) > 0)");
    if (g.empty()) return QString();
    const auto& f = d.Uno(g);
    const double tiene = f[4].ToDouble();
    const bool trae = d.Moneda(0.3);
    const int cuantas = d.Entre(1, std::max(1, static_cast<int>(std::floor(tiene))));
    const double cantidad = trae ? cuantas : -cuantas;
    // Its base units as the group's own rows hold them, a box for a box.
    const QString base =
        f[7].ToDouble() > 0 || f[5].IsNull()
            ? QStringLiteral("NULL")
            : QString::number(std::round(f[5].ToDouble() / tiene * cantidad * 10000) / 10000, 'f', 4);
    // Units too few to share out at the column's decimals: a 0 would read as the boxes' own units.
    if (base != QLatin1String("NULL") && base.toDouble() == 0) return QString();
    const QMap<QString, TenidoDelDia> antes = LoQueTieneElViaje(a.Viaje, a.DepositoViaje);
    // Written as a race is: the rules know another program's rows by it.
    const QString numero = QStringLiteral("0008%1R").arg(d.Entre(1, 99999999), 8, 10, QLatin1Char('0'));
    Ejecuta({FilaDeOtroPrograma("  FC", numero, dep, f[1].ToText(), f[2].ToText(), cantidad, base,
                                f[6].IsNull() ? QString() : f[6].ToText(), f[0].ToText(), QString(),
                                f[3].IsNull() ? QString() : f[3].ToText())});
    a.Carrera = numero;
    a.CarrerasDe << f[0].ToText().trimmed() + "|" + f[1].ToText().trimmed();
    a.OtroProgramaEnViaje = true;
    a.TenidoCambio = a.TenidoCambio || Difieren(antes, LoQueTieneElViaje(a.Viaje, a.DepositoViaje));
    return QStringLiteral("another program %1 %2 of %3 %4%5 in deposit %6")
        .arg(trae ? "brings" : "takes")
        .arg(cuantas)
        .arg(f[0].ToText(), f[1].ToText().trimmed(),
             f[3].IsNull() || f[3].ToText().isEmpty() ? QString() : " lot " + f[3].ToText(), a.DepositoViaje);
}

// What the continued trip holds, typed on its lines as the day reads it: each line held without a
// lot or serial, of an article that takes none (nor sizes or a date), its whole holding (now and
// then 0: all of it to the differences); every other line left empty, all of it to the differences.
// A figure the cell refuses is the operator's to see.
QStringList TecleaLoQueTiene(Dia& d, Sesion& s, Accion& a) {
    QStringList hecho;
    const QMap<QString, TenidoDelDia> tiene = LoQueTieneElViaje(a.Viaje, a.DepositoViaje);
    controles::FlexGrid& g = s.D().MSFlexGrid1;
    QString orden;
    for (long r = 1; r < g.Rows(); ++r) {
        if (g.TextMatrix(r, col::Tipo) == "CPTE") orden = g.TextMatrix(r, col::Numero);
        if (g.TextMatrix(r, col::Tipo) != "A") continue;
        const QString articulo = g.TextMatrix(r, col::Codigo).trimmed();
        const QString unidad = g.TextMatrix(r, col::Unidad).trimmed();
        const TenidoDelDia t = tiene.value(orden + "|" + articulo.toUpper() + "|" + unidad.toUpper());
        const bool simple =
            !Bandera(g.TextMatrix(r, col::PideLote)) && !Bandera(g.TextMatrix(r, col::PideSerie)) &&
            !Bandera(g.TextMatrix(r, col::PideTalle)) && !Bandera(g.TextMatrix(r, col::Perecedero));
        if (!simple || t.ConGrupo || !(t.Cantidad > 0)) continue;
        const QString valor =
            d.Moneda(0.85)
                ? QString::number(t.Cantidad, 'f', 4).remove(QRegularExpression(QStringLiteral("\\.?0+$")))
                : QStringLiteral("0");
        s.puerto.Orden = orden;
        const qsizetype dichos = d.operador.Mensajes.size();
        if (!Edita(s, r, col::Cantidad, QStringLiteral("Cantidad"), valor)) {
            d.operador.Mensajes
                << QStringLiteral(
                       "unexpected: trip %1 loaded again once it changed: the cell refused %2 of "
                       "%3 %4, which the trip holds: %5")
                       .arg(a.Viaje, valor, orden, articulo, d.operador.Desde(dichos).join(" / "));
            g.SetTextMatrix(r, col::Cantidad, QString());
            continue;
        }
        LineaDada l{orden, articulo, unidad, valor.toDouble()};
        l.Fila = r;
        a.Lineas.push_back(l);
        hecho << QStringLiteral("%1 %2 %3 of %4").arg(orden, articulo, valor).arg(t.Cantidad);
    }
    a.GuardaLoQueTiene = true;
    return hecho;
}

// Whether a refused save refused one of its figures for what the trip no longer holds (without
// saying the trip changed).
bool RechazoPorFigura(Dia& d, const Accion& a) {
    if (a.Como != Accion::Rechazada || a.DesdeLaOrden < 0) return false;
    for (const QString& m : d.operador.Desde(a.DesdeLaOrden))
        if (m.contains(QStringLiteral("y el viaje todavía tiene")) ||
            m.contains(QStringLiteral("no puede superar la cantidad que el viaje todavía lleva")))
            return true;
    return false;
}

// A save of a trip whose goods changed refused for its figures, without saying the trip changed:
// the operator types on the same lines what the trip holds, and presses GRABAR again, a step of
// its own: no figure of it may be refused.
Accion OtraVezLoQueTiene(Dia& d, Sesion& s, const Accion& rechazada) {
    d.TerminaPaso(rechazada, d.AntesDelPaso(), d.DesdeElPaso());
    Accion a;
    a.Viaje = rechazada.Viaje;
    a.DepositoViaje = rechazada.DepositoViaje;
    a.CarrerasAntes = rechazada.CarrerasAntes;
    if (!rechazada.Carrera.isEmpty()) a.CarrerasAntes << rechazada.Carrera;
    a.CarrerasDe = rechazada.CarrerasDe;
    a.OtraEstacion = rechazada.OtraEstacion;
    a.BienesDeOtraEstacion = rechazada.BienesDeOtraEstacion;
    s.puerto.UltimoDeposito.clear();
    controles::FlexGrid& g = s.D().MSFlexGrid1;
    for (long r = 1; r < g.Rows(); ++r)
        if (g.TextMatrix(r, col::Tipo) == "A") g.SetTextMatrix(r, col::Cantidad, QString());
    a.Que = "GRABAR again on the same lines, once refused for its figures: what the trip holds, " +
            TecleaLoQueTiene(d, s, a).join("; ");
    Graba(d, s, a);
    CierreDelViaje(a, a.Viaje);
    if (!s.puerto.UltimoDeposito.isEmpty()) a.DepositoDiferencias = s.puerto.UltimoDeposito;
    return a;
}

}  // namespace

Accion TransfiereEnViajeNuevo(Dia& d) {
    Accion a;
    Sesion s(d);
    if (!NuevoViaje(d, s, a)) return a;
    a.Que += ": " + Cantidades(d, s, a).join("; ");
    Graba(d, s, a);
    return a;
}

Accion RondaColectora(Dia& d) {
    Accion a;
    const QString carpeta = qEnvironmentVariable("TEMP") + "/colector/";
    QDir(carpeta).removeRecursively();
    QDir().mkpath(carpeta);
    QString origen;
    QString destino;
    QStringList ordenes;
    // The trip the round goes on: the collector's button stands where an open trip is picked, so
    // most rounds go there; the others send a new trip's orders.
    QString viaje;
    // What the trip held when the files were made, as the day reads it.
    QMap<QString, TenidoDelDia> alExportar;
    QSet<QString> delArchivo;  // "order|ARTICLE" of the file's lines
    {
        // The orders' lines sent to the collector.
        Sesion s(d);
        const std::vector<int> viajes = ViajesAbiertos(s);
        if (!viajes.empty() && d.Moneda(0.6)) {
            // Half the time one that carries lot boxes at another bundle than their order's, where
            // any does: the boxes a count of boxes alone must take as they hold.
            const std::vector<int> raros = ConLotesAOtroBulto(s, viajes);
            const int item = !raros.empty() && d.Moneda() ? d.Uno(raros) : d.Uno(viajes);
            viaje = s.D().Ctl.CmbLista[item].mid(3, 13);
            s.D().CmbLista_Click(item);
            if (!s.D().ModoViaje()) {
                a.Que = "collector round trip on trip " + viaje + ": not chosen";
                return a;
            }
            origen = s.D().C("IdDepositoOrigen").Texto.trimmed();
            s.puerto.Origen = origen;
            destino = Destino(d, origen);
            s.D().C("IdDepositoDestino").Texto = destino;
            a.Que = QStringLiteral("trip %1 from %2 to %3").arg(viaje, origen, destino);
            if (!s.D().SSTab1_Click(1)) {
                a.Que = "collector round trip: " + a.Que + ": the detail did not load";
                return a;
            }
            for (int i = 0; i < s.D().LvwOC.Filas(); ++i) ordenes << s.D().LvwOC.At(i).Textos.at(2);
        } else {
            // The list of one supplier's orders now and then: an order whose number the files cannot
            // carry (another point of sale's) keeps the whole list from going.
            if (!NuevoViaje(d, s, a, d.Moneda(0.7) ? QStringLiteral("2002") : QString(), &ordenes)) return a;
            origen = s.puerto.Origen;
            destino = s.D().C("IdDepositoDestino").Texto;
        }
        d.operador.Archivo = carpeta + "OCCABE";
        s.D().cmdExportar_Click();
        a.Exporto = true;
        if (!viaje.isEmpty()) alExportar = LoQueTieneElViaje(viaje, origen);
    }
    QFile detalle(carpeta + "OCDETA.DAT");
    if (!detalle.open(QIODevice::ReadOnly)) {
        a.Que = "collector round trip: " + a.Que + ": nothing exported";
        return a;
    }
    // Counted at random: below, at or above what each line says, its sales count in proportion;
    // now and then every line exactly as it went out (a count the save must take whole, goods held
    // at another bundle and weighed pieces with the units they hold).
    const bool exacta = d.Moneda(0.35);
    // Now and then a round counts some line above what it says (refused as more than the trip or
    // the origin holds); the others count each line at most that.
    const bool demas = !exacta && d.Moneda(0.4);
    QSet<QString> conLote;
    for (const auto& f : Lee("SELECT LTRIM(IDARTICULO) FROM V_MA_ARTICULOS WHERE ISNULL(USALOTE, 0) <> 0"))
        conLote.insert(f[0].ToText().trimmed());
    QStringList contadas;
    bool ciegas = false;
    QList<QByteArray> lineas = detalle.readAll().split('\n');
    detalle.close();
    for (QByteArray& l : lineas) {
        if (l.endsWith('\r')) l.chop(1);
        if (l.size() < 70) continue;
        const int disponible = static_cast<int>(l.mid(42, 6).trimmed().toDouble());
        const double venta = l.mid(48, 8).trimmed().toDouble();
        const int contada = exacta                        ? std::max(disponible, 0)
                            : demas && d.Entre(0, 3) == 0 ? disponible + d.Entre(1, 3)
                                                          : d.Entre(0, std::max(disponible, 0));
        double enVenta = disponible > 0 ? venta * contada / disponible : contada;
        // Now and then boxes counted with a can short (3 boxes and 29.5 cans): counts whose units
        // do not divide evenly among the boxes.
        if (!exacta && contada > 1 && venta > disponible && d.Moneda(0.2)) enVenta -= 0.5;
        // Now and then the boxes alone, their units left at zero: the import converts them by what
        // the trip's boxes of the line hold (lots held at another bundle than the order's).
        // (Half the time on an article with lots: their boxes may hold each its own.)
        const bool soloCajas =
            !exacta && contada > 0 && venta > disponible &&
            d.Moneda(conLote.contains(QString::fromLatin1(l.mid(36, 6)).trimmed()) ? 0.5 : 0.25);
        if (soloCajas) enVenta = 0;
        // Now and then a line counted 0 in its unit and some in its sales unit (packets of loose
        // noodles counted, their kilograms not): the save moves those goods or refuses naming it.
        const bool soloVenta =
            !exacta && contada == 0 && venta > 0 && std::abs(venta - disponible) > 0.0001 && d.Moneda(0.3);
        if (soloVenta) enVenta = d.Entre(1, std::max(1, static_cast<int>(venta)));
        l.replace(56, 6, QByteArray::number(contada).rightJustified(6, '0'));
        // The units as the collector writes them, with the decimals its field takes (a cheese's
        // kilograms), else whole.
        const auto campoVenta =
            colectora::CantidadColectora(QString::number(std::round(enVenta * 1000) / 1000, 'f', 3), 8, 3);
        const QByteArray ventaContada =
            campoVenta ? campoVenta->toLatin1()
                       : QByteArray::number(static_cast<int>(enVenta)).rightJustified(8, '0');
        l.replace(62, 8, ventaContada);
        // The order the line's reference names (six characters of its number), when one alone does.
        QStringList de;
        for (const QString& o : ordenes)
            if (o.mid(6, 6) == QString::fromLatin1(l.left(6))) de << o;
        if (de.size() == 1)
            delArchivo.insert(de.first() + "|" + QString::fromLatin1(l.mid(36, 6)).trimmed().toUpper());
        if (de.size() == 1 && contada > 0) {
            a.Lineas.emplace_back(de.first(), QString::fromLatin1(l.mid(36, 6)).trimmed(), QString(),
                                  static_cast<double>(contada));
            // A count of no units is none: the import then converts the boxes counted. A line in
            // its own sales unit has no other count: the import takes the units counted for both
            // (its file's count is whole: a line of 1.75 units counted 1 moves 1).
            const bool mismaUnidad =
                Numero("SELECT COUNT(*) FROM C_MV_CPTEINSUMOS WHERE IDCOMPROBANTE = '" + de.first() +
                       "' AND LTRIM(IdArticulo) = '" + QString::fromLatin1(l.mid(36, 6)).trimmed() +
                       "' AND UPPER(LTRIM(RTRIM(IdUnidad))) = UPPER(LTRIM(RTRIM(IdUnidadBase)))") > 0;
            if (ventaContada.toDouble() > 0 && !mismaUnidad)
                a.Lineas.back().Unidades = ventaContada.toDouble();
            a.Lineas.back().Colectora = true;
            a.Lineas.back().Contadas = contada;
            a.Lineas.back().EnVenta = ventaContada.toDouble();
            a.Lineas.back().MismaUnidad = mismaUnidad;
        } else if (contada > 0)
            ciegas = true;
        if (soloVenta && de.size() == 1 &&
            Numero("SELECT COUNT(*) FROM C_MV_CPTEINSUMOS WHERE IDCOMPROBANTE = '" + de.first() +
                   "' AND LTRIM(IdArticulo) = '" + QString::fromLatin1(l.mid(36, 6)).trimmed() +
                   "' AND UPPER(LTRIM(RTRIM(IdUnidad))) = UPPER(LTRIM(RTRIM(IdUnidadBase)))") == 0)
            a.VentaSinCantidad[de.first() + "|" + QString::fromLatin1(l.mid(36, 6)).trimmed()] +=
                ventaContada.toDouble();
        else if (soloVenta)
            ciegas = true;
        contadas << QStringLiteral("%1 %2 %3 of %4%5")
                        .arg(QString::fromLatin1(l.left(6)), QString::fromLatin1(l.mid(36, 6)).trimmed())
                        .arg(contada)
                        .arg(disponible)
                        .arg(soloCajas   ? QStringLiteral(" (boxes alone)")
                             : soloVenta ? " (" + QString::fromLatin1(ventaContada) + " in sales units alone)"
                                         : QString());
    }
    QFile escrito(carpeta + "OCDETA.DAT");
    if (escrito.open(QIODevice::WriteOnly | QIODevice::Truncate)) escrito.write(lineas.join("\r\n"));
    escrito.close();
    a.Que = "collector round trip: " + a.Que + (exacta ? ", counted as sent " : ", counted ") +
            contadas.join("; ");
    // Now and then, on a trip, another workstation continues it or another program writes its goods
    // between the export and the import: where what the trip holds changed, the import must say so,
    // take nothing of the files and load the trip as it stands, and what it holds then is saved.
    bool otraAntes = false;
    if (!viaje.isEmpty() && d.Moneda(0.25)) {
        if (d.Moneda(0.6)) {
            const Foto antes = TomaFoto();
            const qsizetype desde = d.operador.Mensajes.size();
            Accion b = ContinuaViaje(d, true, viaje);
            b.Que = "workstation 2, between the export and the import: " + b.Que;
            d.TerminaPaso(b, antes, desde);
            if (!b.Carrera.isEmpty()) a.CarrerasAntes << b.Carrera;
            a.CarrerasDe += b.CarrerasDe;
            if (b.Como == Accion::Grabada) {
                a.OtraEstacion = "continued trip " + viaje + " (" + b.Comprobante + ")";
                a.BienesDeOtraEstacion += BienesMovidos(b);
            }
            a.Que += "; " + b.Que;
        } else {
            // Another program's row, written before the import reads the trip: a step of its own,
            // judged as another program's. What the import and the save read holds it (only what
            // another program writes while the save's question is open is apart from what they
            // read); rule 9, judging the whole action, knows it as an earlier step's.
            const Foto antes = TomaFoto();
            const qsizetype desde = d.operador.Mensajes.size();
            Accion b;
            b.OtroPrograma = true;
            b.Viaje = viaje;
            b.DepositoViaje = origen;
            const QString hizo = EscribeEnElViaje(d, b);
            b.Viaje.clear();
            b.DepositoViaje.clear();
            b.OtroProgramaEnViaje = false;
            b.TenidoCambio = false;
            b.Como = hizo.isEmpty() ? Accion::Nada : Accion::Grabada;
            b.Que = "another program, between the export and the import: " +
                    (hizo.isEmpty() ? QStringLiteral("nothing of the trip's goods held") : hizo);
            d.TerminaPaso(b, antes, desde);
            if (!b.Carrera.isEmpty()) a.CarrerasAntes << b.Carrera;
            a.CarrerasDe += b.CarrerasDe;
            if (!hizo.isEmpty()) a.Que += "; between the export and the import " + hizo;
        }
        otraAntes = true;
    }
    // Brought back into the trip picked again, or into a new transfer on a new trip, and saved.
    Sesion s(d);
    if (!viaje.isEmpty()) {
        int item = -1;
        for (int i : ViajesAbiertos(s))
            if (s.D().Ctl.CmbLista[i].mid(3, 13) == viaje) item = i;
        if (item < 0) {
            a.Que += ": the trip is no longer listed";
            return a;
        }
        s.D().CmbLista_Click(item);
        if (!s.D().ModoViaje()) {
            a.Que += ": the trip is not chosen again";
            return a;
        }
        a.Viaje = viaje;
        a.DepositoViaje = origen;
        s.puerto.Origen = origen;
        s.D().C("IdDepositoDestino").Texto = destino;
    } else {
        s.puerto.Origen = origen;
        s.D().C("IdDepositoOrigen").Texto = origen;
        Cabecera(s, destino);
    }
    d.operador.Archivo = carpeta + "OCCABE.DAT";
    // Whether what the trip holds of the files' lines changed since they were made.
    if (!viaje.isEmpty()) {
        const auto porArticulo = [&](const QMap<QString, TenidoDelDia>& t) {
            QMap<QString, double> m;
            for (auto it = t.cbegin(); it != t.cend(); ++it) {
                const QString clave = it.key().section('|', 0, 1);
                if (delArchivo.contains(clave)) m[clave] += it.value().Cantidad;
            }
            return m;
        };
        const QMap<QString, double> antes = porArticulo(alExportar);
        const QMap<QString, double> ahora = porArticulo(LoQueTieneElViaje(viaje, origen));
        a.CambioDesdeColectora = 0;
        for (const QString& k : delArchivo)
            if (std::abs(antes.value(k) - ahora.value(k)) > 0.00005) a.CambioDesdeColectora = 1;
        if (otraAntes)
            ++Estados()[a.CambioDesdeColectora == 1
                            ? QStringLiteral("a trip changed between the collector's export and its import")
                            : QStringLiteral("a trip written between the collector's export and its import, "
                                             "holding what it did")];
    }
    const qsizetype antesDeImportar = d.operador.Mensajes.size();
    s.D().cmdImportar_Click();
    // The import said the trip changed: nothing of the files was taken, the trip's lines are loaded
    // as they stand; the operator types what it holds.
    bool dijo = false;
    for (const QString& m : d.operador.Desde(antesDeImportar))
        dijo =
            dijo || m.contains(QStringLiteral("cambió desde que se hicieron los archivos de la Colectora"));
    if (dijo && s.D().ModoViaje()) {
        a.Lineas.clear();
        a.VentaSinCantidad.clear();
        ciegas = false;
        a.Que += "; the import said the trip changed: what it holds, " + TecleaLoQueTiene(d, s, a).join("; ");
    }
    const size_t entregas = s.lotes.entregas.size();
    // The collector brings no lots: the save asks them, and the operator gives what the origin holds
    // of the article for an order the count names (which one, the dialog does not say).
    s.lotes.alAbrir = [&d, &s, &a](const QString& articulo, double cantidad) {
        QStringList de;
        for (const LineaDada& l : a.Lineas)
            if (l.Articulo == articulo) de << l.Orden;
        if (de.isEmpty()) return;
        EligeLotes(d, s, d.Uno(std::vector<QString>(de.cbegin(), de.cend())), articulo,
                   FilasDelDialogo(cantidad));
    };
    Graba(d, s, a);
    s.lotes.alAbrir = nullptr;
    if (dijo && a.Como == Accion::Grabada)
        ++Estados()[QStringLiteral(
            "a trip the import said changed since the collector's files, saved as it holds")];
    if (!dijo && a.CambioDesdeColectora == 1 && RechazoPorFigura(d, a)) return OtraVezLoQueTiene(d, s, a);
    if (!viaje.isEmpty()) {
        CierreDelViaje(a, viaje);
        if (!s.puerto.UltimoDeposito.isEmpty()) a.DepositoDiferencias = s.puerto.UltimoDeposito;
    }
    // A counted line whose order the reference cannot tell: the lines are not known whole, nor
    // whose lists the save asked. (A line counted in its sales unit alone is its own rule's.)
    if (!a.VentaSinCantidad.isEmpty()) a.ConLineas = false;
    if (ciegas) {
        a.ConLineas = false;
        for (LineaDada& l : a.Lineas) l.DioListas = false;
    }
    // The collector brings no lots: they are asked at the save. Where the article is one line's
    // alone and was asked once, its lots are that line's (the rules then judge them, and a refusal of
    // boxes the origin holds lot by lot).
    else
        for (LineaDada& l : a.Lineas) {
            int lineas = 0;
            for (const LineaDada& o : a.Lineas) lineas += o.Articulo == l.Articulo ? 1 : 0;
            const ListasDelDia::Entrega* dada = nullptr;
            int dadas = 0;
            for (size_t i = entregas; i < s.lotes.entregas.size(); ++i)
                if (s.lotes.entregas[i].Articulo.trimmed() == l.Articulo) {
                    dada = &s.lotes.entregas[i];
                    ++dadas;
                }
            if (lineas != 1 || dadas != 1 || dada->Cancelada) continue;
            l.DioListas = true;
            l.Lotes = dada->Lotes;
            l.Series = dada->Series;
            l.CantidadListas = l.Cantidad;
        }
    return a;
}

namespace {

// The trip chosen in the combo, its detail loaded towards a random destination: false where the
// detail did not load.
bool CargaViaje(Dia& d, Sesion& s, Accion& a) {
    const QString origen = s.D().C("IdDepositoOrigen").Texto.trimmed();
    a.DepositoViaje = origen;
    s.puerto.Origen = origen;
    const QString destino = Destino(d, origen);
    s.D().C("IdDepositoDestino").Texto = destino;
    a.Que = QStringLiteral("continue trip %1 from %2 to %3").arg(a.Viaje, origen, destino);
    if (s.D().SSTab1_Click(1)) return true;
    a.Que += ": the detail did not load";
    return false;
}

bool Finalizado(const QString& viaje) {
    const Filas fin = Lee("SELECT FECHA_FINALIZACION FROM MV_VIAJES WHERE IDCOMPROBANTE = '" + viaje + "'");
    return !fin.empty() && !fin.at(0).at(0).IsNull();
}

// What another workstation's step (`b`) did to the trip `a` continues, once `a`'s lines were loaded,
// kept on `a` for the rules: the trip gone (its transfer annulled), finished, or moved (a save that
// wrote on it and left it open); and the goods it moved.
void LoQueHizoLaOtra(const Accion& b, Accion& a, bool alPreguntar) {
    // Another program's rows written while its question was open stand whatever its save did.
    if (!b.Carrera.isEmpty()) a.CarrerasAntes << b.Carrera;
    a.CarrerasDe += b.CarrerasDe;
    if (b.Como != Accion::Grabada) return;
    a.OtraEstacion =
        b.Anulacion ? "annulled " + b.Comprobante : "continued trip " + a.Viaje + " (" + b.Comprobante + ")";
    a.BienesDeOtraEstacion += BienesMovidos(b);
    a.TrasCargarAlPreguntar = alPreguntar;
    const QString cuando =
        alPreguntar ? QStringLiteral(", during its question") : QStringLiteral(", before its save");
    if (b.Anulacion) {
        a.AnuladoAntes = b.Previo;
        a.ViajeAnuladoTrasCargar =
            Numero("SELECT COUNT(*) FROM MV_VIAJES WHERE IDCOMPROBANTE = '" + a.Viaje + "'") == 0;
        if (a.ViajeAnuladoTrasCargar)
            ++Estados()[QStringLiteral("a trip another workstation annulled after this one loaded it") +
                        cuando];
    } else if (Finalizado(a.Viaje)) {
        a.ViajeCerradoAntes = true;
        a.CerradoAlPreguntar = alPreguntar;
    } else {
        a.ViajeMovidoTrasCargar = true;
        ++Estados()[QStringLiteral("a trip another workstation continued after this one loaded it") + cuando];
    }
}

// Once this workstation (`s`) loaded the lines of the trip `a` continues, another one annuls the
// transfer that opened it (`anula`) or continues the trip itself: a step of its own.
void OtraTrasCargar(Dia& d, Sesion& s, Accion& a, bool anula, bool alPreguntar) {
    const Foto antes = TomaFoto();
    const qsizetype desde = d.operador.Mensajes.size();
    Accion b = anula ? AnulaTransferencia(d, true, a.Viaje) : ContinuaViaje(d, true, a.Viaje);
    b.Que = QStringLiteral("workstation 2, once workstation 1 loaded the trip%1: ")
                .arg(alPreguntar ? QStringLiteral(" and while its question is open") : QString()) +
            b.Que;
    d.TerminaPaso(b, antes, desde);
    // The other workstation's document let go of the day's lot dialog.
    s.registro.emplace(d, s.propias);
    LoQueHizoLaOtra(b, a, alPreguntar);
}

// Whether a refused save said its continued trip changed since it was loaded: the operator is to
// load it again.
bool DijoQueCambio(Dia& d, const Accion& a) {
    if (a.Como != Accion::Rechazada || a.DesdeLaOrden < 0) return false;
    for (const QString& m : d.operador.Desde(a.DesdeLaOrden))
        if (m.contains(QStringLiteral("cambió desde que se cargó"))) return true;
    return false;
}

// A save refused for a trip another workstation moved goods of, or whose goods another program took,
// since its lines were loaded: the operator does as told, a step of its own. The refused save ends;
// the form is cancelled, the trip chosen again while the list offers it, its lines loaded, what it
// holds typed, and saved: no figure of it may be refused.
Accion CargaDeNuevo(Dia& d, Sesion& s, const Accion& rechazada) {
    d.TerminaPaso(rechazada, d.AntesDelPaso(), d.DesdeElPaso());
    Accion a;
    a.Viaje = rechazada.Viaje;
    a.CarrerasAntes = rechazada.CarrerasAntes;
    if (!rechazada.Carrera.isEmpty()) a.CarrerasAntes << rechazada.Carrera;
    a.CarrerasDe = rechazada.CarrerasDe;
    s.D().Inicializa();
    s.puerto.UltimoDeposito.clear();
    s.puerto.Respuestas.clear();
    const std::vector<int> viajes = ViajesAbiertos(s);
    const auto item = std::find_if(viajes.cbegin(), viajes.cend(),
                                   [&](int i) { return s.D().Ctl.CmbLista[i].mid(3, 13) == a.Viaje; });
    if (item == viajes.cend()) {
        a.Que = "load trip " + a.Viaje + " again: no longer listed";
        return a;
    }
    s.D().CmbLista_Click(*item);
    if (!s.D().ModoViaje()) {
        a.Que = "load trip " + a.Viaje + " again: not chosen";
        return a;
    }
    if (!CargaViaje(d, s, a)) return a;
    a.Que = "loaded again after the refusal: " + a.Que + ": what it holds, " +
            TecleaLoQueTiene(d, s, a).join("; ");
    Graba(d, s, a);
    CierreDelViaje(a, a.Viaje);
    if (!s.puerto.UltimoDeposito.isEmpty()) a.DepositoDiferencias = s.puerto.UltimoDeposito;
    if (a.Como == Accion::Grabada)
        ++Estados()[rechazada.ViajeMovidoTrasCargar
                        ? QStringLiteral(
                              "a trip loaded again after another workstation moved goods of it, then saved")
                        : QStringLiteral(
                              "a trip loaded again after another program took goods of it, then saved")];
    return a;
}

}  // namespace

Accion ContinuaViaje(Dia& d, bool otraEstacion, const QString& elViaje) {
    Accion a;
    Sesion s(d);
    std::vector<int> viajes = ViajesAbiertos(s);
    if (!elViaje.isEmpty())
        std::erase_if(viajes, [&](int i) { return s.D().Ctl.CmbLista[i].mid(3, 13) != elViaje; });
    if (viajes.empty()) {
        a.Que =
            elViaje.isEmpty() ? "continue a trip: none open" : "continue trip " + elViaje + ": not listed";
        return a;
    }
    const int item = d.Uno(viajes);
    a.Viaje = s.D().Ctl.CmbLista[item].mid(3, 13);
    // Now and then another workstation annuls the transfer that opened the trip while this list is
    // open, or continues the trip itself (finishing it or not): picked from the list, a trip gone or
    // finished is refused with a word.
    bool anulado = false;
    bool finalizado = false;
    const int otra = otraEstacion ? 2 : d.Entre(0, 99) < 12 ? 0 : d.Entre(0, 99) < 20 ? 1 : 2;
    if (otra < 2) {
        const Foto antes = TomaFoto();
        const qsizetype desde = d.operador.Mensajes.size();
        Accion b = otra == 0 ? AnulaTransferencia(d, true, a.Viaje) : ContinuaViaje(d, true, a.Viaje);
        b.Que = "workstation 2, while workstation 1's trip list is open: " + b.Que;
        d.TerminaPaso(b, antes, desde);
        // Another program's rows written while its question was open stand whatever its save did.
        if (!b.Carrera.isEmpty()) a.CarrerasAntes << b.Carrera;
        a.CarrerasDe += b.CarrerasDe;
        // The other workstation's document let go of the day's lot dialog.
        s.registro.emplace(d, s.propias);
        if (b.Como == Accion::Grabada && otra == 0) {
            a.OtraEstacion = "annulled " + b.Comprobante;
            a.BienesDeOtraEstacion = BienesMovidos(b);
            a.AnuladoAntes = b.Previo;
            anulado = Numero(
                          "SELECT COUNT(*) FROM MV_APLICACION WHERE TC = '  TR' AND TCO_ORIGEN = '  VJ' "
                          "AND IDCOMPROBANTE_ORIGEN = '" +
                          a.Viaje + "'") == 0;
        }
        finalizado = otra == 1 && Finalizado(a.Viaje);
        if (finalizado)
            ++Estados()[QStringLiteral("a trip another workstation finished, picked from the list")];
    }
    const qsizetype antesDeElegir = d.operador.Mensajes.size();
    s.D().CmbLista_Click(item);
    const auto dijo = [&](const QString& palabra) {
        for (const QString& m : d.operador.Desde(antesDeElegir))
            if (m.contains(palabra)) return true;
        return false;
    };
    if ((anulado || finalizado) &&
        (s.D().ModoViaje() ||
         !dijo(anulado ? QStringLiteral("ya no existe") : QStringLiteral("ya fue finalizado"))))
        d.operador.Mensajes << "unexpected: trip " + a.Viaje + ", " + (anulado ? "annulled" : "finished") +
                                   " by another workstation, picked from the list " +
                                   (s.D().ModoViaje() ? QStringLiteral("is taken")
                                                      : QStringLiteral("without saying so"));
    if (!s.D().ModoViaje() || anulado || finalizado) {
        a.Que = "continue trip " + a.Viaje +
                (anulado      ? ", annulled meanwhile"
                 : finalizado ? ", finished meanwhile"
                              : QString()) +
                (s.D().ModoViaje() ? QStringLiteral(": taken") : QStringLiteral(": not chosen"));
        return a;
    }
    if (!CargaViaje(d, s, a)) return a;
    a.Que += ": " + Cantidades(d, s, a).join("; ");
    // Now and then, once the lines are loaded, another workstation annuls the transfer that opened
    // the trip, or continues the trip itself, before GRABAR or while the question whether to save
    // is open: the save must say the trip is gone, or that it must be loaded again (the operator
    // then does so, and saves).
    const int tras = otraEstacion || otra < 2 ? 2 : d.Entre(0, 99) < 10 ? 0 : d.Entre(0, 99) < 10 ? 1 : 2;
    if (tras < 2) {
        const bool alPreguntar = d.Moneda();
        const auto otraEstacionTrasCargar = [&d, &s, &a, tras, alPreguntar] {
            OtraTrasCargar(d, s, a, tras == 0, alPreguntar);
        };
        if (alPreguntar)
            d.operador.MientrasPregunta = otraEstacionTrasCargar;
        else
            otraEstacionTrasCargar();
    } else if (!otraEstacion && d.Moneda(0.12)) {
        // Now and then another program writes goods of the trip's orders where it stands, before
        // GRABAR or while the question whether to save is open: where that changes what the trip
        // holds, the save must say the trip changed (the operator then loads it again, and saves
        // what it holds); elsewhere in the deposit, nothing.
        const bool alPreguntar = d.Moneda();
        const auto otroPrograma = [&d, &a, alPreguntar] {
            const QString hizo = EscribeEnElViaje(d, a);
            if (hizo.isEmpty()) return;
            a.Que += (alPreguntar ? "; while the question is open " : "; before GRABAR ") + hizo;
            ++Estados()[QStringLiteral("another program's row on goods of a loaded trip where it stands") +
                        (a.TenidoCambio ? QStringLiteral(", changing what it holds")
                                        : QStringLiteral(", beside what it holds"))];
        };
        if (alPreguntar)
            d.operador.MientrasPregunta = otroPrograma;
        else
            otroPrograma();
    }
    Graba(d, s, a);
    d.operador.MientrasPregunta = nullptr;
    // A save refused for the trip another workstation finished is no closing of the trip.
    if (!a.ViajeCerradoAntes) CierreDelViaje(a, a.Viaje);
    if (!s.puerto.UltimoDeposito.isEmpty()) a.DepositoDiferencias = s.puerto.UltimoDeposito;
    // Refused for the trip gone, the form lets go of it: not continued any more, nor offered.
    if (a.ViajeAnuladoTrasCargar && a.Como == Accion::Rechazada && a.DesdeLaOrden >= 0) {
        bool dijo = false;
        for (const QString& m : d.operador.Desde(a.DesdeLaOrden))
            dijo = dijo || m.contains(QStringLiteral("se anuló la transferencia que lo generó"));
        if (dijo &&
            (s.D().ModoViaje() || std::any_of(s.D().Ctl.CmbLista.cbegin(), s.D().Ctl.CmbLista.cend(),
                                              [&](const QString& i) { return i.mid(3, 13) == a.Viaje; })))
            d.operador.Mensajes
                << "unexpected: trip " + a.Viaje +
                       ", annulled by another workstation after it was loaded: the refused save "
                       "left the form " +
                       (s.D().ModoViaje() ? QStringLiteral("continuing it") : QStringLiteral("offering it"));
    }
    // (Another workstation's refused save is a step of the action that called it, as it stands.)
    if (!otraEstacion && DijoQueCambio(d, a)) return CargaDeNuevo(d, s, a);
    if (!otraEstacion && a.TenidoCambio && RechazoPorFigura(d, a)) return OtraVezLoQueTiene(d, s, a);
    return a;
}

Accion AnulaTransferencia(Dia& d, bool otraEstacion, const QString& elViaje) {
    Accion a;
    a.Anulacion = true;
    a.Tc = QStringLiteral("  TR");
    // Oldest first by their first row.
    const Filas transferencias =
        Lee("SELECT IdComprobante, MIN(Id) FROM V_MV_STOCK WHERE TC = '  TR' AND Anulado = 0 "
            "GROUP BY IdComprobante ORDER BY MIN(Id)");
    if (transferencias.empty()) {
        a.Que = "annul a transfer: none";
        return a;
    }
    // As the unit that made it or as another one.
    const QString unidad = d.Moneda(0.9) || otraEstacion ? QStringLiteral("1") : QStringLiteral("2");
    Ejecuta({"UPDATE TA_USUARIOS SET UNegocio = '" + unidad.rightJustified(4) + "' WHERE Nombre = 'sa'"});
    {
        Sesion s(d);
        const bool porViaje = !elViaje.isEmpty() || d.Moneda(0.3);
        std::vector<int> viajes = ViajesAbiertos(s);
        if (!elViaje.isEmpty())
            std::erase_if(viajes, [&](int i) { return s.D().Ctl.CmbLista[i].mid(3, 13) != elViaje; });
        if (porViaje && !viajes.empty()) {
            const int item = d.Uno(viajes);
            const QString viaje = s.D().Ctl.CmbLista[item].mid(3, 13);
            const Filas abre =
                Lee("SELECT IDCOMPROBANTE FROM MV_APLICACION WHERE TC = '  TR' AND TCO_ORIGEN = "
                    "'  VJ' AND IDCOMPROBANTE_ORIGEN = '" +
                    viaje + "'");
            a.Comprobante = abre.empty() ? QString() : abre[0][0].ToText();
            a.Que =
                "annul as unit " + unidad + " by the trip list: trip " + viaje + " (" + a.Comprobante + ")";
            s.D().CmbLista_Click(item);
        } else if (!elViaje.isEmpty()) {
            a.Que = "annul trip " + elViaje + ": no longer listed";
        } else {
            // The newest, the oldest, or any: annulments in every order.
            const int cual = d.Entre(0, 2);
            a.Comprobante = (cual == 0   ? transferencias.back()
                             : cual == 1 ? transferencias.front()
                                         : d.Uno(transferencias))[0]
                                .ToText();
            a.Que = "annul as unit " + unidad + " by its number: " + a.Comprobante +
                    (cual == 0   ? " (the newest)"
                     : cual == 1 ? " (the oldest)"
                                 : "");
            TecleaNumero(s, a.Comprobante);
        }
        const bool estaba = !a.Comprobante.isEmpty() && Existe(a.Tc, a.Comprobante);
        if (estaba) {
            a.Previo = GruposDe(a.Tc, a.Comprobante);
            a.PrimeraFila = static_cast<long long>(
                Numero("SELECT MIN(Id) FROM V_MV_STOCK WHERE TC = '  TR' AND IdComprobante = '" +
                       a.Comprobante + "'"));
            const Filas abrio =
                Lee("SELECT IDCOMPROBANTE_ORIGEN FROM MV_APLICACION WHERE TC = '  TR' AND "
                    "TCO_ORIGEN = '  VJ' AND IDCOMPROBANTE = '" +
                    a.Comprobante + "'");
            if (!abrio.empty()) a.ViajeQueAbrio = abrio[0][0].ToText();
            const Filas continuo =
                Lee("SELECT MAX(IDVIAJE) FROM V_MV_STOCK WHERE TC = '  TR' AND IdComprobante = '" +
                    a.Comprobante + "' AND LTRIM(RTRIM(ISNULL(IDVIAJE, ''))) <> ''");
            if (!continuo.empty() && !continuo[0][0].IsNull()) a.ViajeQueContinuo = continuo[0][0].ToText();
        }
        // Now and then another program takes one unit of what it brought, while the question is open.
        if (estaba && d.Moneda(0.15) && !otraEstacion) {
            const QString numero =
                QStringLiteral("0008%1R").arg(d.Entre(1, 99999999), 8, 10, QLatin1Char('0'));
            a.Carrera = numero;
            a.Que += "; while the question is open another program takes one unit of what it brought";
            d.operador.MientrasPregunta = [numero, tr = a.Comprobante] {
                const Filas g = Lee(
                    "SELECT S.IdDeposito, S.IdComprobante_Origen, S.IdArticulo, S.IdUnidad, MIN(LTRIM(RTRIM("
                    "S.NroLote))), MIN(LTRIM(RTRIM(S.NroSerie))), SUM(S.Cantidad), SUM(S.CantidadUD), "
                    "MIN(S.IdUnidadBase) FROM V_MV_STOCK S WHERE S.Anulado = 0 AND S.Tc_Origen = '  OC' AND "
                    "EXISTS (SELECT 1 FROM V_MV_STOCK T WHERE T.TC = '  TR' AND T.IdComprobante = '" +
                    tr +
                    "' AND T.Cantidad > 0 AND T.IdDeposito = S.IdDeposito AND T.IdArticulo = S.IdArticulo "
                    "AND T.IdComprobante_Origen = S.IdComprobante_Origen) GROUP BY S.IdDeposito, "
                    "S.IdComprobante_Origen, S.IdArticulo, S.IdUnidad, UPPER(LTRIM(RTRIM(ISNULL(S.NroLote, "
                    "'')))), UPPER(LTRIM(RTRIM(ISNULL(S.NroSerie, '')))) HAVING "
                    "MAX(LTRIM(RTRIM(ISNULL(S.NroSerie, '')))) = '' AND SUM(S.Cantidad) >= 1 AND "
                    "SUM(S.CantidadUD) > 0");
                if (g.empty()) return;
                const auto& f = g.front();
                Ejecuta({FilaDeOtroPrograma("  FC", numero, f[0].ToText(), f[2].ToText(), f[3].ToText(), -1,
                                            QString::number(-f[7].ToDouble() / f[6].ToDouble()),
                                            f[8].IsNull() ? QString() : f[8].ToText(), f[1].ToText(),
                                            f[5].IsNull() ? QString() : f[5].ToText(),
                                            f[4].IsNull() ? QString() : f[4].ToText())});
            };
        }
        a.DesdeLaOrden = d.operador.Mensajes.size();
        // An annulment made while another workstation's question whether to save is open keeps
        // that one's answer apart: it is given back to it afterwards.
        const bool dijoAntes = d.operador.DijoNoAGrabar;
        d.operador.DijoNoAGrabar = false;
        s.D().Pendrix1_click(QStringLiteral("borrar"));
        d.operador.MientrasPregunta = nullptr;
        if (!a.Carrera.isEmpty() &&
            Numero("SELECT COUNT(*) FROM V_MV_STOCK WHERE IdComprobante = '" + a.Carrera + "'") == 0)
            a.Carrera.clear();
        a.Como = estaba && !Existe(a.Tc, a.Comprobante) ? Accion::Grabada
                 : d.operador.DijoNoAGrabar             ? Accion::Nada
                                                        : Accion::Rechazada;
        d.operador.DijoNoAGrabar = dijoAntes;
    }
    Ejecuta({QStringLiteral("UPDATE TA_USUARIOS SET UNegocio = '   1' WHERE Nombre = 'sa'")});
    return a;
}

namespace {

// A document's lines as the operator typed them: each article row's order, code, quantity and
// units a bundle, and the lots, serials or date it takes.
struct LineaTecleada {
    QString Texto;  // "order code quantity (units a bundle)"
    QString Cantidad;
    QString Listas;
    QString Articulo;
};
std::vector<LineaTecleada> LineasTecleadas(Sesion& s) {
    std::vector<LineaTecleada> l;
    controles::FlexGrid& g = s.D().MSFlexGrid1;
    QString orden;
    for (long r = 1; r < g.Rows(); ++r) {
        if (g.TextMatrix(r, col::Tipo) == "CPTE") orden = g.TextMatrix(r, col::Numero);
        if (g.TextMatrix(r, col::Tipo) != "A") continue;
        l.push_back(
            {QStringLiteral("%1 %2 %3 (%4 a bundle)")
                 .arg(orden, g.TextMatrix(r, col::Codigo).trimmed(), g.TextMatrix(r, col::Cantidad).trimmed(),
                      g.TextMatrix(r, col::Coeficiente).trimmed()),
             g.TextMatrix(r, col::Cantidad).trimmed(),
             g.TextMatrix(r, col::NroLote) + u'\n' + g.TextMatrix(r, col::NroSerie),
             g.TextMatrix(r, col::Codigo).trimmed()});
    }
    return l;
}

// Whether a refused save left the lines as typed. The lots, serials or date a line lacked are asked
// on the way and stay when the save is refused (the operator gave them); the units per bundle and
// the weight then follow what they name, as they do when the line's quantity is typed, so such a
// line keeps its quantity and nothing else is compared. Only a line of an article asked during that
// save (`pedidos`) may change its lists so.
bool QuedanComoSeTeclearon(const std::vector<LineaTecleada>& antes, const std::vector<LineaTecleada>& despues,
                           const QSet<QString>& pedidos) {
    if (antes.size() != despues.size()) return false;
    for (size_t i = 0; i < antes.size(); ++i)
        if (antes[i].Listas == despues[i].Listas || !pedidos.contains(antes[i].Articulo)
                ? antes[i].Texto != despues[i].Texto || antes[i].Listas != despues[i].Listas
                : antes[i].Cantidad != despues[i].Cantidad)
            return false;
    return true;
}

QString Textos(const std::vector<LineaTecleada>& l) {
    QStringList t;
    for (const LineaTecleada& x : l) t << x.Texto;
    return t.join("; ");
}

}  // namespace

namespace {

// Both workstations continue the same open trip, each its detail loaded before either saves: one
// saves first, or while the other's question whether to save is open. Where the first finished the
// trip, the other's save is refused saying so (before its question, or inside its transaction) and
// writes nothing; otherwise it saves what the trip still holds or is refused for what it no longer
// does.
Accion MismoViaje(Dia& d, const Foto& antes, qsizetype desde) {
    Accion a1;
    Sesion s1(d);
    const std::vector<int> viajes = ViajesAbiertos(s1);
    if (viajes.empty()) {
        a1.Que = "two workstations continue a trip: none open";
        return a1;
    }
    const int item = d.Uno(viajes);
    const QString viaje = s1.D().Ctl.CmbLista[item].mid(3, 13);
    Sesion s2(d, &s1);
    const std::vector<int> suyos = ViajesAbiertos(s2);
    const auto igual = std::find_if(suyos.cbegin(), suyos.cend(),
                                    [&](int i) { return s2.D().Ctl.CmbLista[i].mid(3, 13) == viaje; });
    Accion a2;
    a1.Viaje = a2.Viaje = viaje;
    s1.D().CmbLista_Click(item);
    if (igual != suyos.cend()) s2.D().CmbLista_Click(*igual);
    if (!s1.D().ModoViaje() || !s2.D().ModoViaje()) {
        a1.Que = "two workstations continue trip " + viaje + ": not chosen";
        return a1;
    }
    if (!CargaViaje(d, s1, a1) || !CargaViaje(d, s2, a2)) {
        a1.Que = "two workstations: " + a1.Que + "; " + a2.Que;
        return a1;
    }
    a1.Que = "workstation 1: " + a1.Que + ": " + Cantidades(d, s1, a1).join("; ");
    a2.Que = "workstation 2: " + a2.Que + ": " + Cantidades(d, s2, a2).join("; ");
    // Workstation 2 saves (the step judged first) and workstation 1 afterwards, its lines loaded
    // before: where workstation 2 wrote on the trip and left it open, workstation 1's save must say
    // so, and workstation 1 loads the trip again.
    const bool enLaPregunta = d.Moneda();
    const auto guarda = [&](Accion& primera, Sesion& sp, Accion& segunda) {
        const size_t abiertas = sp.lotes.entregas.size();
        Graba(d, sp, primera);
        for (size_t i = abiertas; i < sp.lotes.entregas.size(); ++i)
            sp.lotes.entregas[i].DeOtraEstacion = true;
        CierreDelViaje(primera, viaje);
        if (!sp.puerto.UltimoDeposito.isEmpty()) primera.DepositoDiferencias = sp.puerto.UltimoDeposito;
        LoQueHizoLaOtra(primera, segunda, enLaPregunta);
    };
    if (enLaPregunta) {
        a2.Que = "while workstation 1's question is open, " + a2.Que;
        d.operador.MientrasPregunta = [&] {
            guarda(a2, s2, a1);
            d.TerminaPaso(a2, antes, desde);
        };
    } else {
        guarda(a2, s2, a1);
        d.TerminaPaso(a2, antes, desde);
    }
    Graba(d, s1, a1);
    d.operador.MientrasPregunta = nullptr;
    if (a1.ViajeCerradoAntes)
        ++Estados()[enLaPregunta
                        ? QStringLiteral("a trip finished by another workstation during the question")
                        : QStringLiteral("a trip finished by another workstation before the save")];
    else if (!a1.OtraEstacion.isEmpty())
        ++Estados()[QStringLiteral("a trip both workstations continued, left open by the first")];
    // A save refused for the trip another workstation finished is no closing of the trip.
    if (!a1.ViajeCerradoAntes) CierreDelViaje(a1, viaje);
    if (!s1.puerto.UltimoDeposito.isEmpty()) a1.DepositoDiferencias = s1.puerto.UltimoDeposito;
    if (DijoQueCambio(d, a1)) return CargaDeNuevo(d, s1, a1);
    return a1;
}

}  // namespace

Accion DosEstaciones(Dia& d) {
    const Foto antes = TomaFoto();
    const qsizetype desde = d.operador.Mensajes.size();
    if (d.Moneda(0.35)) return MismoViaje(d, antes, desde);
    if (d.Moneda(0.35)) {
        // One workstation annuls a transfer while the other's question whether to save is open.
        Accion a;
        Sesion s(d);
        if (!NuevoViaje(d, s, a)) return a;
        a.Que = "workstation 1: " + a.Que + ": " + Cantidades(d, s, a).join("; ");
        d.operador.MientrasPregunta = [&d, &a, &antes, desde] {
            Accion b = AnulaTransferencia(d, true);
            b.Que = "workstation 2, while workstation 1's question is open: " + b.Que;
            d.TerminaPaso(b, antes, desde);
            if (!b.Carrera.isEmpty()) a.CarrerasAntes << b.Carrera;
            a.CarrerasDe += b.CarrerasDe;
            if (b.Como == Accion::Grabada) {
                a.OtraEstacion = "annulled " + b.Comprobante;
                a.BienesDeOtraEstacion = BienesMovidos(b);
                a.AnuladoAntes = b.Previo;
            }
        };
        Graba(d, s, a);
        d.operador.MientrasPregunta = nullptr;
        return a;
    }
    // Both start a new trip from one deposit, now and then of the same orders (the same goods):
    // each is proposed the same numbers.
    Accion a1;
    Sesion s1(d);
    QStringList ordenes;
    if (!NuevoViaje(d, s1, a1, QString(), &ordenes)) return a1;
    Accion a2;
    Sesion s2(d, &s1);
    const bool mismas = d.Moneda(0.6);
    const bool segunda =
        NuevoViaje(d, s2, a2, QString(), nullptr, s1.puerto.Origen, mismas ? &ordenes : nullptr);
    a1.Que = "workstation 1: " + a1.Que + ": " + Cantidades(d, s1, a1).join("; ");
    if (segunda) a2.Que = "workstation 2: " + a2.Que + ": " + Cantidades(d, s2, a2).join("; ");
    Graba(d, s1, a1);
    if (!segunda) return a1;
    d.TerminaPaso(a1, antes, desde);
    if (a1.Como == Accion::Grabada) {
        a2.OtraEstacion = "saved " + a1.Comprobante;
        a2.BienesDeOtraEstacion = BienesMovidos(a1);
    }
    if (!a1.Carrera.isEmpty()) a2.CarrerasAntes << a1.Carrera;
    a2.CarrerasDe += a1.CarrerasDe;
    const std::vector<LineaTecleada> tecleadas = LineasTecleadas(s2);
    const size_t entregas = s2.lotes.entregas.size();
    const size_t respuestas = s2.puerto.Respuestas.size();
    Graba(d, s2, a2);
    if (a2.Como != Accion::Rechazada) return a2;
    // A refusal loses nothing typed: the operator goes on, and presses GRABAR again. The articles
    // whose lots, serials, date or sizes the save asked may hold what was given there.
    QSet<QString> pedidos;
    for (size_t i = entregas; i < s2.lotes.entregas.size(); ++i)
        pedidos.insert(s2.lotes.entregas[i].Articulo.trimmed());
    for (size_t i = respuestas; i < s2.puerto.Respuestas.size(); ++i)
        pedidos.insert(s2.puerto.Respuestas[i].Articulo.trimmed());
    const std::vector<LineaTecleada> quedan = LineasTecleadas(s2);
    if (!QuedanComoSeTeclearon(tecleadas, quedan, pedidos))
        d.operador.Mensajes << "unexpected: workstation 2's refused save changed the lines typed from [" +
                                   Textos(tecleadas) + "] to [" + Textos(quedan) + "]";
    d.TerminaPaso(a2, *d.AntesDelUltimo, d.DesdeElUltimo);
    Accion a3 = a2;
    a3.Que = "workstation 2 presses GRABAR again: " + a2.Que;
    a3.Como = Accion::Nada;
    if (!a2.Carrera.isEmpty()) a3.CarrerasAntes << a2.Carrera;
    a3.Carrera.clear();
    a3.Reporte.clear();
    a3.Elegidos.clear();
    a3.Elecciones.clear();
    a3.OtraEstacion.clear();
    a3.BienesDeOtraEstacion.clear();
    Graba(d, s2, a3);
    return a3;
}

QMap<QString, double> LoQueOfrece(Dia& d, const QString& deposito, QSet<QString>& listadas,
                                  QSet<QString>& enViaje) {
    QMap<QString, double> ofrece;
    QSet<QString>* viaje = nullptr;
    const QString destino = deposito == QLatin1String("1") ? QStringLiteral("3") : QStringLiteral("1");
    const auto lineas = [&](Sesion& s) {
        controles::FlexGrid& g = s.D().MSFlexGrid1;
        QString orden;
        for (long r = 1; r < g.Rows(); ++r) {
            if (g.TextMatrix(r, col::Tipo) == "CPTE") orden = g.TextMatrix(r, col::Numero);
            if (g.TextMatrix(r, col::Tipo) != "A") continue;
            // A line held by lot, serial or date proposes none: what it offers is then what the order
            // gives, taken lot by lot in its dialog. Units left loose are offered in sales units.
            const double propuesta =
                (g.TextMatrix(r, col::Cantidad).isEmpty() ? g.TextMatrix(r, col::CantidadCpte).toDouble()
                                                          : g.TextMatrix(r, col::Cantidad).toDouble()) +
                std::max(0.0, g.TextMatrix(r, col::CantidadVenta).toDouble());
            listadas.insert(orden);
            if (viaje != nullptr) viaje->insert(orden);
            ofrece[orden + "|" + g.TextMatrix(r, col::Codigo).trimmed()] += propuesta;
        }
    };
    const auto lista = [&](Sesion& s) {
        s.puerto.Origen = deposito;
        s.D().C("IdDepositoOrigen").Texto = deposito;
        s.D().C("Cuenta").Texto = QString();
        s.D().cmdCargar_Click();
        Cabecera(s, destino);
    };
    // The orders of one supplier go together on a transfer: one load for each. An order on an open
    // trip is listed but goes by its trip.
    QStringList proveedores;
    std::vector<int> viajes;
    {
        Sesion s(d);
        viajes = ViajesAbiertos(s);
        lista(s);
        for (int i = 0; i < s.D().LvwOC.Filas(); ++i) {
            listadas.insert(s.D().LvwOC.At(i).Textos.at(2));
            if (!proveedores.contains(s.D().LvwOC.At(i).Textos.at(5)))
                proveedores << s.D().LvwOC.At(i).Textos.at(5);
        }
    }
    for (const QString& proveedor : proveedores) {
        Sesion s(d);
        lista(s);
        for (int i = 0; i < s.D().LvwOC.Filas(); ++i)
            if (s.D().LvwOC.At(i).Textos.at(5) == proveedor)
                s.D().LvwOC.setData(s.D().LvwOC.index(i, 0), Qt::Checked, Qt::CheckStateRole);
        if (s.D().SSTab1_Click(1)) lineas(s);
    }
    // The open trips that carry goods from this deposit, continued.
    for (int item : viajes) {
        Sesion s(d);
        s.D().CmbLista_Click(item);
        if (!s.D().ModoViaje() || s.D().C("IdDepositoOrigen").Texto.trimmed() != deposito) continue;
        s.puerto.Origen = deposito;
        s.D().C("IdDepositoDestino").Texto = destino;
        viaje = &enViaje;
        if (s.D().SSTab1_Click(1)) lineas(s);
        viaje = nullptr;
    }
    return ofrece;
}

namespace {

// The totals a transfer's or trip's report prints per unit ("Total OC" under each order, "Total
// viaje", "Total"), in its own section and in its differences': "own|order|unit" or
// "differences|order|unit" (order empty where `porOrden` is false) -> quantity.
// With `porArticulo`, the rows' own "Cantidad" column instead, per "section|order|article".
QMap<QString, double> TotalesImpresos(const QString& texto, bool porOrden, bool porArticulo = false) {
    static const QRegularExpression kOrden(QStringLiteral("^Orden de Compra \\S+ (\\d{4})-(\\d{8})-(\\w)"));
    static const QRegularExpression kTotal(
        QStringLiteral("^(Total OC|Total viaje|Total) (\\S+) (-?[\\d,]+\\.\\d+)( .*)?$"));
    // Code, description, unit, lot and serial (either may be blank), the quantity, and the units
    // with their base unit where the row records them.
    static const QRegularExpression kFila(
        QStringLiteral("^(\\S+) .* (-?[\\d,]+\\.\\d+)( -?[\\d,]+\\.\\d+ \\S+)?$"));
    QMap<QString, double> m;
    QString seccion = QStringLiteral("own");
    QString orden;
    bool enFilas = false;
    for (const QString& l : texto.split('\n')) {
        if (l.startsWith(QStringLiteral("Diferencias enviadas a otro depósito")))
            seccion = QStringLiteral("differences");
        if (l.startsWith(QStringLiteral("Continuación del viaje a otros depósitos")))
            seccion = QStringLiteral("continuation");
        const auto o = kOrden.match(l);
        if (o.hasMatch()) orden = o.captured(1) + o.captured(2) + o.captured(3);
        if (l.startsWith(QStringLiteral("Código Descripción"))) {
            enFilas = true;
            continue;
        }
        if (l.startsWith(QStringLiteral("Total"))) enFilas = false;
        if (porArticulo) {
            const auto f = kFila.match(l);
            if (enFilas && f.hasMatch())
                m[seccion + "|" + (porOrden ? orden : QString()) + "|" + f.captured(1).toUpper()] +=
                    QString(f.captured(2)).remove(',').toDouble();
            continue;
        }
        const auto t = kTotal.match(l);
        if (t.hasMatch())
            m[seccion + "|" + (porOrden ? orden : QString()) + "|" + t.captured(2).toUpper()] +=
                QString(t.captured(3)).remove(',').toDouble();
    }
    return m;
}

// What the rows `condicion` picks took into their deposits (as the reports list them: rows that
// bring goods in), per order (where `porOrden`) and unit, in the transfer's own section and its
// differences'. Of a trip (`viaje`), its own section is what it carried, the rows of the transfer
// linked to it; those of the transfers that continued it, in a section of their own.
QMap<QString, double> TotalesDeFilas(const QString& condicion, bool porOrden, bool porArticulo = false,
                                     const QString& viaje = QString()) {
    QMap<QString, double> m;
    const QString clave =
        porArticulo ? QStringLiteral("UPPER(LTRIM(IdArticulo))") : QStringLiteral("UPPER(LTRIM(IdUnidad))");
    const QString seccion =
        "CASE WHEN ISNULL(CONTROLADOPOR, '') = 'DIFERENCIA DE TRANSFERENCIA' THEN 'differences' " +
        (viaje.isEmpty()
             ? QString()
             : "WHEN IdComprobante NOT IN (SELECT A.IDCOMPROBANTE FROM MV_APLICACION A WHERE A.TC "
               "= '  TR' AND A.TCO_ORIGEN = '  VJ' AND A.IDCOMPROBANTE_ORIGEN = '" +
                   viaje + "') THEN 'continuation' ") +
        "ELSE 'own' END";
    for (const auto& f :
         Lee("SELECT " + seccion + ", " + QString(porOrden ? "IdComprobante_Origen" : "''") + ", " + clave +
             ", SUM(Cantidad) FROM V_MV_STOCK WHERE TC = '  TR' AND (Cantidad > 0 OR "
             "(Cantidad = 0 AND ISNULL(CantidadUD, 0) > 0)) AND " +
             condicion + " GROUP BY " + seccion + ", " + QString(porOrden ? "IdComprobante_Origen" : "''") +
             ", " + clave))
        m[f[0].ToText() + "|" + f[1].ToText() + "|" + f[2].ToText()] += f[3].ToDouble();
    return m;
}

}  // namespace

QStringList LeeTransferenciaGrabada(const Accion& a, Dia& d) {
    QStringList rotas;
    Sesion s(d);
    TecleaNumero(s, a.Comprobante);
    if (!s.D().Estado.Visualizando)
        return {"transfer " + a.Comprobante + " typed by its number is not shown"};
    const QString destino = s.D().C("IdDepositoDestino").Texto.trimmed();
    const QString origen = s.D().C("IdDepositoOrigen").Texto.trimmed();
    // Its header names the deposits the operator moved the goods between: the destination typed,
    // or, for a transfer whose rows all went to the differences, the deposit they went to.
    const double alDestino =
        Numero("SELECT COUNT(*) FROM V_MV_STOCK WHERE TC = '  TR' AND IdComprobante = '" + a.Comprobante +
               "' AND IdDeposito = '" + a.Destino.rightJustified(4) + "'");
    QStringList destinos{a.Destino};
    if (alDestino == 0)
        for (const QString& e : a.Elegidos) destinos << e.section('|', 0, 0);
    if (!a.Origen.isEmpty() && origen != a.Origen)
        rotas << QStringLiteral(
                     "transfer %1 typed back shows origin \"%2\", the operator moved the goods from %3")
                     .arg(a.Comprobante, origen, a.Origen);
    if (!a.Destino.isEmpty() && !destinos.contains(destino))
        rotas << QStringLiteral(
                     "transfer %1 typed back shows destination \"%2\", the operator sent the goods to %3")
                     .arg(a.Comprobante, destino, destinos.join(" or "));
    // Its report (F11) when the operator asked for one after the save, and for a transfer whose
    // rows all went to the differences: it prints what the rows moved, never "nothing".
    for (const QString& nada : {QStringLiteral("No hay movimientos para la selección."),
                                QStringLiteral("No hay viajes para la selección.")})
        if (a.Reporte.contains(nada))
            rotas << "transfer " + a.Comprobante + "'s report after the save prints \"" + nada + "\"";
    // The deposits its differences went to (none, or a third deposit beside the destination), by the
    // code and name its reports print.
    QStringList nombresDif;
    if (!a.Origen.isEmpty() && !a.Destino.isEmpty())
        for (const auto& f : Lee("SELECT DISTINCT LTRIM(S.IdDeposito) + ' ' + LTRIM(RTRIM(D.DESCRIPCION)) "
                                 "FROM V_MV_STOCK S JOIN V_TA_DEPOSITO D ON D.IDDEPOSITO = "
                                 "S.IdDeposito WHERE S.TC = '  TR' AND S.IdComprobante = '" +
                                 a.Comprobante + "' AND NOT S.IdDeposito IN ('" + a.Origen.rightJustified(4) +
                                 "', '" + a.Destino.rightJustified(4) + "')"))
            nombresDif << f[0].ToText().trimmed();
    const auto conDiferencias = [&](const QString& texto, const QString& que) {
        if (nombresDif.isEmpty()) return;
        if (!texto.contains(QStringLiteral("Diferencias enviadas a otro depósito")))
            rotas
                << "transfer " + a.Comprobante + "'s " + que +
                       " prints no \"Diferencias enviadas a otro depósito\", its rows sent differences to " +
                       nombresDif.join(", ");
        else
            // A column may cut a long name short: its code and its first words name it.
            for (const QString& n : nombresDif)
                if (!texto.contains(n.left(14)))
                    rotas << "transfer " + a.Comprobante + "'s " + que + " does not name deposit " + n +
                                 ", where its differences went: " +
                                 texto.mid(texto.indexOf(QStringLiteral("Diferencias enviadas")), 400);
    };
    if (!nombresDif.isEmpty() && !a.Reporte.isEmpty()) conDiferencias(a.Reporte, "report after the save");
    // Its report's quantities, the one asked after the save and the one typed back, against its rows:
    // its own in the destination, its differences wherever they went.
    const QString propias = "IdComprobante = '" + a.Comprobante + "' AND (IdDeposito = '" +
                            destino.rightJustified(4) +
                            "' OR ISNULL(CONTROLADOPOR, '') = 'DIFERENCIA DE TRANSFERENCIA')";
    const auto cantidades = [&](const QString& texto, const QString& que) {
        rotas << DiceLoQueTiene(TotalesImpresos(texto, true), TotalesDeFilas(propias, true),
                                "transfer " + a.Comprobante + "'s " + que +
                                    " totals %2 of section|order|unit %1, its rows took %3");
        rotas << DiceLoQueTiene(TotalesImpresos(texto, true, true), TotalesDeFilas(propias, true, true),
                                "transfer " + a.Comprobante + "'s " + que +
                                    " prints rows of %2 of section|order|article %1, its rows took %3");
    };
    if (!a.Reporte.isEmpty()) cantidades(a.Reporte, "report after the save");
    if (alDestino == 0 || !a.Reporte.isEmpty() || !nombresDif.isEmpty() || d.Moneda(0.3)) {
        // The file a report last went to goes first: the report must write its own.
        if (!gReportes->UltimoArchivo().isEmpty()) QFile::remove(gReportes->UltimoArchivo());
        const qsizetype dichos = d.operador.Mensajes.size();
        d.operador.PideElReporte = true;
        s.D().cmdReporte_Click();
        d.operador.PideElReporte = false;
        const QString texto = QFile::exists(gReportes->UltimoArchivo())
                                  ? prueba::TextoDePdf(gReportes->UltimoArchivo())
                                  : QString();
        if (texto.isEmpty() || texto.contains(QStringLiteral("No hay movimientos para la selección")))
            rotas << "transfer " + a.Comprobante + " typed back: its report (F11) prints " +
                         (texto.isEmpty() ? QStringLiteral("nothing")
                                          : QStringLiteral("\"No hay movimientos para la selección.\"")) +
                         " (shown: " + d.operador.Desde(dichos).join(" / ") + ")";
        else {
            conDiferencias(texto, "report (F11)");
            cantidades(texto, "report (F11)");
        }
        // Its trip's report (F12) prints them too.
        const QString viaje = Lee("SELECT ISNULL(MAX(IDVIAJE), '') FROM V_MV_STOCK WHERE TC = '  TR' AND "
                                  "IdComprobante = '" +
                                  a.Comprobante + "'")
                                  .at(0)
                                  .at(0)
                                  .ToText()
                                  .trimmed();
        if ((!nombresDif.isEmpty() || d.Moneda(0.3)) && viaje.size() == 13) {
            if (!gReportes->UltimoArchivo().isEmpty()) QFile::remove(gReportes->UltimoArchivo());
            s.D().C("SUCURSAL_REP").Texto = viaje.left(4);
            s.D().C("NUMERO_REP").Texto = viaje.mid(4, 8);
            s.D().C("LETRA_REP").Texto = viaje.right(1);
            d.operador.PideElReporte = true;
            s.D().cmdReporteCons_Click();
            d.operador.PideElReporte = false;
            const QString deViaje = QFile::exists(gReportes->UltimoArchivo())
                                        ? prueba::TextoDePdf(gReportes->UltimoArchivo())
                                        : QString();
            conDiferencias(deViaje, "trip " + viaje + "'s report (F12)");
            // Its totals per unit: what the trip carried (its own transfer's rows into their
            // deposit), what its continuations took on from there, what went to the differences.
            const QString delViaje =
                "Anulado = 0 AND (IDVIAJE = '" + viaje +
                "' OR IdComprobante IN (SELECT A.IDCOMPROBANTE FROM MV_APLICACION A WHERE "
                "A.TC = '  TR' AND A.TCO_ORIGEN = '  VJ' AND A.IDCOMPROBANTE_ORIGEN = '" +
                viaje + "'))";
            rotas << DiceLoQueTiene(TotalesImpresos(deViaje, false),
                                    TotalesDeFilas(delViaje, false, false, viaje),
                                    "trip " + viaje +
                                        "'s report (F12) totals %2 of section||unit %1, its transfers' rows "
                                        "took %3");
            // Its rows per article, whatever order they came from (it prints them consolidated).
            rotas << DiceLoQueTiene(TotalesImpresos(deViaje, false, true),
                                    TotalesDeFilas(delViaje, false, true, viaje),
                                    "trip " + viaje +
                                        "'s report (F12) prints rows of %2 of section||article %1, its "
                                        "transfers' rows took %3");
        }
    }
    if (!s.D().SSTab1_Click(1)) return rotas << "transfer " + a.Comprobante + ": its detail did not load";
    // What it shows per order, article and unit, against what its rows brought into its destination:
    // the quantity, the base units ("Cant.Ud.Vta", empty for rows that record none) and how many rows
    // record none.
    QMap<QString, double> muestra;
    controles::FlexGrid& g = s.D().MSFlexGrid1;
    QString orden;
    long lineas = 0;
    for (long r = 1; r < g.Rows(); ++r)
        if (g.TextMatrix(r, col::Tipo) == "A") ++lineas;
    if (lineas == 0) rotas << "transfer " + a.Comprobante + " typed back shows no line, its rows moved goods";
    for (long r = 1; r < g.Rows(); ++r) {
        if (g.TextMatrix(r, col::Tipo) == "CPTE") orden = g.TextMatrix(r, col::Numero);
        if (g.TextMatrix(r, col::Tipo) != "A") continue;
        const QString clave = orden + "|" + g.TextMatrix(r, col::Codigo).trimmed() + "|" +
                              g.TextMatrix(r, col::Unidad).trimmed();
        muestra[clave + " quantity"] += g.TextMatrix(r, col::Cantidad).toDouble();
        const QString unidades = g.TextMatrix(r, col::CantidadVenta).trimmed();
        if (unidades.isEmpty())
            muestra[clave + " rows without base units"] += 1;
        else
            muestra[clave + " base units"] += unidades.toDouble();
    }
    QMap<QString, double> filas;
    for (const auto& f :
         Lee("SELECT IdComprobante_Origen + '|' + LTRIM(IdArticulo) + '|' + LTRIM(IdUnidad), SUM(Cantidad), "
             "SUM(CantidadUD), SUM(CASE WHEN CantidadUD IS NULL THEN 1 ELSE 0 END) FROM V_MV_STOCK WHERE TC "
             "= "
             "'  TR' AND IdComprobante = '" +
             a.Comprobante + "' AND IdDeposito = '" + destino.rightJustified(4) +
             "' GROUP BY IdComprobante_Origen, IdArticulo, IdUnidad")) {
        filas[f[0].ToText() + " quantity"] = f[1].ToDouble();
        filas[f[0].ToText() + " base units"] = f[2].ToDouble();
        filas[f[0].ToText() + " rows without base units"] = f[3].ToDouble();
    }
    rotas << DiceLoQueTiene(muestra, filas,
                            "transfer " + a.Comprobante +
                                " typed back shows %2 of %1, its rows brought %3 into " + "deposit " +
                                destino);
    // The consolidated grid, per article and unit over its orders: the quantity and the base units.
    QMap<QString, double> consolidado;
    controles::FlexGrid& c = s.D().MSFlexGrid2;
    for (long r = 1; r < c.Rows(); ++r) {
        if (c.TextMatrix(r, GrillaConsolidado::Tipo) != "A") continue;
        const QString clave = c.TextMatrix(r, GrillaConsolidado::Codigo).trimmed() + "|" +
                              c.TextMatrix(r, GrillaConsolidado::Unidad).trimmed();
        consolidado[clave + " quantity"] += c.TextMatrix(r, GrillaConsolidado::Cantidad).toDouble();
        consolidado[clave + " base units"] += c.TextMatrix(r, GrillaConsolidado::CantidadVenta).toDouble();
    }
    QMap<QString, double> sumadas;
    for (auto it = filas.cbegin(); it != filas.cend(); ++it)
        if (!it.key().endsWith(QLatin1String(" rows without base units")))
            sumadas[it.key().section('|', 1)] += it.value();
    rotas << DiceLoQueTiene(consolidado, sumadas,
                            "transfer " + a.Comprobante +
                                " typed back consolidates %2 of %1, its rows brought %3 " + "into deposit " +
                                destino);
    return rotas;
}

}  // namespace dia

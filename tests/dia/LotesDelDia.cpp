#include "LotesDelDia.h"

// The typing helper uses the grid's view without including it.
#include "outside/controls/FlexGridVista.h"

#include "TecleoLotes.h"
#include "dialogs/FrmCargaLotesySeries.h"
#include "outside/controls/FlexGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHash>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <optional>

namespace dia {

namespace {

QStringList Entradas(const QString& lista) {
    QStringList l = lista.split('|');
    if (!l.isEmpty() && l.first().isEmpty()) l.removeFirst();
    if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
    return lista.isEmpty() ? QStringList() : l;
}

class FrmLotesDelDia : public IFrmCargaLotesySeries {
  public:
    FrmLotesDelDia(Dia& d, ListasDelDia& l) : d_(d), l_(l) {}
    void CargaDatos() override {}
    void CmdAceptar_Click() override {}
    void PoneArticulo(const QString&) override {}

    void MuestraModal() override {
        if (l_.cancela && !EsConsultaDeSerieLote) {
            l_.cancela = false;
            Cancelado();
            Aceptado = false;
            l_.entregas.push_back({Articulo, Series, Lotes, true});
            return;
        }
        if (l_.comoSeMuestra && !EsConsultaDeSerieLote) {
            l_.comoSeMuestra = false;
            ComoSeMuestra();
            Aceptado = !cancelada_;
            l_.entregas.push_back(
                {Articulo, dadas_ ? dadas_->first : Series, dadas_ ? dadas_->second : Lotes, cancelada_});
            return;
        }
        if (l_.comoSePropone && !EsConsultaDeSerieLote) {
            l_.comoSePropone = false;
            ComoSePropone();
            return;
        }
        if (l_.alAbrir && !EsConsultaDeSerieLote) l_.alAbrir(Articulo.trimmed(), Cantidad);
        Series = l_.series;
        Lotes = l_.lotes;
        // Each lot with its own quantity: handed back beside the lots, or typed into the real
        // dialog's rows, lot and quantity, now and then.
        if (!l_.cantidades.isEmpty() && !EsConsultaDeSerieLote) {
            Cantidades = CantidadesPorFila ? l_.cantidades : QString();
            if (CantidadesPorFila && d_.Moneda(0.4)) PorFilas();
            l_.entregas.push_back({Articulo, Series, dadas_ ? dadas_->second : Lotes, cancelada_, false,
                                   cancelada_ || !CantidadesPorFila ? QString() : l_.cantidades});
            return;
        }
        // An article of serials alone shows no lot: each serial goes back beside the lot it came
        // with in the line's lists, a new one beside none.
        // (A transfer's line brings no earlier lists, its cells the origin's lots and quantities: a
        // serial goes with the lot the origin holds it under, as the day chose them.)
        if (EsSerie && !EsLote && !EsTalle && !l_.transferencia &&
            !(LotesAnteriores.trimmed().isEmpty() && SeriesAnteriores.trimmed().isEmpty()))
            Lotes = LotesDeSusSeries(Series);
        // The real dialog now and then, for a line of few units; always for lists that come in
        // the marked form, which the operator accepts as they come where they say what is meant.
        const bool marcadas = (LotesAnteriores + SeriesAnteriores).contains(QChar(0xFF));
        // An entry of the line's lists (another program's note) holding a control character: the
        // real dialog refuses it, and the operator mends it.
        // (Lists of another length are given row by row: refused, the operator gives up.)
        const bool control = ConControl(LotesAnteriores + SeriesAnteriores + l_.lotes + l_.series);
        if (!EsConsultaDeSerieLote && Cantidad >= 1 && Cantidad <= 16 && control && UnaEntradaPorFila())
            Corregido();
        else if (!EsConsultaDeSerieLote && Cantidad >= 1 && control)
            Llenado();
        else if (!EsConsultaDeSerieLote && Cantidad >= 1 && Cantidad <= 12 && (marcadas || d_.Moneda(0.15)))
            Tecleado(marcadas);
        else if (!EsConsultaDeSerieLote && Cantidad >= 1 && !UnaEntradaPorFila())
            Llenado();
        const QString dados = dadas_ ? dadas_->second : Lotes;
        // The operator pressed the button it pressed: the day knows whether it accepted.
        Aceptado = !cancelada_;
        // Each serial takes the lot of its own entry: one lot the line came with covers no serial
        // beside another entry.
        l_.entregas.push_back({Articulo, dadas_ ? dadas_->first : Series, dados, cancelada_, false,
                               cancelada_ ? QString() : cantidadesDadas_});
    }

  private:
    // The lot each of the serials `dadas` came with in the line's earlier lists, read apart from the
    // program: an entry's end mark dropped, a lot joined to its serial by the mark (in either list)
    // split.
    QString LotesDeSusSeries(const QString& dadas) const {
        const QChar marca(0xFF);
        const auto parte = [&](QString e) -> std::pair<QString, QString> {
            e = e.trimmed();
            if (e.endsWith(marca)) e.chop(1);
            const qsizetype p = e.indexOf(marca);
            if (p < 0) return {e.trimmed(), QString()};
            return {e.left(p).trimmed(), e.mid(p + 1).remove(marca).trimmed()};
        };
        const auto vacia = [](const QString& x) { return x.isEmpty() || x == QLatin1String("-"); };
        const QStringList lotes = Entradas(LotesAnteriores.trimmed());
        const QStringList series = Entradas(SeriesAnteriores.trimmed());
        const long filas = FrmCargaLotesySeries::FilasParaCantidad(Cantidad);
        QHash<QString, QString> suyo;
        for (qsizetype i = 0; i < std::max(lotes.size(), series.size()) && i < filas; ++i) {
            auto [lote, unida] = i < lotes.size() ? parte(lotes[i]) : std::pair<QString, QString>();
            auto [junto, serie] = i < series.size() ? parte(series[i]) : std::pair<QString, QString>();
            // A serial list's entry with no mark is the serial alone.
            if (serie.isEmpty() && !junto.isEmpty() && i < series.size() && !series[i].contains(marca))
                std::swap(junto, serie);
            const QString suLote = vacia(lote) ? junto : lote;
            const QString suSerie = vacia(serie) ? unida : serie;
            if (!vacia(suLote) && !vacia(suSerie) && !suyo.contains(suSerie.toCaseFolded()))
                suyo.insert(suSerie.toCaseFolded(), suLote);
        }
        if (suyo.isEmpty()) return QString();
        QString lista = QStringLiteral("|");
        bool alguno = false;
        for (const QString& s : Entradas(dadas)) {
            const auto l = suyo.constFind(s.trimmed().toCaseFolded());
            alguno = alguno || l != suyo.cend();
            lista += (l != suyo.cend() ? *l : QStringLiteral("-")) + u'|';
        }
        return alguno ? lista : QString();
    }

    // The real dialog hands back a row for every unit (a blank one as "-"); a list of another
    // length (one fewer than the units, as the day chooses now and then) is what its rows say once
    // filled with it.
    bool UnaEntradaPorFila() const {
        const long filas = FrmCargaLotesySeries::FilasParaCantidad(Cantidad);
        for (const QString& lista : {l_.lotes, l_.series})
            if (!lista.isEmpty() && Entradas(lista).size() != filas) return false;
        return true;
    }

    // The real dialog, opened as the document opens it on the line.
    void Abre(FrmCargaLotesySeries& v) const {
        v.Cantidad = Cantidad;
        v.EsSerie = EsSerie;
        v.EsLote = EsLote;
        v.EsTalle = EsTalle;
        v.Articulo = Articulo;
        v.SeriesAnteriores = SeriesAnteriores;
        v.LotesAnteriores = LotesAnteriores;
        v.SinSerie = SinSerie;
        v.AdmiteControlesTraidos = AdmiteControlesTraidos;
        v.AnterioresDelOperador = AnterioresDelOperador;
        v.CantidadesPorFila = CantidadesPorFila;
        v.Deposito = Deposito;
        v.IdDeposito = IdDeposito;
        v.ArticuloDescripcion = ArticuloDescripcion;
        v.LotesExistentes = LotesExistentes;
        v.SeriesExistentes = SeriesExistentes;
        v.MostrarForm = MostrarForm;
        v.CargaDatos();
    }

    // The cells to type over what the dialog shows: (row, column, text). A serial's "-" is left as
    // shown (blank); a lot's is typed, so that the dialog does not fill the row with row 1's lot.
    struct Celda {
        long fila, columna;
        QString texto;
    };
    std::vector<Celda> Celdas(FrmCargaLotesySeries& v) const {
        const long colLote = v.EsSerieYLote ? 1 : v.EsLote ? 1 : -1;
        const long colSerie = v.EsSerieYLote ? 2 : v.EsLote ? -1 : 1;
        std::vector<Celda> celdas;
        const auto pone = [&](long columna, const QStringList& entradas) {
            if (columna < 0) return;
            for (long f = 1; f < v.MSFlexGrid1->Rows() && f - 1 < entradas.size(); ++f) {
                const QString t = entradas.at(f - 1).trimmed();
                if (!t.isEmpty() && (t != QLatin1String("-") || columna == colLote))
                    celdas.push_back({f, columna, t});
            }
        };
        pone(colLote, Entradas(l_.lotes));
        pone(colSerie, Entradas(l_.series));
        return celdas;
    }

    // The real dialog as it opens on the line, cancelled: with its button, or with Escape.
    void Cancelado() {
        FrmCargaLotesySeries v;
        Abre(v);
        v.show();
        QApplication::setActiveWindow(&v);
        QApplication::processEvents();
        if (d_.Moneda()) {
            v.VistaGrilla->setFocus();
            QTest::keyClick(&v, Qt::Key_Escape);
        }
        if (v.isVisible()) v.CmdCancelar->click();
        Series = v.Series;
        Lotes = v.Lotes;
        Cantidades = v.Cantidades;
    }

    // The real dialog given the day's lists row by row and accepted; where it refuses them (a
    // serial missing), the operator cancels and the line keeps what it had.
    void Llenado() {
        FrmCargaLotesySeries v;
        Abre(v);
        for (const Celda& c : Celdas(v)) v.MSFlexGrid1->SetTextMatrix(c.fila, c.columna, c.texto);
        v.show();
        QApplication::processEvents();
        Llenado(v);
    }
    void Llenado(FrmCargaLotesySeries& v) {
        Acepta(v);
        if (v.isVisible()) v.CmdCancelar->click();
        cancelada_ = v.result() != QDialog::Accepted;
        Series = v.Series;
        Lotes = v.Lotes;
        Cantidades = v.Cantidades;
    }

    // Aceptar pressed on the cells as they stand. Where the dialog takes them, what the operator gave
    // is what the cells said as it pressed (what the dialog showed, with what the operator typed or
    // pasted over it) read as Aceptar must take them: each row's text trimmed, a blank one "-", the
    // lot column's blank rows first given row 1's lot (serials are never copied down); beside a
    // line's lots alone, each row's quantity where the rows are not one a unit. Never what the
    // dialog hands back: a fault of its own Aceptar would pass for the operator's word. An article
    // of serials alone shows no lot: each serial goes with the lot the line's lists joined to it, a
    // transfer's (or a line's without lists) with the lot the day chose for it.
    void Acepta(FrmCargaLotesySeries& v) {
        const long colLote = v.EsSerieYLote ? 1 : v.EsLote ? 1 : -1;
        const long colSerie = v.EsSerieYLote ? 2 : v.EsLote ? -1 : 1;
        const long filas = v.MSFlexGrid1->Rows();
        const QString primera = colLote >= 0 && filas > 1 ? v.MSFlexGrid1->TextMatrix(1, colLote).trimmed()
                                                          : QString();
        const auto lista = [&](long col, bool copia) {
            if (col < 0 || filas < 2) return QString();
            QString l = QStringLiteral("|");
            for (long f = 1; f < filas; ++f) {
                QString t = v.MSFlexGrid1->TextMatrix(f, col).trimmed();
                if (t.isEmpty() && copia) t = primera;
                l += (t.isEmpty() ? QStringLiteral("-") : t) + u'|';
            }
            return l;
        };
        const QString series = lista(colSerie, false);
        QString lotes = lista(colLote, true);
        if (colLote < 0 && EsSerie && !EsTalle)
            lotes = l_.transferencia || (LotesAnteriores.trimmed().isEmpty() &&
                                         SeriesAnteriores.trimmed().isEmpty())
                        ? l_.lotes
                        : LotesDeSusSeries(series);
        QString cantidades;
        if (v.CantidadesPorFila && colLote >= 0 && colSerie < 0 && !v.EsTalle) {
            // One a unit, the last the fraction: no quantities of their own.
            const QList<double> unidad = UnidadesDelDialogo(Cantidad);
            bool porUnidad = unidad.size() == filas - 1;
            cantidades = QStringLiteral("|");
            for (long f = 1; f < filas; ++f) {
                const QString q = v.MSFlexGrid1->TextMatrix(f, 0).trimmed();
                porUnidad = porUnidad && std::abs(q.toDouble() - unidad.value(f - 1)) < 0.00005;
                cantidades += q + u'|';
            }
            if (porUnidad) cantidades.clear();
        }
        v.CmdAceptar->click();
        if (v.isVisible() || v.result() != QDialog::Accepted) return;
        dadas_ = {series, lotes};
        cantidadesDadas_ = cantidades;
    }

    // The real dialog, its cells typed as the day chose them, one entry with a separator inside.
    void Tecleado(bool marcadas) {
        FrmCargaLotesySeries v;
        Abre(v);
        const std::vector<Celda> celdas = Celdas(v);
        if (celdas.empty()) return;
        v.show();
        QApplication::setActiveWindow(&v);
        QApplication::processEvents();
        // A list that came in the marked form, shown as it came: where its cells, read as the
        // posting reads them (an end mark dropped), say what the operator means for every row,
        // accepted untouched.
        // What the operator gave is then what the note's entries say, a lot joined to its serial
        // too (whether or not a column shows it).
        if (marcadas && d_.Moneda(0.5) && UnaEntradaPorFila()) {
            bool dicen = true;
            for (const Celda& c : celdas) {
                QString t = v.MSFlexGrid1->TextMatrix(c.fila, c.columna).trimmed();
                if (t.endsWith(QChar(0xFF))) t.chop(1);
                if (t.compare(c.texto, Qt::CaseInsensitive) != 0) dicen = false;
            }
            if (dicen) {
                const qsizetype antes = d_.operador.Mensajes.size();
                v.CmdAceptar->click();
                if (v.isVisible())
                    d_.operador.Mensajes << "unexpected: the lot dialog refused the list of article " +
                                                Articulo.trimmed() + " as it came (" + LotesAnteriores + " " +
                                                SeriesAnteriores +
                                                "): " + d_.operador.Desde(antes).join(" / ");
                else {
                    // An article of serials alone shows no lot: its serials went back beside
                    // the lots they came with (worked out before the dialog opened).
                    dadas_ = {l_.series, EsSerie && !EsLote && !EsTalle ? Lotes : l_.lotes};
                    Series = v.Series;
                    Lotes = v.Lotes;
                    Cantidades = v.Cantidades;
                    return;
                }
            }
        }
        v.VistaGrilla->setFocus();
        if (QApplication::focusWidget() == nullptr) {
            d_.operador.Mensajes << "unexpected: the lot dialog takes no keys";
            return;
        }
        const size_t mala = static_cast<size_t>(d_.Entre(0, static_cast<int>(celdas.size()) - 1));
        // A separator of the stored lists typed, or a control character pasted (a tab or a line end
        // copied with the entry): the dialog refuses either.
        const int cual = d_.Entre(0, 2);
        const QString separador = cual == 0   ? QStringLiteral("|")
                                  : cual == 1 ? QString(QChar(0xFF))
                                              : QString(QChar(d_.Moneda() ? 9 : 13));
        const qsizetype desde = d_.operador.Mensajes.size();
        for (size_t i = 0; i < celdas.size(); ++i) {
            const Celda& c = celdas[i];
            if (i == mala && cual == 2)
                Pega(v, c.fila, c.columna, c.texto + separador + "X9");
            else
                prueba::TecleaLote(v, c.fila, c.columna, i == mala ? c.texto + separador + "X9" : c.texto);
        }
        Acepta(v);
        const bool avisado = d_.operador.Mensajes.size() > desde;
        if (v.isVisible()) {
            // Refused: the entry typed again as meant.
            v.MSFlexGrid1->SetTextMatrix(celdas[mala].fila, celdas[mala].columna, QString());
            prueba::TecleaLote(v, celdas[mala].fila, celdas[mala].columna, celdas[mala].texto);
            // Every cell shows what the operator typed into it (Aceptar then reads them).
            for (const Celda& c : celdas)
                if (v.MSFlexGrid1->TextMatrix(c.fila, c.columna).trimmed().compare(c.texto,
                                                                                   Qt::CaseInsensitive) != 0)
                    d_.operador.Mensajes << QStringLiteral(
                                                "unexpected: the lot dialog of article %1 shows \"%2\" in "
                                                "row %3, where the operator typed \"%4\"")
                                                .arg(Articulo.trimmed(),
                                                     v.MSFlexGrid1->TextMatrix(c.fila, c.columna).trimmed())
                                                .arg(c.fila)
                                                .arg(c.texto);
            Acepta(v);
        }
        if (!avisado)
            d_.operador.Mensajes
                << QStringLiteral(
                       "unexpected: the lot dialog took \"%1\" typed in an entry of article %2 "
                       "without a word")
                       .arg(celdas[mala].texto + separador + "X9", Articulo.trimmed());
        // Still refused (a serial left blank, one typed twice: the day's choice): given up.
        if (v.isVisible()) v.CmdCancelar->click();
        cancelada_ = v.result() != QDialog::Accepted;
        Series = v.Series;
        Lotes = v.Lotes;
        Cantidades = v.Cantidades;
    }

    // The real dialog given each lot and its own quantity with keys, row by row: the lot, then the
    // quantity, the rows below taking what is left. What the operator gave is what it typed.
    void PorFilas() {
        FrmCargaLotesySeries v;
        Abre(v);
        v.show();
        QApplication::setActiveWindow(&v);
        QApplication::processEvents();
        const QStringList lotes = Entradas(l_.lotes);
        const QStringList cantidades = Entradas(l_.cantidades);
        const qsizetype desde = d_.operador.Mensajes.size();
        for (qsizetype i = 0; i < lotes.size() && i < cantidades.size(); ++i) {
            const long fila = static_cast<long>(i) + 1;
            if (fila >= v.MSFlexGrid1->Rows()) break;
            prueba::TecleaLote(v, fila, 1, lotes[i].trimmed());
            prueba::TecleaLote(v, fila, 0, cantidades[i].trimmed());
        }
        ++Estados()[QStringLiteral("rows of a lot dialog given each its own quantity with keys")];
        v.CmdAceptar->click();
        if (v.isVisible()) {
            d_.operador.Mensajes << QStringLiteral(
                                        "unexpected: the lot dialog of article %1 did not take each lot with "
                                        "its own quantity (%2 %3): %4")
                                        .arg(Articulo.trimmed(), l_.lotes, l_.cantidades,
                                             d_.operador.Desde(desde).join(" / "));
            v.CmdCancelar->click();
        }
        cancelada_ = v.result() != QDialog::Accepted;
        Series = v.Series;
        Lotes = v.Lotes;
        Cantidades = v.Cantidades;
        if (!cancelada_) dadas_ = {QString(), l_.lotes};
    }

    // The real dialog on the load's proposal of the line's lots with their quantities: accepted as
    // it shows them (a row each lot), or cancelled (its button or Escape). Either way the line keeps
    // the proposal, which is what the operator gave: what the day read the origin holds.
    void ComoSePropone() {
        FrmCargaLotesySeries v;
        Abre(v);
        v.show();
        QApplication::setActiveWindow(&v);
        QApplication::processEvents();
        const qsizetype desde = d_.operador.Mensajes.size();
        if (d_.Moneda()) {
            v.CmdAceptar->click();
            if (v.isVisible()) {
                d_.operador.Mensajes << QStringLiteral(
                                            "unexpected: the lot dialog of article %1 refused the load's "
                                            "proposal as shown (%2 %3): %4")
                                            .arg(Articulo.trimmed(), LotesAnteriores, SeriesAnteriores,
                                                 d_.operador.Desde(desde).join(" / "));
                v.CmdCancelar->click();
            }
        } else if (d_.Moneda()) {
            v.VistaGrilla->setFocus();
            QTest::keyClick(&v, Qt::Key_Escape);
        }
        if (v.isVisible()) v.CmdCancelar->click();
        Series = v.Series;
        Lotes = v.Lotes;
        Cantidades = v.Cantidades;
        l_.entregas.push_back({Articulo, QString(), l_.lotes, false, false, l_.cantidades});
    }

    // The real dialog accepted as it opens on a line whose lists name one lot: every unit is given
    // that lot.
    void ComoSeMuestra() {
        FrmCargaLotesySeries v;
        Abre(v);
        v.show();
        QApplication::processEvents();
        const qsizetype desde = d_.operador.Mensajes.size();
        v.CmdAceptar->click();
        if (v.isVisible()) {
            d_.operador.Mensajes << "unexpected: the lot dialog of article " + Articulo.trimmed() +
                                        " refused the line's one lot as shown (" + LotesAnteriores +
                                        "): " + d_.operador.Desde(desde).join(" / ");
            v.CmdCancelar->click();
        }
        cancelada_ = v.result() != QDialog::Accepted;
        Series = v.Series;
        Lotes = v.Lotes;
        Cantidades = v.Cantidades;
        const QStringList lotes = Entradas(LotesAnteriores.trimmed());
        if (cancelada_ || lotes.size() != 1) return;
        QString dados = QStringLiteral("|");
        for (long f = 0; f < FrmCargaLotesySeries::FilasParaCantidad(Cantidad); ++f)
            dados += lotes.first().trimmed() + u'|';
        dadas_ = {QString(), dados};
    }

    static bool ConControl(const QString& t) {
        for (const QChar c : t)
            if (c.category() == QChar::Other_Control) return true;
        return false;
    }
    static QString SinControles(QString t) {
        t.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
        return t;
    }

    // The real dialog on a line whose lists hold an entry with a control character (as the note
    // came, or as the day chose the line's lists from it): the cells given the day's lists, the
    // dialog accepted and refusing with its message, which names the rows holding that entry; then
    // mended, either each such entry typed again without it, or (a lot) row 1 typed and copied down
    // with the dialog's button, the bad entry having been copied down first. What the operator gave
    // is what the cells say as it presses Aceptar (`Acepta`).
    void Corregido() {
        FrmCargaLotesySeries v;
        Abre(v);
        const std::vector<Celda> celdas = Celdas(v);
        const long colLote = v.EsSerieYLote ? 1 : v.EsLote ? 1 : -1;
        const long colSerie = v.EsSerieYLote ? 2 : v.EsLote ? -1 : 1;
        for (const Celda& c : celdas)
            if (v.MSFlexGrid1->TextMatrix(c.fila, c.columna)
                    .trimmed()
                    .compare(c.texto, Qt::CaseInsensitive) != 0)
                v.MSFlexGrid1->SetTextMatrix(c.fila, c.columna, c.texto);
        v.show();
        QApplication::setActiveWindow(&v);
        QApplication::processEvents();
        const auto malas = [&] {
            std::vector<std::pair<long, long>> m;
            for (long col : {colLote, colSerie})
                if (col >= 0)
                    for (long f = 1; f < v.MSFlexGrid1->Rows(); ++f)
                        if (ConControl(v.MSFlexGrid1->TextMatrix(f, col).trimmed())) m.push_back({f, col});
            return m;
        };
        if (malas().empty()) {
            // Nothing to mend after all (the control character was at an entry's edge, trimmed).
            Llenado(v);
            return;
        }
        const bool rellena = colLote >= 0 && v.MSFlexGrid1->Rows() > 2 &&
                             ConControl(v.MSFlexGrid1->TextMatrix(1, colLote).trimmed()) && d_.Moneda();
        if (rellena) {
            // Row 1's entry copied down first, as it came.
            v.MSFlexGrid1->SetRow(1);
            v.MSFlexGrid1->SetCol(colLote);
            v.BotonLlenar->trigger();
        }
        const auto primera = malas().front();
        std::vector<long> filas;
        for (long f = primera.first; f < v.MSFlexGrid1->Rows(); ++f)
            if (v.MSFlexGrid1->TextMatrix(f, primera.second).trimmed() ==
                v.MSFlexGrid1->TextMatrix(primera.first, primera.second).trimmed())
                filas.push_back(f);
        const qsizetype desde = d_.operador.Mensajes.size();
        Acepta(v);
        const QString dicho = d_.operador.Desde(desde).join(" / ");
        // The message names the rows that hold the entry: the first and the last of them.
        if (!v.isVisible() || !dicho.contains(QStringLiteral("carácter de control")) ||
            !dicho.contains(QString::number(filas.front())) || !dicho.contains(QString::number(filas.back())))
            d_.operador.Mensajes << QStringLiteral(
                                        "unexpected: the lot dialog of article %1, an entry with a control "
                                        "character in rows %2 to %3, %4: %5")
                                        .arg(Articulo.trimmed())
                                        .arg(filas.front())
                                        .arg(filas.back())
                                        .arg(v.isVisible() ? QStringLiteral("refused it saying")
                                                           : QStringLiteral("took it"),
                                             dicho);
        if (!v.isVisible()) {
            cancelada_ = v.result() != QDialog::Accepted;
            Series = v.Series;
            Lotes = v.Lotes;
            Cantidades = v.Cantidades;
            return;
        }
        if (rellena) {
            const QString limpio = SinControles(v.MSFlexGrid1->TextMatrix(1, colLote)).trimmed();
            v.MSFlexGrid1->SetTextMatrix(1, colLote, QString());
            prueba::TecleaLote(v, 1, colLote, limpio);
            v.MSFlexGrid1->SetRow(1);
            v.MSFlexGrid1->SetCol(colLote);
            v.BotonLlenar->trigger();
            ++Estados()[QStringLiteral(
                "a note's entry with a control character mended in row 1 and filled down")];
        }
        // Each entry still holding one typed again as meant: without it, or, where that repeats
        // another serial of the line, a serial of the operator's own.
        for (const auto& [f, col] : malas()) {
            QString limpio = SinControles(v.MSFlexGrid1->TextMatrix(f, col)).trimmed();
            if (col == colSerie)
                for (long o = 1; o < v.MSFlexGrid1->Rows(); ++o)
                    if (o != f &&
                        v.MSFlexGrid1->TextMatrix(o, col).trimmed().compare(limpio, Qt::CaseInsensitive) == 0)
                        limpio = QStringLiteral("RC-%1-%2").arg(d_.Semilla).arg(d_.Entre(0, 999999));
            v.MSFlexGrid1->SetTextMatrix(f, col, QString());
            prueba::TecleaLote(v, f, col, limpio);
        }
        if (!rellena)
            ++Estados()[QStringLiteral("a note's entry with a control character typed again in the dialog")];
        Acepta(v);
        if (v.isVisible()) v.CmdCancelar->click();
        cancelada_ = v.result() != QDialog::Accepted;
        Series = v.Series;
        Lotes = v.Lotes;
        Cantidades = v.Cantidades;
    }

    // Pasted into the cell's editor, as an operator pastes what was copied elsewhere, over what the
    // cell held (its earlier entry deleted first).
    static void Pega(FrmCargaLotesySeries& v, long fila, long columna, const QString& texto) {
        v.MSFlexGrid1->SetTextMatrix(fila, columna, QString());
        v.MSFlexGrid1->SetRow(fila);
        v.MSFlexGrid1->SetCol(columna);
        v.VistaGrilla->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QGuiApplication::clipboard()->setText(texto);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    Dia& d_;
    ListasDelDia& l_;
    // What the operator gave (serials, lots), where it answered the real dialog, or where it is not
    // what the scripted one handed back; beside the lots, each one's own quantity.
    std::optional<std::pair<QString, QString>> dadas_;
    QString cantidadesDadas_;
    // The real dialog ended cancelled (a list it kept refusing given up): the operator gave nothing.
    bool cancelada_ = false;
};

}  // namespace

RegistroLotesDelDia::RegistroLotesDelDia(Dia& d, ListasDelDia& l) {
    formularios::RegistraCargaLotesySeries([&d, &l] { return std::make_unique<FrmLotesDelDia>(d, l); });
}

RegistroLotesDelDia::~RegistroLotesDelDia() {
    formularios::RegistraCargaLotesySeries(nullptr);
}

}  // namespace dia

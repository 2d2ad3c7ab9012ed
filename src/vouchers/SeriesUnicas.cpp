#include "vouchers/SeriesUnicas.h"

#include "db/Instancias.h"
#include "db/Literales.h"
#include "outside/ado/Recordset.h"
#include "outside/maker/Utilidades.h"
#include "vouchers/DetalleCptes.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <map>

namespace series {

using ado::Currency;
using Dovrant2::Utilidades;

namespace {

// Serials are compared as the stock compares codes: trimmed, without regard to case.
QString Llave(const QString& Articulo, const QString& Serie) {
    return Articulo.trimmed().toCaseFolded() + u'\n' + Serie.trimmed().toCaseFolded();
}
QString LlaveDeposito(const QString& Deposito) {
    return Deposito.trimmed().toCaseFolded();
}

// What a deposit holds of one serial, before and after the save.
struct Cuenta {
    QString deposito;
    Currency antes;
    Currency movido;
    Currency Despues() const { return antes + movido; }
};

// The units held, all deposits together (a balance below zero holds none): the rule allows one.
Currency Tenidas(const std::vector<Cuenta>& cuentas, bool despues) {
    Currency h;
    for (const Cuenta& c : cuentas) {
        const Currency u = despues ? c.Despues() : c.antes;
        if (u > Currency()) h += u;
    }
    return h;
}

std::vector<Cuenta>::iterator CuentaDe(std::vector<Cuenta>& cuentas, const QString& deposito) {
    const QString llave = LlaveDeposito(deposito);
    auto it = std::find_if(cuentas.begin(), cuentas.end(),
                           [&](const Cuenta& c) { return LlaveDeposito(c.deposito) == llave; });
    if (it != cuentas.end()) return it;
    cuentas.push_back({deposito.trimmed(), {}, {}});
    return cuentas.end() - 1;
}

bool Abre(QString sql, ado::Recordset& rs) {
    gDB->AbrirRecordset(sql, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
    return rs.State() != ado::adStateClosed;
}

QString Texto(const ado::Recordset& rs, const char* campo) {
    return Utilidades::CampoATexto(rs(QString::fromLatin1(campo)).Value()).trimmed();
}

// Articles read per query: each brings its serials in a list of its own.
constexpr int kArticulosPorLectura = 100;

}  // namespace

QString SerieRepetida::ArticuloConDescripcion() const {
    return Descripcion.isEmpty() ? Articulo : Articulo + QStringLiteral(" - ") + Descripcion;
}

QString SerieRepetida::Mensaje() const {
    if (Otros.empty())
        return QStringLiteral(
                   "La serie %1 del artículo %2 quedaría %3 veces en el depósito %4: una serie es "
                   "una sola unidad.")
            .arg(Serie, ArticuloConDescripcion(), detalle::TextoDeCantidad(Unidades), Deposito);
    QStringList otros;
    for (const Tenencia& t : Otros) otros << t.Deposito;
    return QStringLiteral(
               "La serie %1 del artículo %2 ya está en el depósito %3: no puede quedar también en el "
               "depósito %4.")
        .arg(Serie, ArticuloConDescripcion(), otros.join(QStringLiteral(" y ")), Deposito);
}

std::optional<SerieRepetida> SerieQueSeRepite(const std::vector<MovimientoSerie>& Movimientos,
                                              const std::vector<MovimientoSerie>& Antes) {
    // Each serial the save moves, in the order it first moves it, with what each deposit held.
    std::vector<QString> orden;
    QHash<QString, std::vector<Cuenta>> porSerie;
    QHash<QString, const MovimientoSerie*> primero;
    for (const MovimientoSerie& m : Movimientos) {
        if (m.Serie.trimmed().isEmpty()) continue;
        const QString llave = Llave(m.Articulo, m.Serie);
        if (!porSerie.contains(llave)) {
            orden.push_back(llave);
            primero.insert(llave, &m);
        }
        CuentaDe(porSerie[llave], m.Deposito)->movido += m.Cantidad;
    }
    for (const MovimientoSerie& t : Antes) {
        const auto it = porSerie.find(Llave(t.Articulo, t.Serie));
        if (it != porSerie.end()) CuentaDe(*it, t.Deposito)->antes += t.Cantidad;
    }
    const Currency uno = Currency::FromEntero(1);
    for (const QString& llave : orden) {
        const std::vector<Cuenta>& cuentas = porSerie[llave];
        const Currency despues = Tenidas(cuentas, true);
        // Within the rule after the save, or no worse than before it.
        if (!(despues > uno) || !(despues > Tenidas(cuentas, false))) continue;
        // The deposit the save puts it into that holds it then.
        const auto puesto = std::find_if(cuentas.begin(), cuentas.end(), [](const Cuenta& c) {
            return c.movido > Currency() && c.Despues() > Currency();
        });
        if (puesto == cuentas.end()) continue;
        const MovimientoSerie& m = *primero.value(llave);
        SerieRepetida r{m.Articulo.trimmed(), QString(),         m.Serie.trimmed(),
                        puesto->deposito,     puesto->Despues(), {}};
        for (const Cuenta& c : cuentas)
            if (&c != &*puesto && c.Despues() > Currency()) r.Otros.push_back({c.deposito, c.Despues()});
        return r;
    }
    return std::nullopt;
}

bool LeeTenencias(const std::vector<std::pair<QString, QString>>& ArticulosYSeries,
                  std::vector<MovimientoSerie>& Tenencias) {
    Tenencias.clear();
    // Each article with its serials, in a list of literals.
    std::map<QString, QStringList> porArticulo;
    for (const auto& [articulo, serie] : ArticulosYSeries) {
        if (articulo.trimmed().isEmpty() || serie.trimmed().isEmpty()) continue;
        QStringList& series = porArticulo[articulo.trimmed().toUpper()];
        // As this program writes it (right-aligned) and as others may (as typed): the column's
        // own comparison then ignores letter case and trailing blanks.
        for (const QString& literal : {literales::Codigo(serie, 25), literales::Texto(serie.trimmed())})
            if (!series.contains(literal, Qt::CaseInsensitive)) series << literal;
    }
    QStringList condiciones;
    const auto lee = [&] {
        if (condiciones.isEmpty()) return true;
        const QString sql =
            "SELECT IdArticulo, NroSerie, IdDeposito, SUM(Cantidad) AS Cantidad FROM V_MV_STOCK WHERE "
            "Anulado = 0 AND (" +
            condiciones.join(QStringLiteral(" OR ")) + ") GROUP BY IdArticulo, NroSerie, IdDeposito";
        condiciones.clear();
        ado::Recordset rs;
        if (!Abre(sql, rs)) return false;
        for (; !rs.EOF(); rs.MoveNext())
            Tenencias.push_back({Texto(rs, "IdArticulo"), Texto(rs, "NroSerie"), Texto(rs, "IdDeposito"),
                                 rs(QStringLiteral("Cantidad")).Value().ToCurrency()});
        gDB->CierraRecordset(rs);
        return true;
    };
    for (const auto& [articulo, series] : porArticulo) {
        condiciones << "(IdArticulo = " + literales::Codigo(articulo, 25) + " AND NroSerie IN (" +
                           series.join(u',') + "))";
        if (condiciones.size() == kArticulosPorLectura && !lee()) return false;
    }
    return lee();
}

bool BuscaSerieRepetida(const std::vector<MovimientoSerie>& Movimientos,
                        std::optional<SerieRepetida>& Repetida) {
    Repetida.reset();
    std::vector<std::pair<QString, QString>> series;
    for (const MovimientoSerie& m : Movimientos)
        if (!m.Serie.trimmed().isEmpty()) series.emplace_back(m.Articulo, m.Serie);
    if (series.empty()) return true;
    std::vector<MovimientoSerie> antes;
    if (!LeeTenencias(series, antes)) return false;
    Repetida = SerieQueSeRepite(Movimientos, antes);
    if (!Repetida) return true;
    // The article named as the master describes it.
    ado::Recordset rs;
    if (Abre("SELECT Descripcion FROM V_MA_ARTICULOS WHERE IDARTICULO = " +
                 literales::Codigo(Repetida->Articulo, 25),
             rs)) {
        if (!rs.EOF()) Repetida->Descripcion = Texto(rs, "Descripcion");
        gDB->CierraRecordset(rs);
    }
    return true;
}

QStringList CompruebaSeriesEnLote(const std::vector<MovimientoSerie>& Movimientos, const QString& Final) {
    // Each serial the save moves, in the order it first moves it, with all it moves of it.
    std::vector<QString> orden;
    QHash<QString, std::vector<const MovimientoSerie*>> porSerie;
    for (const MovimientoSerie& m : Movimientos) {
        if (m.Serie.trimmed().isEmpty()) continue;
        const QString llave = Llave(m.Articulo, m.Serie);
        if (!porSerie.contains(llave)) orden.push_back(llave);
        porSerie[llave].push_back(&m);
    }
    // The articles' descriptions, for the messages: read once.
    QStringList articulos;
    for (const QString& llave : orden) {
        const QString codigo = literales::Codigo(porSerie[llave].front()->Articulo.trimmed(), 25);
        if (!articulos.contains(codigo)) articulos << codigo;
    }
    QHash<QString, QString> descripciones;
    for (qsizetype desde = 0; desde < articulos.size(); desde += kArticulosPorLectura) {
        ado::Recordset rs;
        if (!Abre("SELECT IdArticulo, Descripcion FROM V_MA_ARTICULOS WHERE IDARTICULO IN (" +
                      articulos.mid(desde, kArticulosPorLectura).join(u',') + ")",
                  rs))
            continue;
        for (; !rs.EOF(); rs.MoveNext())
            descripciones.insert(Texto(rs, "IdArticulo").toCaseFolded(), Texto(rs, "Descripcion"));
        gDB->CierraRecordset(rs);
    }

    QStringList sentencias;
    for (const QString& llave : orden) {
        const std::vector<const MovimientoSerie*>& movimientos = porSerie[llave];
        // The deposit the save puts it into (the first): where it may not be held once more.
        const auto puesto = std::find_if(movimientos.begin(), movimientos.end(),
                                         [](const MovimientoSerie* m) { return m->Cantidad > Currency(); });
        if (puesto == movimientos.end()) continue;
        const MovimientoSerie& m = **puesto;
        const QString articulo = m.Articulo.trimmed();
        const QString serie = m.Serie.trimmed();
        SerieRepetida r{
            articulo, descripciones.value(articulo.toCaseFolded()), serie, m.Deposito.trimmed(), {}, {}};
        QString mensaje = QStringLiteral(
                              "La serie %1 del artículo %2 la movió otra estación de trabajo mientras se "
                              "grababa: no puede quedar también en el depósito %3.")
                              .arg(serie, r.ArticuloConDescripcion(), r.Deposito);
        if (!Final.isEmpty()) mensaje += QStringLiteral("\r\n") + Final;
        // The server reads the message as a format: a percent sign must be doubled.
        mensaje.replace(QLatin1String("%"), QLatin1String("%%"));
        // What each deposit holds now, and what the save moves there.
        QStringList filas;
        QStringList literalesSerie;
        for (const QString& literal : {literales::Codigo(serie, 25), literales::Texto(serie)})
            if (!literalesSerie.contains(literal, Qt::CaseInsensitive)) literalesSerie << literal;
        filas << "SELECT LTRIM(RTRIM(IdDeposito)) AS IDDEPOSITO, Cantidad AS ANTES, 0 AS MOVIDO FROM "
                 "V_MV_STOCK "
                 "WITH (UPDLOCK, HOLDLOCK) WHERE Anulado = 0 AND IdArticulo = " +
                     literales::Codigo(articulo, 25) + " AND NroSerie IN (" + literalesSerie.join(u',') + ")";
        for (const MovimientoSerie* x : movimientos)
            filas << "SELECT " + literales::Texto(x->Deposito.trimmed()) + ", 0, " + x->Cantidad.ToString();
        // The rule: more than one unit held after the save, more than before it, and the serial
        // put into a deposit that then holds it.
        sentencias
            << "IF EXISTS (SELECT 1 FROM (SELECT SUM(CASE WHEN D.ANTES + D.MOVIDO > 0 THEN D.ANTES + "
               "D.MOVIDO ELSE 0 END) AS DESPUES, SUM(CASE WHEN D.ANTES > 0 THEN D.ANTES ELSE 0 END) AS "
               "TENIDAS, MAX(CASE WHEN D.MOVIDO > 0 AND D.ANTES + D.MOVIDO > 0 THEN 1 ELSE 0 END) AS "
               "PUESTA FROM (SELECT X.IDDEPOSITO, SUM(X.ANTES) AS ANTES, SUM(X.MOVIDO) AS MOVIDO FROM (" +
                   filas.join(QStringLiteral(" UNION ALL ")) +
                   ") X GROUP BY X.IDDEPOSITO) D) T WHERE T.DESPUES > 1 AND T.DESPUES > T.TENIDAS AND "
                   "T.PUESTA = 1) RAISERROR (" +
                   literales::Texto(mensaje) + ", 16, 1)";
    }
    return sentencias;
}

bool SeriesAlBorrar(const QString& Tc, const QString& IdComprobante,
                    std::vector<MovimientoSerie>& Movimientos) {
    Movimientos.clear();
    ado::Recordset rs;
    // Of an article without serials, a text another program left in the column is no serial.
    if (!Abre("SELECT S.IdArticulo, S.NroSerie, S.IdDeposito, S.Cantidad FROM V_MV_STOCK S WHERE S.TC = " +
                  literales::Codigo(Tc, 4) + " AND S.IdComprobante = " + literales::Texto(IdComprobante) +
                  " AND S.Anulado = 0 AND NOT S.NroSerie IS NULL AND LTRIM(RTRIM(S.NroSerie)) <> '' AND "
                  "EXISTS (SELECT 1 FROM V_MA_ARTICULOS A WHERE A.IDARTICULO = S.IdArticulo AND "
                  "A.USASERIE = 1)",
              rs))
        return false;
    for (; !rs.EOF(); rs.MoveNext())
        Movimientos.push_back({Texto(rs, "IdArticulo"), Texto(rs, "NroSerie"), Texto(rs, "IdDeposito"),
                               -rs(QStringLiteral("Cantidad")).Value().ToCurrency()});
    gDB->CierraRecordset(rs);
    return true;
}

bool BuscaSerieRepetidaAlBorrar(const QString& Tc, const QString& IdComprobante,
                                std::optional<SerieRepetida>& Repetida) {
    Repetida.reset();
    std::vector<MovimientoSerie> movimientos;
    return SeriesAlBorrar(Tc, IdComprobante, movimientos) && BuscaSerieRepetida(movimientos, Repetida);
}

}  // namespace series

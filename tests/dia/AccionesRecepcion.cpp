// The reception's action of the day: a random set of the pending notes received through the
// document and its port as the operator does it (the list's load, the ticks, the detail tab, the
// cell checks, GRABAR), quantities below, at and above what was sent, lots and serials given or
// partly given, weights typed or not, the differences sent where the operator says.
#include "../reception/PuertoPrueba.h"
#include "Dia.h"
#include "LotesDelDia.h"
#include "PdfPrueba.h"
#include "reception/DetalleRecepcion.h"
#include "reception/DocumentoRecepcion.h"
#include "reception/ReporteRecepcion.h"
#include "session/ModGlobal.h"
#include "session/Sesion.h"

#include <QRegularExpression>
#include <algorithm>
#include <memory>

namespace dia {

namespace {

namespace col = GrillaDetalleRecepcion;

const QString kLinea =
    "@Server=(embebida);@DbName=PRUEBA;@Usuario=sa;@Password=;@UsuarioLogeado=sa;@Caja=1;@Menu=;"
    "@ParametroAdicional=;zorp@";

QStringList Partes(const QString& lista) {
    QStringList l = lista.split('|');
    l.removeAll(QString());
    return l;
}

// A note's lists as the operator reads them, entry by entry: another program's marked form read
// as the posting reads it (an entry's end mark, the character 255, dropped; a lot joined to its
// serial by it, in either list, split into both). What follows the mark on an article that takes no
// serials is no serial of it.
std::pair<QStringList, QStringList> Leidas(const QString& lotes, const QString& series, bool conSerie) {
    const QChar marca(0xFF);
    QStringList l = Partes(lotes);
    QStringList s = Partes(series);
    const auto parte = [&](QString e) -> std::pair<QString, QString> {
        if (e.trimmed().endsWith(marca)) e.remove(e.lastIndexOf(marca), 1);
        const qsizetype p = e.indexOf(marca);
        if (p < 0) return {e, QString()};
        return {e.left(p), e.mid(p + 1).remove(marca)};
    };
    for (qsizetype i = 0; i < l.size(); ++i) {
        const auto [lote, serie] = parte(l[i]);
        l[i] = lote;
        if (!serie.isEmpty()) {
            while (s.size() <= i) s << QString();
            if (s[i].isEmpty()) s[i] = serie;
        }
    }
    for (qsizetype i = 0; i < s.size(); ++i) {
        const auto [lote, serie] = parte(s[i]);
        s[i] = serie.isEmpty() ? lote : serie;
        if (!serie.isEmpty()) {
            while (l.size() <= i) l << QString();
            if (l[i].isEmpty()) l[i] = lote;
        }
    }
    if (!conSerie) s.clear();
    return {l, s};
}

// The lots and serials of a line of `cantidad` rows, from what the note sent: as many as it takes,
// the missing ones new, now and then one fewer than it takes. A line of lots alone now and then
// leaves rows without a lot ("-"), before, between or after those that name one; and where the
// note names no lot, the operator now and then gives lots of its own.
void EligeLotes(Dia& d, ListasDelDia& lotes, const QString& enviados, const QString& series, int cantidad,
                bool talles, bool conSerie, bool conLote) {
    // Now and then typed in another letter case than the note sends them.
    const bool otraGrafia = d.Moneda(0.1);
    const auto adapta = [&](const QStringList& de, const QString& nuevo) {
        QStringList l = de.mid(0, cantidad);
        if (otraGrafia)
            for (QString& x : l) x = x == x.toUpper() ? x.toLower() : x.toUpper();
        for (qsizetype i = l.size(); i < cantidad && i < 200; ++i)
            l << (nuevo.isEmpty() && !de.isEmpty() ? de.last() : nuevo + QString::number(i));
        if (!l.isEmpty() && d.Moneda(0.1)) l.removeLast();
        return l.isEmpty() ? QString() : "|" + l.join('|') + "|";
    };
    const auto [l, s] = Leidas(enviados, series, conSerie);
    // New serials of their own: a serial typed twice is refused.
    const QString nuevas = QStringLiteral("RX-%1-%2-").arg(d.Semilla).arg(d.Entre(0, 999999));
    // Now and then a line of one lot received as two: the last units under a lot of the operator's
    // own, at another quantity than the first.
    const auto dosLotes = [&](QString lista) {
        const QStringList e = Partes(lista);
        if (e.size() < 2 || !d.Moneda(0.3)) return lista;
        const int otros = d.Entre(1, static_cast<int>(e.size()) - 1);
        QStringList r = e.mid(0, e.size() - otros);
        const QString nuevo = QStringLiteral("LN%1-%2").arg(d.Semilla).arg(d.Entre(0, 999));
        for (int i = 0; i < otros; ++i) r << nuevo;
        return "|" + r.join('|') + "|";
    };
    if (talles) {
        // A size line's second list is its sizes' quantities; the units keep the note's sizes, and
        // of an article that takes serials the operator types new serials alone.
        lotes.lotes = conSerie ? QString() : adapta(l, QString());
        lotes.series = conSerie ? adapta(QStringList(), nuevas) : QString();
    } else {
        const QString propios = QStringLiteral("LP%1-%2-").arg(d.Semilla).arg(d.Entre(0, 999));
        lotes.lotes = !l.isEmpty()                            ? adapta(l, QString())
                      : conLote && !conSerie && d.Moneda(0.4) ? adapta(QStringList(), propios)
                                                              : QString();
        lotes.series = s.isEmpty() ? QString() : adapta(s, nuevas);
        // Now and then a serial typed over one the note sent (joined to its lot or not): the new
        // serial comes with no lot of the note's.
        QStringList dadas = Partes(lotes.series);
        if (conSerie && !dadas.isEmpty() && d.Moneda(0.3)) {
            dadas[d.Entre(0, static_cast<int>(dadas.size()) - 1)] = nuevas + QStringLiteral("T");
            lotes.series = "|" + dadas.join('|') + "|";
        }
        if (!conSerie) lotes.lotes = dosLotes(lotes.lotes);
        // Rows left without a lot: a unit that came without it.
        QStringList e = Partes(lotes.lotes);
        if (!conSerie && e.size() >= 2 && d.Moneda(0.3)) {
            const int blancos = d.Entre(1, static_cast<int>(e.size()) - 1);
            for (int i = 0; i < blancos; ++i)
                e[d.Entre(0, static_cast<int>(e.size()) - 1)] = QStringLiteral("-");
            lotes.lotes = "|" + e.join('|') + "|";
            ++Estados()[QStringLiteral("rows given without a lot beside the lot of others")];
        }
    }
}

// The document as the window's load leaves it, on the session of the day's user.
struct SesionRecepcion {
    explicit SesionRecepcion(Dia& d) : registro(d, lotes) {
        QString oracle;
        recepcion::RegistraReporteRecepcion();
        IniciaSesion(false, kLinea, oracle, ado::adUseClient);
        doc = std::make_unique<recepcion::DocumentoRecepcion>();
        doc->PonePuerto(puerto);
        puerto.Doc = doc.get();
        puerto.AlInesperado = [&d](const QString& m) { d.operador.Mensajes << "unexpected: " + m; };
        doc->Carga();
        doc->AbrirRecordset(doc->Estado.TablaActiva);
        doc->PoneTituloMotivo();
        doc->Inicializa();
        doc->EncolumnarList();
    }
    prueba::PuertoRecepcionGuionado puerto;
    ListasDelDia lotes;
    RegistroLotesDelDia registro;
    std::unique_ptr<recepcion::DocumentoRecepcion> doc;
};

bool ConControl(const QString& t) {
    for (const QChar c : t)
        if (c.category() == QChar::Other_Control) return true;
    return false;
}

// A serial short enough for a note's list, held and sent by no one yet.
QString SerieNueva(Dia& d) {
    QString serial;
    do serial = QStringLiteral("Q%1-").arg(d.Entre(0, 99999), 5, 10, QLatin1Char('0'));
    while (Numero("SELECT COUNT(*) FROM V_MV_STOCK WHERE NroSerie LIKE '%" + serial + "%'") +
               Numero("SELECT COUNT(*) FROM V_MV_CPTEINSUMOS WHERE Nro_Lote LIKE '%" + serial +
                      "%' OR Nro_Serie LIKE '%" + serial + "%'") >
           0);
    return serial;
}

// Most notes of an article of serials that came without lists get them: the serials alone, each
// beside a lot of its own in the lot list, or a list mixing entries joined to their lot by the
// character 255 with plain ones (a plain serial names no lot).
void SeriesDelRemito(Dia& d, const QString& numero) {
    const QChar marca(0xFF);
    QStringList listas;
    for (const auto& f :
         Lee("SELECT L.SECUENCIA, L.Cantidad, L.IdArticulo FROM V_MV_CPTEINSUMOS L JOIN V_MA_ARTICULOS A ON "
             "A.IDARTICULO = L.IdArticulo WHERE L.TC = '  RM' AND L.IDCOMPROBANTE = '" +
             numero +
             "' AND ISNULL(A.USASERIE, 0) <> 0 AND ISNULL(A.USATALLE, 0) = 0 AND L.Nro_Lote IS NULL AND "
             "L.Nro_Serie IS NULL")) {
        if (!d.Moneda(0.8)) continue;
        const int unidades = std::min(static_cast<int>(f[1].ToDouble()), 4);
        const QString serial = SerieNueva(d);
        const int forma = d.Entre(0, 2);
        // Now and then one serial another pending note of the article names too: another program
        // sent it twice.
        QStringList ajenas;
        if (d.Moneda(0.35))
            for (const auto& o :
                 Lee("SELECT L.Nro_Serie FROM V_MV_CPTEINSUMOS L WHERE L.TC = '  RM' AND "
                     "L.IDCOMPROBANTE <> '" +
                     numero + "' AND L.IdArticulo = '" + f[2].ToText() +
                     "' AND L.Nro_Serie IS NOT NULL AND NOT EXISTS (SELECT 1 FROM V_MV_STOCK S "
                     "WHERE S.TC = '  IR' AND S.Anulado = 0 AND S.IdComprobante_Origen = "
                     "L.IDCOMPROBANTE)"))
                for (const QString& x : Partes(o[0].ToText()))
                    if (!x.contains(marca) && !ConControl(x) && x.trimmed() != QLatin1String("-"))
                        ajenas << x.trimmed();
        const int repetida = ajenas.isEmpty() ? 0 : d.Entre(1, unidades);
        QStringList lotes;
        QStringList series;
        for (int u = 1; u <= unidades; ++u) {
            const QString s = u == repetida ? d.Uno(std::vector<QString>(ajenas.cbegin(), ajenas.cend()))
                                            : serial + QString::number(u);
            if (forma == 1) {
                lotes << QStringLiteral("H%1").arg(u);
                series << s;
            } else if (forma == 2 && (u == 1 || d.Moneda())) {
                series << QStringLiteral("H%1").arg(u) + marca + s;
            } else {
                series << s;
            }
        }
        const QString serie = "|" + series.join('|') + "|";
        const QString lote = lotes.isEmpty() ? QString() : "|" + lotes.join('|') + "|";
        if (serie.size() > 25 || lote.size() > 25) continue;
        listas << "UPDATE V_MV_CPTEINSUMOS SET Nro_Serie = '" + serie + "'" +
                      (lote.isEmpty() ? QString() : ", Nro_Lote = '" + lote + "'") +
                      " WHERE TC = '  RM' AND IDCOMPROBANTE = '" + numero +
                      "' AND SECUENCIA = " + f[0].ToText();
    }
    if (!listas.isEmpty()) Ejecuta(listas);
}

// Now and then another program leaves a control character inside an entry of a note's plain list
// (a tab, a carriage return, the character 1): a lot of an article that takes lots, or a serial; and
// now and then a serial that, once cleaned, repeats another of the line ("TV-91" and "TV-9", 1, "1").
void ControlEnElRemito(Dia& d, const QString& numero) {
    QStringList sentencias;
    for (const auto& f :
         Lee("SELECT L.SECUENCIA, L.Nro_Lote, L.Nro_Serie, ISNULL(A.USALOTE, 0), ISNULL(A.USASERIE, 0) FROM "
             "V_MV_CPTEINSUMOS L JOIN V_MA_ARTICULOS A ON A.IDARTICULO = L.IdArticulo WHERE L.TC = '  RM' "
             "AND "
             "L.IDCOMPROBANTE = '" +
             numero + "' AND ISNULL(A.USATALLE, 0) = 0")) {
        const QChar marca(0xFF);
        const auto poner = [&](const QString& columna, const QString& lista, bool repite) {
            QStringList e = Partes(lista);
            if (e.isEmpty() || lista.contains(marca)) return;
            const qsizetype i = repite ? e.size() - 1 : d.Entre(0, static_cast<int>(e.size()) - 1);
            const QString base = repite ? e.first().trimmed() : e[i].trimmed();
            if (base.size() < 2 || (repite && i == 0)) return;
            static const char controles[] = {9, 13, 1};
            const qsizetype donde = d.Entre(1, static_cast<int>(base.size()) - 1);
            e[i] = base.left(donde) + QChar(controles[d.Entre(0, 2)]) + base.mid(donde);
            const QString nueva = "|" + e.join('|') + "|";
            if (nueva.size() > 25) return;
            sentencias << "UPDATE V_MV_CPTEINSUMOS SET " + columna + " = '" + nueva +
                              "' WHERE TC = '  RM' AND IDCOMPROBANTE = '" + numero +
                              "' AND SECUENCIA = " + f[0].ToText();
        };
        if (f[3].ToDouble() != 0 && !f[1].IsNull() && d.Moneda(0.8))
            poner(QStringLiteral("Nro_Lote"), f[1].ToText(), false);
        else if (f[4].ToDouble() != 0 && !f[2].IsNull() && d.Moneda(0.7))
            poner(QStringLiteral("Nro_Serie"), f[2].ToText(), d.Moneda(0.6));
    }
    if (!sentencias.isEmpty()) Ejecuta(sentencias);
}

// A list naming an entry twice once its control characters are taken out.
bool Repite(const QString& lista) {
    QSet<QString> vistas;
    for (QString x : Partes(lista)) {
        x.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
        x = x.trimmed().toUpper();
        if (x.isEmpty() || x == QLatin1String("-")) continue;
        if (vistas.contains(x)) return true;
        vistas.insert(x);
    }
    return false;
}

}  // namespace

// The sender's notes keep coming: when fewer than three notes with goods are pending, a copy of one
// of the demo's notes arrives under a new number, on the same trip.
void LlegaUnRemito(Dia& d) {
    // Listed for the day's unit (as the reception's list reads them), with goods the master knows,
    // and not taken by a reception.
    if (Numero("SELECT COUNT(*) FROM VT_V_MV_CPTE_PEDIDOS_X_UNEG P WHERE P.UNEGOCIO_DESTINO = '   1' AND "
               "P.UNEGOCIO <> P.UNEGOCIO_DESTINO AND EXISTS (SELECT 1 FROM V_MV_CPTEINSUMOS L WHERE L.TC = "
               "P.TC AND "
               "L.IDCOMPROBANTE = P.IDCOMPROBANTE AND L.IdArticulo IN (SELECT IDARTICULO FROM "
               "V_MA_ARTICULOS)) AND NOT "
               "EXISTS (SELECT 1 FROM V_MV_STOCK S WHERE S.TC = '  IR' AND S.Anulado = 0 AND "
               "S.IdComprobante_Origen = "
               "P.IDCOMPROBANTE)") >= 3)
        return;
    // The television's note (serials) often: a serial kept or dropped wrong is met on most days.
    const QString modelo =
        d.Moneda(0.35) ? QStringLiteral("000100000102R")
        : d.Moneda(0.15)
            ? QStringLiteral("000100000101R")
            : d.Uno(std::vector<QString>{"000100000101R", "000100000102R", "000100000105R", "000100000106R",
                                         "000100000107R", "000100000108R", "000100000109R", "000100000080R"});
    const QString numero = QStringLiteral("0003%1R").arg(d.Entre(1, 99999999), 8, 10, QLatin1Char('0'));
    const QString cabecera =
        "FECHA, CUENTA, Nombre, Importe, COMENTARIOS, TCORIGEN, COMPROBANTEORIGEN, UNEGOCIO, "
        "UNEGOCIO_DESTINO, IDDEPOSITO, IDDEPOSITO_DESTINO, IDMOTIVOSTOCK";
    const QString lineas =
        "SECUENCIA, IdArticulo, Descripcion, IdUnidad, Cantidad, Importe, Nro_Lote, Nro_Serie, "
        "IdUnidadBase, Equiv_UDBase, CantidadUd, Cuenta";
    Ejecuta({"INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, " + cabecera + ") SELECT TC, '" + numero + "', " +
                 cabecera + " FROM V_MV_CPTE WHERE TC = '  RM' AND IDCOMPROBANTE = '" + modelo + "'",
             "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, " + lineas + ") SELECT TC, '" + numero +
                 "', " + lineas + " FROM V_MV_CPTEINSUMOS WHERE TC = '  RM' AND IDCOMPROBANTE = '" + modelo +
                 "'",
             "INSERT INTO MV_APLICACION (TC, IDCOMPROBANTE, TCO_ORIGEN, IDCOMPROBANTE_ORIGEN) SELECT TC, "
             "IDCOMPROBANTE, "
             "TCO_ORIGEN, '" +
                 numero + "' FROM MV_APLICACION WHERE TCO_ORIGEN = '  RM' AND IDCOMPROBANTE_ORIGEN = '" +
                 modelo + "'"});
    // Now and then written by another program in the lists' marked form: each entry followed by the
    // character 255 before its bar, or each unit's lot joined to its serial by it: on an article of
    // lots and serials, on one of serials alone (the lot then rides with the serial; now and then in
    // the serial list), and on one of lots alone (what follows the mark is no serial of it: the whole
    // line's lot joined to one, or each unit's).
    const QChar marca(0xFF);
    if (!d.Moneda(0.35)) {
        SeriesDelRemito(d, numero);
        if (d.Moneda(0.5)) ControlEnElRemito(d, numero);
        return;
    }
    QStringList marcas;
    for (const auto& f :
         Lee("SELECT L.SECUENCIA, L.Nro_Lote, L.Cantidad, ISNULL(A.USALOTE, 0), ISNULL(A.USASERIE, 0), "
             "ISNULL(A.USATALLE, 0) FROM V_MV_CPTEINSUMOS L JOIN V_MA_ARTICULOS A ON A.IDARTICULO = "
             "L.IdArticulo "
             "WHERE L.TC = '  RM' AND L.IDCOMPROBANTE = '" +
             numero + "'")) {
        const bool lote = f[3].ToDouble() != 0;
        const bool serie = f[4].ToDouble() != 0;
        if (f[5].ToDouble() != 0) continue;
        const int unidades = std::min(static_cast<int>(f[2].ToDouble()), 50);
        // Serials short enough for the column (25 characters), and held by no one yet.
        const QString serial = SerieNueva(d);
        QString lista;
        QString columna = QStringLiteral("Nro_Lote");
        if (serie && Texto(f[1]) == "NULL") {
            const bool unLote = !lote || d.Moneda(0.3);
            for (int u = 1; u <= unidades; ++u)
                lista += "|" + (unLote ? QStringLiteral("L1") : QStringLiteral("H%1").arg(u)) + marca +
                         serial + QString::number(u);
            lista += "|";
            if (!lote && d.Moneda(0.3)) columna = QStringLiteral("Nro_Serie");
        } else if (lote && !serie && Texto(f[1]) != "NULL" && d.Moneda(0.4)) {
            const QString suyo = Partes(f[1].ToText()).value(0);
            for (int u = 1; u <= unidades; ++u) lista += "|" + suyo + marca + serial + QString::number(u);
            lista += "|";
            if (lista.size() > 25 || d.Moneda()) lista = "|" + suyo + marca + serial + "1|";
        } else if (Texto(f[1]) != "NULL") {
            for (const QString& e : Partes(f[1].ToText())) lista += "|" + e + marca;
            lista += "|";
        } else {
            continue;
        }
        if (lista.size() > 25) continue;
        marcas << "UPDATE V_MV_CPTEINSUMOS SET " + columna + " = '" + lista +
                      "' WHERE TC = '  RM' AND IDCOMPROBANTE = '" + numero +
                      "' AND SECUENCIA = " + f[0].ToText();
    }
    if (!marcas.isEmpty()) Ejecuta(marcas);
}

// A line whose dialog the save opened again hands the lists given there: where the article is one
// line's alone and was asked once, the answer is that line's; otherwise what the line said before is
// no longer known.
void OlvidaListasPedidasAlGrabar(Accion& a, const ListasDelDia& lotes, size_t desde) {
    QMap<QString, std::vector<size_t>> pedidas;
    for (size_t i = desde; i < lotes.entregas.size(); ++i)
        if (!lotes.entregas[i].DeOtraEstacion) pedidas[lotes.entregas[i].Articulo.trimmed()].push_back(i);
    for (auto it = pedidas.cbegin(); it != pedidas.cend(); ++it) {
        const auto deArticulo = [&](const LineaDada& l) { return l.Articulo == it.key(); };
        const bool suya = it.value().size() == 1 &&
                          std::count_if(a.Lineas.cbegin(), a.Lineas.cend(), deArticulo) == 1 &&
                          !lotes.entregas[it.value().front()].Cancelada;
        for (LineaDada& l : a.Lineas) {
            if (!deArticulo(l)) continue;
            l.ListasInciertas = !suya;
            l.DioListas = suya;
            l.Lotes = suya ? lotes.entregas[it.value().front()].Lotes : QString();
            l.Series = suya ? lotes.entregas[it.value().front()].Series : QString();
            l.Cantidades = suya ? lotes.entregas[it.value().front()].Cantidades : QString();
            l.CantidadListas = suya ? l.Cantidad : -1;
        }
    }
}

Accion RecibeRemitos(Dia& d) {
    Accion a;
    a.Tc = QStringLiteral("  IR");
    SesionRecepcion sesion(d);
    recepcion::DocumentoRecepcion& D = *sesion.doc;
    ListasDelDia& lotes = sesion.lotes;
    D.DetalleOn(true);
    D.cmdCargar_Click();
    const int filas = D.LvwOC.Filas();
    if (filas == 0) {
        a.Que = "reception: no note pending";
        return a;
    }
    // A note that must be refused (an article the master lacks) or that brings nothing (no article
    // lines) now and then, the others often.
    QSet<QString> rechazables;
    for (const auto& f :
         Lee("SELECT DISTINCT IDCOMPROBANTE FROM V_MV_CPTEINSUMOS WHERE TC = '  RM' AND NOT IdArticulo "
             "IN (SELECT IDARTICULO FROM V_MA_ARTICULOS) UNION SELECT IDCOMPROBANTE FROM V_MV_CPTE C "
             "WHERE C.TC = '  RM' AND NOT EXISTS (SELECT 1 FROM V_MV_CPTEINSUMOS L WHERE L.TC = C.TC AND "
             "L.IDCOMPROBANTE = C.IDCOMPROBANTE)"))
        rechazables.insert(f[0].ToText());
    QStringList notas;
    for (int i = 0; i < filas; ++i)
        if (d.Moneda(rechazables.contains(D.LvwOC.At(i).Textos.at(2)) ? 0.05 : 0.35) ||
            (i == filas - 1 && notas.isEmpty())) {
            D.LvwOC.PoneMarca(i, true);
            notas << D.LvwOC.At(i).Textos.at(2);
        }
    // A note naming a serial another pending note names too: now and then both are received.
    const auto seriesDe = [](const QString& nota) {
        QSet<QString> r;
        for (const auto& f :
             Lee("SELECT L.Nro_Serie FROM V_MV_CPTEINSUMOS L JOIN V_MA_ARTICULOS A ON A.IDARTICULO "
                 "= L.IdArticulo WHERE L.TC = '  RM' AND L.IDCOMPROBANTE = '" +
                 nota + "' AND ISNULL(A.USASERIE, 0) <> 0 AND L.Nro_Serie IS NOT NULL"))
            for (const QString& x : Partes(f[0].ToText()))
                if (x.trimmed() != QLatin1String("-")) r.insert(x.trimmed().toUpper());
        return r;
    };
    QSet<QString> nombradas;
    for (const QString& n : notas) nombradas += seriesDe(n);
    if (!nombradas.isEmpty() && d.Moneda(0.7))
        for (int i = 0; i < filas; ++i) {
            const QString n = D.LvwOC.At(i).Textos.at(2);
            if (notas.contains(n) || !seriesDe(n).intersects(nombradas)) continue;
            D.LvwOC.PoneMarca(i, true);
            notas << n;
        }
    a.Que = "reception of " + notas.join(", ");
    if (!D.SSTab1_Click(1)) {
        a.Que += ": the detail did not load";
        return a;
    }
    QStringList hecho;
    QSet<QString> intactas;
    QSet<QString> tocadas;
    controles::FlexGrid& g = D.MSFlexGrid1;
    // Each article row's note, and its line among those the operator typed (-1: none yet).
    QMap<long, QString> notaDe;
    QMap<long, qsizetype> lineaDe;
    // The n-th row of its article in its note.
    const auto vezDe = [&](long r) {
        int vez = 0;
        for (long o = 1; o < r; ++o)
            if (notaDe.value(o) == notaDe.value(r) &&
                g.TextMatrix(o, col::Codigo).trimmed() == g.TextMatrix(r, col::Codigo).trimmed())
                ++vez;
        return vez;
    };
    // The operator types the quantity of row `r`: the cell's check asks its lots and serials (the
    // day's choice for that many units, or the dialog cancelled) and its expiry date (cancelled too);
    // true when the cell took it. What the line last took is kept: a cancelled dialog gave nothing.
    // `dadasAntes`: the lots the operator gives the dialog, where the day chose them already.
    const auto teclea = [&](long r, const QString& valor, bool cancela, const QString* dadasAntes = nullptr) {
        if (dadasAntes) {
            lotes.lotes = *dadasAntes;
            lotes.series.clear();
        } else if (!cancela) {
            EligeLotes(d, lotes, g.TextMatrix(r, col::NroLote), g.TextMatrix(r, col::NroSerie),
                       FilasDelDialogo(valor.toDouble()),
                       g.TextMatrix(r, col::PideTalle) == QLatin1String("1"),
                       Bandera(g.TextMatrix(r, col::PideSerie)), Bandera(g.TextMatrix(r, col::PideLote)));
        }
        g.SetRow(r);
        g.SetCol(col::Cantidad);
        // The entries the operator last gave the line: the dialog tells of no other left out.
        QSet<QString> suyas;
        if (lineaDe.contains(r)) {
            const LineaDada& l = a.Lineas[static_cast<size_t>(lineaDe[r])];
            if (l.Aceptada && l.DioListas)
                for (const QString& x : Partes(l.Lotes) + Partes(l.Series))
                    suyas.insert(x.trimmed().toUpper());
        }
        const qsizetype dichos = d.operador.Mensajes.size();
        const size_t entregas = lotes.entregas.size();
        const int fechas = d.operador.FechasPedidas;
        const qsizetype dadas = d.operador.FechasDadas.size();
        lotes.cancela = cancela;
        d.operador.CancelaFecha = cancela;
        D.CampoValidaCelda(QStringLiteral("txtEdit1"), QStringLiteral("Cantidad"), valor);
        lotes.cancela = false;
        d.operador.CancelaFecha = false;
        const QString kSobran = QStringLiteral("no se cargaron: ");
        for (const QString& m : d.operador.Desde(dichos)) {
            if (!m.contains(kSobran)) continue;
            for (const QString& x : m.section(kSobran, 1).split(QStringLiteral(", ")))
                if (!suyas.contains(x.trimmed().toUpper()))
                    d.operador.Mensajes
                        << QStringLiteral(
                               "unexpected: the lot dialog of article %1 told %2 as left out, "
                               "which the operator never gave the line")
                               .arg(g.TextMatrix(r, col::Codigo).trimmed(), x);
        }
        if (D.Estado.HuboError) return false;
        g.SetTextMatrix(r, col::Cantidad, valor);
        if (!lineaDe.contains(r)) {
            a.Lineas.emplace_back(notaDe.value(r), g.TextMatrix(r, col::Codigo).trimmed(),
                                  g.TextMatrix(r, col::Unidad).trimmed(), valor.toDouble());
            a.Lineas.back().Fila = r;
            a.Lineas.back().Vez = vezDe(r);
            lineaDe[r] = static_cast<qsizetype>(a.Lineas.size()) - 1;
        }
        LineaDada& l = a.Lineas[static_cast<size_t>(lineaDe[r])];
        // A new quantity takes a weight typed before it with it.
        if (l.Cantidad != valor.toDouble()) l.Base = -1;
        l.Cantidad = valor.toDouble();
        l.Tecleada = true;
        if (lotes.entregas.size() > entregas) {
            l.PidioListas = true;
            const ListasDelDia::Entrega& e = lotes.entregas.back();
            // Only Aceptar gives the line lists: a cancelled dialog (or a 0, which opens none)
            // leaves the line on what it stood on (the last accepted lists, else its note's), which
            // the save takes as that dialog showed them at this quantity.
            if (!e.Cancelada) {
                l.DioListas = true;
                l.Aceptada = true;
                l.Lotes = e.Lotes;
                l.Series = e.Series;
                l.CantidadListas = l.Cantidad;
            }
        }
        if (d.operador.FechasPedidas > fechas) l.PidioFecha = true;
        // The date typed for the line, where it was asked once (a cancelled date box leaves the
        // line's date as it was).
        if (d.operador.FechasDadas.size() == dadas + 1 && !d.operador.FechasDadas.last().isEmpty())
            l.FechaOTalle = d.operador.FechasDadas.last();
        return true;
    };

    QString nota;
    for (long r = 1; r < g.Rows(); ++r) {
        if (g.TextMatrix(r, col::Tipo) == "CPTE") {
            nota = g.TextMatrix(r, col::Numero);
            a.Notas << nota;
        }
        if (g.TextMatrix(r, col::Tipo) != "A") continue;
        notaDe[r] = nota;
        const QString articulo = g.TextMatrix(r, col::Codigo);
        a.ArticulosDeNota[nota].insert(articulo.trimmed());
        const double enviada = g.TextMatrix(r, col::CantidadCpte).toDouble();
        const int e = static_cast<int>(enviada);
        QString valor;
        switch (d.Entre(0, 5)) {
            case 0:
                valor = QStringLiteral("0");
                break;
            case 1:
                valor = e > 1 ? QString::number(d.Entre(1, e - 1)) : QStringLiteral("0");
                break;
            case 2:
                valor = QString::number(e + d.Entre(1, 3));
                break;
            default:
                valor.clear();
                break;
        }
        // Now and then with decimals: taken on a line that takes them (of lots alone too, the last
        // row of its lot dialog the fraction), refused on one of serials (whole units).
        const bool enteras = Bandera(g.TextMatrix(r, col::PideSerie));
        if (!valor.isEmpty() && valor != QLatin1String("0") && d.Moneda(enteras ? 0.04 : 0.25))
            valor = ConDecimales(d, valor.toDouble());
        // A line whose note's lists hold a control character is mostly typed: left as sent, the save
        // refuses it; received 0 or fewer, its missing units take the note's entries cleaned.
        // (A serial repeating another once cleaned matters where its units go missing: 0 more often.)
        if (ConControl(g.TextMatrix(r, col::NroLote) + g.TextMatrix(r, col::NroSerie)) && d.Moneda(0.85)) {
            const int cual = d.Entre(0, 3) - (Repite(g.TextMatrix(r, col::NroSerie)) && d.Moneda() ? 1 : 0);
            valor = cual <= 0            ? QStringLiteral("0")
                    : cual == 1 && e > 1 ? QString::number(d.Entre(1, e - 1))
                                         : QString::number(e);
        }
        const QString linea = nota + "|" + articulo.trimmed() + "|" + g.TextMatrix(r, col::Unidad).trimmed();
        if (valor.isEmpty())
            intactas.insert(linea);
        else
            tocadas.insert(linea);
        // Now and then the operator changes its mind on a line of lots or serials (of a joined lot
        // and serial, of a weight under a lot): a quantity typed and its dialog cancelled, then
        // another typed and cancelled; a 0, then a quantity and its dialog cancelled; or its dialog
        // accepted, the quantity lowered and then raised, each dialog cancelled. Only Aceptar
        // gives the line lists.
        const QStringList suLote = Partes(g.TextMatrix(r, col::NroLote));
        const bool conSeries = Bandera(g.TextMatrix(r, col::PideSerie));
        if (e >= 1 && (Bandera(g.TextMatrix(r, col::PideLote)) || conSeries) &&
            g.TextMatrix(r, col::PideTalle) != QLatin1String("1") &&
            !ConControl(g.TextMatrix(r, col::NroLote) + g.TextMatrix(r, col::NroSerie)) && d.Moneda(0.2)) {
            tocadas.insert(linea);
            intactas.remove(linea);
            // A quantity the line takes: whole units on a line of serials, now and then a fraction
            // on one of lots.
            const auto otra = [&](int desde, int hasta) {
                const int q = d.Entre(desde, hasta);
                return !conSeries && q > 0 && d.Moneda(0.3) ? ConDecimales(d, q) : QString::number(q);
            };
            const QString clase = g.TextMatrix(r, col::NroLote).contains(QChar(0xFF)) ||
                                          g.TextMatrix(r, col::NroSerie).contains(QChar(0xFF))
                                      ? QStringLiteral("joined lots")
                                  : conSeries                      ? QStringLiteral("serials")
                                  : enviada != std::floor(enviada) ? QStringLiteral("weighed lots")
                                                                   : QStringLiteral("lots");
            QStringList pasos;
            bool tomo = true;
            QString estado;
            switch (d.Entre(0, 2)) {
                case 0: {
                    const QString uno = otra(1, e + 2);
                    const QString dos = otra(1, e + 2);
                    tomo = teclea(r, uno, true) && teclea(r, dos, true);
                    pasos << uno + " cancelled" << dos + " cancelled";
                    estado = QStringLiteral(
                        "a quantity typed and its dialog cancelled, then another typed and "
                        "cancelled");
                    break;
                }
                case 1: {
                    const QString q = otra(1, e + 2);
                    tomo = teclea(r, QStringLiteral("0"), true) && teclea(r, q, true);
                    pasos << "0" << q + " cancelled";
                    estado = QStringLiteral("a 0 typed, then a quantity and its dialog cancelled");
                    break;
                }
                default: {
                    const int alta = std::max(2, e);
                    const QString dada = QString::number(d.Entre(2, alta + 1));
                    const QString baja = otra(1, dada.toInt() - 1);
                    const QString sube = otra(static_cast<int>(baja.toDouble()) + 1, alta + 3);
                    tomo = teclea(r, dada, false) && teclea(r, baja, true) && teclea(r, sube, true);
                    pasos << dada + " accepted [" + lotes.lotes + " " + lotes.series + "]"
                          << baja + " cancelled" << sube + " cancelled";
                    estado = QStringLiteral(
                        "a dialog accepted, the quantity lowered and raised, each dialog "
                        "cancelled");
                    break;
                }
            }
            hecho << QStringLiteral("%1 %2 of %3: %4%5")
                         .arg(nota, articulo)
                         .arg(enviada)
                         .arg(pasos.join(", "), tomo ? "" : " (refused)");
            if (tomo) ++Estados()[estado + " (" + clase + ")"];
        } else if (e >= 1 && suLote.size() == 1 && g.TextMatrix(r, col::NroSerie).trimmed().isEmpty() &&
                   Bandera(g.TextMatrix(r, col::PideLote)) && !Bandera(g.TextMatrix(r, col::PideSerie)) &&
                   g.TextMatrix(r, col::PideTalle) != QLatin1String("1") && !ConControl(suLote.first()) &&
                   !suLote.first().contains(QChar(0xFF)) && d.Moneda(0.4)) {
            // Now and then a line whose note names one lot: its dialog accepted as it shows that
            // lot, then the quantity raised and the dialog that opens cancelled.
            tocadas.insert(linea);
            intactas.remove(linea);
            valor = QString::number(d.Entre(1, e));
            lotes.comoSeMuestra = true;
            const bool paso = teclea(r, valor, false);
            lotes.comoSeMuestra = false;
            const QString mas = QString::number(valor.toInt() + d.Entre(1, 3));
            const bool tomo = paso && teclea(r, mas, true);
            hecho << QStringLiteral(
                         "%1 %2 %3 of %4, its one lot accepted as shown, then %5, its dialogs "
                         "cancelled%6")
                         .arg(nota, articulo, valor)
                         .arg(enviada)
                         .arg(mas, paso && tomo ? "" : " (refused)");
            if (paso && tomo && a.Lineas[static_cast<size_t>(lineaDe[r])].DioListas)
                ++Estados()[QStringLiteral(
                    "a note's one lot accepted as shown, the quantity raised, its dialog "
                    "cancelled")];
        } else if (e >= 2 && Bandera(g.TextMatrix(r, col::PideLote)) &&
                   !Bandera(g.TextMatrix(r, col::PideSerie)) &&
                   g.TextMatrix(r, col::PideTalle) != QLatin1String("1") && suLote.size() <= 1 &&
                   !ConControl(g.TextMatrix(r, col::NroLote)) &&
                   !g.TextMatrix(r, col::NroLote).contains(QChar(0xFF)) && d.Moneda(0.3)) {
            // Now and then a line of one lot whose dialog is given that lot on some rows and "-" on
            // the others (the last ones, or anywhere), then typed again (more or fewer) and the
            // dialog that opens cancelled.
            tocadas.insert(linea);
            intactas.remove(linea);
            valor = QString::number(d.Entre(2, e));
            const QString suyo =
                suLote.isEmpty() ? QStringLiteral("LG%1").arg(d.Semilla) : suLote.first().trimmed();
            const int filas = valor.toInt();
            const int conLote = d.Entre(1, filas - 1);
            QStringList dadas;
            const bool alFinal = d.Moneda();
            for (int u = 0; u < filas; ++u) dadas << (alFinal ? (u < conLote ? suyo : "-") : "-");
            if (!alFinal)
                for (int k = 0; k < conLote; ++k) dadas[d.Entre(0, filas - 1)] = suyo;
            const QString lista = "|" + dadas.join('|') + "|";
            const bool paso = teclea(r, valor, false, &lista);
            QString otra;
            do otra = d.Moneda() ? QString::number(d.Entre(1, e + 3)) : ConDecimales(d, d.Entre(1, e + 2));
            while (otra == valor);
            const bool tomo = paso && teclea(r, otra, true);
            hecho << QStringLiteral("%1 %2 %3 of %4 given %5, then %6, its dialog cancelled%7")
                         .arg(nota, articulo, valor)
                         .arg(enviada)
                         .arg(lista, otra, paso && tomo ? "" : " (refused)");
            if (paso && tomo)
                ++Estados()[QStringLiteral(
                    "rows given \"-\" beside a lot, the quantity typed again and "
                    "its dialog cancelled")];
        } else if (!valor.isEmpty()) {
            const bool paso = teclea(r, valor, false);
            hecho << QStringLiteral("%1 %2 %3 of %4%5 [%6 %7]")
                         .arg(nota, articulo, valor)
                         .arg(enviada)
                         .arg(paso ? "" : " (refused)", lotes.lotes, lotes.series);
            // Now and then the operator changes its mind once the line's lots, serials or expiry
            // date were given: another quantity, and the dialog that opens then cancelled.
            if (paso && lineaDe.contains(r)) {
                const LineaDada& l = a.Lineas[static_cast<size_t>(lineaDe[r])];
                if ((l.DioListas || l.PidioFecha) && d.Moneda(0.25)) {
                    const QString nuevo = OtraCantidad(d, l.Cantidad, enviada, false);
                    const bool tomo = teclea(r, nuevo, true);
                    hecho << QStringLiteral("%1 %2 typed %3 instead, its dialogs cancelled%4")
                                 .arg(nota, articulo, nuevo, tomo ? "" : " (refused)");
                }
            }
        }
        // A weighed line (its flag as the master gives it: "1", "-1", "True") in another unit than
        // its sales unit (the weight cell the window lets the operator type): now and then its
        // weight typed, which its received rows then carry.
        const QString pesable = g.TextMatrix(r, col::Pesable).trimmed();
        if (!pesable.isEmpty() && pesable != QLatin1String("0") &&
            g.TextMatrix(r, col::UnidadVenta)
                    .trimmed()
                    .compare(g.TextMatrix(r, col::Unidad).trimmed(), Qt::CaseInsensitive) != 0 &&
            pesable.compare(QLatin1String("False"), Qt::CaseInsensitive) != 0 && d.Moneda(0.4)) {
            const QString peso = QString::number(d.Entre(1, 80) * 0.25);
            g.SetRow(r);
            g.SetCol(col::CantidadVenta);
            D.CampoValidaCelda(QStringLiteral("txtEdit1"),
                               recepcion::DocumentoRecepcion::CampoDeColumna(col::CantidadVenta), peso);
            const bool paso = !D.Estado.HuboError;
            if (paso) g.SetTextMatrix(r, col::CantidadVenta, peso);
            hecho << QStringLiteral("%1 %2 weighs %3%4").arg(nota, articulo, peso, paso ? "" : " (refused)");
            if (paso) {
                if (!lineaDe.contains(r) && enviada > 0) {
                    // A line left as sent, weighed: it takes in what was sent, at this weight.
                    a.Lineas.emplace_back(nota, articulo.trimmed(), g.TextMatrix(r, col::Unidad).trimmed(),
                                          enviada);
                    a.Lineas.back().Tecleada = false;
                    a.Lineas.back().Fila = r;
                    a.Lineas.back().Vez = vezDe(r);
                    lineaDe[r] = static_cast<qsizetype>(a.Lineas.size()) - 1;
                }
                if (lineaDe.contains(r)) {
                    LineaDada& l = a.Lineas[static_cast<size_t>(lineaDe[r])];
                    if (l.Cantidad > 0) l.Base = peso.toDouble();
                }
            }
        }
    }
    // Now and then the operator goes back to a line it typed and types its quantity again (the same,
    // more, less, above the note), answering the dialogs that open or cancelling them.
    std::vector<long> tecleadas;
    for (auto it = lineaDe.cbegin(); it != lineaDe.cend(); ++it)
        if (a.Lineas[static_cast<size_t>(it.value())].Tecleada) tecleadas.push_back(it.key());
    if (!tecleadas.empty() && d.Moneda(0.3)) {
        const long r = d.Uno(tecleadas);
        const LineaDada& l = a.Lineas[static_cast<size_t>(lineaDe[r])];
        const QString nuevo =
            OtraCantidad(d, l.Cantidad, g.TextMatrix(r, col::CantidadCpte).toDouble(), true);
        const bool cancela = d.Moneda(0.6);
        const bool tomo = teclea(r, nuevo, cancela);
        hecho << QStringLiteral("back to %1 %2: typed %3%4%5")
                     .arg(notaDe.value(r), g.TextMatrix(r, col::Codigo).trimmed(), nuevo,
                          cancela ? QStringLiteral(", its dialogs cancelled")
                                  : QStringLiteral(" [") + lotes.lotes + " " + lotes.series + "]",
                          tomo ? "" : " (refused)");
    }
    a.Que += ": " + hecho.join("; ");
    a.Comprobante = D.Texto("SUCURSAL") + D.Texto("NUMERO") + D.Texto("LETRA");
    // A note line the operator left as sent (every line of its article and unit).
    a.Intactas = intactas - tocadas;
    a.DepositoRecepcion = D.Texto("IdDepositoOrigen").trimmed();
    d.operador.UltimoDepositoDiferencias.clear();
    d.operador.Elegidos.clear();
    d.operador.Elecciones.clear();
    a.ConLineas = true;
    const size_t entregas = lotes.entregas.size();
    a.DesdeLaOrden = d.operador.Mensajes.size();
    d.operador.DijoNoAGrabar = false;
    const QString reporteAntes = gReportes->UltimoArchivo();
    const qsizetype fechasDadas = d.operador.FechasDadas.size();
    D.Pendrix1_click(QStringLiteral("GRABAR"));
    // A date asked again at the save names no line: none is certain then.
    if (d.operador.FechasDadas.size() > fechasDadas)
        for (LineaDada& l : a.Lineas) l.FechaOTalle.clear();
    if (gReportes->UltimoArchivo() != reporteAntes && !gReportes->UltimoArchivo().isEmpty())
        a.Reporte = prueba::TextoDePdf(gReportes->UltimoArchivo());
    a.Como = Numero("SELECT COUNT(*) FROM V_MV_STOCK WHERE TC = '  IR' AND IdComprobante = '" +
                    a.Comprobante + "'") > 0
                 ? Accion::Grabada
             : d.operador.DijoNoAGrabar ? Accion::Nada
                                        : Accion::Rechazada;
    a.DepositoDiferencias = d.operador.UltimoDepositoDiferencias;
    a.MotivoDiferencias = d.operador.UltimoMotivoDiferencias;
    a.Elegidos = d.operador.Elegidos;
    a.Elecciones = d.operador.Elecciones;
    OlvidaListasPedidasAlGrabar(a, lotes, entregas);
    RegistraExcesos(a);
    if (a.Como == Accion::Grabada) {
        QSet<QString> vistas;
        bool repetida = false;
        for (const QString& n : notas) {
            const QSet<QString> suyas = seriesDe(n);
            repetida = repetida || suyas.intersects(vistas);
            vistas += suyas;
        }
        if (repetida) ++Estados()[QStringLiteral("two notes of a reception naming one serial")];
        for (const LineaDada& l : a.Lineas)
            if (l.Cantidad != std::floor(l.Cantidad) && l.PidioListas)
                ++Estados()[QStringLiteral(
                    "a weight received under a lot (a fraction in its dialog's last row)")];
    }
    if (a.Como == Accion::Grabada)
        for (const auto& f :
             Lee("SELECT Nro_Serie FROM V_MV_CPTEINSUMOS WHERE TC = '  RM' AND IDCOMPROBANTE IN "
                 "(SELECT IdComprobante_Origen FROM V_MV_STOCK WHERE TC = '  IR' AND "
                 "IdComprobante = '" +
                 a.Comprobante + "') AND Nro_Serie IS NOT NULL")) {
            if (!ConControl(f[0].ToText())) continue;
            ++Estados()[Repite(f[0].ToText())
                            ? QStringLiteral("a note's serial repeating another once cleaned, received")
                            : QStringLiteral("a note's entry with a control character, received")];
        }
    return a;
}

QStringList LeeRecepcionGrabada(const Accion& a, Dia& d) {
    QStringList rotas;
    SesionRecepcion sesion(d);
    recepcion::DocumentoRecepcion& D = *sesion.doc;
    D.PoneTexto(QStringLiteral("SUCURSAL"), a.Comprobante.left(4));
    D.CampoValida(D.Indice(QStringLiteral("SUCURSAL")));
    D.PoneTexto(QStringLiteral("NUMERO"), a.Comprobante.mid(4, 8));
    D.CampoValida(D.Indice(QStringLiteral("NUMERO")));
    D.PoneTexto(QStringLiteral("LETRA"), a.Comprobante.right(1));
    D.CampoValida(D.Indice(QStringLiteral("LETRA")));
    if (!D.Estado.Visualizando) return {"reception " + a.Comprobante + " typed by its number is not shown"};
    // The deposit the header shows: always the receiving one, a reception whose notes were all
    // received 0 too (its differences rows name it).
    const QString deposito = D.Texto(QStringLiteral("IdDepositoOrigen")).trimmed();
    if (deposito != a.DepositoRecepcion)
        rotas << QStringLiteral("reception %1 typed back shows deposit \"%2\", it received into %3")
                     .arg(a.Comprobante, deposito, a.DepositoRecepcion);
    if (!D.SSTab1_Click(1)) return rotas << "reception " + a.Comprobante + ": its detail did not load";
    // Each note's received lines, against its rows in the receiving deposit.
    QMap<QString, double> muestra;
    controles::FlexGrid& g = D.MSFlexGrid1;
    QString nota;
    for (long r = 1; r < g.Rows(); ++r) {
        if (g.TextMatrix(r, col::Tipo) == "CPTE") nota = g.TextMatrix(r, col::Numero);
        if (g.TextMatrix(r, col::Tipo) != "A") continue;
        muestra[nota + "|" + g.TextMatrix(r, col::Codigo).trimmed() + "|" +
                g.TextMatrix(r, col::Unidad).trimmed()] += g.TextMatrix(r, col::Cantidad).toDouble();
    }
    QMap<QString, double> filas;
    for (const auto& f :
         Lee("SELECT IdComprobante_Origen, LTRIM(IdArticulo), LTRIM(IdUnidad), SUM(Cantidad) FROM "
             "V_MV_STOCK WHERE TC = '  IR' AND IdComprobante = '" +
             a.Comprobante + "' AND IdDeposito = '" + a.DepositoRecepcion.rightJustified(4) +
             "' GROUP BY IdComprobante_Origen, IdArticulo, IdUnidad")) {
        filas[f[0].ToText() + "|" + f[1].ToText() + "|" + f[2].ToText()] = f[3].ToDouble();
    }
    // The report the operator asked for: each note's article line "code description unit sent
    // received difference", received per article and unit.
    if (!a.Reporte.isEmpty()) {
        QMap<QString, double> impreso;
        QString remito;
        static const QRegularExpression kRemito(QStringLiteral("^Remito RM (\\d{4})-(\\d{8})-(\\w)"));
        static const QRegularExpression kLinea(
            QStringLiteral("^(\\S+) .* (\\S+) (-?[\\d.,]+) (-?[\\d.,]+) (-?[\\d.,]+)$"));
        for (const QString& l : a.Reporte.split('\n')) {
            const auto r = kRemito.match(l);
            if (r.hasMatch()) remito = r.captured(1) + r.captured(2) + r.captured(3);
            const auto m = kLinea.match(l);
            if (!m.hasMatch() || remito.isEmpty() || m.captured(1) == QLatin1String("Total")) continue;
            impreso[remito + "|" + m.captured(1) + "|" + m.captured(2)] +=
                QString(m.captured(4)).remove(',').toDouble();
        }
        rotas << DiceLoQueTiene(impreso, filas,
                                "reception " + a.Comprobante +
                                    "'s report prints %2 received of %1, its rows took %3 " +
                                    "into deposit " + a.DepositoRecepcion);
    }
    rotas << DiceLoQueTiene(muestra, filas,
                            "reception " + a.Comprobante +
                                " typed back shows %2 received of %1, its rows took %3 " + "into deposit " +
                                a.DepositoRecepcion);
    return rotas;
}

}  // namespace dia

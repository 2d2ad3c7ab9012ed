#include "reception/ReporteRecepcion.h"

#include "outside/ado/Recordset.h"
#include "outside/maker/EncabezadoReporte.h"
#include "reception/FaltantesRecepcion.h"
#include "reception/RecibidoRecepcion.h"
#include "reception/SentenciasGrabacion.h"
#include "vouchers/Stock.h"

#include <algorithm>
#include <map>
#include <optional>

namespace recepcion {

using Dovrant2::Compaginador;
using Dovrant2::DocumentoReporte;
using Dovrant2::PedidoReporte;

namespace {

// A lot or a serial of a line, and the quantity it holds.
struct Entrada {
    QString lote;
    QString serie;
    ado::Currency cantidad;
};

// What the master says of an article that changes how its lots and quantities read.
struct Manejo {
    bool perecedero = false;  // its lot is its expiry date
    bool talle = false;       // its lot is its size, colour and sex
    bool pesable = false;     // weighed: the kilograms beside the units
    QString unidad;           // its stock unit: what a weighed article is weighed in
};

struct Linea {
    QString articulo;
    QString descripcion;
    QString unidad;
    ado::Currency enviado;
    ado::Currency recibido;
    // As the reception took them in; while the note is pending, the lot the note sent.
    std::vector<Entrada> entradas;
    Manejo manejo;
    // A weighed article's weight, likewise: what was taken in, or what the note sent.
    ado::Currency peso;
};

// What the differences posting sent elsewhere, per article, unit, deposit, motive and observation.
struct Diferencia {
    QString articulo;
    QString descripcion;
    QString unidad;
    ado::Currency cantidad;
    QString deposito;
    QString motivo;
    QString observacion;
    std::vector<Entrada> entradas;
    Manejo manejo;
    ado::Currency peso;
};

struct Nota {
    QString tc;
    QString tcGuardado;  // as the row holds it (right-aligned): the lines are read with it
    QString numero;
    QString fecha;
    QString unegocio;
    QString unegocioDestino;
    QString recepcion;  // the reception's number, empty while the note is pending
    std::vector<Linea> lineas;
    std::vector<Diferencia> diferencias;
    // Where each article and unit, and each article's first line, stand in `lineas`.
    std::map<QString, std::size_t> porClave;
    std::map<QString, std::size_t> porArticulo;

    // The line of the article in that unit, or the article's first when the unit is empty.
    Linea* LineaDe(const QString& articulo, const QString& unidad) {
        const auto& indice = unidad.isEmpty() ? porArticulo : porClave;
        const auto it = indice.find(unidad.isEmpty() ? articulo.toUpper() : Clave(articulo, unidad));
        return it == indice.end() ? nullptr : &lineas[it->second];
    }
    static QString Clave(const QString& articulo, const QString& unidad) {
        return articulo.toUpper() + u'|' + unidad.toUpper();
    }
};

QString Texto(const ado::Recordset& rs, const char* campo) {
    return rs.Fields()[campo].Value().ToText().trimmed();
}

QString Numero(const QString& n) {
    return Dovrant2::NumeroReporte(n);
}

QString Cantidad(ado::Currency c) {
    return Dovrant2::CantidadReporte(c);
}

bool Iguales(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool Bandera(const ado::Recordset& rs, const char* campo) {
    const ado::Variant v = rs.Fields()[campo].Value();
    return !v.IsNull() && v.ToBool();
}

// The kilograms of a row of a weighed article moved in another unit than its own: the row's base
// quantity, when it is in the article's unit. A row in the article's own unit holds them already.
ado::Currency Peso(const Manejo& m, const QString& Unidad, const QString& UnidadBase,
                   const ado::Variant& Base) {
    if (!m.pesable || m.unidad.isEmpty() || Iguales(Unidad, m.unidad) || !Iguales(UnidadBase, m.unidad) ||
        Base.IsNull())
        return {};
    return Base.ToCurrency();
}

std::vector<Nota> LeeNotas(const PedidoReporte& p) {
    QString sql = QStringLiteral(
        "SELECT C.TC, C.IDCOMPROBANTE, C.FECHA, C.UNEGOCIO, C.UNEGOCIO_DESTINO FROM V_MV_CPTE C");
    if (!p.Seleccion.Where.isEmpty()) sql += " WHERE " + p.Seleccion.Where;
    sql += QStringLiteral(" ORDER BY C.TC, C.IDCOMPROBANTE, C.IDCOMPLEMENTO");
    ado::Connection c = p.Conexion;
    ado::Recordset rs = c.ExecuteParams(sql, p.Seleccion.Parametros);
    std::vector<Nota> notas;
    for (; rs.State() == ado::adStateOpen && !rs.EOF(); rs.MoveNext()) {
        Nota n;
        n.tcGuardado = rs.Fields()["TC"].Value().ToText();
        n.tc = n.tcGuardado.trimmed();
        n.numero = Texto(rs, "IDCOMPROBANTE");
        // A note of several complements is one note.
        if (!notas.empty() && Iguales(notas.back().tc, n.tc) && Iguales(notas.back().numero, n.numero))
            continue;
        const QDateTime fecha = rs.Fields()["FECHA"].Value().ToDate();
        n.fecha = fecha.isValid() ? fecha.date().toString(QStringLiteral("dd/MM/yyyy")) : QString();
        n.unegocio = Texto(rs, "UNEGOCIO");
        n.unegocioDestino = Texto(rs, "UNEGOCIO_DESTINO");
        notas.push_back(n);
    }
    return notas;
}

// Adds a lot or serial to a list, a lot met again summing its quantity.
void Agrega(std::vector<Entrada>& entradas, const QString& lote, const QString& serie,
            ado::Currency cantidad) {
    if (lote.isEmpty() && serie.isEmpty()) return;
    if (serie.isEmpty()) {
        for (Entrada& e : entradas) {
            if (e.serie.isEmpty() && Iguales(e.lote, lote)) {
                e.cantidad += cantidad;
                return;
            }
        }
    }
    entradas.push_back({lote, serie, cantidad});
}

// The note's lines, one per article and unit (an article the note repeats is summed), in the
// order the program loads them; and the reception that took the note in, from the lines' mark.
void LeeLineas(const PedidoReporte& p, Nota& n) {
    ado::Connection c = p.Conexion;
    ado::Recordset rs = c.ExecuteParams(
        QStringLiteral(
            "SELECT I.IdArticulo, I.Descripcion, I.IdUnidad, I.Cantidad, I.Nro_Lote, I.Nro_Serie, "
            "I.CONTROLADOPOR, "
            "I.IdUnidadBase, I.CantidadUd, A.USASERIE, A.PERECEDERO, A.USATALLE, A.PESABLE, A.IDUNIDAD AS "
            "UNIDADSTOCK FROM V_MV_CPTEINSUMOS I LEFT JOIN V_MA_ARTICULOS A ON A.IDARTICULO = "
            "I.IdArticulo WHERE I.TC = ? AND I.IDCOMPROBANTE = ? ORDER BY I.IdArticulo"),
        {n.tcGuardado, n.numero});
    for (; rs.State() == ado::adStateOpen && !rs.EOF(); rs.MoveNext()) {
        const QString marca = Texto(rs, "CONTROLADOPOR");
        if (n.recepcion.isEmpty() && marca.startsWith(kMarcaRecepcionado, Qt::CaseInsensitive))
            n.recepcion = marca.mid(kMarcaRecepcionado.size()).trimmed();
        Linea l{Texto(rs, "IdArticulo"),
                Texto(rs, "Descripcion"),
                Texto(rs, "IdUnidad"),
                rs.Fields()["Cantidad"].Value().ToCurrency(),
                {},
                {},
                {Bandera(rs, "PERECEDERO"), Bandera(rs, "USATALLE"), Bandera(rs, "PESABLE"),
                 Texto(rs, "UNIDADSTOCK")},
                {}};
        l.peso = Peso(l.manejo, l.unidad, Texto(rs, "IdUnidadBase"), rs.Fields()["CantidadUd"].Value());
        Linea* igual = n.LineaDe(l.articulo, l.unidad);
        if (igual) {
            igual->enviado += l.enviado;
            igual->peso += l.peso;
        } else {
            n.porClave[Nota::Clave(l.articulo, l.unidad)] = n.lineas.size();
            n.porArticulo.try_emplace(l.articulo.toUpper(), n.lineas.size());
            n.lineas.push_back(l);
            igual = &n.lineas.back();
        }
        // The note's lists as the reception reads them: each entry with its own quantity; an
        // article that takes no serials holds none of the note's.
        const ListasDeFila listas = ListasDelRemito(Bandera(rs, "USASERIE"), l.manejo.talle,
                                                    Texto(rs, "Nro_Lote"), Texto(rs, "Nro_Serie"));
        for (const EntradaDeLista& e :
             EntradasDeListas(listas.Lotes, listas.Series, l.enviado.ToDouble(), l.manejo.talle))
            Agrega(igual->entradas, e.Lote, e.Serie, ado::Currency::FromDouble(e.Cantidad));
    }
}

// What a reception took in, told apart from its differences; read once per reception.
class Recibidos {
  public:
    explicit Recibidos(const ado::Connection& c) : c_(c) {}
    const LoRecibido& De(const QString& recepcion) {
        const auto it = leidos_.find(recepcion);
        if (it != leidos_.end()) return it->second;
        ado::Recordset rs = c_.ExecuteParams(
            QStringLiteral("SELECT DISTINCT Tc_Origen, IdComprobante_Origen, IdComplemento, IdDeposito, "
                           "IDDEPOSITO_DESTINO FROM V_MV_STOCK WHERE LTRIM(TC) = ? AND IdComprobante = ?"),
            {QStringLiteral("IR"), recepcion});
        std::vector<ComplementoGrabado> filas;
        for (; rs.State() == ado::adStateOpen && !rs.EOF(); rs.MoveNext())
            filas.push_back({Texto(rs, "Tc_Origen"), Texto(rs, "IdComprobante_Origen"),
                             static_cast<long>(rs.Fields()["IdComplemento"].Value().ToDouble()),
                             Texto(rs, "IdDeposito"), Texto(rs, "IDDEPOSITO_DESTINO")});
        return leidos_[recepcion] = LeeLoRecibido(filas);
    }

  private:
    ado::Connection c_;
    std::map<QString, LoRecibido> leidos_;
};

// What the reception did with the note: its received posting took the note in (with the lots and
// serials; nothing, when nothing of it arrived); the other movements sent the differences to their
// deposit with their motive and observation.
void LeeRecepcion(const PedidoReporte& p, Nota& n, Recibidos& recibidos) {
    if (n.recepcion.isEmpty()) return;
    for (Linea& l : n.lineas) {
        l.entradas.clear();
        l.peso = {};
    }
    ado::Connection c = p.Conexion;
    ado::Recordset rs = c.ExecuteParams(
        QStringLiteral(
            "SELECT IdComplemento, IdArticulo, Descripcion, IdUnidad, Cantidad, NroLote, NroSerie, "
            "IdDeposito, IdMotivoStock, ControladoPor, IdUnidadBase, CantidadUD FROM V_MV_STOCK WHERE "
            "LTRIM(TC) = ? AND "
            "IdComprobante = ? AND LTRIM(Tc_Origen) = ? AND IdComprobante_Origen = ? "
            "ORDER BY IdComplemento, Secuencia, Id"),
        {QStringLiteral("IR"), n.recepcion, n.tc, n.numero});
    const std::optional<long> recibido = recibidos.De(n.recepcion).Complemento(n.tc, n.numero);
    for (; rs.State() == ado::adStateOpen && !rs.EOF(); rs.MoveNext()) {
        const long complemento = static_cast<long>(rs.Fields()["IdComplemento"].Value().ToDouble());
        const QString articulo = Texto(rs, "IdArticulo");
        const QString unidadFila = Texto(rs, "IdUnidad");
        const ado::Currency cantidad = rs.Fields()["Cantidad"].Value().ToCurrency();
        const QString lote = Texto(rs, "NroLote");
        const QString serie = Texto(rs, "NroSerie");
        // A movement without unit was made in its line's.
        Linea* linea = n.LineaDe(articulo, unidadFila);
        const Manejo manejo = linea ? linea->manejo : Manejo{};
        const ado::Currency peso = Peso(manejo, unidadFila.isEmpty() && linea ? linea->unidad : unidadFila,
                                        Texto(rs, "IdUnidadBase"), rs.Fields()["CantidadUD"].Value());
        if (complemento == recibido) {
            if (!linea) continue;
            linea->recibido += cantidad;
            linea->peso += peso;
            Agrega(linea->entradas, lote, serie, cantidad);
            continue;
        }
        Diferencia d{articulo,
                     linea ? linea->descripcion : Texto(rs, "Descripcion"),
                     unidadFila.isEmpty() && linea ? linea->unidad : unidadFila,
                     cantidad,
                     Texto(rs, "IdDeposito"),
                     Texto(rs, "IdMotivoStock"),
                     Texto(rs, "ControladoPor"),
                     {},
                     manejo,
                     peso};
        auto igual = std::find_if(n.diferencias.begin(), n.diferencias.end(), [&d](const Diferencia& o) {
            return Iguales(o.articulo, d.articulo) && Iguales(o.unidad, d.unidad) &&
                   Iguales(o.deposito, d.deposito) && Iguales(o.motivo, d.motivo) &&
                   o.observacion == d.observacion;
        });
        if (igual == n.diferencias.end()) {
            n.diferencias.push_back(d);
            igual = n.diferencias.end() - 1;
        } else {
            igual->cantidad += cantidad;
            igual->peso += peso;
        }
        Agrega(igual->entradas, lote, serie, cantidad);
    }
}

// The descriptions of deposits and motives, each read once per report.
class Descripciones {
  public:
    explicit Descripciones(const ado::Connection& c) : c_(c) {}
    QString Deposito(const QString& codigo) {
        return Lee(depositos_,
                   QStringLiteral("SELECT Descripcion FROM V_TA_DEPOSITO WHERE LTRIM(IdDeposito) = ?"),
                   codigo);
    }
    QString Motivo(const QString& codigo) {
        return Lee(motivos_,
                   QStringLiteral("SELECT Descripcion FROM V_TA_MOTIVOSTOCK WHERE LTRIM(IDMOTIVOSTOCK) = ?"),
                   codigo);
    }

  private:
    // "code description", or the code alone when the table does not know it.
    QString Lee(std::map<QString, QString>& leidos, const QString& sql, const QString& codigo) {
        if (codigo.isEmpty()) return codigo;
        const auto it = leidos.find(codigo);
        if (it != leidos.end()) return it->second;
        ado::Recordset rs = c_.ExecuteParams(sql, {codigo});
        QString texto = codigo;
        if (rs.State() == ado::adStateOpen && !rs.EOF()) {
            const QString descripcion = rs.Fields()[0L].Value().ToText().trimmed();
            if (!descripcion.isEmpty()) texto += " " + descripcion;
        }
        return leidos[codigo] = texto;
    }

    ado::Connection c_;
    std::map<QString, QString> depositos_;
    std::map<QString, QString> motivos_;
};

// A size entry "M-AZUL-U" (size, colour and sex; the size may hold a "-" of its own) as
// "M/AZUL/U"; any other text as it is.
QString Talle(const QString& lote) {
    const QStringList partes = lote.split(u'-');
    if (partes.size() < 3) return lote;
    return partes.mid(0, partes.size() - 2).join(u'-') + u'/' + partes[partes.size() - 2] + u'/' +
           partes.last();
}

// A lot as what it stands for: a perishable's expiry date, a size article's size.
QString Lote(const QString& lote, const Manejo& m) {
    if (m.perecedero) return Dovrant2::VencimientoReporte(lote);
    if (m.talle) return Talle(lote);
    return lote;
}

// "Lotes: L1 (2.00), L2 (3.00)" (or "Vencimiento: 31/01/2027 (2.00)", "Talle/Color/Sexo: M/AZUL/U
// (2.00)", a size's units with serials counted too), "Series: S1, S2" (with their lot or size) and
// "Peso: 13.50 KG", as they apply.
QStringList TextosDeEntradas(const std::vector<Entrada>& entradas, const Manejo& m,
                             const ado::Currency& peso) {
    std::vector<std::pair<QString, ado::Currency>> porLote;
    QStringList series;
    for (const Entrada& e : entradas) {
        if (!e.serie.isEmpty()) {
            series << (e.lote.isEmpty() ? e.serie
                       : m.talle        ? QStringLiteral("%1 (talle %2)").arg(e.serie, Lote(e.lote, m))
                                        : QStringLiteral("%1 (lote %2)").arg(e.serie, Lote(e.lote, m)));
            // A unit of a size with its serial is one of its size's units all the same.
            if (!m.talle || e.lote.isEmpty()) continue;
        }
        const auto igual = std::find_if(porLote.begin(), porLote.end(),
                                        [&e](const auto& l) { return Iguales(l.first, e.lote); });
        if (igual != porLote.end())
            igual->second += e.cantidad;
        else
            porLote.emplace_back(e.lote, e.cantidad);
    }
    QStringList lotes;
    for (const auto& [lote, cantidad] : porLote)
        lotes << QStringLiteral("%1 (%2)").arg(Lote(lote, m), Cantidad(cantidad));
    QStringList r;
    if (!lotes.isEmpty())
        r << (m.perecedero ? QStringLiteral("Vencimiento: ")
              : m.talle    ? QStringLiteral("Talle/Color/Sexo: ")
                           : QStringLiteral("Lotes: ")) +
                 lotes.join(QStringLiteral(", "));
    if (!series.isEmpty()) r << QStringLiteral("Series: ") + series.join(QStringLiteral(", "));
    if (peso != ado::Currency()) r << QStringLiteral("Peso: %1 %2").arg(Cantidad(peso), m.unidad);
    return r;
}

const std::vector<Compaginador::Columna>& Columnas() {
    static const std::vector<Compaginador::Columna> columnas = {
        {35, Qt::AlignLeft},  {65, Qt::AlignLeft},  {12, Qt::AlignLeft},
        {22, Qt::AlignRight}, {23, Qt::AlignRight}, {23, Qt::AlignRight},
    };
    return columnas;
}

// Where the lots, serials and observations of a line are written: under its description.
constexpr double kSangria = 35;

void Encabezado(Compaginador& c, const PedidoReporte& p) {
    Dovrant2::EncabezadoEmpresa(c, p, QStringLiteral("INFORME DE RECEPCIÓN"));
}

// What the note's lines add up to, per unit: units and kilograms are never one sum.
struct TotalUnidad {
    QString unidad;
    ado::Currency enviado;
    ado::Currency recibido;
};

void ImprimeLineas(Compaginador& c, const Nota& n) {
    const bool recibida = !n.recepcion.isEmpty();
    c.Renglon(Columnas(),
              {QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("UD"),
               QStringLiteral("Enviado"), QStringLiteral("Recibido"), QStringLiteral("Diferencia")},
              9, true);
    c.Raya();
    std::vector<TotalUnidad> totales;
    for (const Linea& l : n.lineas) {
        c.Renglon(Columnas(), {l.articulo, l.descripcion, l.unidad, Cantidad(l.enviado),
                               recibida ? Cantidad(l.recibido) : QString(),
                               recibida ? Cantidad(l.enviado - l.recibido) : QString()});
        for (const QString& t : TextosDeEntradas(l.entradas, l.manejo, l.peso))
            c.Parrafo(c.Izquierda() + kSangria, c.Ancho() - kSangria, t, 8);
        auto total = std::find_if(totales.begin(), totales.end(),
                                  [&l](const TotalUnidad& t) { return Iguales(t.unidad, l.unidad); });
        if (total == totales.end()) {
            totales.push_back({l.unidad, {}, {}});
            total = totales.end() - 1;
        }
        total->enviado += l.enviado;
        total->recibido += l.recibido;
    }
    c.Raya();
    for (const TotalUnidad& t : totales)
        c.Renglon(Columnas(),
                  {QStringLiteral("Total"), QString(), t.unidad, Cantidad(t.enviado),
                   recibida ? Cantidad(t.recibido) : QString(),
                   recibida ? Cantidad(t.enviado - t.recibido) : QString()},
                  9, true);
}

void ImprimeDiferencias(Compaginador& c, const Nota& n, Descripciones& descripciones) {
    if (n.diferencias.empty()) return;
    c.Baja(2);
    c.Reserva(4 * Compaginador::Alto(9));
    c.Renglon(QStringLiteral("Diferencias"), 9, true);
    c.Renglon(Columnas(),
              {QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("UD"),
               QStringLiteral("Cantidad")},
              9, true);
    c.Raya();
    for (const Diferencia& d : n.diferencias) {
        c.Renglon(Columnas(), {d.articulo, d.descripcion, d.unidad, Cantidad(d.cantidad)});
        QStringList notas{QStringLiteral("Depósito: %1    Motivo: %2")
                              .arg(descripciones.Deposito(d.deposito), descripciones.Motivo(d.motivo))};
        notas << TextosDeEntradas(d.entradas, d.manejo, d.peso);
        if (!d.observacion.isEmpty()) notas << QStringLiteral("Observación: ") + d.observacion;
        for (const QString& t : notas) c.Parrafo(c.Izquierda() + kSangria, c.Ancho() - kSangria, t, 8);
    }
}

void ImprimeNota(Compaginador& c, const Nota& n, Descripciones& descripciones) {
    // The note's heading, its column titles and a first line stay together.
    c.Reserva(4 * Compaginador::Alto(10) + 6);
    QString titulo = QStringLiteral("Remito %1 %2").arg(n.tc, Numero(n.numero));
    if (!n.fecha.isEmpty()) titulo += QStringLiteral("    Fecha: ") + n.fecha;
    if (!n.unegocio.isEmpty() || !n.unegocioDestino.isEmpty())
        titulo += QStringLiteral("    Unidad de negocio: %1 a %2").arg(n.unegocio, n.unegocioDestino);
    c.Renglon(titulo, 10, true);
    c.Renglon(n.recepcion.isEmpty() ? QStringLiteral("Sin recepción registrada")
                                    : QStringLiteral("Recepción: IR ") + Numero(n.recepcion));
    c.Baja(1);
    ImprimeLineas(c, n);
    ImprimeDiferencias(c, n, descripciones);
    c.Baja(4);
}

DocumentoReporte Compone(const PedidoReporte& p) {
    std::vector<Nota> notas = LeeNotas(p);
    Recibidos recibidos(p.Conexion);
    for (Nota& n : notas) {
        LeeLineas(p, n);
        LeeRecepcion(p, n, recibidos);
    }
    Descripciones descripciones(p.Conexion);
    DocumentoReporte d;
    d.Titulo = QStringLiteral("Informe de Recepción");
    Compaginador c(d, [&p](Compaginador& c, int) { Encabezado(c, p); });
    for (const Nota& n : notas) ImprimeNota(c, n, descripciones);
    c.Renglon(notas.empty() ? QStringLiteral("No hay comprobantes para la selección.")
                            : QStringLiteral("Comprobantes: %1").arg(notas.size()),
              9, true);
    Dovrant2::NumeraPaginas(d);
    return d;
}

}  // namespace

Dovrant2::DefinicionReporte DefinicionRecepcionDetallado() {
    return {{{QStringLiteral("v_mv_cpte.tc"), QStringLiteral("C.TC")},
             {QStringLiteral("v_mv_cpte.idcomprobante"), QStringLiteral("C.IDCOMPROBANTE")}},
            &Compone};
}

RecepcionLeida LeeRecepcionGrabada(const ado::Connection& Conexion, const QString& IdComprobante) {
    PedidoReporte p;
    p.Conexion = Conexion;
    Recibidos recibidos(p.Conexion);
    RecepcionLeida r;
    r.Deposito = recibidos.De(IdComprobante).Deposito.trimmed();
    // Its notes in the order the view lists them.
    ado::Connection c = p.Conexion;
    ado::Recordset rs = c.ExecuteParams(
        QStringLiteral(
            "SELECT Tc_Origen, IdComprobante_Origen, MIN(IdComplemento) AS Primero FROM V_MV_STOCK "
            "WHERE LTRIM(TC) = ? AND IdComprobante = ? GROUP BY Tc_Origen, IdComprobante_Origen "
            "ORDER BY MIN(IdComplemento)"),
        {QStringLiteral("IR"), IdComprobante});
    std::vector<Nota> notas;
    for (; rs.State() == ado::adStateOpen && !rs.EOF(); rs.MoveNext()) {
        Nota n;
        n.tcGuardado = rs.Fields()["Tc_Origen"].Value().ToText();
        n.tc = n.tcGuardado.trimmed();
        n.numero = Texto(rs, "IdComprobante_Origen");
        notas.push_back(n);
    }
    const auto entradas = [](const std::vector<Entrada>& e) {
        std::vector<EntradaLeida> l;
        for (const Entrada& x : e) l.push_back({x.lote, x.serie, x.cantidad});
        return l;
    };
    for (Nota& n : notas) {
        LeeLineas(p, n);
        n.recepcion = IdComprobante;
        LeeRecepcion(p, n, recibidos);
        RemitoLeido leido{n.tc, n.numero, recibidos.De(IdComprobante).Complemento(n.tc, n.numero), {}, {}};
        for (const Linea& l : n.lineas)
            leido.Lineas.push_back(
                {l.articulo, l.descripcion, l.unidad, l.enviado, l.recibido, entradas(l.entradas), l.peso});
        for (const Diferencia& d : n.diferencias)
            leido.Diferencias.push_back({d.articulo, d.descripcion, d.unidad, d.cantidad, d.deposito,
                                         d.motivo, d.observacion, entradas(d.entradas), d.peso});
        r.Remitos.push_back(std::move(leido));
    }
    return r;
}

void RegistraReporteRecepcion() {
    Dovrant2::Reportes::RegistraReporte(QStringLiteral("RP_RECEPCIONDETALLADO"),
                                        DefinicionRecepcionDetallado());
}

}  // namespace recepcion

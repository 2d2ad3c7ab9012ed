#include "reception/ReporteRecepcion.h"

#include "outside/ado/Recordset.h"
#include "outside/platform/Plataforma.h"
#include "reception/SentenciasGrabacion.h"

#include <map>
#include <optional>

namespace recepcion {

using Dovrant2::Compaginador;
using Dovrant2::DocumentoReporte;
using Dovrant2::PedidoReporte;

namespace {

struct Linea {
    QString articulo;
    QString descripcion;
    QString unidad;
    ado::Currency enviado;
    ado::Currency recibido;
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
};

QString Texto(const ado::Recordset& rs, const char* campo) {
    return rs.Fields()[campo].Value().ToText().trimmed();
}

// "000100000001R" as "0001-00000001-R"; any other text as it is.
QString Numero(const QString& n) {
    return n.size() == 13 ? n.left(4) + "-" + n.mid(4, 8) + "-" + n.right(1) : n;
}

// A quantity with at least two decimals and at most the four it is stored with.
QString Cantidad(ado::Currency c) {
    QString s = c.ToString();
    const qsizetype punto = s.indexOf(u'.');
    if (punto < 0) return s + ".00";
    if (s.size() - punto - 1 < 2) s += "0";
    return s;
}

QString Clave(const QString& articulo, const QString& unidad) {
    return articulo.toUpper() + "|" + unidad.toUpper();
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
        if (!notas.empty() && notas.back().tc.compare(n.tc, Qt::CaseInsensitive) == 0 &&
            notas.back().numero.compare(n.numero, Qt::CaseInsensitive) == 0)
            continue;
        const QDateTime fecha = rs.Fields()["FECHA"].Value().ToDate();
        n.fecha = fecha.isValid() ? fecha.date().toString(QStringLiteral("dd/MM/yyyy")) : QString();
        n.unegocio = Texto(rs, "UNEGOCIO");
        n.unegocioDestino = Texto(rs, "UNEGOCIO_DESTINO");
        notas.push_back(n);
    }
    return notas;
}

// The note's lines, one per article and unit (an article the note repeats is summed), in the
// order the program loads them; and the reception that took the note in, from the lines' mark.
void LeeLineas(const PedidoReporte& p, Nota& n) {
    ado::Connection c = p.Conexion;
    ado::Recordset rs = c.ExecuteParams(
        QStringLiteral(
            "SELECT IdArticulo, Descripcion, IdUnidad, Cantidad, CONTROLADOPOR FROM V_MV_CPTEINSUMOS "
            "WHERE TC = ? AND IDCOMPROBANTE = ? ORDER BY IDARTICULO"),
        {n.tcGuardado, n.numero});
    std::map<QString, std::size_t> porClave;
    for (; rs.State() == ado::adStateOpen && !rs.EOF(); rs.MoveNext()) {
        const QString marca = Texto(rs, "CONTROLADOPOR");
        if (n.recepcion.isEmpty() && marca.startsWith(kMarcaRecepcionado, Qt::CaseInsensitive))
            n.recepcion = marca.mid(kMarcaRecepcionado.size()).trimmed();
        Linea l{Texto(rs, "IdArticulo"),
                Texto(rs, "Descripcion"),
                Texto(rs, "IdUnidad"),
                rs.Fields()["Cantidad"].Value().ToCurrency(),
                {}};
        const QString clave = Clave(l.articulo, l.unidad);
        const auto it = porClave.find(clave);
        if (it != porClave.end()) {
            n.lineas[it->second].enviado += l.enviado;
            continue;
        }
        porClave[clave] = n.lineas.size();
        n.lineas.push_back(l);
    }
}

// What the reception took in: its first movement of the note (the stock posting; the differences
// posting of the same note comes after it, under the next complement).
void LeeRecibido(const PedidoReporte& p, Nota& n) {
    if (n.recepcion.isEmpty()) return;
    ado::Connection c = p.Conexion;
    ado::Recordset rs = c.ExecuteParams(
        QStringLiteral("SELECT IdComplemento, IdArticulo, IdUnidad, Cantidad FROM V_MV_STOCK "
                       "WHERE LTRIM(TC) = ? AND IdComprobante = ? AND LTRIM(Tc_Origen) = ? AND "
                       "IdComprobante_Origen = ? ORDER BY IdComplemento"),
        {QStringLiteral("IR"), n.recepcion, n.tc, n.numero});
    std::optional<QString> complemento;
    for (; rs.State() == ado::adStateOpen && !rs.EOF(); rs.MoveNext()) {
        const QString este = Texto(rs, "IdComplemento");
        if (!complemento) complemento = este;
        if (este != *complemento) break;
        const QString articulo = Texto(rs, "IdArticulo");
        QString unidad = Texto(rs, "IdUnidad");
        for (Linea& l : n.lineas) {
            if (l.articulo.compare(articulo, Qt::CaseInsensitive) != 0) continue;
            // A movement without unit was made in the line's.
            if (unidad.isEmpty()) unidad = l.unidad;
            if (Clave(l.articulo, l.unidad) != Clave(articulo, unidad)) continue;
            l.recibido += rs.Fields()["Cantidad"].Value().ToCurrency();
            break;
        }
    }
}

const std::vector<Compaginador::Columna>& Columnas() {
    static const std::vector<Compaginador::Columna> columnas = {
        {35, Qt::AlignLeft},  {65, Qt::AlignLeft},  {12, Qt::AlignLeft},
        {22, Qt::AlignRight}, {23, Qt::AlignRight}, {23, Qt::AlignRight},
    };
    return columnas;
}

void Encabezado(Compaginador& c, int pagina, const PedidoReporte& p) {
    c.Texto(c.Izquierda(), c.Ancho(), QStringLiteral("Página %1").arg(pagina), Qt::AlignRight, 8);
    c.Renglon(p.Formula(QStringLiteral("NombreEmpresa")).trimmed(), 13, true);
    c.Renglon(p.Formula(QStringLiteral("Direccion")).trimmed());
    c.Renglon(p.Formula(QStringLiteral("Localidad")).trimmed());
    const QString telefono = p.Formula(QStringLiteral("Telefono")).trimmed();
    c.Renglon(telefono.isEmpty() ? QString() : QStringLiteral("Tel.: ") + telefono);
    c.Baja(2);
    c.Renglon(QStringLiteral("INFORME DE RECEPCIÓN"), 12, true, Qt::AlignHCenter);
    c.Texto(c.Izquierda(), c.Ancho(),
            QStringLiteral("Emitido: ") + plataforma::Ahora().toString(QStringLiteral("dd/MM/yyyy HH:mm")),
            Qt::AlignRight, 8);
    c.Renglon(p.Formula(QStringLiteral("Parametros")).trimmed(), 9, false, Qt::AlignHCenter);
    c.Baja(1);
    c.Raya();
    c.Baja(2);
}

void ImprimeNota(Compaginador& c, const Nota& n) {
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
    c.Renglon(Columnas(),
              {QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("UD"),
               QStringLiteral("Enviado"), QStringLiteral("Recibido"), QStringLiteral("Diferencia")},
              9, true);
    c.Raya();
    ado::Currency enviado, recibido;
    for (const Linea& l : n.lineas) {
        const bool recibida = !n.recepcion.isEmpty();
        c.Renglon(Columnas(), {l.articulo, l.descripcion, l.unidad, Cantidad(l.enviado),
                               recibida ? Cantidad(l.recibido) : QString(),
                               recibida ? Cantidad(l.enviado - l.recibido) : QString()});
        enviado += l.enviado;
        recibido += l.recibido;
    }
    c.Raya();
    const bool recibida = !n.recepcion.isEmpty();
    c.Renglon(
        Columnas(),
        {QStringLiteral("Total"), QString(), QString(), Cantidad(enviado),
         recibida ? Cantidad(recibido) : QString(), recibida ? Cantidad(enviado - recibido) : QString()},
        9, true);
    c.Baja(4);
}

DocumentoReporte Compone(const PedidoReporte& p) {
    std::vector<Nota> notas = LeeNotas(p);
    for (Nota& n : notas) {
        LeeLineas(p, n);
        LeeRecibido(p, n);
    }
    DocumentoReporte d;
    d.Titulo = QStringLiteral("Informe de Recepción");
    Compaginador c(d, [&p](Compaginador& c, int pagina) { Encabezado(c, pagina, p); });
    for (const Nota& n : notas) ImprimeNota(c, n);
    c.Renglon(notas.empty() ? QStringLiteral("No hay comprobantes para la selección.")
                            : QStringLiteral("Comprobantes: %1").arg(notas.size()),
              9, true);
    return d;
}

}  // namespace

Dovrant2::DefinicionReporte DefinicionRecepcionDetallado() {
    return {{{QStringLiteral("v_mv_cpte.tc"), QStringLiteral("C.TC")},
             {QStringLiteral("v_mv_cpte.idcomprobante"), QStringLiteral("C.IDCOMPROBANTE")}},
            &Compone};
}

void RegistraReporteRecepcion() {
    Dovrant2::Reportes::RegistraReporte(QStringLiteral("RP_RECEPCIONDETALLADO"),
                                        DefinicionRecepcionDetallado());
}

}  // namespace recepcion

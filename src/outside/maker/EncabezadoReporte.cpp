/*
 * Lays out the company heading that starts each report page, and formats values for printing.
 * EncabezadoEmpresa writes a mark where the page number goes, because the total is unknown until
 * layout ends. NumeraPaginas must run after the last row to replace every mark with "Página x de
 * y". The rest turns quantities, voucher numbers and lot dates into their printed form.
 */
#include "outside/maker/EncabezadoReporte.h"

#include "outside/platform/Plataforma.h"

namespace Dovrant2 {

namespace {
// Stands in the heading for the page number until every page is laid out.
const QString kMarcaPagina = QStringLiteral("\x01pagina");
}  // namespace

void EncabezadoEmpresa(Compaginador& c, const PedidoReporte& p, const QString& Titulo) {
    // Texto does not move down, so the mark shares its row with the company name laid out next.
    c.Texto(c.Izquierda(), c.Ancho(), kMarcaPagina, Qt::AlignRight, 8);
    c.Renglon(p.Formula(QStringLiteral("NombreEmpresa")).trimmed(), 13, true);
    c.Renglon(p.Formula(QStringLiteral("Direccion")).trimmed());
    c.Renglon(p.Formula(QStringLiteral("Localidad")).trimmed());
    const QString telefono = p.Formula(QStringLiteral("Telefono")).trimmed();
    c.Renglon(telefono.isEmpty() ? QString() : QStringLiteral("Tel.: ") + telefono);
    c.Baja(2);
    c.Renglon(Titulo, 12, true, Qt::AlignHCenter);
    // The issue time shares the row of the parameters laid out next.
    c.Texto(c.Izquierda(), c.Ancho(),
            QStringLiteral("Emitido: ") + plataforma::Ahora().toString(QStringLiteral("dd/MM/yyyy HH:mm")),
            Qt::AlignRight, 8);
    c.Renglon(p.Formula(QStringLiteral("Parametros")).trimmed(), 9, false, Qt::AlignHCenter);
    c.Baja(1);
    c.Raya();
    c.Baja(2);
}

void NumeraPaginas(DocumentoReporte& d) {
    const QString total = QString::number(d.Paginas.size());
    for (std::size_t i = 0; i < d.Paginas.size(); ++i)
        for (TextoReporte& t : d.Paginas[i].Textos)
            if (t.Texto == kMarcaPagina) t.Texto = QStringLiteral("Página %1 de %2").arg(i + 1).arg(total);
}

QString CantidadReporte(ado::Currency c) {
    QString s = c.ToString();
    const qsizetype punto = s.indexOf(u'.');
    // E.g. "12" becomes "12.00", "12.5" becomes "12.50", and "12.3456" stays as it is.
    if (punto < 0) return s + ".00";
    if (s.size() - punto - 1 < 2) s += "0";
    return s;
}

QString NumeroReporte(const QString& n) {
    // Only a 13-character text is split, as 4, 8 and 1 characters.
    return n.size() == 13 ? n.left(4) + "-" + n.mid(4, 8) + "-" + n.right(1) : n;
}

QString VencimientoReporte(const QString& Lote) {
    const QDate fecha = QDate::fromString(Lote.trimmed(), QStringLiteral("yyyyMMdd"));
    return fecha.isValid() ? fecha.toString(QStringLiteral("dd/MM/yyyy")) : Lote;
}

}  // namespace Dovrant2

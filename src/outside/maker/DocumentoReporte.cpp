/*
 * Builds a report's layout row by row and paints the finished pages on a device. Compaginador
 * holds the DocumentoReporte by reference, so the document must outlive it. It appends texts and
 * rules, in millimetres, to whichever page is last, and moves its current height y_ down. When
 * Reserva finds that a row would pass the bottom margin, it opens a new page and runs the heading
 * callback. Imprime then sets the device's paper from PapelMm, and DibujaPagina scales each page's
 * millimetres to device units and draws the rules, then the texts.
 */
#include "outside/maker/DocumentoReporte.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>

namespace Dovrant2 {

namespace {

// Millimetres in one typographic point: 25.4 mm per inch over 72 points per inch, about 0.3528.
constexpr double kMmPorPunto = 25.4 / 72;
// A row is its text's size and a little air.
constexpr double kInterlineado = 1.35;

// Every text, whether measured or drawn, uses this one family, so AnchoTexto's widths match what
// DibujaPagina paints. The style hint lets the font matcher pick a sans-serif when the family is
// absent.
QFont Letra(double puntos, bool negrita) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    return f;
}

}  // namespace

// An index past the last page yields an empty list.
QStringList DocumentoReporte::TextosDePagina(std::size_t pagina) const {
    QStringList r;
    if (pagina < Paginas.size())
        for (const TextoReporte& t : Paginas[pagina].Textos) r << t.Texto;
    return r;
}

// Zero margins put the device's origin at the paper's corner, the same origin the layout's
// millimetres use. One painter spans all pages, and newPage comes before each page but the first,
// so no blank page trails. The result is that of QPainter::end.
bool DocumentoReporte::Imprime(QPagedPaintDevice& dispositivo) const {
    dispositivo.setPageSize(QPageSize(PapelMm, QPageSize::Millimeter));
    dispositivo.setPageOrientation(QPageLayout::Portrait);
    dispositivo.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    QPainter pintor;
    if (!pintor.begin(&dispositivo)) return false;
    for (std::size_t i = 0; i < Paginas.size(); ++i) {
        if (i > 0) dispositivo.newPage();
        DibujaPagina(pintor, i);
    }
    return pintor.end();
}

void DocumentoReporte::DibujaPagina(QPainter& pintor, std::size_t pagina) const {
    if (pagina >= Paginas.size()) return;
    // Device units per millimetre, taken from the horizontal resolution and also used vertically.
    // E.g. at 1200 dpi, k = 1200 / 25.4 ≈ 47.24, so the 15 mm margin lands near unit 709.
    const double k = pintor.device()->logicalDpiX() / 25.4;
    const auto aDispositivo = [k](const QRectF& r) {
        return QRectF(r.x() * k, r.y() * k, r.width() * k, r.height() * k);
    };
    const PaginaReporte& p = Paginas[pagina];
    // Rules are 0.25 mm wide at any resolution.
    pintor.setPen(QPen(Qt::black, 0.25 * k));
    for (const QLineF& l : p.Lineas) pintor.drawLine(QLineF(l.p1() * k, l.p2() * k));
    for (const TextoReporte& t : p.Textos) {
        const QFont f = Letra(t.Puntos, t.Negrita);
        pintor.setFont(f);
        const QRectF caja = aDispositivo(t.Caja);
        // The ellipsis is fitted to the box with this device's metrics, so the cut can fall at a
        // different character on a preview and on a printer.
        const QString texto =
            QFontMetricsF(f, pintor.device()).elidedText(t.Texto, Qt::ElideRight, caja.width());
        // TextSingleLine keeps line breaks in a text from spilling it out of its one-row box.
        pintor.drawText(caja, static_cast<int>(t.Alineacion | Qt::TextSingleLine), texto);
    }
}

Compaginador::Compaginador(DocumentoReporte& documento, Encabezado encabezado)
    : documento_(documento), encabezado_(std::move(encabezado)) {
    // The first page, with its heading, exists from construction, so Texto and Raya have a last
    // page to write to from the start.
    NuevaPagina();
}

// E.g. 9 points: 9 × 0.3528 × 1.35 ≈ 4.29 mm per row.
double Compaginador::Alto(double puntos) {
    return puntos * kMmPorPunto * kInterlineado;
}

void Compaginador::Texto(double x, double ancho, const QString& texto, Qt::Alignment alineacion,
                         double puntos, bool negrita) {
    TextoReporte t;
    // The box is one row tall from the current height, and the vertical centring added below sets
    // the letter in the middle of it. Nothing checks space here, so callers reserve first.
    t.Caja = QRectF(x, y_, ancho, Alto(puntos));
    t.Texto = texto;
    t.Alineacion = alineacion | Qt::AlignVCenter;
    t.Puntos = puntos;
    t.Negrita = negrita;
    documento_.Paginas.back().Textos.push_back(std::move(t));
}

void Compaginador::Renglon(const std::vector<Columna>& columnas, const QStringList& celdas, double puntos,
                           bool negrita) {
    // The whole row is reserved before any cell is laid out, so all its cells land on one page.
    // Cells beyond the columns are ignored. An empty or missing cell leaves its column blank, but
    // x still advances. E.g. columns of 30 and 20 mm give boxes at 15 and 45 mm, 29 and 19 mm
    // wide.
    Reserva(Alto(puntos));
    double x = Izquierda();
    for (std::size_t i = 0; i < columnas.size(); ++i) {
        // A little air between columns, so that numbers right-aligned do not touch the next text.
        const QString celda =
            static_cast<qsizetype>(i) < celdas.size() ? celdas[static_cast<qsizetype>(i)] : QString();
        if (!celda.isEmpty()) Texto(x, columnas[i].Ancho - 1, celda, columnas[i].Alineacion, puntos, negrita);
        x += columnas[i].Ancho;
    }
    y_ += Alto(puntos);
}

void Compaginador::Renglon(const QString& texto, double puntos, bool negrita, Qt::Alignment alineacion) {
    Reserva(Alto(puntos));
    // An empty text still takes a row's height.
    if (!texto.isEmpty()) Texto(Izquierda(), Ancho(), texto, alineacion, puntos, negrita);
    y_ += Alto(puntos);
}

double Compaginador::AnchoTexto(const QString& texto, double puntos, bool negrita) {
    // Measured at a printer's resolution, where the letter is drawn as it will be printed.
    constexpr double kPuntosPorPulgada = 1200;
    // A single 1×1 image, built once, gives the font metrics a 1200 dpi device (1200 / 0.0254 ≈
    // 47244 dots per metre). The width in dots divided by 1200 gives inches, and times 25.4 gives
    // mm.
    static const QImage lienzo = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        i.setDotsPerMeterX(qRound(kPuntosPorPulgada / 0.0254));
        i.setDotsPerMeterY(qRound(kPuntosPorPulgada / 0.0254));
        return i;
    }();
    return QFontMetricsF(Letra(puntos, negrita), &lienzo).horizontalAdvance(texto) / kPuntosPorPulgada * 25.4;
}

void Compaginador::Parrafo(double x, double ancho, const QString& texto, double puntos, bool negrita) {
    // A little room, so that a row measured to fit is never cut on another device.
    const double cabe = ancho * 0.97;
    QString renglon;
    // Writes the pending row on the current page or a new one, then moves down. It also writes
    // each piece of a word that has been cut to fit.
    const auto baja = [&] {
        Reserva(Alto(puntos));
        Texto(x, ancho, renglon, Qt::AlignLeft, puntos, negrita);
        y_ += Alto(puntos);
        renglon.clear();
    };
    // Split at each blank, so that blanks set between the parts of a row stay.
    for (QString palabra : texto.split(QLatin1Char(' '))) {
        // Leading or repeated blanks split into empty words. At the start of a row they are
        // dropped; elsewhere each one adds a blank to the row.
        if (palabra.isEmpty() && renglon.isEmpty()) continue;
        const QString junto = renglon.isEmpty() ? palabra : renglon + QLatin1Char(' ') + palabra;
        if (AnchoTexto(junto, puntos, negrita) <= cabe) {
            renglon = junto;
            continue;
        }
        if (!renglon.isEmpty()) baja();
        // A word wider than a row is cut into the longest leading piece that fits, found by
        // dropping one character at a time. Each piece takes its own row, and a piece keeps at
        // least one character, so the loop advances. The remainder starts the next row.
        while (palabra.size() > 1 && AnchoTexto(palabra, puntos, negrita) > cabe) {
            qsizetype n = palabra.size() - 1;
            while (n > 1 && AnchoTexto(palabra.left(n), puntos, negrita) > cabe) --n;
            renglon = palabra.left(n);
            baja();
            palabra = palabra.mid(n);
        }
        renglon = palabra;
    }
    // An empty or all-blank text lays out nothing and does not move down.
    if (!renglon.isEmpty()) baja();
}

void Compaginador::Raya() {
    // The rule reserves no space and does not move down; a Baja after it gives it room.
    documento_.Paginas.back().Lineas.emplace_back(Izquierda(), y_, Izquierda() + Ancho(), y_);
}

void Compaginador::Reserva(double mm) {
    // No break happens while the heading is laid out, so the heading stays whole on its page and
    // cannot start another heading. Otherwise, e.g. on A4, a 4.29 mm row fits while y_ + 4.29 ≤
    // 282 mm.
    if (enEncabezado_) return;
    if (y_ + mm > documento_.PapelMm.height() - kMargen) NuevaPagina();
}

void Compaginador::NuevaPagina() {
    // The page is pushed before the heading runs, so Pagina() inside the callback is the new
    // page's number, starting at 1.
    documento_.Paginas.emplace_back();
    y_ = kMargen;
    if (!encabezado_) return;
    enEncabezado_ = true;
    encabezado_(*this, Pagina());
    enEncabezado_ = false;
}

}  // namespace Dovrant2

#pragma once
// A report laid out in pages: texts in boxes and rules, in millimetres from the paper's corner.
// The layout is done once, apart from any device, so that the same pages go to a PDF file, a
// printer or the preview, and the tests can read what was laid out.
#include <QLineF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace Dovrant2 {

struct TextoReporte {
    QRectF Caja;  // mm
    QString Texto;
    Qt::Alignment Alineacion = Qt::AlignLeft | Qt::AlignVCenter;
    double Puntos = 9;
    bool Negrita = false;
};

struct PaginaReporte {
    std::vector<TextoReporte> Textos;
    std::vector<QLineF> Lineas;  // mm
};

struct DocumentoReporte {
    QString Titulo;
    QSizeF PapelMm{210, 297};  // A4, portrait
    std::vector<PaginaReporte> Paginas;

    // The texts of a page in the order they were laid out.
    QStringList TextosDePagina(std::size_t pagina) const;
    // Every page on the device, one device page each; the device's paper is set to the document's.
    // A text longer than its box is cut with an ellipsis. False when the device cannot be painted
    // on (a file that cannot be written).
    bool Imprime(QPagedPaintDevice& dispositivo) const;
    // One page on a painter already open on a device of that paper.
    void DibujaPagina(QPainter& pintor, std::size_t pagina) const;
};

// Lays rows of text down the pages, starting a new page (with its heading) when a row does not fit.
class Compaginador {
  public:
    struct Columna {
        double Ancho;  // mm
        Qt::Alignment Alineacion = Qt::AlignLeft;
    };
    // Draws the heading of a page; it is given the page number (1 upwards).
    using Encabezado = std::function<void(Compaginador&, int)>;

    static constexpr double kMargen = 15;  // mm, on every side

    Compaginador(DocumentoReporte& documento, Encabezado encabezado);

    double Izquierda() const { return kMargen; }
    double Ancho() const { return documento_.PapelMm.width() - 2 * kMargen; }
    int Pagina() const { return static_cast<int>(documento_.Paginas.size()); }

    // The height of a row of text of that size.
    static double Alto(double puntos);
    // One text in a box of the current row, from `x` mm, without moving down.
    void Texto(double x, double ancho, const QString& texto, Qt::Alignment alineacion = Qt::AlignLeft,
               double puntos = 9, bool negrita = false);
    // A row of cells, one per column, from the left margin; then moves down a row.
    void Renglon(const std::vector<Columna>& columnas, const QStringList& celdas, double puntos = 9,
                 bool negrita = false);
    // A full-width row of text (an empty one leaves the row blank); then moves down a row.
    void Renglon(const QString& texto, double puntos = 9, bool negrita = false,
                 Qt::Alignment alineacion = Qt::AlignLeft);
    // A text on as many rows as it needs, `ancho` mm wide from `x`, broken at blanks (a word too
    // long for a row is broken where it fills it); then moves down past it.
    void Parrafo(double x, double ancho, const QString& texto, double puntos = 9, bool negrita = false);
    // The width of a text in the report's letter, in mm.
    static double AnchoTexto(const QString& texto, double puntos, bool negrita = false);
    // A rule across the width at the current height.
    void Raya();
    void Baja(double mm) { y_ += mm; }
    // Starts a new page unless `mm` fit below the current height.
    void Reserva(double mm);

  private:
    void NuevaPagina();

    DocumentoReporte& documento_;
    Encabezado encabezado_;
    double y_ = kMargen;
    bool enEncabezado_ = false;  // the heading is laid out whole on its page
};

}  // namespace Dovrant2

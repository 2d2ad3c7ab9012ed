#pragma once
// The flex grid as the program addresses it: a table of text cells with fixed header rows and
// columns, a current cell (Row, Col) whose colours and font the Cell... properties read and write,
// column widths in twips and the grid's events. The grid works without any window (stock posting
// fills hidden grids); a FlexGridVista shows it when the form has it on screen. The hierarchical
// flex grid of the main forms is the same class.
//
// As the toolkit's control it starts with 2 rows, 2 columns, 1 fixed row and 1 fixed column;
// a form sets FixedCols to 0 for its grids without a fixed column.
//
// Colours are Windows colour values (0x00BBGGRR). A cell whose colour was never set, or set to 0,
// reads back 0 and is painted in the grid's own colours; so black cannot be set, as in the
// toolkit (1 is the nearest black). Clear empties every text and resets every cell's colours and
// bold font, fixed rows included, and keeps column widths, alignments and row heights.
#include <QObject>
#include <QPointer>
#include <QString>
#include <initializer_list>
#include <vector>

namespace controles {

class FlexGridVista;

// The run-time errors of the grid, by number.
namespace errgrilla {
constexpr long SinMemoria = 7;
constexpr long ValorInvalido = 380;       // invalid property value
constexpr long FueraDeRango = 381;        // subscript out of range
constexpr long FilaInvalida = 30009;      // invalid Row value
constexpr long ColumnaInvalida = 30010;   // invalid Col value
constexpr long UltimaFilaNoFija = 30015;  // the last non-fixed row cannot be removed
constexpr long LlamadaInvalida = 5;       // invalid procedure call (focus to a grid without a window)
}  // namespace errgrilla

// ColAlignment values.
enum AlineacionFlexGrid : int {
    flexAlignLeftTop = 0,
    flexAlignLeftCenter = 1,
    flexAlignLeftBottom = 2,
    flexAlignCenterTop = 3,
    flexAlignCenterCenter = 4,
    flexAlignCenterBottom = 5,
    flexAlignRightTop = 6,
    flexAlignRightCenter = 7,
    flexAlignRightBottom = 8,
    flexAlignGeneral = 9,  // numbers to the right, text to the left
};

// Sort values. 1 and 2 compare numbers as numbers and texts without regard to case, numbers
// going before texts; 3 and 4 as numbers (a text that is no number counts 0); 5 and 6 as text
// without regard to case; 7 and 8 as text. Equal keys keep their order.
enum OrdenFlexGrid : int {
    flexSortNone = 0,
    flexSortGenericAscending = 1,
    flexSortGenericDescending = 2,
    flexSortNumericAscending = 3,
    flexSortNumericDescending = 4,
    flexSortStringNoCaseAscending = 5,
    flexSortStringNoCaseDescending = 6,
    flexSortStringAscending = 7,
    flexSortStringDescending = 8,
};

struct CeldaFlexGrid {
    QString texto;
    long colorFondo = 0;  // 0: the grid's own colour
    long colorTexto = 0;
    bool negrita = false;
};

class FlexGrid : public QObject {
    Q_OBJECT

  public:
    static constexpr long AnchoPorDefecto = 960;  // twips, a column never given a width
    static constexpr long AltoPorDefecto = 300;   // twips, a row never given a height

    explicit FlexGrid(const QString& nombre = QString(), QObject* parent = nullptr);
    ~FlexGrid() override;

    QString Name() const { return objectName(); }
    void SetName(const QString& nombre) { setObjectName(nombre); }

    // Growing keeps every cell; shrinking drops the rows (columns) beyond the new count.
    long Rows() const { return static_cast<long>(filas_.size()); }
    void SetRows(long filas);
    long Cols() const { return cols_; }
    void SetCols(long columnas);
    long FixedRows() const { return fijasFilas_; }
    void SetFixedRows(long filas);  // 380 when more than Rows
    long FixedCols() const { return fijasCols_; }
    void SetFixedCols(long columnas);

    // The current cell. Setting Row or Col makes the current cell the whole selection (RowSel,
    // ColSel); a change of cell raises LeaveCell (still on the old cell), then EnterCell and
    // RowColChange.
    long Row() const { return fila_; }
    void SetRow(long fila);  // 30009 out of 0..Rows-1
    long Col() const { return col_; }
    void SetCol(long columna);  // 30010 out of 0..Cols-1
    long RowSel() const { return filaSel_; }
    void SetRowSel(long fila);
    long ColSel() const { return colSel_; }
    void SetColSel(long columna);
    // The first non-fixed row on view.
    long TopRow() const;
    void SetTopRow(long fila);

    QString TextMatrix(long fila, long columna) const;  // 381 outside the grid
    void SetTextMatrix(long fila, long columna, const QString& texto);
    // Cell i counted row by row: TextMatrix(i / Cols, i % Cols).
    QString TextArray(long indice) const;
    void SetTextArray(long indice, const QString& texto);
    // The current cell's text.
    QString Text() const;
    void SetText(const QString& texto);

    long ColWidth(long columna) const;
    void SetColWidth(long columna, long twips);  // 0 hides the column; -1 gives the default width
    long RowHeight(long fila) const;
    void SetRowHeight(long fila, long twips);  // -1 gives the default height
    int ColAlignment(long columna) const;
    void SetColAlignment(long columna, int alineacion);

    // Of the current cell.
    long CellBackColor() const;
    void SetCellBackColor(long color);
    long CellForeColor() const;
    void SetCellForeColor(long color);
    bool CellFontBold() const;
    void SetCellFontBold(bool negrita);

    // Where the current cell lies inside the grid and its size, in twips; with a view shown they
    // are the view's, else they follow from the widths, heights and top row.
    long CellLeft() const;
    long CellTop() const;
    long CellWidth() const;
    long CellHeight() const;

    // The grid's place in its container and its size, in twips (the view's when there is one).
    long Left() const;
    void SetLeft(long twips);
    long Top() const;
    void SetTop(long twips);
    long Width() const;
    void SetWidth(long twips);
    long Height() const;
    void SetHeight(long twips);

    void Clear();
    void Refresh();
    // Off, a view goes on showing the grid as it stood and follows none of its changes; back on,
    // it shows the whole grid at once. A long fill turns it off so that the view does not lay its
    // rows out again for every row added and every move of the current cell.
    bool Redraw() const { return redibuja_; }
    void SetRedraw(bool Redibuja);
    // Raises 5 for a grid that has no view, as focusing a hidden control does.
    void SetFocus();

    // A row with the tab-separated texts, at `indice` (the end when -1).
    void AddItem(const QString& elemento, long indice = -1);
    // 30015 for the last non-fixed row; 381 for a fixed row or one outside the grid.
    void RemoveItem(long indice);
    // Sorts whole rows: Row to RowSel, or every non-fixed row when they are equal; keys are the
    // columns Col to ColSel, left to right.
    void SetSort(int orden);

    // A cell with its format, for the view.
    const CeldaFlexGrid& Celda(long fila, long columna) const;
    FlexGridVista* Vista() const;

  signals:
    // The program's events.
    void Click();
    void DblClick();
    void EnterCell();
    void LeaveCell();
    void RowColChange();
    void GotFocus();
    void LostFocus();
    void Scroll();
    // Setting the code to 0 swallows the key.
    void KeyDown(int& KeyCode, int Shift);
    void KeyPress(int& KeyAscii);

    // For the view.
    void filasPorInsertar(long desde, long hasta);
    void filasInsertadas();
    void filasPorQuitar(long desde, long hasta);
    void filasQuitadas();
    void estructuraPorCambiar();
    void estructuraCambiada();
    void celdasCambiadas(long fila1, long col1, long fila2, long col2);
    void columnasCambiadas(long desde, long hasta);
    void altosCambiados();
    void celdaActualCambiada();
    void filaSuperiorCambiada();
    void refrescoPedido();
    void redibujoCambiado(bool redibuja);

  private:
    friend class FlexGridVista;

    struct Fila {
        std::vector<CeldaFlexGrid> celdas;
        long alto = -1;
    };

    [[noreturn]] void Falla(long numero, const QString& descripcion) const;
    void CompruebaCelda(long fila, long columna) const;
    void CompruebaColumna(long columna) const;
    void CompruebaFila(long fila) const;
    void CompruebaTamano(long filas, long columnas) const;
    CeldaFlexGrid& CeldaActual();
    const CeldaFlexGrid& CeldaActual() const;
    Fila FilaVacia() const;
    // Moves the current cell, raising the cell events when it changes.
    void MueveCeldaActual(long fila, long columna);
    // Keeps the current cell, selection and top row inside the grid after a change of size.
    void AjustaPosiciones(bool salirDeFijas);
    // Called by the view when the operator scrolls.
    void FijaFilaSuperiorDesdeVista(long fila);

    std::vector<Fila> filas_;
    long cols_ = 2;
    long fijasFilas_ = 1;
    long fijasCols_ = 1;
    long fila_ = 1;
    long col_ = 1;
    long filaSel_ = 1;
    long colSel_ = 1;
    long filaSuperior_ = 1;
    bool fijandoFilaSuperior_ = false;
    bool redibuja_ = true;
    std::vector<long> anchos_;
    std::vector<int> alineaciones_;
    long left_ = 0;
    long top_ = 0;
    long width_ = 4800;
    long height_ = 3000;
    QPointer<FlexGridVista> vista_;
};

// Redraw off for the grids given while it lives, and back on however the scope ends.
class SinRedibujar {
  public:
    SinRedibujar(std::initializer_list<FlexGrid*> Grillas) : grillas_(Grillas) {
        for (FlexGrid* g : grillas_) g->SetRedraw(false);
    }
    ~SinRedibujar() {
        for (FlexGrid* g : grillas_) g->SetRedraw(true);
    }
    SinRedibujar(const SinRedibujar&) = delete;
    SinRedibujar& operator=(const SinRedibujar&) = delete;

  private:
    std::vector<FlexGrid*> grillas_;
};

}  // namespace controles

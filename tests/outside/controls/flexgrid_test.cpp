// The grid as a model without any window: what stock posting and the layouts rely on.
#include "outside/controls/FlexGrid.h"
#include "NumeroDeError.h"

#include <gtest/gtest.h>

#include <QApplication>

using controles::FlexGrid;
namespace errgrilla = controles::errgrilla;

namespace {

// A grid laid out as the detail grids are: one fixed row, no fixed column.
class GrillaDetalle : public ::testing::Test {
  protected:
    // Fills all 40 cells of the 5 x 8 grid with their own "row,col" text, so later checks can tell
    // which cell's text ended up where.
    void SetUp() override {
        g.SetFixedCols(0);
        g.SetCols(8);
        g.SetRows(5);
        for (long r = 0; r < g.Rows(); ++r) {
            for (long c = 0; c < g.Cols(); ++c) g.SetTextMatrix(r, c, QStringLiteral("%1,%2").arg(r).arg(c));
        }
    }
    // Paints cell (r, c) the way the forms do: current cell first, then the colour.
    void Pinta(long r, long c, long color) {
        g.SetRow(r);
        g.SetCol(c);
        g.SetCellBackColor(color);
    }
    // Reads a colour the same way Pinta paints one, so it also moves the current cell; checks
    // after it start from the cell read.
    long ColorEn(long r, long c) {
        g.SetRow(r);
        g.SetCol(c);
        return g.CellBackColor();
    }
    // Each test gets its own grid under the detail grids' name.
    FlexGrid g{QStringLiteral("MSFlexGrid1")};
};

}  // namespace

// A fresh grid is 2 x 2 with one fixed row and one fixed column, so the current cell starts at
// 1,1, the first non-fixed cell.
TEST(FlexGrid, EmpiezaConLosValoresPorDefectoDelControl) {
    FlexGrid g(QStringLiteral("MsFlexGridStock"));
    EXPECT_EQ(g.Name(), QStringLiteral("MsFlexGridStock"));
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.Cols(), 2);
    EXPECT_EQ(g.FixedRows(), 1);
    EXPECT_EQ(g.FixedCols(), 1);
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), 1);
    EXPECT_EQ(g.CellBackColor(), 0);  // never painted: the grid's own colour reads 0
    EXPECT_EQ(g.ColWidth(0), FlexGrid::AnchoPorDefecto);
    EXPECT_EQ(g.ColAlignment(0), controles::flexAlignGeneral);
}

// TextArray counts cells row by row, Cols per row: index 21 on 8 columns is row 21 / 8 = 2, column
// 21 % 8 = 5. Index 40 is one past the 40 cells and, like -1, raises FueraDeRango.
TEST_F(GrillaDetalle, TextArrayCuentaLasCeldasFilaPorFila) {
    struct Caso {
        long indice, fila, col;
    };
    for (const Caso& c : {Caso{0, 0, 0}, Caso{7, 0, 7}, Caso{8, 1, 0}, Caso{21, 2, 5}, Caso{39, 4, 7}}) {
        EXPECT_EQ(g.TextArray(c.indice), g.TextMatrix(c.fila, c.col)) << c.indice;
    }
    g.SetTextArray(3, QStringLiteral("UD"));
    EXPECT_EQ(g.TextMatrix(0, 3), QStringLiteral("UD"));
    EXPECT_EQ(NumeroDeError([&] { g.TextArray(40); }), errgrilla::FueraDeRango);
    EXPECT_EQ(NumeroDeError([&] { g.TextArray(-1); }), errgrilla::FueraDeRango);
}

// Growing keeps every existing cell's text and format and adds empty rows. Shrinking to 2 drops
// rows 2 to 4 and pulls the current row, left at 2 by Pinta, back to 1. Rows restored by growing
// again start without text or colour.
TEST_F(GrillaDetalle, AgregarFilasConservaLasCeldasYQuitarlasLasDescarta) {
    Pinta(2, 6, 14737632);
    g.SetCellFontBold(true);
    g.SetRows(7);
    EXPECT_EQ(g.TextMatrix(4, 7), QStringLiteral("4,7"));
    EXPECT_EQ(g.TextMatrix(6, 0), QString());
    EXPECT_EQ(ColorEn(2, 6), 14737632);
    EXPECT_TRUE(g.CellFontBold());

    g.SetRows(2);
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.Row(), 1);  // the current row stays inside the grid
    EXPECT_EQ(NumeroDeError([&] { g.TextMatrix(2, 0); }), errgrilla::FueraDeRango);
    // Rows that come back are new: no text, no colour.
    g.SetRows(3);
    EXPECT_EQ(g.TextMatrix(2, 6), QString());
    EXPECT_EQ(ColorEn(2, 6), 0);
    EXPECT_EQ(g.TextMatrix(1, 6), QStringLiteral("1,6"));
}

// Added columns take AnchoPorDefecto while widths already set stay. Shrinking to 3 moves the
// current column from 9 to the last one, 2, and drops columns 3 onward.
TEST_F(GrillaDetalle, LasColumnasCrecenConElAnchoPorDefectoYAlAchicarseDescartanTextos) {
    g.SetColWidth(2, 1000);
    g.SetCols(10);
    EXPECT_EQ(g.TextMatrix(3, 7), QStringLiteral("3,7"));
    EXPECT_EQ(g.TextMatrix(3, 9), QString());
    EXPECT_EQ(g.ColWidth(9), FlexGrid::AnchoPorDefecto);
    EXPECT_EQ(g.ColWidth(2), 1000);
    g.SetCol(9);
    g.SetCols(3);
    EXPECT_EQ(g.Col(), 2);
    EXPECT_EQ(NumeroDeError([&] { g.TextMatrix(0, 3); }), errgrilla::FueraDeRango);
}

// Clear empties every cell's text, colours and bold. Rows, Cols, column widths (a hidden 0
// included) and column alignment survive.
TEST_F(GrillaDetalle, ClearVaciaCeldasYFormatosPeroConservaLaDisposicion) {
    g.SetColWidth(3, 3500);
    g.SetColWidth(5, 0);
    g.SetColAlignment(1, controles::flexAlignLeftCenter);
    Pinta(0, 0, 192);
    Pinta(3, 6, 14737632);
    g.SetCellForeColor(16777215);
    g.SetCellFontBold(true);

    g.Clear();

    EXPECT_EQ(g.Rows(), 5);
    EXPECT_EQ(g.Cols(), 8);
    for (long r = 0; r < g.Rows(); ++r) {
        for (long c = 0; c < g.Cols(); ++c) EXPECT_TRUE(g.TextMatrix(r, c).isEmpty()) << r << "," << c;
    }
    EXPECT_EQ(ColorEn(0, 0), 0);
    EXPECT_EQ(ColorEn(3, 6), 0);
    EXPECT_EQ(g.CellForeColor(), 0);
    EXPECT_FALSE(g.CellFontBold());
    EXPECT_EQ(g.ColWidth(3), 3500);
    EXPECT_EQ(g.ColWidth(5), 0);
    EXPECT_EQ(g.ColAlignment(1), controles::flexAlignLeftCenter);
}

// The layout of the voucher grids: empty, set the size, then headers and widths read and changed
// column by column. Laid out twice, the grid ends the same.
TEST(FlexGrid, LaMismaDisposicionDosVecesDaLaMismaGrillaVacia) {
    // The lambda reads widths back before changing them, so the second run starts from whatever
    // Clear leaves. Column 0 goes from 1500 to 1400 on each run. Column 1 is 2900 plus column 14's
    // width: the default on the first run and the 0 kept through Clear on the second.
    FlexGrid g;
    auto disponer = [&g] {
        g.Clear();
        g.SetRows(2);
        g.SetCols(101);
        g.SetColWidth(0, 1500);
        g.SetTextArray(0, QStringLiteral("Código"));
        g.SetColWidth(1, 2900);
        g.SetTextArray(1, QStringLiteral("Descripción"));
        g.SetColWidth(0, g.ColWidth(0) - 100);  // a width changed from what it is at that moment
        g.SetColWidth(1, g.ColWidth(1) + g.ColWidth(14));
        g.SetColWidth(14, 0);
        g.Refresh();
    };
    disponer();
    // Rows and text added between the runs must be gone afterwards: Clear empties them and
    // SetRows(2) drops rows 2 to 5.
    g.SetRows(6);
    g.SetTextMatrix(1, 0, QStringLiteral("ART1"));
    g.SetTextMatrix(5, 7, QStringLiteral("3"));
    disponer();

    EXPECT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.Cols(), 101);
    EXPECT_EQ(g.TextMatrix(0, 0), QStringLiteral("Código"));
    EXPECT_EQ(g.TextMatrix(0, 1), QStringLiteral("Descripción"));
    for (long c = 0; c < 101; ++c) EXPECT_TRUE(g.TextMatrix(1, c).isEmpty());
    EXPECT_EQ(g.ColWidth(0), 1400);
    EXPECT_EQ(g.ColWidth(1), 2900);  // the second pass found column 14 already at 0
    EXPECT_EQ(g.ColWidth(14), 0);
}

// Formats go to whichever cell is current, so the loop moves Col and Row before each paint.
// Afterwards only row 1 and cells 2,6 and 3,6 carry colours, and 2,5 still reads 0.
TEST_F(GrillaDetalle, ElFormatoDeCeldaSigueALaCeldaActual) {
    // A whole row painted as a note's header row: every column, then the current column restored.
    g.SetCol(3);
    const long colGuardada = g.Col();
    for (long c = 0; c < g.Cols(); ++c) {
        g.SetCol(c);
        g.SetRow(1);
        g.SetCellBackColor(192);
        g.SetCellForeColor(16777215);
    }
    g.SetCol(colGuardada);
    Pinta(2, 6, 14737632);
    Pinta(3, 6, 8421504);

    for (long c = 0; c < g.Cols(); ++c) EXPECT_EQ(ColorEn(1, c), 192) << c;
    EXPECT_EQ(ColorEn(2, 6), 14737632);
    EXPECT_EQ(ColorEn(3, 6), 8421504);
    EXPECT_EQ(ColorEn(2, 5), 0);
    EXPECT_EQ(g.Celda(1, 4).colorTexto, 16777215);
    // The colour is a plain long, so its decimal text is the stored number unchanged.
    EXPECT_EQ(QString::number(ColorEn(2, 6)), QStringLiteral("14737632"));
    // Text follows the current cell too.
    g.SetRow(2);
    g.SetCol(6);
    g.SetText(QStringLiteral("7"));
    EXPECT_EQ(g.TextMatrix(2, 6), QStringLiteral("7"));
    EXPECT_EQ(g.Text(), QStringLiteral("7"));
}

// Each bad call must raise the control's own error number. Row 5 and Col 8 are one past the 5 rows
// and 8 columns, and widths accept -1 but not -2. Two billion rows is refused with SinMemoria, and
// a grid with no view cannot take focus.
TEST_F(GrillaDetalle, PosicionesYValoresInvalidosLevantanLosErroresDelControl) {
    struct Caso {
        const char* que;
        std::function<void()> f;
        long numero;
    };
    const Caso casos[] = {
        {"Row past the end", [&] { g.SetRow(5); }, errgrilla::FilaInvalida},
        {"negative Row", [&] { g.SetRow(-1); }, errgrilla::FilaInvalida},
        {"Col past the end", [&] { g.SetCol(8); }, errgrilla::ColumnaInvalida},
        {"cell outside", [&] { g.SetTextMatrix(0, 8, QString()); }, errgrilla::FueraDeRango},
        {"width of no column", [&] { g.ColWidth(8); }, errgrilla::FueraDeRango},
        {"width below -1", [&] { g.SetColWidth(0, -2); }, errgrilla::ValorInvalido},
        {"alignment 10", [&] { g.SetColAlignment(0, 10); }, errgrilla::ValorInvalido},
        {"negative Rows", [&] { g.SetRows(-1); }, errgrilla::ValorInvalido},
        {"fixed rows beyond Rows", [&] { g.SetFixedRows(6); }, errgrilla::ValorInvalido},
        {"sort kind 12", [&] { g.SetSort(12); }, errgrilla::ValorInvalido},
        {"absurd size", [&] { g.SetRows(2'000'000'000); }, errgrilla::SinMemoria},
        {"focus without a window", [&] { g.SetFocus(); }, errgrilla::LlamadaInvalida},
    };
    for (const Caso& c : casos) EXPECT_EQ(NumeroDeError(c.f), c.numero) << c.que;
    EXPECT_EQ(g.Rows(), 5);  // nothing failed half-way
    EXPECT_EQ(g.Cols(), 8);
}

// With one row, that row is the fixed one and the current row is 0. Setting Rows to 0 also drops
// FixedRows to 0, after which reading the current cell raises FueraDeRango.
TEST(FlexGrid, GrillasSoloConCabeceraYVacias) {
    FlexGrid g;
    g.SetCols(5);
    g.SetRows(1);  // the header row alone
    EXPECT_EQ(g.FixedRows(), 1);
    EXPECT_EQ(g.Row(), 0);
    g.SetRows(g.Rows() + 1);
    g.SetTextMatrix(g.Rows() - 1, 4, QStringLiteral("0"));
    EXPECT_EQ(g.TextMatrix(1, 4), QStringLiteral("0"));

    g.SetRows(0);
    EXPECT_EQ(g.FixedRows(), 0);
    EXPECT_EQ(NumeroDeError([&] { g.CellBackColor(); }), errgrilla::FueraDeRango);
    EXPECT_EQ(NumeroDeError([&] { g.Text(); }), errgrilla::FueraDeRango);
}

// LeaveCell fires before the move and EnterCell after it, so each reads the old and the new cell
// respectively. Setting the row already current fires neither.
TEST(FlexGrid, EventosDeCeldaSoloCuandoCambiaLaCelda) {
    FlexGrid g;
    g.SetRows(4);
    QStringList registro;
    QObject::connect(&g, &FlexGrid::LeaveCell,
                     [&] { registro << QStringLiteral("Leave %1,%2").arg(g.Row()).arg(g.Col()); });
    QObject::connect(&g, &FlexGrid::EnterCell,
                     [&] { registro << QStringLiteral("Enter %1,%2").arg(g.Row()).arg(g.Col()); });
    g.SetRow(1);  // already there
    g.SetRow(3);
    g.SetCol(0);
    EXPECT_EQ(registro, (QStringList{"Leave 1,1", "Enter 3,1", "Leave 3,1", "Enter 3,0"}));

    // Writing the editor's text into the cell being left, as the forms' LeaveCell does.
    QObject::connect(&g, &FlexGrid::LeaveCell, [&] { g.SetText(QStringLiteral("escrito")); });
    // The second LeaveCell handler runs while Row is still 3, so SetText writes into 3,0 and the
    // new cell 2,0 stays empty.
    g.SetRow(2);
    EXPECT_EQ(g.TextMatrix(3, 0), QStringLiteral("escrito"));
    EXPECT_EQ(g.TextMatrix(2, 0), QString());
}

// Setting Row or Col collapses the selection onto the current cell. After SetRow(2), RowSel is 2
// and ColSel falls back to the current column 1; after SetCol(2), ColSel becomes 2.
TEST(FlexGrid, FijarRowOColHaceDeLaCeldaActualLaSeleccion) {
    FlexGrid g;
    g.SetRows(6);
    g.SetCols(4);
    g.SetRowSel(5);
    g.SetColSel(3);
    g.SetRow(2);
    EXPECT_EQ(g.RowSel(), 2);
    EXPECT_EQ(g.ColSel(), 1);
    g.SetColSel(3);
    g.SetCol(2);
    EXPECT_EQ(g.RowSel(), 2);
    EXPECT_EQ(g.ColSel(), 2);
}

// The consolidated grid: header row 0, caption row 1 with an empty kind, then rows of kinds
// "T", "A", "S", "A" in load order; sorted on column 7 with the generic ascending sort.
TEST(FlexGrid, OrdenGenericoDeUnaColumnaMueveFilasEnterasYRespetaElOrdenDeLasIguales) {
    // Rows 2 to 5 get a code, a kind in column 7 and a colour in column 0, painted through the
    // current cell. The sort moves whole rows, so colours travel with them: TAR1's 255 ends on row
    // 4 and obs's 33023 on row 5. The two "A" rows keep load order, ART2 before ART1.
    FlexGrid g;
    g.SetFixedCols(0);
    g.SetCols(8);
    g.SetRows(6);
    g.SetTextMatrix(1, 0, QStringLiteral("RMs"));
    const char* tipos[] = {"T", "A", "S", "A"};
    const char* codigos[] = {"obs", "ART2", "TAR1", "ART1"};
    const long colores[] = {33023, 192, 255, 192};
    for (int i = 0; i < 4; ++i) {
        const long fila = 2 + i;
        g.SetTextMatrix(fila, 2, QString::fromLatin1(codigos[i]));
        g.SetTextMatrix(fila, 7, QString::fromLatin1(tipos[i]));
        g.SetRow(fila);
        g.SetCol(0);
        g.SetCellBackColor(colores[i]);
    }
    g.SetTextMatrix(0, 7, QStringLiteral("Tipo"));
    g.SetCol(7);
    g.SetSort(controles::flexSortGenericAscending);

    QStringList orden;
    for (long r = 1; r < g.Rows(); ++r)
        orden << g.TextMatrix(r, 0) + g.TextMatrix(r, 2) + "/" + g.TextMatrix(r, 7);
    EXPECT_EQ(orden, (QStringList{"RMs/", "ART2/A", "ART1/A", "TAR1/S", "obs/T"}));
    EXPECT_EQ(g.TextMatrix(0, 7), QStringLiteral("Tipo"));  // the fixed row stays
    EXPECT_EQ(g.Celda(2, 0).colorFondo, 192);
    EXPECT_EQ(g.Celda(4, 0).colorFondo, 255);
    EXPECT_EQ(g.Celda(5, 0).colorFondo, 33023);
}

// Sorts the same six texts each way. Generic puts numbers first in numeric order, then text.
// Numeric puts the non-numbers first in their original order. String compares plainly, so "10" <
// "2" and "B" < "a". No-case descending keeps "b" before "B" as they were loaded.
TEST(FlexGrid, TiposYRangosDeOrden) {
    struct Caso {
        int orden;
        QStringList esperado;
    };
    const QStringList valores{"10", "9", "b", "B", "2", "a"};
    const Caso casos[] = {
        {controles::flexSortGenericAscending, {"2", "9", "10", "a", "b", "B"}},
        {controles::flexSortGenericDescending, {"b", "B", "a", "10", "9", "2"}},
        {controles::flexSortNumericAscending, {"b", "B", "a", "2", "9", "10"}},
        {controles::flexSortStringAscending, {"10", "2", "9", "B", "a", "b"}},
        {controles::flexSortStringNoCaseDescending, {"b", "B", "a", "9", "2", "10"}},
    };
    for (const Caso& c : casos) {
        FlexGrid g;
        g.SetRows(static_cast<long>(valores.size()) + 1);
        for (int i = 0; i < valores.size(); ++i) g.SetTextMatrix(i + 1, 1, valores[i]);
        g.SetCol(1);
        g.SetSort(c.orden);
        QStringList obtenido;
        for (long r = 1; r < g.Rows(); ++r) obtenido << g.TextMatrix(r, 1);
        EXPECT_EQ(obtenido, c.esperado) << c.orden;
    }

    // With Row and RowSel apart only that range is sorted.
    FlexGrid g;
    g.SetRows(5);
    const QStringList texto{"d", "c", "b", "a"};
    for (int i = 0; i < 4; ++i) g.SetTextMatrix(i + 1, 1, texto[i]);
    g.SetRow(2);
    g.SetRowSel(3);
    g.SetSort(controles::flexSortStringAscending);
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("d"));
    EXPECT_EQ(g.TextMatrix(2, 1), QStringLiteral("b"));
    EXPECT_EQ(g.TextMatrix(3, 1), QStringLiteral("c"));
    EXPECT_EQ(g.TextMatrix(4, 1), QStringLiteral("a"));
}

// Numbers and texts mixed in one column ("10" < "9" as text, 9 < 10 as numbers) must still give
// one consistent order, whatever the size of the grid.
TEST(FlexGrid, OrdenGenericoEnColumnasMixtasEsCoherente) {
    // Row r gets muestra[(r * 7) % 10], so all ten texts recur over 400 rows. The sorted column
    // must give one order: numbers ascending first, then everything else as text ignoring case.
    // The empty text, "inf" and "nan" count as text.
    const QStringList muestra{"10", "9", "1a", "nan", "abc", "2", "", "inf", "-3", "B"};
    FlexGrid g;
    g.SetRows(401);
    for (long r = 1; r < g.Rows(); ++r) g.SetTextMatrix(r, 1, muestra[(r * 7) % muestra.size()]);
    g.SetCol(1);
    g.SetSort(controles::flexSortGenericAscending);
    QStringList distintos;
    for (long r = 1; r < g.Rows(); ++r) {
        if (distintos.isEmpty() || distintos.last() != g.TextMatrix(r, 1)) distintos << g.TextMatrix(r, 1);
    }
    EXPECT_EQ(distintos, (QStringList{"-3", "2", "9", "10", "", "1a", "abc", "B", "inf", "nan"}));
}

// AddItem splits on tabs and drops fields past the last column. Without an index it appends; index
// 1 inserts before row 1 and shifts the rest down. RemoveItem refuses fixed row 0 and refuses to
// remove the only non-fixed row left.
TEST(FlexGrid, AddItemYRemoveItem) {
    FlexGrid g;
    g.SetCols(3);
    g.AddItem(QStringLiteral("a\tb\tc\td"));
    EXPECT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.TextMatrix(2, 0), QStringLiteral("a"));
    EXPECT_EQ(g.TextMatrix(2, 2), QStringLiteral("c"));
    g.AddItem(QStringLiteral("x"), 1);
    EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("x"));
    EXPECT_EQ(g.TextMatrix(3, 0), QStringLiteral("a"));

    g.RemoveItem(1);
    EXPECT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.TextMatrix(2, 0), QStringLiteral("a"));
    EXPECT_EQ(NumeroDeError([&] { g.RemoveItem(0); }), errgrilla::FueraDeRango);
    g.RemoveItem(2);
    EXPECT_EQ(NumeroDeError([&] { g.RemoveItem(1); }), errgrilla::UltimaFilaNoFija);
    EXPECT_EQ(g.Rows(), 2);
}

// Without a view the cell's place follows from widths, heights and the top row.
TEST(FlexGrid, PosicionDeCeldaSinVentana) {
    // A cell's place is the sum of the sizes before it. Column 2 starts after 500 + 0, and row 3
    // after row 0's 400 plus two rows of AltoPorDefecto. TopRow 2 scrolls row 1 out, leaving one
    // default height between row 0 and row 3.
    FlexGrid g;
    g.SetFixedCols(0);
    g.SetCols(4);
    g.SetRows(10);
    g.SetColWidth(0, 500);
    g.SetColWidth(1, 0);
    g.SetColWidth(2, 1300);
    g.SetRowHeight(0, 400);
    g.SetRow(3);
    g.SetCol(2);
    EXPECT_EQ(g.CellLeft(), 500);
    EXPECT_EQ(g.CellWidth(), 1300);
    EXPECT_EQ(g.CellTop(), 400 + 2 * FlexGrid::AltoPorDefecto);
    EXPECT_EQ(g.CellHeight(), FlexGrid::AltoPorDefecto);
    g.SetTopRow(2);
    EXPECT_EQ(g.TopRow(), 2);
    EXPECT_EQ(g.CellTop(), 400 + FlexGrid::AltoPorDefecto);
    g.SetTopRow(0);  // never above the fixed rows
    EXPECT_EQ(g.TopRow(), 1);
    g.SetHeight(1000);
    EXPECT_EQ(g.Height(), 1000);
}

// Counts the application's widgets before and after heavy use of a never-shown grid. Resizing,
// painting, sorting, scrolling, reading positions, Refresh and Clear must leave Vista null and
// create no widget.
TEST(FlexGrid, UnaGrillaOcultaNuncaCreaUnWidget) {
    const auto antes = QApplication::allWidgets().size();
    {
        FlexGrid g(QStringLiteral("MSFlexGridDif"));
        g.SetRows(2);
        g.SetCols(101);
        for (long r = 1; r < 200; ++r) {
            g.SetRows(r + 1);
            g.SetTextMatrix(r, 7, QString::number(r));
            g.SetRow(r);
            g.SetCol(7);
            g.SetCellBackColor(14737632);
        }
        g.SetCol(7);
        g.SetSort(controles::flexSortGenericDescending);
        g.SetTopRow(5);
        (void)g.CellTop();
        (void)g.CellLeft();
        (void)g.Width();
        g.SetWidth(9000);
        g.Refresh();
        g.Clear();
        EXPECT_EQ(g.Vista(), nullptr);
    }
    EXPECT_EQ(QApplication::allWidgets().size(), antes);
}

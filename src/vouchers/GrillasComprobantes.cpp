// The voucher grids other than the article grid: tasks, other concepts and the summary of the
// item tabs; and the settings of the edit box that a form moves over the cell being edited.
#include "outside/controls/FlexGrid.h"
#include "outside/controls/TextBox.h"
#include "vouchers/ClsCmnCptes.h"
#include "vouchers/ModosGrilla.h"

#include <vector>

namespace {

// One hidden column of the task grid: its index and its header text. DisponeGrillaTareas gives
// each one a width of 0.
struct ColumnaFija {
    int col;
    const char* cabecera;
};

// The task grid's hidden working columns, in the order they are set; 21 and 22 are left alone.
const ColumnaFija kTareasOcultas[] = {
    {6, "ImporteSinIVA"},    {7, "AuxObservAdic"},      {5, "AuxEsExento"},     {8, "AuxFechaInicio"},
    {9, "AuxFechaFin"},      {10, "AuxIdTecnico"},      {11, "CodigoOriginal"}, {12, "AuxFechaREALInicio"},
    {13, "AuxFechaREALFin"}, {14, "AuxCuentaContable"}, {15, "Prioridad"},      {16, "Usuario"},
    {23, "AuxTasaIVA"},      {17, "AuxFhPresentacion"}, {18, "AuxFhEmision"},   {19, "AuxNroExp"},
    {20, "AuxFhEntrega"},
};

// Sets the width before the header. The header goes through SetTextArray at index col, so it is
// written by column index alone.
void Columna(controles::FlexGrid& g, int col, const char* cabecera, long ancho) {
    g.SetColWidth(col, ancho);
    g.SetTextArray(col, QString::fromUtf8(cabecera));
}

// The settings of an edit box for one column of its grid.
struct AjusteCaja {
    // The column of the grid the box is moved over; TextPropiedades looks up an entry only by this
    // value.
    int col;
    const char* dataField;
    const char* tag;
    // A tag or length of "" or 0 is the same value the reset in TextPropiedades gives, so such an
    // entry sets only the data field.
    long maxLength;
};

// Columns 0 to 4 of the task grid, the five that DisponeGrillaTareas can show. Only the code
// column carries a tag and a length.
const std::vector<AjusteCaja> kAjustesTareas = {
    {0, "IdTarea", "v_ta_tareas", 4}, {1, "Descripcion", "", 0}, {2, "HorasEstimadas", "", 0},
    {3, "ValorHora", "", 0},          {4, "Total", "", 0},
};

// Indexed by the GrillaArticulos columns, from Codigo (0) to Total (15), plus Impuestos (40) and
// Itc (93). Any other article column gets the reset settings.
const std::vector<AjusteCaja> kAjustesArticulos = {
    {0, "IdArticulo", "v_ma_articulos", 35},
    {1, "Descripcion", "", 50},
    {2, "IdListaPrecioArticulo", "V_MA_PRECIOS", 4},
    {3, "Espesor", "", 0},
    {4, "Ancho", "", 0},
    {5, "IdUnidad", "V_TA_UNIDAD", 4},
    {6, "IdDepositoArt", "V_TA_DEPOSITO", 4},
    {7, "Cantidad", "", 0},
    {8, "Largo", "", 0},
    {9, "IdUnidadEquiv", "V_TA_UNIDAD", 4},
    {10, "CantidadEquiv", "", 0},
    {11, "PorcDtoArticulo", "", 0},
    {12, "Ud_Pr", "V_TA_UNIDAD", 4},
    {13, "Importe_Ud", "", 0},
    {14, "ArtImporte", "", 0},
    {15, "Total", "", 0},
    {40, "Impuestos", "", 0},
    {93, "ITC", "", 0},
};

// Column 0 is Detalle of the other-concepts grid; its tag is the only one here with a slash in it.
const std::vector<AjusteCaja> kAjustesOtrosConceptos = {
    {0, "OCDescripcion", "MA_CUENTAS/SOLOIMPUTABLES", 200},
    {1, "OCImporteSinIva", "", 0},
    {2, "OCImporte", "", 0},
};

// Which grid a box serves, by its name.
const std::vector<AjusteCaja>* AjustesDeCaja(const QString& nombre) {
    // The name is compared without regard to case; TextPropiedades trims it first.
    const auto es = [&](const char* n) { return nombre.compare(QLatin1String(n), Qt::CaseInsensitive) == 0; };
    if (es("TxtEdit")) return &kAjustesTareas;
    // Four boxes serve the article grid and share one table.
    if (es("TxtEdit2") || es("TXTAUX1") || es("TXTAUX2") || es("TXTAUX3")) return &kAjustesArticulos;
    if (es("TxtEdit3")) return &kAjustesOtrosConceptos;
    return nullptr;
}

}  // namespace

void DisponeGrillaTareas(controles::FlexGrid& g, const ModosGrilla& modos, const AnchosGrilla& a) {
    g.Clear();
    g.SetRows(2);
    // 24 columns matches GrillaTareas::Columnas, and row 0 holds the headers.
    g.SetCols(24);
    // A task order without amounts shows no time either: the description takes their room.
    const bool sinCantidad =
        modos.importesOcultos && modos.tc.trimmed().compare("OT", Qt::CaseInsensitive) == 0;
    // The description takes the width the hidden columns give up. For example, amounts hidden on
    // an "OT" voucher give X(37) + 2·X(11) + X(7), while Cantidad, Importe and Total get 0.
    long descripcion = a.X(37);
    if (modos.importesOcultos) descripcion += 2 * a.X(11);
    if (sinCantidad) descripcion += a.X(7);
    Columna(g, 0, "Código", a.X(7));
    Columna(g, 1, "Descripción", descripcion);
    g.SetColAlignment(1, controles::flexAlignLeftCenter);
    Columna(g, 2, "Cantidad", sinCantidad ? 0 : a.X(7));
    Columna(g, 3, "Importe", modos.importesOcultos ? 0 : a.X(11));
    Columna(g, 4, "Total", modos.importesOcultos ? 0 : a.X(11));
    for (const ColumnaFija& c : kTareasOcultas) Columna(g, c.col, c.cabecera, 0);
    g.Refresh();
}

void DisponeGrillaOtrosConceptos(controles::FlexGrid& g, const ModosGrilla& modos, const AnchosGrilla& a) {
    g.Clear();
    g.SetRows(2);
    g.SetCols(7);
    // When amounts are hidden, Detalle takes the width of the two amount columns, which drop to 0.
    Columna(g, 0, "Detalle", a.X(49) + (modos.importesOcultos ? 2 * a.X(11) : 0));
    Columna(g, 1, "Importe S/Iva", modos.importesOcultos ? 0 : a.X(11));
    Columna(g, 2, "Importe", modos.importesOcultos ? 0 : a.X(11));
    // Cuenta, 4 and 5 stay hidden; column 6 is left as Clear leaves it.
    Columna(g, 3, "Cuenta", 0);
    g.SetColAlignment(0, controles::flexAlignLeftCenter);
    Columna(g, 5, "", 0);
    Columna(g, 4, "", 0);
}

void DisponeGrillaResumen(controles::FlexGrid& g, const AnchosGrilla& a) {
    g.Clear();
    // Row 0 holds the headers, followed by four more rows.
    g.SetRows(5);
    g.SetCols(3);
    Columna(g, 0, "Descripcion", a.X(50));
    g.SetColAlignment(0, controles::flexAlignLeftCenter);
    Columna(g, 1, "Cantidad ITEM'S", a.X(15));
    Columna(g, 2, "Cantidad", a.X(10));
}

// The box loses its previous column's settings first. A name with no table, or a column with no
// entry, leaves it with an empty data field and tag and a length of 0.
void ClsCmnCptes::TextPropiedades(controles::TextBox& Texto, int32_t Columna) {
    Texto.SetDataField(QString());
    Texto.SetTag(QString());
    Texto.SetMaxLength(0);
    const std::vector<AjusteCaja>* ajustes = AjustesDeCaja(Texto.Name().trimmed());
    if (!ajustes) return;
    // The first entry for the column wins, and the loop stops there.
    for (const AjusteCaja& a : *ajustes) {
        if (a.col != Columna) continue;
        Texto.SetDataField(QString::fromUtf8(a.dataField));
        Texto.SetTag(QString::fromUtf8(a.tag));
        Texto.SetMaxLength(a.maxLength);
        return;
    }
}

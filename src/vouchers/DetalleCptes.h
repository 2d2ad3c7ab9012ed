#pragma once
// What both main forms do alike on their detail grids (GrillasDetalle.h): their layout, colouring
// rows and cells, the quantities as the cells hold them, a voucher's header, task and observation
// rows, the consolidated rows of a kind and key found through an index, the lines of a stored
// voucher, the order of the consolidated rows after a load, and the consolidated total of an
// article once a line's quantity changed. Everything works on the grids as models: no window is
// needed.
#include "outside/ado/Variant.h"

#include <QHash>
#include <QString>
#include <optional>
#include <vector>

#include <functional>

namespace ado {
class Recordset;
}
namespace controles {
class FlexGrid;
}
class PasosConManejo;

namespace detalle {

// The cell colours both forms share (the rows' kind colours are each form's own).
namespace colores {
constexpr long Editables = 14737632;
constexpr long SinDatos = 8421504;
constexpr long AutoActualizables = 12632319;
constexpr long Blanco = 16777215;
}  // namespace colores

// A grid emptied and laid out: its header row and one empty row, no fixed column, a column per entry with its
// header and width (twips; 0 hides it).
struct ColumnaGrilla {
    const char* Titulo;
    long Ancho;
};
void DisponeGrilla(controles::FlexGrid& g, const ColumnaGrilla* Columnas, long Cuantas);

// Colours a cell: its back colour, and its text colour unless `texto` is 0.
void Pinta(controles::FlexGrid& g, long fila, long columna, long fondo, long texto = 0);
// Colours every cell of a row alike (the header row of a voucher, the consolidated title row).
void PintaFila(controles::FlexGrid& g, long fila, long fondo, long texto);
// Colours every cell of a row alike and makes its text bold.
void PintaFilaTitulo(controles::FlexGrid& g, long fila, long fondo, long texto);
// A new last row, made the current one: its first two cells in the colour of its kind, its
// quantity cell (column 6 of either grid) in the colour that says whether it may be edited.
long NuevaFila(controles::FlexGrid& g, long colorTipo, long colorCantidad);

// A quantity as the grids write it: plain digits, the locale's decimal sign, no thousands
// separator, no trailing zeros.
QString TextoDeCantidad(const ado::Currency& Cantidad);
// A cell's quantity (written with the locale's sign or with a point; empty is 0).
ado::Currency CantidadDeCelda(const QString& Texto);
// Minutes as the hours the grids show (90 gives 1.5).
QString HorasDeMinutos(const QString& Minutos);
// "1" when an article's flag is set, "0" when it is not or was never given.
QString Bandera(const ado::Variant& Valor);
// Adds `Mas` to the quantity a cell holds.
void SumaEnCelda(controles::FlexGrid& g, long fila, long columna, const ado::Currency& Mas);
// The largest quantity a cell takes, and the largest a line's quantity in sales units may become:
// below it a line's conversions, the sums of its article and the amounts of its stock movement stay
// within what money holds (four decimals), so no check and no save ends in an overflow.
constexpr double kCantidadMaxima = 100000000;
// The refusals of a typed quantity that is no number, or one at or above the largest.
inline const QString kNoNumerico = QStringLiteral("Debe Ingresar un Valor Numérico.");
inline const QString kCantidadGrande =
    QStringLiteral("La cantidad ingresada es demasiado grande: debe ser menor a cien millones.");
// A quantity as the operator types it (with a point or the locale's sign); nothing for a text that
// is no number or lies at or beyond the largest quantity.
std::optional<ado::Currency> CantidadTecleada(const QString& Texto);
// Why `CantidadTecleada` gave nothing for a text: no number, or too large.
const QString& RechazoDeCantidad(const QString& Texto);
// A quantity the lines compute (a weight from a quantity and a coefficient), when it is below the
// largest; nothing otherwise.
std::optional<ado::Currency> CantidadCalculada(double Valor);
// A line with serials (column 10) moves whole units: the refusal of a fraction on such a line, or
// nothing. A line of lots alone takes one (a weight received under a lot).
QString RechazoDeFraccion(const controles::FlexGrid& Detalle, long Fila, const ado::Currency& Cantidad);
// The coefficient of a line whose `Cantidad` line units are `Unidades` sales units, as the sales
// columns read it: a line unit is `coefficient` sales units ("*": one sales unit is `coefficient`
// line units). Nothing when it would divide by zero.
std::optional<double> CoeficienteDeUnidades(const QString& Operador, const ado::Currency& Cantidad,
                                            const ado::Currency& Unidades);

// The consolidated rows of a kind (the colour of their first cell) with a key (the code, or the
// text of a text line), in row order, so that a line finds its row without going through the
// whole grid. The title row (row 1) is never one of them. Rows added since the last look, by
// whoever added them, are taken in; a grid laid out again, sorted or otherwise changed under the
// index is read again.
class IndiceConsolidado {
  public:
    explicit IndiceConsolidado(const controles::FlexGrid& Consolidado) : g_(Consolidado) {}

    const std::vector<long>& Filas(long Color, bool EsTexto, const QString& Clave);
    // Forgets every row: the next look reads the grid again.
    void Olvida();

  private:
    void Indexa(long Hasta);

    const controles::FlexGrid& g_;
    QHash<QString, std::vector<long>> filas_;
    long hasta_ = 2;  // the rows before it are in filas_
};

// The consolidated row the current line of `Rs` merges into: the first row of its kind (`Color`)
// whose key (column 2, or for the key field "Observacion" the text of column 3) equals the line's
// field `CampoClave`; a line of quantity "Cantidad" only into an article row (key "IdArticulo") of
// its own unit. -1 when none.
long FilaConsolidada(IndiceConsolidado& Indice, const controles::FlexGrid& Consolidado,
                     const ado::Recordset& Rs, const QString& CampoClave, const QString& CampoCantidad,
                     long Color);
// A task line's hours (its minutes / 60, to four decimals) added to its consolidated row.
void SumaHoras(controles::FlexGrid& Consolidado, long Fila, const ado::Recordset& Tarea);

// Runs `Fila` for each row of the recordset, each row a step of the caller's handler, and closes
// the recordset. False when the handler said to leave.
bool RecorreFilas(PasosConManejo& paso, ado::Recordset& Rs, const std::function<void()>& Fila);

// ---- rows a load writes (each form gives the colours of its kinds)

// The header row of a voucher in the per-voucher grid: the layout's empty row takes the first, and
// every later voucher gets a row of its own even when the ones before it brought no lines. Every
// cell in `Color` with white text (bold when `Negrita`).
void FilaDeComprobante(controles::FlexGrid& Detalle, const QString& Tc, const QString& Numero, long Color,
                       bool Negrita);
// The consolidated grid's title row (row 1): `Titulo` and "Consolidado".
void TituloConsolidado(controles::FlexGrid& Consolidado, const QString& Titulo, long Color, bool Negrita);
// The per-voucher row of the current task (hours shown as minutes / 60) or observation.
void FilaDeTarea(controles::FlexGrid& Detalle, const ado::Recordset& Tareas, long Color);
void FilaDeObservacion(controles::FlexGrid& Detalle, const ado::Recordset& Observaciones, long Color);
// The current task (by code, its hours summed) or observation (by text) into the consolidated grid:
// into the row of its kind and key, or a row of its own.
void ConsolidaTarea(controles::FlexGrid& Consolidado, IndiceConsolidado& Indice, const ado::Recordset& Tareas,
                    long Color);
void ConsolidaObservacion(controles::FlexGrid& Consolidado, IndiceConsolidado& Indice,
                          const ado::Recordset& Observaciones, long Color);
// The lines a stored voucher moved, read by `Sql`: one row each in the per-voucher grid (out of
// the editor's reach), and summed by article and unit into the consolidated grid. False when the
// error dialog said to leave.
// Where a form shows what each stored row holds in its base unit (`CantidadUD`, in `IdUnidadBase`):
// columns of the per-voucher grid and of the consolidated grid (summed there per article and unit).
struct ColumnasBase {
    long Unidades;
    long UnidadBase;
    long UnidadesConsolidado;
};
bool CargaLineasGrabadas(PasosConManejo& paso, controles::FlexGrid& Detalle, controles::FlexGrid& Consolidado,
                         IndiceConsolidado& Indice, const QString& Sql, long Color,
                         const ColumnasBase* Base = nullptr);
// After a load: the consolidated rows sorted by kind (articles, tasks, observations; the title
// row, without a kind, stays first).
void OrdenaConsolidado(controles::FlexGrid& Consolidado, IndiceConsolidado& Indice);
// The same, and each grid's current cell on its quantity column, on the first line.
void PosicionaTrasCarga(controles::FlexGrid& Detalle, controles::FlexGrid& Consolidado,
                        IndiceConsolidado& Indice);

// The consolidated row of the article and unit of the line `Fila` of the per-voucher grid: the sum
// of that article's lines there, the line itself counted with `Cantidad`; the first such row takes
// it. Hands control to the event loop between rows (no operator input meanwhile).
void ActualizaConsolidado(controles::FlexGrid& Detalle, controles::FlexGrid& Consolidado, long Fila,
                          const ado::Currency& Cantidad);

}  // namespace detalle

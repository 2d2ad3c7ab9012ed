/*
 * Fills and maintains two grids for a set of saved vouchers. The detail grid holds a header row
 * per voucher followed by its articles, tasks and text lines. The consolidated grid merges equal
 * lines of the same kind and sums their quantities. A line's kind is the background colour
 * NuevaFila paints in its first cells, and IndiceConsolidado maps kind plus code or text to
 * consolidated rows. Loads run each database step through PasosConManejo and stop at the first
 * failed step. After a load, sorting empties the index, and ActualizaConsolidado keeps article
 * totals in step with detail edits.
 */
#include "vouchers/DetalleCptes.h"

#include "db/Instancias.h"
#include "outside/ado/Recordset.h"
#include "outside/controls/Conversiones.h"
#include "outside/controls/FlexGrid.h"
#include "outside/maker/Utilidades.h"
#include "outside/platform/Textos.h"
#include "session/Formatos.h"
#include "session/ManejoErrores.h"
#include "vouchers/GrillasDetalle.h"
#include "vouchers/NumerosCptes.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace detalle {

using ado::Currency;
using controles::FlexGrid;
using Dovrant2::Utilidades;
using textos::Iguales;
using textos::IgualesRecortados;

namespace col = GrillaDetalleCptes;

// Both grids keep their kind colours and their quantity in the same columns.
static_assert(col::TC == GrillaConsolidado::TituloCptes &&
              col::Numero == GrillaConsolidado::TituloConsolidado &&
              col::Cantidad == GrillaConsolidado::Cantidad);

namespace {

// The index's key of a consolidated row: its kind and, without regard to case, its code (or its
// text, for a text line).
QString ClaveConsolidada(long Color, bool EsTexto, const QString& Clave) {
    // For example, colour 255 with code "AB" gives "255Cab". The T or C keeps a text line from
    // sharing a key with an article code spelled the same way.
    return QString::number(Color) + (EsTexto ? u'T' : u'C') + Clave.toCaseFolded();
}

// Hands control to the event loop between the rows of a scan; what the operator does meanwhile
// waits for the check's end.
void CedeElControl() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

// Leaves a header row and one empty data row; FilaDeComprobante fills that empty row instead of
// adding a new one.
void DisponeGrilla(FlexGrid& g, const ColumnaGrilla* Columnas, long Cuantas) {
    g.Clear();
    g.SetRows(2);
    g.SetCols(Cuantas);
    g.SetFixedCols(0);
    for (long c = 0; c < Cuantas; ++c) {
        g.SetTextMatrix(0, c, QString::fromUtf8(Columnas[c].Titulo));
        g.SetColWidth(c, Columnas[c].Ancho);
    }
}

// Works by moving the grid's current cell, so it leaves the current row and column changed. A text
// colour of 0 keeps the cell's existing text colour.
void Pinta(FlexGrid& g, long fila, long columna, long fondo, long texto) {
    g.SetRow(fila);
    g.SetCol(columna);
    g.SetCellBackColor(fondo);
    if (texto != 0) g.SetCellForeColor(texto);
}

void PintaFila(FlexGrid& g, long fila, long fondo, long texto) {
    for (long c = 0; c < g.Cols(); ++c) Pinta(g, fila, c, fondo, texto);
}

void PintaFilaTitulo(FlexGrid& g, long fila, long fondo, long texto) {
    for (long c = 0; c < g.Cols(); ++c) {
        Pinta(g, fila, c, fondo, texto);
        // Bold applies to the current cell, which is the one Pinta has just selected.
        g.SetCellFontBold(true);
    }
}

// The kind colour goes into TC and Numero, and IndiceConsolidado reads it back from that first
// column as the row's kind. The new row is left as the current one.
long NuevaFila(FlexGrid& g, long colorTipo, long colorCantidad) {
    g.SetRows(g.Rows() + 1);
    const long r = g.Rows() - 1;
    Pinta(g, r, col::TC, colorTipo);
    Pinta(g, r, col::Numero, colorTipo);
    Pinta(g, r, col::Cantidad, colorCantidad);
    g.SetRow(r);
    return r;
}

QString TextoDeCantidad(const Currency& Cantidad) {
    QString t = Cantidad.ToString();
    // Currency text uses '.'; it is shown with the locale's decimal point, so "1.5" becomes "1,5"
    // under a comma locale. CantidadDeCelda reads either form back.
    return t.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

Currency CantidadDeCelda(const QString& Texto) {
    // A strict numeric parse is tried first; any other text falls back to TextoAMoneda.
    if (const auto n = controles::NumeroDeTexto(Texto.trimmed())) return Currency::FromDouble(*n);
    return Utilidades::TextoAMoneda(Texto);
}

QString HorasDeMinutos(const QString& Minutos) {
    // 90 minutes gives 1.5 hours.
    return NumeroATexto(Utilidades::TextoAMoneda(Minutos).ToDouble() / 60).trimmed();
}

QString Bandera(const ado::Variant& Valor) {
    // A null or empty value counts as false.
    if (Valor.IsNull() || Valor.IsEmpty()) return QStringLiteral("0");
    return Valor.ToBool() ? QStringLiteral("1") : QStringLiteral("0");
}

void SumaEnCelda(FlexGrid& g, long fila, long columna, const Currency& Mas) {
    // Reads the cell, adds, and writes the sum back in the locale's format, so "2,5" plus 1 gives
    // "3,5".
    g.SetTextMatrix(fila, columna, TextoDeCantidad(CantidadDeCelda(g.TextMatrix(fila, columna)) + Mas));
}

std::optional<Currency> CantidadTecleada(const QString& Texto) {
    const auto n = controles::NumeroDeTexto(Texto.trimmed());
    // Text that is not a number gives nullopt; a number must still pass the range check in
    // CantidadCalculada.
    if (!n) return std::nullopt;
    return CantidadCalculada(*n);
}

const QString& RechazoDeCantidad(const QString& Texto) {
    const auto n = controles::NumeroDeTexto(Texto.trimmed());
    // Picks the message for text that CantidadTecleada refused. A parsed number other than NaN,
    // infinities included, was too large; anything else was not numeric.
    return n && !std::isnan(*n) ? kCantidadGrande : kNoNumerico;
}

std::optional<Currency> CantidadCalculada(double Valor) {
    // NaN, infinities, and magnitudes of kCantidadMaxima or more are refused.
    if (!std::isfinite(Valor) || std::fabs(Valor) >= kCantidadMaxima) return std::nullopt;
    return Currency::FromDouble(Valor);
}

QString RechazoDeFraccion(const FlexGrid& Detalle, long Fila, const Currency& Cantidad) {
    // An empty string means accepted. Whole quantities (no remainder at the Currency scale) pass,
    // and so does any quantity on a row whose PideSerie is not set. For example, 2.5 on a serial
    // row is refused.
    if (Cantidad.Raw() % Currency::kEscala == 0 ||
        !ConvierteBooleano(Detalle.TextMatrix(Fila, col::PideSerie).trimmed(), false))
        return QString();
    // A serial is one unit; a weight under a lot takes its fraction in the lot dialog's last row.
    return QStringLiteral(
        "Una línea con series mueve unidades enteras: la cantidad no puede llevar decimales.");
}

std::optional<double> CoeficienteDeUnidades(const QString& Operador, const Currency& Cantidad,
                                            const Currency& Unidades) {
    const double q = Cantidad.ToDouble();
    const double u = Unidades.ToDouble();
    // With "*" the result is Cantidad / Unidades, otherwise Unidades / Cantidad, so 10 and 4 give
    // 2.5 or 0.4. A zero divisor gives nullopt.
    if (Operador.trimmed() == QLatin1String("*")) {
        if (u == 0) return std::nullopt;
        return q / u;
    }
    if (q == 0) return std::nullopt;
    return u / q;
}

// ---- the consolidated rows

void IndiceConsolidado::Olvida() {
    filas_.clear();
    // Row 0 is the header and row 1 the title row written by TituloConsolidado, so indexing starts
    // at row 2.
    hasta_ = 2;
}

// Indexes only rows not seen since the last Olvida. Each row is indexed twice, under its code key
// and under its text key, because a lookup may come by either.
void IndiceConsolidado::Indexa(long Hasta) {
    for (long i = hasta_; i < Hasta; ++i) {
        // The row's kind is the colour of its first cell.
        const long color = g_.Celda(i, GrillaConsolidado::TituloCptes).colorFondo;
        filas_[ClaveConsolidada(color, false, g_.TextMatrix(i, GrillaConsolidado::Codigo))].push_back(i);
        filas_[ClaveConsolidada(color, true, g_.TextMatrix(i, GrillaConsolidado::Descripcion))].push_back(i);
    }
    hasta_ = std::max(hasta_, Hasta);
}

// Returns, through the index, the consolidated rows of this kind and code or text. If the grid has
// shrunk below the indexed range, the index is rebuilt, and appended rows are indexed. If a found
// row has since moved, changed colour or changed text, the index is rebuilt once and the lookup
// repeated. No match returns the shared empty list.
const std::vector<long>& IndiceConsolidado::Filas(long Color, bool EsTexto, const QString& Clave) {
    static const std::vector<long> ninguna;
    const long columna = EsTexto ? GrillaConsolidado::Descripcion : GrillaConsolidado::Codigo;
    const auto sigueIgual = [&](const std::vector<long>& filas) {
        return std::all_of(filas.begin(), filas.end(), [&](long i) {
            return i < g_.Rows() && g_.Celda(i, GrillaConsolidado::TituloCptes).colorFondo == Color &&
                   Iguales(Clave, g_.TextMatrix(i, columna));
        });
    };
    if (g_.Rows() < hasta_) Olvida();
    Indexa(g_.Rows());
    auto it = filas_.constFind(ClaveConsolidada(Color, EsTexto, Clave));
    if (it != filas_.cend() && !sigueIgual(*it)) {
        Olvida();
        Indexa(g_.Rows());
        it = filas_.constFind(ClaveConsolidada(Color, EsTexto, Clave));
    }
    return it == filas_.cend() ? ninguna : *it;
}

long FilaConsolidada(IndiceConsolidado& Indice, const FlexGrid& Consolidado, const ado::Recordset& Rs,
                     const QString& CampoClave, const QString& CampoCantidad, long Color) {
    const QString clave = Utilidades::CampoATexto(Rs(CampoClave).Value()).trimmed();
    // The field names decide the line's kind: an "Observacion" key means a text line, and a
    // "Cantidad" quantity field means an article. Tasks use neither.
    const bool esTexto = Iguales(CampoClave, QStringLiteral("Observacion"));
    const bool esArticulo = !esTexto && Iguales(CampoCantidad, QStringLiteral("Cantidad"));
    for (const long i : Indice.Filas(Color, esTexto, clave)) {
        // Text lines and tasks merge with the first matching row.
        if (!esArticulo) return i;
        // An article merges only with a row of its own unit.
        if (Iguales(CampoClave, QStringLiteral("IdArticulo")) &&
            IgualesRecortados(Utilidades::CampoATexto(Rs(QStringLiteral("IdUnidad")).Value()),
                              Consolidado.TextMatrix(i, GrillaConsolidado::Unidad)))
            return i;
    }
    // -1 means there is no row to merge into, and the caller adds one.
    return -1;
}

void SumaHoras(FlexGrid& Consolidado, long Fila, const ado::Recordset& Tarea) {
    const double horas =
        Utilidades::TextoAMoneda(Utilidades::CampoATexto(Tarea(QStringLiteral("Horas")).Value())).ToDouble() /
        60;
    SumaEnCelda(Consolidado, Fila, GrillaConsolidado::CantidadCpte, Currency::FromDouble(horas));
}

// Calls Fila once per record, running every step through paso, and returns false as soon as paso
// reports a failed step. If MoveNext did not finish but paso carried on, the walk stops instead of
// handling the same record again. The recordset is closed after a full walk.
bool RecorreFilas(PasosConManejo& paso, ado::Recordset& Rs, const std::function<void()>& Fila) {
    for (;;) {
        bool fin = true;
        if (!paso([&] { fin = Rs.EOF(); })) return false;
        if (fin) break;
        if (!paso(Fila)) return false;
        bool movido = false;
        if (!paso([&] {
                Rs.MoveNext();
                movido = true;
            }))
            return false;
        if (!movido) break;
    }
    return paso([&] { gDB->CierraRecordset(Rs); });
}

// ---- rows a load writes

namespace {

QString Texto(const ado::Recordset& rs, const char* campo) {
    return Utilidades::CampoATexto(rs(QString::fromLatin1(campo)).Value());
}

void PintaCabecera(FlexGrid& g, long fila, long Color, bool Negrita) {
    if (Negrita)
        PintaFilaTitulo(g, fila, Color, colores::Blanco);
    else
        PintaFila(g, fila, Color, colores::Blanco);
}

}  // namespace

void FilaDeComprobante(FlexGrid& Detalle, const QString& Tc, const QString& Numero, long Color,
                       bool Negrita) {
    FlexGrid& g = Detalle;
    // After DisponeGrilla, row 1 is still empty, so the first voucher takes it instead of adding a
    // row.
    const bool vacia = g.Rows() == 2 && g.TextMatrix(1, col::Tipo).isEmpty();
    if (!vacia) g.SetRows(g.Rows() + 1);
    const long r = g.Rows() - 1;
    g.SetRow(r);
    g.SetTextMatrix(r, col::TC, Tc);
    g.SetTextMatrix(r, col::Numero, Numero);
    // A Tipo of "CPTE" marks a voucher header, apart from the A, S and T lines.
    g.SetTextMatrix(r, col::Tipo, QStringLiteral("CPTE"));
    PintaCabecera(g, r, Color, Negrita);
}

void TituloConsolidado(FlexGrid& Consolidado, const QString& Titulo, long Color, bool Negrita) {
    // Row 1 of the consolidated grid is its title row, which the index skips.
    PintaCabecera(Consolidado, 1, Color, Negrita);
    Consolidado.SetTextMatrix(1, GrillaConsolidado::TituloCptes, Titulo);
    Consolidado.SetTextMatrix(1, GrillaConsolidado::TituloConsolidado, QStringLiteral("Consolidado"));
}

void FilaDeTarea(FlexGrid& Detalle, const ado::Recordset& Tareas, long Color) {
    FlexGrid& g = Detalle;
    const long r = NuevaFila(g, Color, colores::SinDatos);
    g.SetTextMatrix(r, col::Codigo, Texto(Tareas, "IDTAREA").trimmed());
    g.SetTextMatrix(r, col::Descripcion, Texto(Tareas, "Descripcion").trimmed());
    g.SetTextMatrix(r, col::Unidad, QString());
    // Horas arrives in minutes and is shown in hours.
    g.SetTextMatrix(r, col::CantidadCpte, HorasDeMinutos(Texto(Tareas, "Horas")));
    g.SetTextMatrix(r, col::Importe, Texto(Tareas, "ValorHora").trimmed());
    g.SetTextMatrix(r, col::Tipo, QStringLiteral("S"));
}

void FilaDeObservacion(FlexGrid& Detalle, const ado::Recordset& Observaciones, long Color) {
    FlexGrid& g = Detalle;
    const long r = NuevaFila(g, Color, colores::SinDatos);
    g.SetTextMatrix(r, col::Codigo, QString());
    g.SetTextMatrix(r, col::Descripcion, Texto(Observaciones, "Observacion").trimmed());
    g.SetTextMatrix(r, col::Unidad, QString());
    g.SetTextMatrix(r, col::CantidadCpte, QString());
    g.SetTextMatrix(r, col::Importe, Texto(Observaciones, "Importe").trimmed());
    g.SetTextMatrix(r, col::Tipo, QStringLiteral("T"));
}

void ConsolidaTarea(FlexGrid& Consolidado, IndiceConsolidado& Indice, const ado::Recordset& Tareas,
                    long Color) {
    FlexGrid& g = Consolidado;
    // A task of the same code and colour merges into the existing row, adding its hours.
    const long i =
        FilaConsolidada(Indice, g, Tareas, QStringLiteral("IdTarea"), QStringLiteral("Horas"), Color);
    if (i >= 0) {
        SumaHoras(g, i, Tareas);
        return;
    }
    const long r = NuevaFila(g, Color, colores::SinDatos);
    g.SetTextMatrix(r, GrillaConsolidado::Codigo, Texto(Tareas, "IDTAREA").trimmed());
    g.SetTextMatrix(r, GrillaConsolidado::Descripcion, Texto(Tareas, "Descripcion").trimmed());
    g.SetTextMatrix(r, GrillaConsolidado::CantidadCpte, HorasDeMinutos(Texto(Tareas, "Horas")));
    g.SetTextMatrix(r, GrillaConsolidado::Tipo, QStringLiteral("S"));
}

void ConsolidaObservacion(FlexGrid& Consolidado, IndiceConsolidado& Indice,
                          const ado::Recordset& Observaciones, long Color) {
    FlexGrid& g = Consolidado;
    // A text line already present for this kind is shown in the consolidated grid only once.
    if (FilaConsolidada(Indice, g, Observaciones, QStringLiteral("Observacion"), QString(), Color) >= 0)
        return;
    const long r = NuevaFila(g, Color, colores::SinDatos);
    g.SetTextMatrix(r, GrillaConsolidado::Descripcion, Texto(Observaciones, "Observacion").trimmed());
    g.SetTextMatrix(r, GrillaConsolidado::Tipo, QStringLiteral("T"));
}

// Loads one query's article lines into both grids. The query is opened and walked twice, first to
// fill the detail grid and then to merge into the consolidated grid, because each walk closes the
// recordset. Base, when not null, names the columns for quantities in the base unit. Returns false
// at the first failed step.
bool CargaLineasGrabadas(PasosConManejo& paso, FlexGrid& Detalle, FlexGrid& Consolidado,
                         IndiceConsolidado& Indice, const QString& Sql, long Color,
                         const ColumnasBase* Base) {
    ado::Recordset rs;
    const auto abre = [&] {
        return paso([&] {
            // The opening call gets its own copy of the text, so Sql itself is handed over
            // unchanged.
            QString sql = Sql;
            gDB->AbrirRecordset(sql, rs);
        });
    };
    if (!abre() || !RecorreFilas(paso, rs, [&] {
            // White: out of the cell editor's reach.
            FlexGrid& g = Detalle;
            const long r = NuevaFila(g, Color, colores::Blanco);
            g.SetTextMatrix(r, col::Codigo, Texto(rs, "IdArticulo").trimmed());
            g.SetTextMatrix(r, col::Descripcion, Texto(rs, "Descripcion").trimmed());
            g.SetTextMatrix(r, col::Unidad, Texto(rs, "IdUnidad").trimmed());
            g.SetTextMatrix(r, col::Cantidad, Texto(rs, "Cantidad"));
            g.SetTextMatrix(r, col::Tipo, QStringLiteral("A"));
            if (Base != nullptr) {
                g.SetTextMatrix(r, Base->Unidades, Texto(rs, "CantidadUD"));
                g.SetTextMatrix(r, Base->UnidadBase, Texto(rs, "IdUnidadBase").trimmed());
            }
        }))
        return false;
    return abre() && RecorreFilas(paso, rs, [&] {
               FlexGrid& c = Consolidado;
               const long i = FilaConsolidada(Indice, c, rs, QStringLiteral("IdArticulo"),
                                              QStringLiteral("Cantidad"), Color);
               // Units a row does not record (Null) add nothing and leave an empty cell empty.
               const QString unidades = Base != nullptr ? Texto(rs, "CantidadUD").trimmed() : QString();
               if (i >= 0) {
                   // A merge adds the quantity; base units are added only when the record has
                   // them.
                   SumaEnCelda(c, i, GrillaConsolidado::Cantidad,
                               Utilidades::TextoAMoneda(Texto(rs, "Cantidad")));
                   if (!unidades.isEmpty())
                       SumaEnCelda(c, i, Base->UnidadesConsolidado, Utilidades::TextoAMoneda(unidades));
                   return;
               }
               const long r = NuevaFila(c, Color, colores::AutoActualizables);
               c.SetTextMatrix(r, GrillaConsolidado::Codigo, Texto(rs, "IdArticulo").trimmed());
               c.SetTextMatrix(r, GrillaConsolidado::Descripcion, Texto(rs, "Descripcion").trimmed());
               c.SetTextMatrix(r, GrillaConsolidado::Unidad, Texto(rs, "IdUnidad").trimmed());
               c.SetTextMatrix(r, GrillaConsolidado::Cantidad, Texto(rs, "Cantidad").trimmed());
               c.SetTextMatrix(r, GrillaConsolidado::Tipo, QStringLiteral("A"));
               if (Base != nullptr) c.SetTextMatrix(r, Base->UnidadesConsolidado, unidades);
           });
}

// Sorts by the Tipo column from row 1 down. Sorting moves rows, so the index is emptied and
// rebuilt on the next lookup.
void OrdenaConsolidado(FlexGrid& Consolidado, IndiceConsolidado& Indice) {
    Consolidado.SetCol(GrillaConsolidado::Tipo);
    Consolidado.SetRow(1);
    Consolidado.SetSort(controles::flexSortGenericAscending);
    Indice.Olvida();
}

void PosicionaTrasCarga(FlexGrid& Detalle, FlexGrid& Consolidado, IndiceConsolidado& Indice) {
    Detalle.SetCol(col::Cantidad);
    // Row 2 is the first line after the header or title when there is one; otherwise row 1.
    Detalle.SetRow(Detalle.Rows() > 2 ? 2 : 1);
    OrdenaConsolidado(Consolidado, Indice);
    Consolidado.SetCol(GrillaConsolidado::Cantidad);
    Consolidado.SetRow(Consolidado.Rows() > 2 ? 2 : 1);
}

// Recomputes an article's consolidated quantity once detail row Fila takes Cantidad. The total is
// that value plus the quantity of every other detail article row with the same code and unit, so a
// new 5 plus another 3 gives 8. The total is written to the first matching consolidated row, and
// colour is not compared. With no match, the consolidated grid is left as it was.
void ActualizaConsolidado(FlexGrid& Detalle, FlexGrid& Consolidado, long Fila, const Currency& Cantidad) {
    const QString codigo = Detalle.TextMatrix(Fila, col::Codigo).trimmed();
    const QString unidad = Detalle.TextMatrix(Fila, col::Unidad).trimmed();
    // An article row of the same article and unit, in either grid by its own columns.
    const auto esDelArticulo = [&](const FlexGrid& g, long r, long colCodigo, long colUnidad, long colTipo) {
        return IgualesRecortados(g.TextMatrix(r, colCodigo), codigo) &&
               IgualesRecortados(g.TextMatrix(r, colUnidad), unidad) &&
               IgualesRecortados(g.TextMatrix(r, colTipo), QStringLiteral("A"));
    };
    Currency total = Cantidad;
    for (long r = 1; r < Detalle.Rows(); ++r) {
        if (r != Fila && esDelArticulo(Detalle, r, col::Codigo, col::Unidad, col::Tipo))
            total = total + CantidadDeCelda(Detalle.TextMatrix(r, col::Cantidad));
        // Yields control once for every detail row scanned.
        CedeElControl();
    }
    for (long r = 1; r < Consolidado.Rows(); ++r) {
        if (esDelArticulo(Consolidado, r, GrillaConsolidado::Codigo, GrillaConsolidado::Unidad,
                          GrillaConsolidado::Tipo)) {
            Consolidado.SetTextMatrix(r, GrillaConsolidado::Cantidad, TextoDeCantidad(total));
            return;
        }
        CedeElControl();
    }
}

}  // namespace detalle

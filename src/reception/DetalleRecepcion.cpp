/*
 * Lays out and fills the reception's two detail grids: the per-voucher grid (MSFlexGrid1) and the
 * consolidated grid (MSFlexGrid2), where each article gets one row. CargaRemito loads one checked
 * note. It adds the note's row, then its lines, tasks and observations to the per-voucher grid,
 * then reads the same three queries again to merge them into the consolidated grid; CierraCarga
 * ends a load of notes. Stored receptions go through CargaRemitoGrabado and CierraCargaGrabada.
 * EncolumnarGrillas also clears the per-load caches (articles read, lists kept per row), so it
 * must run before a new load. Every step runs under a PasosConManejo, and a failed step makes the
 * load answer false.
 */
#include "reception/DetalleRecepcion.h"

#include "db/Instancias.h"
#include "outside/ado/Recordset.h"
#include "outside/controls/Conversiones.h"
#include "outside/controls/FlexGrid.h"
#include "outside/maker/Utilidades.h"
#include "outside/platform/Textos.h"
#include "reception/EstadoIngresorio.h"
#include "reception/SentenciasRecepcion.h"
#include "session/Formatos.h"
#include "vouchers/ClsCmnCptes.h"
#include "vouchers/Stock.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace recepcion {

using ado::Currency;
using controles::FlexGrid;
using Dovrant2::Utilidades;

namespace {

using textos::Iguales;

QString Texto(const ado::Recordset& rs, const char* campo) {
    return Utilidades::CampoATexto(rs(campo).Value());
}

// The default locale's decimal sign with no group separator and up to 15 significant digits,
// trailing zeros dropped: 12.5 gives "12.5" and 1234 gives "1234", never "1,234".
QString NumeroATexto(double n) {
    QLocale local;
    local.setNumberOptions(QLocale::OmitGroupSeparator);
    return local.toString(n, 'g', 15);
}

// False when the open failed under the step's error handling.
bool Abre(PasosConManejo& paso, QString sql, ado::Recordset& rs) {
    return paso([&] { gDB->AbrirRecordset(sql, rs); });
}

}  // namespace

// The "*" operator divides and any other multiplies: 24 with "*" and 12 gives 2; 2 with "/" and 12
// gives 24.
Currency EnUnidadDeVenta(const Currency& Cantidad, const QString& Operador, double Coeficiente) {
    const Currency c = Currency::FromDouble(Coeficiente);
    return Operador == QLatin1String("*") ? Cantidad / c : Cantidad * c;
}

// ---- layouts

void DetalleRecepcion::EncolumnarGrillas() {
    // These caches are keyed by article or by grid row. Clearing them with the layout keeps a
    // previous load's flags and lists from landing on new rows with the same numbers.
    articulos_.clear();
    ventasTecleadas_.clear();
    listasAceptadas_.clear();
    cantidadesDeListas_.clear();
    listasDelRemito_.clear();
    consolidadas_.Olvida();
    // While Visualizando, the sent-quantity and amount columns get width 0; otherwise they are
    // 1000 wide.
    const long oculta = estado_.Visualizando ? 0 : 1000;
    using detalle::ColumnaGrilla;
    // Entries follow the col:: indices in order. The zero-width columns still hold the flags,
    // lists and coefficients that later code reads back from the grid.
    const ColumnaGrilla detalle[col::Columnas] = {
        {"TC", 500},
        {"Número", 1300},
        {"Código", 1000},
        {"Descripción", 3500},
        {"UD", 500},
        {"Cantidad", oculta},
        {"Cantidad", 1000},
        {"Importe", oculta},
        {"Tipo", 0},
        {"PideLote", 0},
        {"PideSerie", 0},
        {"NroLote", 0},
        {"NroSerie", 0},
        {"Perecedero", 0},
        {"Proveedor", 0},
        {"PideTalle", 0},
        {"Aux_InsumosPorPorcentaje", 0},
        {"Ud.Vta", 500},
        {"AuxTipoCoeficiente", 0},
        {"AuxCoeficiente", 0},
        {"Cant.Ud.Vta", 1000},
        {"Pesable", 0},
    };
    // Follows GrillaConsolidado's indices; the first two titles are written later by
    // TituloConsolidado.
    const ColumnaGrilla consolidado[GrillaConsolidado::Columnas] = {
        {"", 500},   {"", 1300},           {"Código", 1800},   {"Descripción", 4500},
        {"UD", 500}, {"Cantidad", oculta}, {"Cantidad", 1000}, {"Tipo", 0},
    };
    detalle::DisponeGrilla(MSFlexGrid1, detalle, col::Columnas);
    detalle::DisponeGrilla(MSFlexGrid2, consolidado, GrillaConsolidado::Columnas);
}

// ---- the consolidated merge

bool DetalleRecepcion::AcumularEnConsolidado(const ado::Recordset& Rs, const QString& CampoClave,
                                             const QString& CampoCantidad, const QString& ColorFila,
                                             const Currency& CantidadRecibida,
                                             const Currency& CantidadEnviada) {
    FlexGrid& g = MSFlexGrid2;
    const long i =
        detalle::FilaConsolidada(consolidadas_, g, Rs, CampoClave, CampoCantidad, ColorFila.toLong());
    // A negative row means the key has no consolidated row yet; false tells the caller to add one.
    if (i < 0) return false;
    // Only quantity merges sum quantities, and "Horas" sums a task's hours; any other field only
    // confirms the row exists.
    if (Iguales(CampoCantidad, QStringLiteral("Cantidad"))) {
        const Currency cantidad = Utilidades::TextoAMoneda(Texto(Rs, "Cantidad"));
        if (estado_.Visualizando) {
            detalle::SumaEnCelda(g, i, GrillaConsolidado::Cantidad, cantidad);
        } else {
            // A nonzero sent quantity from the caller wins over the record's. ConsolidaArticulo
            // passes zeros, so a note line adds its own Cantidad to the sent column and nothing to
            // the received one. An import of sent 5, counted 4 adds 5 and 4.
            detalle::SumaEnCelda(g, i, GrillaConsolidado::CantidadCpte,
                                 CantidadEnviada != Currency() ? CantidadEnviada : cantidad);
            detalle::SumaEnCelda(g, i, GrillaConsolidado::Cantidad, CantidadRecibida);
        }
    } else if (Iguales(CampoCantidad, QStringLiteral("Horas"))) {
        detalle::SumaHoras(g, i, Rs);
    }
    return true;
}

// ---- loading the checked notes

bool DetalleRecepcion::HayRemitos() const {
    // Row 0 is the header. A voucher row has Tipo "CPTE".
    for (long r = 1; r < MSFlexGrid1.Rows(); ++r)
        if (Iguales(MSFlexGrid1.TextMatrix(r, col::Tipo), QStringLiteral("CPTE"))) return true;
    return false;
}

void DetalleRecepcion::FilaDeRemito(const QString& Tc, const QString& Numero) {
    detalle::FilaDeComprobante(MSFlexGrid1, Tc, Numero, colores::Articulos, false);
}

void DetalleRecepcion::CaptionConsolidado() {
    detalle::TituloConsolidado(MSFlexGrid2, QStringLiteral("RMs"), colores::Articulos, false);
}

void DetalleRecepcion::AgregaArticulo(const ado::Recordset& Lineas) {
    FlexGrid& g = MSFlexGrid1;
    // Appends a row painted with the article colour and the editable colour.
    const long r = NuevaFila(g, colores::Articulos, colores::Editables);
    const auto pon = [&](long c, const QString& t) { g.SetTextMatrix(r, c, t); };

    pon(col::Codigo, Texto(Lineas, "IdArticulo").trimmed());
    const std::optional<ArticuloLeido>& articulo = Articulo(Texto(Lineas, "IdArticulo"));
    // An article the master does not know keeps only its code: no kind, nothing to receive by.
    if (!articulo) return;

    // The note's quantity fills both the sent and the received column, so the received one starts
    // as sent.
    const QString cantidad = Texto(Lineas, "Cantidad");
    pon(col::Descripcion, Texto(Lineas, "Descripcion").trimmed());
    pon(col::Unidad, Texto(Lineas, "IdUnidad").trimmed());
    pon(col::CantidadCpte, cantidad);
    pon(col::Cantidad, cantidad);
    pon(col::Importe, Texto(Lineas, "Importe").trimmed());
    pon(col::Tipo, QStringLiteral("A"));
    pon(col::PideLote, articulo->usaLote);
    pon(col::PideSerie, articulo->usaSerie);
    pon(col::Perecedero, articulo->perecedero);
    pon(col::PideTalle, articulo->usaTalle);
    // The serials the note names, for an article that takes them: a line left as sent takes them
    // in, and the dialog shows them. A sized article's second list is its sizes' quantities. What
    // follows a lot's Chr(255) is no serial of an article that takes none: the lot goes alone.
    const bool conSeries = ConvierteBooleano(articulo->usaSerie.trimmed(), false);
    const QString lotes = Texto(Lineas, "Nro_Lote").trimmed();
    pon(col::NroLote, conSeries ? lotes : ClsCmnCptes::LotesSinSeries(lotes));
    if (conSeries && !EsTalleDeFila(articulo->usaTalle))
        pon(col::NroSerie, Texto(Lineas, "Nro_Serie").trimmed());
    // The lot and serial texts as the note gave them, keyed by grid row for ListasDelRemito.
    listasDelRemito_[r] = {g.TextMatrix(r, col::NroLote), g.TextMatrix(r, col::NroSerie)};
    pon(col::InsumosPorPorcentaje, articulo->insumosPorPorcentaje);

    // The record's IdUnidadBase is the line's sales unit.
    const QString unidadVenta = Texto(Lineas, "IdUnidadBase");
    const VentaDeLinea venta =
        VentaDeLineaRemito(Texto(Lineas, "IdArticulo"), Texto(Lineas, "IdUnidad"), cantidad, unidadVenta,
                           Texto(Lineas, "Equiv_UDBase"), Texto(Lineas, "CantidadUd"));
    pon(col::UnidadVenta, unidadVenta);
    // An empty kind leaves the cell as it was.
    if (!venta.Tipo.isEmpty()) pon(col::TipoCoeficiente, venta.Tipo);
    pon(col::Coeficiente, venta.Coeficiente);
    pon(col::CantidadVenta, venta.Cantidad);

    pon(col::Pesable, articulo->pesable);
    // The sales-unit quantity is painted editable only for a weighed article whose sales unit
    // differs from the line's unit.
    const bool mismaUnidad = Iguales(unidadVenta.trimmed(), g.TextMatrix(r, col::Unidad).trimmed());
    if (!mismaUnidad && articulo->esPesable) Pinta(g, r, col::CantidadVenta, colores::Editables);
}

ListasDeFila DetalleRecepcion::ListasDelRemito(long Fila) const {
    const auto l = listasDelRemito_.find(Fila);
    // A row that was no note line (a task, an observation, a new row) answers empty lists.
    return l != listasDelRemito_.end() ? l->second : ListasDeFila{};
}

bool EsTalleDeFila(const QString& PideTalle) {
    const QString t = PideTalle.trimmed();
    // An empty flag is never a sized article; other text goes through ConvierteBooleano with true
    // as its fallback.
    return !t.isEmpty() && ConvierteBooleano(t, true);
}

VentaDeLinea VentaDeLineaRemito(const QString& IdArticulo, const QString& Unidad, const QString& Cantidad,
                                const QString& UnidadVenta, const QString& EquivUDBase,
                                const QString& CantidadUd) {
    // The line's own conversion when it carries one, else the article's equivalence between the
    // two units.
    VentaDeLinea v{QString(), EquivUDBase, CantidadUd};
    // A line in its own sales unit needs no equivalence (one line unit is one sales unit).
    if (Iguales(UnidadVenta.trimmed(), Unidad.trimmed()))
        return {QStringLiteral("1"), QStringLiteral("1"), Cantidad};
    const Currency cantidadUd = Utilidades::TextoAMoneda(CantidadUd);
    const Currency equivalencia = Utilidades::TextoAMoneda(EquivUDBase);
    // With both the line's own sales quantity and its equivalence given, the line is taken as it
    // is. EquivUDBase "12" and CantidadUd "24" give kind "", coefficient "12", quantity "24".
    if (cantidadUd != Currency() && equivalencia != Currency()) return v;
    QString operador;
    QString base = UnidadVenta;
    double coeficiente = 0;
    bool sinUnidad = false;
    // The article code is right-aligned to 25 places for the equivalence lookup.
    if (IdArticuloTieneEquivalencias(Utilidades::AlineaDerecha(IdArticulo, 25), Unidad.trimmed(), operador,
                                     base, coeficiente, sinUnidad)) {
        // The line's equivalence wins over the article's coefficient. With operator "*",
        // coefficient 12, quantity 24 and no line equivalence, the result is kind "*", coefficient
        // "12" and quantity 2.
        const double c = equivalencia != Currency() ? equivalencia.ToDouble() : coeficiente;
        v.Tipo = operador;
        v.Coeficiente = NumeroATexto(c);
        // A zero coefficient converts nothing: the line's own quantity stays.
        if (c != 0)
            v.Cantidad = TextoDeCantidad(EnUnidadDeVenta(Utilidades::TextoAMoneda(Cantidad), operador, c));
    } else {
        // Without equivalences the kind is "1". The coefficient becomes "1" only when the line
        // gave none, and the quantity stays the line's CantidadUd.
        v.Tipo = QStringLiteral("1");
        if (equivalencia == Currency()) v.Coeficiente = QStringLiteral("1");
    }
    return v;
}

// Read once per load: a note of many lines names few articles.
const std::optional<DetalleRecepcion::ArticuloLeido>& DetalleRecepcion::Articulo(const QString& IdArticulo) {
    // Trimmed and upper-cased, so " ab1" and "AB1" share one read.
    const QString clave = IdArticulo.trimmed().toUpper();
    auto it = articulos_.find(clave);
    // Misses are cached as well, so an article the master lacks is queried once per load.
    if (it != articulos_.end()) return *it;
    ado::Recordset rs;
    QString sql = ConsultaArticulo(IdArticulo);
    gDB->AbrirRecordset(sql, rs);
    std::optional<ArticuloLeido> leido;
    if (!rs.EOF()) {
        // A weighed flag never given counts as not weighed.
        const ado::Variant pesable = rs("Pesable").Value();
        // Pesable is kept twice: its text for the grid ("0" when null) and as a bool for painting.
        leido = ArticuloLeido{detalle::Bandera(rs("UsaLote").Value()),
                              detalle::Bandera(rs("UsaSerie").Value()),
                              detalle::Bandera(rs("Perecedero").Value()),
                              detalle::Bandera(rs("UsaTalle").Value()),
                              detalle::Bandera(rs("InsumosPorPorcentaje").Value()),
                              pesable.IsNull() ? QStringLiteral("0") : Utilidades::CampoATexto(pesable),
                              !pesable.IsNull() && pesable.ToBool()};
    }
    gDB->CierraRecordset(rs);
    // Stores the answer, even an empty one, and returns the stored copy.
    return *articulos_.insert(clave, leido);
}

void DetalleRecepcion::ConsolidaArticulo(const ado::Recordset& Rs) {
    if (AcumularEnConsolidado(Rs, QStringLiteral("IdArticulo"), QStringLiteral("Cantidad"),
                              QString::number(colores::Articulos), Currency(), Currency()))
        return;
    FlexGrid& g = MSFlexGrid2;
    // A new consolidated row only when no row matched.
    const long r = NuevaFila(g, colores::Articulos, colores::AutoActualizables);
    g.SetTextMatrix(r, GrillaConsolidado::Codigo, Texto(Rs, "IdArticulo").trimmed());
    g.SetTextMatrix(r, GrillaConsolidado::Descripcion, Texto(Rs, "Descripcion").trimmed());
    g.SetTextMatrix(r, GrillaConsolidado::Unidad, Texto(Rs, "IdUnidad").trimmed());
    // The received column is left unset here.
    g.SetTextMatrix(r, GrillaConsolidado::CantidadCpte, Texto(Rs, "Cantidad"));
    g.SetTextMatrix(r, GrillaConsolidado::Tipo, QStringLiteral("A"));
}

bool DetalleRecepcion::CargaRemito(const QString& Tc, const QString& Numero, PasosConManejo& paso) {
    // The load stops at the first failed step; rows already added stay on the grids.
    if (!paso([&] { FilaDeRemito(Tc, Numero); })) return false;

    ado::Recordset rs;
    // The note's lines into the per-voucher grid.
    if (!Abre(paso, ConsultaLineas(Tc, Numero), rs) ||
        !detalle::RecorreFilas(paso, rs, [&] { AgregaArticulo(rs); }))
        return false;
    if (!Abre(paso, ConsultaTareas(Tc, Numero), rs) ||
        !detalle::RecorreFilas(paso, rs, [&] { detalle::FilaDeTarea(MSFlexGrid1, rs, colores::Servicios); }))
        return false;
    if (!Abre(paso, ConsultaObservaciones(Tc, Numero), rs) || !detalle::RecorreFilas(paso, rs, [&] {
            detalle::FilaDeObservacion(MSFlexGrid1, rs, colores::OtrosConceptos);
        }))
        return false;

    // And into the consolidated grid.
    if (!paso([&] { CaptionConsolidado(); })) return false;
    // The second pass reads the three queries again for the consolidated grid. The && chain stops
    // at the first failure.
    return Abre(paso, ConsultaLineas(Tc, Numero), rs) &&
           detalle::RecorreFilas(paso, rs, [&] { ConsolidaArticulo(rs); }) &&
           Abre(paso, ConsultaTareas(Tc, Numero), rs) &&
           detalle::RecorreFilas(
               paso, rs,
               [&] { detalle::ConsolidaTarea(MSFlexGrid2, consolidadas_, rs, colores::Servicios); }) &&
           Abre(paso, ConsultaObservaciones(Tc, Numero), rs) && detalle::RecorreFilas(paso, rs, [&] {
               detalle::ConsolidaObservacion(MSFlexGrid2, consolidadas_, rs, colores::OtrosConceptos);
           });
}

bool DetalleRecepcion::CierraCarga(PasosConManejo& paso) {
    // Runs once after every checked note is loaded.
    return paso([&] { detalle::PosicionaTrasCarga(MSFlexGrid1, MSFlexGrid2, consolidadas_); });
}

// ---- a stored reception

bool DetalleRecepcion::CargaRemitoGrabado(const QString& IdComprobante, const QString& Numero,
                                          std::optional<long> Complemento, PasosConManejo& paso) {
    if (!paso([&] { FilaDeRemito(QStringLiteral("RM"), Numero); })) return false;
    if (!paso([&] { CaptionConsolidado(); })) return false;
    // Without a complement, the stored reception shows only its voucher row and caption.
    if (!Complemento) return true;
    return detalle::CargaLineasGrabadas(paso, MSFlexGrid1, MSFlexGrid2, consolidadas_,
                                        ConsultaLineasRecibidas(IdComprobante, Numero, *Complemento),
                                        colores::Articulos);
}

bool DetalleRecepcion::CierraCargaGrabada(PasosConManejo& paso) {
    // Sorts the consolidated grid once the stored lines are in.
    return paso([&] { detalle::OrdenaConsolidado(MSFlexGrid2, consolidadas_); });
}

}  // namespace recepcion

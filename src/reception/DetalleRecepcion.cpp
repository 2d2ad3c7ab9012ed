#include "reception/DetalleRecepcion.h"

#include "db/Instancias.h"
#include "outside/ado/Recordset.h"
#include "outside/controls/Conversiones.h"
#include "outside/controls/FlexGrid.h"
#include "outside/maker/Utilidades.h"
#include "outside/platform/Textos.h"
#include "reception/EstadoIngresorio.h"
#include "reception/SentenciasRecepcion.h"
#include "vouchers/Stock.h"

#include <QLocale>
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

// "1" when the article's flag is set, "0" when it is not or was never given.
QString Bandera(const ado::Variant& v) {
    if (v.IsNull() || v.IsEmpty()) return QStringLiteral("0");
    return v.ToBool() ? QStringLiteral("1") : QStringLiteral("0");
}

QString NumeroATexto(double n) {
    QLocale local;
    local.setNumberOptions(QLocale::OmitGroupSeparator);
    return local.toString(n, 'g', 15);
}

// Runs `fila` for each row of the recordset, each row a step of the caller's handler, and closes
// the recordset. False when the handler said to leave.
bool RecorreFilas(PasosConManejo& paso, ado::Recordset& rs, const std::function<void()>& fila) {
    for (;;) {
        bool fin = true;
        if (!paso([&] { fin = rs.EOF(); })) return false;
        if (fin) break;
        if (!paso(fila)) return false;
        bool movido = false;
        if (!paso([&] {
                rs.MoveNext();
                movido = true;
            }))
            return false;
        if (!movido) break;
    }
    return paso([&] { gDB->CierraRecordset(rs); });
}

bool Abre(PasosConManejo& paso, QString sql, ado::Recordset& rs) {
    return paso([&] { gDB->AbrirRecordset(sql, rs); });
}

}  // namespace

Currency EnUnidadDeVenta(const Currency& Cantidad, const QString& Operador, double Coeficiente) {
    const Currency c = Currency::FromDouble(Coeficiente);
    return Operador == QLatin1String("*") ? Cantidad / c : Cantidad * c;
}

void Pinta(FlexGrid& g, long fila, long columna, long fondo, long texto) {
    g.SetRow(fila);
    g.SetCol(columna);
    g.SetCellBackColor(fondo);
    if (texto != 0) g.SetCellForeColor(texto);
}

void PintaFila(FlexGrid& g, long fila, long fondo, long texto) {
    for (long c = 0; c < g.Cols(); ++c) Pinta(g, fila, c, fondo, texto);
}

// Both grids keep their kind colours and their received quantity in the same columns.
static_assert(col::TC == GrillaConsolidado::TituloCptes &&
              col::Numero == GrillaConsolidado::TituloConsolidado &&
              col::Cantidad == GrillaConsolidado::Cantidad);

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
    return t.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

Currency CantidadDeCelda(const QString& Texto) {
    if (const auto n = controles::NumeroDeTexto(Texto.trimmed())) return Currency::FromDouble(*n);
    return Utilidades::TextoAMoneda(Texto);
}

QString HorasDeMinutos(const QString& Minutos) {
    return NumeroATexto(Utilidades::TextoAMoneda(Minutos).ToDouble() / 60).trimmed();
}

// ---- layouts

void DetalleRecepcion::EncolumnarGrillas() {
    articulos_.clear();
    const long oculta = estado_.Visualizando ? 0 : 1000;
    struct Columna {
        const char* titulo;
        long ancho;
    };
    const Columna detalle[col::Columnas] = {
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
    const Columna consolidado[GrillaConsolidado::Columnas] = {
        {"", 500},   {"", 1300},           {"Código", 1800},   {"Descripción", 4500},
        {"UD", 500}, {"Cantidad", oculta}, {"Cantidad", 1000}, {"Tipo", 0},
    };
    const auto dispone = [](FlexGrid& g, const Columna* columnas, long cuantas) {
        g.Clear();
        g.SetRows(2);
        g.SetCols(cuantas);
        g.SetFixedCols(0);
        for (long c = 0; c < cuantas; ++c) {
            g.SetTextMatrix(0, c, QString::fromUtf8(columnas[c].titulo));
            g.SetColWidth(c, columnas[c].ancho);
        }
    };
    dispone(MSFlexGrid1, detalle, col::Columnas);
    dispone(MSFlexGrid2, consolidado, GrillaConsolidado::Columnas);
}

// ---- the consolidated merge

bool DetalleRecepcion::AcumularEnConsolidado(const ado::Recordset& Rs, const QString& CampoClave,
                                             const QString& CampoCantidad, const QString& ColorFila,
                                             const Currency& CantidadRecibida,
                                             const Currency& CantidadEnviada) {
    FlexGrid& g = MSFlexGrid2;
    const long color = ColorFila.toLong();
    const QString clave = Utilidades::CampoATexto(Rs(CampoClave).Value()).trimmed();
    const bool esTexto = Iguales(CampoClave, QStringLiteral("Observacion"));
    for (long i = 1; i < g.Rows(); ++i) {
        g.SetRow(i);
        // The row's kind is the colour of its first cell.
        g.SetCol(GrillaConsolidado::TituloCptes);
        if (g.CellBackColor() != color) continue;
        if (esTexto) {
            if (Iguales(clave, g.TextMatrix(i, GrillaConsolidado::Descripcion))) return true;
            continue;
        }
        if (!Iguales(clave, g.TextMatrix(i, GrillaConsolidado::Codigo))) continue;
        if (Iguales(CampoCantidad, QStringLiteral("Cantidad"))) {
            const QString unidad = Texto(Rs, "IdUnidad").trimmed();
            if (!Iguales(unidad, g.TextMatrix(i, GrillaConsolidado::Unidad).trimmed()) ||
                !Iguales(CampoClave, QStringLiteral("IdArticulo")))
                continue;
            const Currency cantidad = Utilidades::TextoAMoneda(Texto(Rs, "Cantidad"));
            const auto suma = [&](long c, const Currency& mas) {
                g.SetTextMatrix(i, c, TextoDeCantidad(CantidadDeCelda(g.TextMatrix(i, c)) + mas));
            };
            if (estado_.Visualizando) {
                suma(GrillaConsolidado::Cantidad, cantidad);
            } else {
                suma(GrillaConsolidado::CantidadCpte,
                     CantidadEnviada != Currency() ? CantidadEnviada : cantidad);
                suma(GrillaConsolidado::Cantidad, CantidadRecibida);
            }
            return true;
        }
        if (Iguales(CampoCantidad, QStringLiteral("Horas"))) {
            const double horas = Utilidades::TextoAMoneda(Texto(Rs, "Horas")).ToDouble() / 60;
            g.SetTextMatrix(
                i, GrillaConsolidado::CantidadCpte,
                TextoDeCantidad(CantidadDeCelda(g.TextMatrix(i, GrillaConsolidado::CantidadCpte)) +
                                Currency::FromDouble(horas)));
        }
        return true;
    }
    return false;
}

// ---- loading the checked notes

bool DetalleRecepcion::HayRemitos() const {
    for (long r = 1; r < MSFlexGrid1.Rows(); ++r)
        if (Iguales(MSFlexGrid1.TextMatrix(r, col::Tipo), QStringLiteral("CPTE"))) return true;
    return false;
}

void DetalleRecepcion::FilaDeRemito(const QString& Tc, const QString& Numero) {
    FlexGrid& g = MSFlexGrid1;
    // The layout leaves one empty row; it takes the first note, and every later note gets a row
    // of its own even when the notes before it brought no lines.
    const bool vacia = g.Rows() == 2 && g.TextMatrix(1, col::Tipo).isEmpty();
    if (!vacia) g.SetRows(g.Rows() + 1);
    const long r = g.Rows() - 1;
    g.SetRow(r);
    g.SetTextMatrix(r, col::TC, Tc);
    g.SetTextMatrix(r, col::Numero, Numero);
    g.SetTextMatrix(r, col::Tipo, QStringLiteral("CPTE"));
    PintaFila(g, r, colores::Articulos, colores::Blanco);
}

void DetalleRecepcion::CaptionConsolidado() {
    PintaFila(MSFlexGrid2, 1, colores::Articulos, colores::Blanco);
    MSFlexGrid2.SetTextMatrix(1, GrillaConsolidado::TituloCptes, QStringLiteral("RMs"));
    MSFlexGrid2.SetTextMatrix(1, GrillaConsolidado::TituloConsolidado, QStringLiteral("Consolidado"));
}

void DetalleRecepcion::AgregaArticulo(const ado::Recordset& Lineas) {
    FlexGrid& g = MSFlexGrid1;
    const long r = NuevaFila(g, colores::Articulos, colores::Editables);
    const auto pon = [&](long c, const QString& t) { g.SetTextMatrix(r, c, t); };

    pon(col::Codigo, Texto(Lineas, "IdArticulo").trimmed());
    const std::optional<ArticuloLeido>& articulo = Articulo(Texto(Lineas, "IdArticulo"));
    // An article the master does not know keeps only its code: no kind, nothing to receive by.
    if (!articulo) return;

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
    pon(col::NroLote, Texto(Lineas, "Nro_Lote").trimmed());
    pon(col::InsumosPorPorcentaje, articulo->insumosPorPorcentaje);

    // The sales-unit columns: the line's own conversion when it carries one, else the article's
    // equivalence between the two units.
    const QString unidadVenta = Texto(Lineas, "IdUnidadBase");
    const Currency cantidadUd = Utilidades::TextoAMoneda(Texto(Lineas, "CantidadUd"));
    const Currency equivalencia = Utilidades::TextoAMoneda(Texto(Lineas, "Equiv_UDBase"));
    const bool mismaUnidad = Iguales(unidadVenta.trimmed(), g.TextMatrix(r, col::Unidad).trimmed());
    pon(col::UnidadVenta, unidadVenta);
    pon(col::Coeficiente, Texto(Lineas, "Equiv_UDBase"));
    pon(col::CantidadVenta, Texto(Lineas, "CantidadUd"));
    // A line in its own sales unit needs no equivalence (one line unit is one sales unit).
    if (mismaUnidad) {
        pon(col::TipoCoeficiente, QStringLiteral("1"));
    } else if (cantidadUd == Currency() || equivalencia == Currency()) {
        QString operador;
        QString base = unidadVenta;
        double coeficiente = 0;
        bool sinUnidad = false;
        if (IdArticuloTieneEquivalencias(Utilidades::AlineaDerecha(Texto(Lineas, "IdArticulo"), 25),
                                         Texto(Lineas, "IdUnidad").trimmed(), operador, base, coeficiente,
                                         sinUnidad)) {
            const double c = equivalencia != Currency() ? equivalencia.ToDouble() : coeficiente;
            pon(col::TipoCoeficiente, operador);
            pon(col::Coeficiente, NumeroATexto(c));
            // A zero coefficient converts nothing: the line's own quantity stays.
            if (c != 0)
                pon(col::CantidadVenta,
                    TextoDeCantidad(EnUnidadDeVenta(Utilidades::TextoAMoneda(cantidad), operador, c)));
        } else {
            pon(col::TipoCoeficiente, QStringLiteral("1"));
            if (equivalencia == Currency()) pon(col::Coeficiente, QStringLiteral("1"));
        }
    }
    if (mismaUnidad) {
        pon(col::Coeficiente, QStringLiteral("1"));
        pon(col::CantidadVenta, cantidad);
    }

    pon(col::Pesable, articulo->pesable);
    if (!mismaUnidad && articulo->esPesable) Pinta(g, r, col::CantidadVenta, colores::Editables);
}

// Read once per load: a note of many lines names few articles.
const std::optional<DetalleRecepcion::ArticuloLeido>& DetalleRecepcion::Articulo(const QString& IdArticulo) {
    const QString clave = IdArticulo.trimmed().toUpper();
    auto it = articulos_.find(clave);
    if (it != articulos_.end()) return *it;
    ado::Recordset rs;
    QString sql = ConsultaArticulo(IdArticulo);
    gDB->AbrirRecordset(sql, rs);
    std::optional<ArticuloLeido> leido;
    if (!rs.EOF()) {
        // A weighed flag never given counts as not weighed.
        const ado::Variant pesable = rs("Pesable").Value();
        leido = ArticuloLeido{Bandera(rs("UsaLote").Value()),
                              Bandera(rs("UsaSerie").Value()),
                              Bandera(rs("Perecedero").Value()),
                              Bandera(rs("UsaTalle").Value()),
                              Bandera(rs("InsumosPorPorcentaje").Value()),
                              pesable.IsNull() ? QStringLiteral("0") : Utilidades::CampoATexto(pesable),
                              !pesable.IsNull() && pesable.ToBool()};
    }
    gDB->CierraRecordset(rs);
    return *articulos_.insert(clave, leido);
}

void DetalleRecepcion::AgregaTarea(const ado::Recordset& Tareas) {
    FlexGrid& g = MSFlexGrid1;
    const long r = NuevaFila(g, colores::Servicios, colores::SinDatos);
    g.SetTextMatrix(r, col::Codigo, Texto(Tareas, "IDTAREA").trimmed());
    g.SetTextMatrix(r, col::Descripcion, Texto(Tareas, "Descripcion").trimmed());
    g.SetTextMatrix(r, col::Unidad, QString());
    g.SetTextMatrix(r, col::CantidadCpte, HorasDeMinutos(Texto(Tareas, "Horas")));
    g.SetTextMatrix(r, col::Importe, Texto(Tareas, "ValorHora").trimmed());
    g.SetTextMatrix(r, col::Tipo, QStringLiteral("S"));
}

void DetalleRecepcion::AgregaObservacion(const ado::Recordset& Observaciones) {
    FlexGrid& g = MSFlexGrid1;
    const long r = NuevaFila(g, colores::OtrosConceptos, colores::SinDatos);
    g.SetTextMatrix(r, col::Codigo, QString());
    g.SetTextMatrix(r, col::Descripcion, Texto(Observaciones, "Observacion").trimmed());
    g.SetTextMatrix(r, col::Unidad, QString());
    g.SetTextMatrix(r, col::CantidadCpte, QString());
    g.SetTextMatrix(r, col::Importe, Texto(Observaciones, "Importe").trimmed());
    g.SetTextMatrix(r, col::Tipo, QStringLiteral("T"));
}

void DetalleRecepcion::Consolida(const ado::Recordset& Rs, const QString& CampoClave,
                                 const QString& CampoCantidad, long Color) {
    if (AcumularEnConsolidado(Rs, CampoClave, CampoCantidad, QString::number(Color), Currency(), Currency()))
        return;
    FlexGrid& g = MSFlexGrid2;
    const bool articulo = Color == colores::Articulos;
    const long r = NuevaFila(g, Color, articulo ? colores::AutoActualizables : colores::SinDatos);
    if (articulo) {
        g.SetTextMatrix(r, GrillaConsolidado::Codigo, Texto(Rs, "IdArticulo").trimmed());
        g.SetTextMatrix(r, GrillaConsolidado::Descripcion, Texto(Rs, "Descripcion").trimmed());
        g.SetTextMatrix(r, GrillaConsolidado::Unidad, Texto(Rs, "IdUnidad").trimmed());
        g.SetTextMatrix(r, GrillaConsolidado::CantidadCpte, Texto(Rs, "Cantidad"));
        g.SetTextMatrix(r, GrillaConsolidado::Tipo, QStringLiteral("A"));
    } else if (Color == colores::Servicios) {
        g.SetTextMatrix(r, GrillaConsolidado::Codigo, Texto(Rs, "IDTAREA").trimmed());
        g.SetTextMatrix(r, GrillaConsolidado::Descripcion, Texto(Rs, "Descripcion").trimmed());
        g.SetTextMatrix(r, GrillaConsolidado::CantidadCpte, HorasDeMinutos(Texto(Rs, "Horas")));
        g.SetTextMatrix(r, GrillaConsolidado::Tipo, QStringLiteral("S"));
    } else {
        g.SetTextMatrix(r, GrillaConsolidado::Descripcion, Texto(Rs, "Observacion").trimmed());
        g.SetTextMatrix(r, GrillaConsolidado::Tipo, QStringLiteral("T"));
    }
}

bool DetalleRecepcion::CargaRemito(const QString& Tc, const QString& Numero, PasosConManejo& paso) {
    if (!paso([&] { FilaDeRemito(Tc, Numero); })) return false;

    ado::Recordset rs;
    // The note's lines into the per-voucher grid.
    if (!Abre(paso, ConsultaLineas(Tc, Numero), rs) || !RecorreFilas(paso, rs, [&] { AgregaArticulo(rs); }))
        return false;
    if (!Abre(paso, ConsultaTareas(Tc, Numero), rs) || !RecorreFilas(paso, rs, [&] { AgregaTarea(rs); }))
        return false;
    if (!Abre(paso, ConsultaObservaciones(Tc, Numero), rs) ||
        !RecorreFilas(paso, rs, [&] { AgregaObservacion(rs); }))
        return false;

    // And into the consolidated grid.
    if (!paso([&] { CaptionConsolidado(); })) return false;
    const struct {
        QString sql;
        const char* clave;
        const char* cantidad;
        long color;
    } partes[] = {
        {ConsultaLineas(Tc, Numero), "IdArticulo", "Cantidad", colores::Articulos},
        {ConsultaTareas(Tc, Numero), "IdTarea", "Horas", colores::Servicios},
        {ConsultaObservaciones(Tc, Numero), "Observacion", "", colores::OtrosConceptos},
    };
    for (const auto& p : partes) {
        if (!Abre(paso, p.sql, rs) || !RecorreFilas(paso, rs, [&] {
                Consolida(rs, QLatin1String(p.clave), QLatin1String(p.cantidad), p.color);
            }))
            return false;
    }
    return true;
}

bool DetalleRecepcion::CierraCarga(PasosConManejo& paso) {
    return paso([&] {
               MSFlexGrid1.SetCol(col::Cantidad);
               MSFlexGrid1.SetRow(MSFlexGrid1.Rows() > 2 ? 2 : 1);
           }) &&
           paso([&] {
               // Articles, then tasks, then observations; the caption row, without a kind, stays first.
               MSFlexGrid2.SetCol(GrillaConsolidado::Tipo);
               MSFlexGrid2.SetRow(1);
               MSFlexGrid2.SetSort(controles::flexSortGenericAscending);
               MSFlexGrid2.SetCol(GrillaConsolidado::Cantidad);
               MSFlexGrid2.SetRow(MSFlexGrid2.Rows() > 2 ? 2 : 1);
           });
}

// ---- a stored reception

bool DetalleRecepcion::CargaRemitoGrabado(const QString& IdComprobante, const QString& Numero,
                                          PasosConManejo& paso) {
    FlexGrid& g = MSFlexGrid1;
    if (!paso([&] { FilaDeRemito(QStringLiteral("RM"), Numero); })) return false;
    ado::Recordset rs;
    if (!Abre(paso, ConsultaLineasRecibidas(IdComprobante, Numero), rs) || !RecorreFilas(paso, rs, [&] {
            // White: out of the cell editor's reach.
            const long r = NuevaFila(g, colores::Articulos, colores::Blanco);
            g.SetTextMatrix(r, col::Codigo, Texto(rs, "IdArticulo").trimmed());
            g.SetTextMatrix(r, col::Descripcion, Texto(rs, "Descripcion").trimmed());
            g.SetTextMatrix(r, col::Unidad, Texto(rs, "IdUnidad").trimmed());
            g.SetTextMatrix(r, col::Cantidad, Texto(rs, "Cantidad"));
            g.SetTextMatrix(r, col::Tipo, QStringLiteral("A"));
        }))
        return false;

    if (!paso([&] { CaptionConsolidado(); })) return false;
    FlexGrid& c = MSFlexGrid2;
    return Abre(paso, ConsultaLineasRecibidas(IdComprobante, Numero), rs) && RecorreFilas(paso, rs, [&] {
               if (AcumularEnConsolidado(rs, QStringLiteral("IdArticulo"), QStringLiteral("Cantidad"),
                                         QString::number(colores::Articulos), Currency(), Currency()))
                   return;
               const long r = NuevaFila(c, colores::Articulos, colores::AutoActualizables);
               c.SetTextMatrix(r, GrillaConsolidado::Codigo, Texto(rs, "IdArticulo").trimmed());
               c.SetTextMatrix(r, GrillaConsolidado::Descripcion, Texto(rs, "Descripcion").trimmed());
               c.SetTextMatrix(r, GrillaConsolidado::Unidad, Texto(rs, "IdUnidad").trimmed());
               c.SetTextMatrix(r, GrillaConsolidado::Cantidad, Texto(rs, "Cantidad").trimmed());
               c.SetTextMatrix(r, GrillaConsolidado::Tipo, QStringLiteral("A"));
           });
}

bool DetalleRecepcion::CierraCargaGrabada(PasosConManejo& paso) {
    return paso([&] {
        MSFlexGrid2.SetCol(GrillaConsolidado::Tipo);
        MSFlexGrid2.SetRow(1);
        MSFlexGrid2.SetSort(controles::flexSortGenericAscending);
    });
}

}  // namespace recepcion

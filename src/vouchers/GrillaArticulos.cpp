// The voucher grids' layout for a voucher type, and above all the article grid: 101 text columns
// with a fixed meaning each (GrillaArticulos.h names them), which whoever fills or reads an article
// grid addresses by those names. Stock posting runs on hidden article grids, so the columns matter
// more than the looks.
#include "vouchers/GrillaArticulos.h"
#include "db/Instancias.h"
#include "db/Literales.h"
#include "outside/ado/Recordset.h"
#include "outside/controls/FlexGrid.h"
#include "outside/controls/MedidaTexto.h"
#include "outside/maker/Utilidades.h"
#include "outside/platform/RuntimeError.h"
#include "outside/platform/Textos.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "vouchers/ClsCmnCptes.h"
#include "vouchers/ModosGrilla.h"

#include <QLineEdit>
#include <QWidget>
#include <optional>

using Dovrant2::Utilidades;

namespace {

using textos::Iguales;

// Reads the configuration value under clave and compares it with valor through Iguales; with
// recorta the value is trimmed first, so " SI " counts as "SI". The aux string only serves as
// Cfg's extra argument.
bool CfgEs(const char* clave, const char* valor, bool recorta = false) {
    QString aux;
    const QString v = Cfg(QLatin1String(clave), aux);
    return Iguales(recorta ? v.trimmed() : v, valor);
}

// The first letter of each blank-separated word upper case, the others lower case.
QString EnMayusculaInicial(const QString& texto) {
    // Only a blank starts a new word, so "NOMBRE  DEL art" becomes "Nombre  Del Art" with both
    // blanks kept, while a tab or hyphen does not restart capitals.
    QString r;
    r.reserve(texto.size());
    bool inicio = true;
    for (const QChar c : texto) {
        if (c == QLatin1Char(' ')) {
            r += c;
            inicio = true;
        } else {
            r += inicio ? c.toUpper() : c.toLower();
            inicio = false;
        }
    }
    return r;
}

QString SistemaDelComprobante(const QString& tc) {
    // The voucher type enters the query through literales::Codigo rather than being pasted in raw.
    QString sql = "SELECT SISTEMA FROM V_TA_CPTE with(nolock) WHERE CODIGO = " + literales::Codigo(tc);
    ado::Recordset rs;
    gDB->AbrirRecordset(sql, rs);
    // A type without its row gets the layout of no system.
    if (rs.EOF()) return QString();
    // The system name is trimmed, so a padded "STOCK " still matches the comparisons in
    // DeterminaModosGrilla.
    return Utilidades::CampoATexto(rs.Fields("Sistema").Value()).trimmed();
}

// ---- the article grid, one row per column

namespace GA = GrillaArticulos;
using M = ModosGrilla;
using A = AnchosGrilla;
using CabeceraSegun = QString (*)(const M&);
// The width by mode; nothing when the layout leaves the column's width as it was.
using AnchoSegun = std::optional<long> (*)(const M&, const A&);

// One entry per article grid column. A null ancho gives the column width 0, so it is hidden in
// every mode. An ancho that returns nullopt leaves the width untouched.
struct ColumnaArticulos {
    int col;
    const char* cabecera;         // the header, unless cabeceraSegun gives it by mode
    CabeceraSegun cabeceraSegun;  // or null
    AnchoSegun ancho;             // null: a hidden working column
};

// The unit price column as the amount steps leave it, before anything hides it.
long AnchoImporte(const M& m, const A& a) {
    // For example, with a line discount the price takes the width of eleven X's less one X;
    // without it, the full eleven.
    return a.X(11) - (m.descuentoLinea ? a.X(1) : 0);
}

// The description takes the room that the price list, the discount and the hidden amounts leave;
// in STOCK the unit price's room less 480 (the price itself is never shown there).
long AnchoDescripcion(const M& m, const A& a) {
    // Worked cases: a sales layout with list and discount and visible amounts gets
    // X(29)-X(3)-X(3). With hidden amounts it also gains AnchoImporte plus X(10), the price and
    // total room it absorbs. In STOCK the discount is never on, so both branches give
    // X(39)+AnchoImporte-480.
    long ancho = m.stock ? a.X(39) : a.X(29);
    if (m.listaPorItem) ancho -= a.X(3);
    if (m.descuentoLinea) ancho -= a.X(3);
    if (m.importesOcultos) ancho += AnchoImporte(m, a) + (m.stock ? 0 : a.X(10));
    if (m.stock) ancho += (m.importesOcultos ? 0 : AnchoImporte(m, a)) - 480;
    return ancho;
}

// DisponeGrillaArticulos addresses each column by its col field, not by its place in the array.
// Numbered entries are unnamed columns that still get an empty header and zero width. A mode
// function returning 0 hides its column for that mode.
const ColumnaArticulos kColumnasArticulos[] = {
    {GA::Codigo, "", [](const M& m) { return m.cabeceraCodigo; },
     [](const M& m, const A& a) -> std::optional<long> {
         // The code column gives up one X of width to each of the list and discount columns when
         // they are shown.
         return a.X(15) - (m.listaPorItem ? a.X(1) : 0) - (m.descuentoLinea ? a.X(1) : 0);
     }},
    {GA::Descripcion, "Descripción", nullptr,
     [](const M& m, const A& a) -> std::optional<long> { return AnchoDescripcion(m, a); }},
    {GA::Lista, "Lista", nullptr,
     [](const M& m, const A& a) -> std::optional<long> { return m.listaPorItem ? a.X(4) : 0; }},
    {GA::Espesor, "", [](const M& m) { return QString(m.medidas ? "Espesor" : ""); },
     [](const M& m, const A& a) -> std::optional<long> { return m.medidas ? a.De("XXXXXXX") : 0; }},
    {GA::Posicion, "", [](const M& m) { return QString(m.medidas ? "Ancho" : ""); },
     [](const M& m, const A& a) -> std::optional<long> { return m.medidas ? a.De("XXXXXXX") : 0; }},
    {GA::Unidad, "UD", nullptr,
     [](const M& m, const A& a) -> std::optional<long> { return a.X(4) + (m.stock ? a.De("XXXX") : 0); }},
    {GA::Deposito, "Dep.", nullptr,
     [](const M& m, const A& a) -> std::optional<long> { return m.depositoVisible ? a.X(4) : 0; }},
    {GA::Cantidad, "Cant.", nullptr,
     [](const M& m, const A& a) -> std::optional<long> { return a.X(6) + (m.stock ? a.De("XXXXXXX") : 0); }},
    {GA::Coeficiente, "", [](const M& m) { return QString(m.medidas ? "Largo" : "AuxCoeficiente"); },
     [](const M& m, const A& a) -> std::optional<long> { return m.medidas ? a.De("XXXXXXX") : 0; }},
    {GA::UnidadEquivalente, "", [](const M& m) { return QString(m.equivalencia ? "UDEquiv" : ""); },
     [](const M& m, const A& a) -> std::optional<long> { return m.equivalencia ? a.X(7) : 0; }},
    {GA::CantidadEquivalente, "", [](const M& m) { return QString(m.equivalencia ? "Cant. Equiv" : ""); },
     [](const M& m, const A& a) -> std::optional<long> { return m.equivalencia ? a.X(9) : 0; }},
    {GA::PorcentajeDescuento, "", [](const M& m) { return QString(m.stock ? "" : "% Dto."); },
     [](const M& m, const A& a) -> std::optional<long> { return !m.stock && m.descuentoLinea ? a.X(5) : 0; }},
    {GA::UnidadPrecio, "", [](const M& m) { return QString(m.medidas ? "UD" : ""); },
     [](const M& m, const A& a) -> std::optional<long> { return m.medidas ? a.De("XXXX") : 0; }},
    {GA::ImportePorUnidad, "", [](const M& m) { return QString(m.medidas ? "Importe" : ""); },
     [](const M& m, const A& a) -> std::optional<long> { return m.medidas ? a.De("XXXXXXXXX") : 0; }},
    {GA::Precio, "Importe", nullptr,
     [](const M& m, const A& a) -> std::optional<long> {
         // The unit price gets zero width whenever amounts are hidden, the system is STOCK or
         // measures are on.
         return m.importesOcultos || m.stock || m.medidas ? 0 : AnchoImporte(m, a);
     }},
    {GA::Total, "Total", nullptr, nullptr},
    {GA::EsExento, "AuxEsExento", nullptr, nullptr},
    {GA::PrecioSinIva, "AuxPrecioSinIVA", nullptr, nullptr},
    {GA::TotalLinea, "", [](const M& m) { return QString(m.stock ? "" : "TOTAL"); },
     [](const M& m, const A& a) -> std::optional<long> {
         // The line total shows only outside STOCK with visible amounts, at ten X's.
         return !m.stock && !m.importesOcultos ? a.X(10) : 0;
     }},
    {GA::PideSerie, "AuxPideSerie", nullptr, nullptr},
    {GA::PideLote, "AuxPidelote", nullptr, nullptr},
    {GA::NroLote, "", [](const M& m) { return QString(m.lotesSeries ? "Nro. Lote" : "AuxNroLote"); },
     [](const M& m, const A& a) -> std::optional<long> { return m.lotesSeries ? a.De("Nro. de Lote") : 0; }},
    {GA::NroSerie, "", [](const M& m) { return QString(m.lotesSeries ? "Nro. Serie" : "AuxNroSerie"); },
     [](const M& m, const A& a) -> std::optional<long> { return m.lotesSeries ? a.De("Nro. de Serie") : 0; }},
    {GA::RestoPorAplicar, "AuxRestoPorAplicar", nullptr, nullptr},
    {GA::TipoArticulo, "AuxTipoArticulo", nullptr, nullptr},
    {GA::RubroArticulo, "AuxRubroArticulo", nullptr, nullptr},
    {GA::ListaConIva, "AuxListaConIVA", nullptr, nullptr},
    {GA::PrecioConIva, "AuxPrecioConIVA", nullptr, nullptr},
    {GA::CantidadInsumo, "AuxCantidadInsumo", nullptr, nullptr},
    {GA::ImporteDescuentoArticulo, "AuxImporteDescuentoArticulo", nullptr, nullptr},
    {GA::TipoCoeficiente, "AuxTipoCoeficiente", nullptr, nullptr},
    {GA::StockDisponible, "AuxStockDisponible", nullptr, nullptr},
    {GA::StockMinimo, "AuxStockMinimo", nullptr, nullptr},
    {GA::Iva, "IVA", nullptr, [](const M&, const A& a) -> std::optional<long> { return a.X(10); }},
    {GA::CpteOrigen, "AuxCpteOrigen", nullptr, nullptr},
    {GA::IdCpteOrigen, "AuxIdCpteOrigen", nullptr, nullptr},
    {GA::LoteOrigen, "Lote_Origen", nullptr, nullptr},
    {GA::LoteAduana, "Lote_Aduana", nullptr, nullptr},
    {GA::Costo, "", nullptr, nullptr},
    {GA::CuentaContable, "", nullptr, nullptr},
    {GA::Impuestos, "", [](const M& m) { return QString(m.stock ? "" : "Impuestos"); },
     [](const M& m, const A& a) -> std::optional<long> { return m.stock ? 0 : a.X(10); }},
    {GA::UnidadBase, "", nullptr, nullptr},
    {42, "", nullptr, nullptr},
    {43, "", nullptr, nullptr},
    {44, "", nullptr, nullptr},
    {GA::IvaNoInscripto, "", nullptr, nullptr},
    {GA::Perecedero, "", nullptr, nullptr},
    {GA::LotesOrigen, "", nullptr, nullptr},
    {GA::CantidadesOrigen, "", nullptr, nullptr},
    {49, "", nullptr, nullptr},
    {50, "", nullptr, nullptr},
    {51, "", nullptr, nullptr},
    {52, "", nullptr, nullptr},
    {53, "", nullptr, nullptr},
    {54, "", nullptr, nullptr},
    {55, "", nullptr, nullptr},
    {56, "", nullptr, nullptr},
    {57, "", nullptr, nullptr},
    {GA::GrafiasOrigen, "", nullptr, nullptr},
    {GA::DescripcionTipoArticulo, "", nullptr, nullptr},
    {GA::Presentacion, "", nullptr, nullptr},
    {GA::PideTalle, "", nullptr, nullptr},
    {GA::CantidadM3, "", nullptr, nullptr},
    {GA::CantidadBultos, "Bl/Pq", nullptr,
     [](const M&, const A& a) -> std::optional<long> { return a.De("XXXXX"); }},
    {GA::CantidadKg, "", nullptr, nullptr},
    {65, "", nullptr, nullptr},
    {66, "", nullptr, nullptr},
    {GA::UnidadLineaGrabada, "", nullptr, nullptr},
    {GA::InsumosPorPorcentaje, "", nullptr, nullptr},
    {69, "", nullptr, nullptr},
    {70, "", nullptr, nullptr},
    {71, "", nullptr, nullptr},
    {72, "", nullptr, nullptr},
    {73, "", nullptr, nullptr},
    {GA::CantidadBase, "", nullptr, nullptr},
    {GA::ArticuloProveedor, "", nullptr, nullptr},
    {GA::Pesable, "", nullptr, nullptr},
    {GA::CodigoBarras, "", nullptr, nullptr},
    {GA::PrecioSinIvaGrabado, "", nullptr, nullptr},
    {GA::PrecioLista, "", nullptr, nullptr},
    {GA::IdInsert, "", nullptr, nullptr},
    {GA::IdCompulsa, "", nullptr, nullptr},
    {82, "", nullptr, nullptr},
    {GA::PideMedidas, "PideMedidas", nullptr, nullptr},
    {GA::LargoAnterior, "LargoAnt", nullptr, nullptr},
    {GA::Oferta, "", nullptr, nullptr},
    {GA::MotivoStock, "", nullptr, nullptr},
    {GA::Observacion, "", [](const M& m) { return QString(m.medidas ? "ML/M2" : ""); },
     [](const M& m, const A& a) -> std::optional<long> { return m.medidas ? a.X(10) : 0; }},
    {GA::EnComodato, "EnComodato", nullptr, nullptr},
    {GA::MKBaseFamilia, "MKBaseFamilia", nullptr, nullptr},
    {GA::CodError, "CodError", nullptr, nullptr},
    {GA::Moneda, "Moneda", nullptr, nullptr},
    {GA::Cotizacion, "Cotizacion", nullptr, nullptr},
    // In STOCK the fuel tax column keeps whatever width it had.
    {GA::Itc, "", [](const M& m) { return QString(m.stock ? "" : "ITC"); },
     [](const M& m, const A& a) -> std::optional<long> {
         // nullopt makes DisponeGrillaArticulos skip SetColWidth, so in STOCK this column keeps
         // the width the grid already had.
         if (m.stock) return std::nullopt;
         return m.combustible ? a.X(10) : 0;
     }},
    {GA::PideEquivalencia, "", nullptr, nullptr},
    {GA::SecuenciaOrigen, "AuxSecuenciaOrigen", nullptr, nullptr},
    {GA::RedondeoLinea, "AuxRedondeoLinea", nullptr, nullptr},
    {GA::CodProveedor, "Cod.Proveedor", nullptr,
     [](const M&, const A& a) -> std::optional<long> { return a.De("XXXXXXXXXXX"); }},
    {GA::ColorDefault, "ColorDefault", nullptr, nullptr},
    {GA::SexoDefault, "SexoDefault", nullptr, nullptr},
    {GA::CodigoPercepcion, "AuxCodigoPercepcion", nullptr, nullptr},
};

// Fails compilation if the table holds more or fewer entries than GA::Columnas. It does not check
// that each col appears once.
static_assert(std::size(kColumnasArticulos) == GA::Columnas);

}  // namespace

long AnchosGrilla::X(int n) const {
    // Widths are measured in the measurer's font, so X(n) is the width of n 'X' characters; n of 0
    // or less gives 0 without measuring.
    return n <= 0 ? 0 : medidor_.TextWidth(QString(n, QLatin1Char('X')));
}

long AnchosGrilla::De(const QString& muestra) const {
    // Sizes a column to its sample text, e.g. De("Nro. de Lote") makes the lot column as wide as
    // that caption.
    return medidor_.TextWidth(muestra);
}

ModosGrilla DeterminaModosGrilla(const QString& tc) {
    ModosGrilla m;
    m.tc = tc;
    // One query per call. Stock, sales and purchases come from the same string, so at most one of
    // them is set.
    const QString sistema = SistemaDelComprobante(tc);
    m.stock = Iguales(sistema, "STOCK");
    m.ventas = Iguales(sistema, "VENTAS");
    m.compras = Iguales(sistema, "COMPRAS");
    // The voucher type is compared as passed: a type with blanks around it is none of these.
    m.depositoVisible = CfgEs("PideDepositoEnCptes", "SI") && !Iguales(tc, "OT") && !Iguales(tc, "PR");
    m.importesOcultos = Iguales(tc, "OP") || (Iguales(tc, "OT") && CfgEs("NoMostrarImportesEnOT", "SI"));
    m.listaPorItem = m.ventas && CfgEs("V_ListaPreciosPorItemArticulos", "SI");
    // The discount never applies in STOCK. The purchases key is compared trimmed while the sales
    // key is compared as stored.
    m.descuentoLinea = !m.stock && ((m.ventas && CfgEs("V_DescuentoPorArticulos", "SI")) ||
                                    (m.compras && CfgEs("ComprasDescuentoPorArticulo", "SI", true)));
    m.equivalencia = CfgEs("ConfirmaUDEquiv", "SI");
    m.combustible = CfgEs("TransporteCombustibles", "SI");
    // Lot and serial columns are shown only for voucher type DVPE; elsewhere they stay hidden
    // working columns.
    m.lotesSeries = Iguales(tc, "DVPE");
    m.medidas = m.ventas && gMaderera;
    QString aux;
    QString nombre = Cfg("NombreArticulos", aux);
    // A blank article name falls back to "Código", so the code header is never empty; "ARTICULO
    // PROVEEDOR" would become "Articulo Proveedor".
    if (nombre.trimmed().isEmpty()) nombre = QStringLiteral("Código");
    m.cabeceraCodigo = EnMayusculaInicial(nombre);
    return m;
}

void DisponeGrillaArticulos(controles::FlexGrid& grilla, const ModosGrilla& modos,
                            const AnchosGrilla& anchos) {
    // The grid is cleared and reset to two rows with the full column count before any header or
    // width is written, so every col index in the table exists.
    grilla.Clear();
    grilla.SetRows(2);
    grilla.SetCols(GA::Columnas);
    for (const ColumnaArticulos& c : kColumnasArticulos) {
        // Fixed headers are UTF-8 literals, for example "Descripción", and are decoded as UTF-8.
        const QString cabecera = c.cabeceraSegun ? c.cabeceraSegun(modos) : QString::fromUtf8(c.cabecera);
        grilla.SetTextArray(c.col, cabecera);
        // A null ancho turns into width 0. Only a nullopt from a mode function skips the width
        // step.
        const std::optional<long> ancho = c.ancho ? c.ancho(modos, anchos) : std::optional<long>(0);
        if (ancho) grilla.SetColWidth(c.col, *ancho);
    }
    // Only the code and description columns are given left alignment here; the others keep
    // whatever alignment the grid applies.
    grilla.SetColAlignment(GA::Codigo, controles::flexAlignLeftCenter);
    grilla.SetColAlignment(GA::Descripcion, controles::flexAlignLeftCenter);
    grilla.Refresh();
}

void ClsCmnCptes::InicializaGrids(controles::FlexGrid* MSFlexGrid1, controles::FlexGrid* MSFlexGrid2,
                                  controles::FlexGrid* MSFlexGrid3, QWidget* txtEdit, QWidget* txtEdit2,
                                  QLineEdit* txtEdit3, const controles::MedidorTexto& obj, const QString& tc,
                                  controles::FlexGrid* MSFlexGrid4) {
    // With a modosDelLote_ map, the modes of each voucher type are determined once and reused,
    // which saves the query and configuration reads on later calls. Without the map, every call
    // determines them again.
    ModosGrilla modos;
    if (!modosDelLote_) {
        modos = DeterminaModosGrilla(tc);
    } else {
        auto it = modosDelLote_->find(tc);
        // The first call for a type computes its modes and stores them under tc; later calls copy
        // the stored value.
        if (it == modosDelLote_->end()) it = modosDelLote_->emplace(tc, DeterminaModosGrilla(tc)).first;
        modos = it->second;
    }
    const AnchosGrilla anchos(obj);
    // Raises ObjectNotSet with ClsCmnCptes as source. It is used when a grid that needs an edit
    // box arrives without one.
    const auto sinCaja = [] {
        throw plataforma::RuntimeError(plataforma::errnum::ObjectNotSet,
                                       QStringLiteral("Object variable or With block variable not set"),
                                       QStringLiteral("ClsCmnCptes"));
    };
    if (MSFlexGrid1) {
        // The task grid is laid out before its box is checked, so a missing box throws after the
        // grid has already changed.
        DisponeGrillaTareas(*MSFlexGrid1, modos, anchos);
        if (!txtEdit) sinCaja();
        txtEdit->setVisible(false);
    }
    if (MSFlexGrid2) {
        DisponeGrillaArticulos(*MSFlexGrid2, modos, anchos);
        // The article grid's edit box is optional: a null one is skipped without an error.
        if (txtEdit2) txtEdit2->setVisible(false);
    }
    if (MSFlexGrid3) {
        // For the third grid the box is checked and cleared before the layout, so a missing box
        // throws before that grid is touched.
        if (!txtEdit3) sinCaja();
        txtEdit3->clear();
        DisponeGrillaOtrosConceptos(*MSFlexGrid3, modos, anchos);
    }
    // The summary grid's layout depends only on the widths, not on the modes, and it has no edit
    // box.
    if (MSFlexGrid4) DisponeGrillaResumen(*MSFlexGrid4, anchos);
}

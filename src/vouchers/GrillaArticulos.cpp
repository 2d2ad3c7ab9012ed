// The voucher grids' layout for a voucher type, and above all the article grid: 101 text columns
// with a fixed meaning each, which whoever fills or reads an article grid addresses by number.
// Stock posting runs on hidden article grids, so the column numbers matter more than the looks.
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

bool CfgEs(const char* clave, const char* valor, bool recorta = false) {
    QString aux;
    const QString v = Cfg(QLatin1String(clave), aux);
    return Iguales(recorta ? v.trimmed() : v, valor);
}

// The first letter of each blank-separated word upper case, the others lower case.
QString EnMayusculaInicial(const QString& texto) {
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
    QString sql = "SELECT SISTEMA FROM V_TA_CPTE with(nolock) WHERE CODIGO = " + literales::Codigo(tc);
    ado::Recordset rs;
    gDB->AbrirRecordset(sql, rs);
    // A type without its row gets the layout of no system.
    if (rs.EOF()) return QString();
    return Utilidades::CampoATexto(rs.Fields("Sistema").Value()).trimmed();
}

// ---- the article grid, one row per column

using M = ModosGrilla;
using A = AnchosGrilla;
using CabeceraSegun = QString (*)(const M&);
// The width by mode; nothing when the layout leaves the column's width as it was.
using AnchoSegun = std::optional<long> (*)(const M&, const A&);

struct ColumnaArticulos {
    int col;
    const char* cabecera;         // the header, unless cabeceraSegun gives it by mode
    CabeceraSegun cabeceraSegun;  // or null
    AnchoSegun ancho;             // null: a hidden working column
};

// The unit price column as the amount steps leave it, before anything hides it.
long AnchoImporte(const M& m, const A& a) {
    return a.X(11) - (m.descuentoLinea ? a.X(1) : 0);
}

// The description takes the room that the price list, the discount and the hidden amounts leave;
// in STOCK the unit price's room less 480 (the price itself is never shown there).
long AnchoDescripcion(const M& m, const A& a) {
    long ancho = m.stock ? a.X(39) : a.X(29);
    if (m.listaPorItem) ancho -= a.X(3);
    if (m.descuentoLinea) ancho -= a.X(3);
    if (m.importesOcultos) ancho += AnchoImporte(m, a) + (m.stock ? 0 : a.X(10));
    if (m.stock) ancho += (m.importesOcultos ? 0 : AnchoImporte(m, a)) - 480;
    return ancho;
}

const ColumnaArticulos kColumnasArticulos[] = {
    {0, "", [](const M& m) { return m.cabeceraCodigo; },
     [](const M& m, const A& a) -> std::optional<long> {
         return a.X(15) - (m.listaPorItem ? a.X(1) : 0) - (m.descuentoLinea ? a.X(1) : 0);
     }},
    {1, "Descripción", nullptr,
     [](const M& m, const A& a) -> std::optional<long> { return AnchoDescripcion(m, a); }},
    {2, "Lista", nullptr,
     [](const M& m, const A& a) -> std::optional<long> { return m.listaPorItem ? a.X(4) : 0; }},
    {3, "", [](const M& m) { return QString(m.medidas ? "Espesor" : ""); },
     [](const M& m, const A& a) -> std::optional<long> { return m.medidas ? a.De("XXXXXXX") : 0; }},
    {4, "", [](const M& m) { return QString(m.medidas ? "Ancho" : ""); },
     [](const M& m, const A& a) -> std::optional<long> { return m.medidas ? a.De("XXXXXXX") : 0; }},
    {5, "UD", nullptr,
     [](const M& m, const A& a) -> std::optional<long> { return a.X(4) + (m.stock ? a.De("XXXX") : 0); }},
    {6, "Dep.", nullptr,
     [](const M& m, const A& a) -> std::optional<long> { return m.depositoVisible ? a.X(4) : 0; }},
    {7, "Cant.", nullptr,
     [](const M& m, const A& a) -> std::optional<long> { return a.X(6) + (m.stock ? a.De("XXXXXXX") : 0); }},
    {8, "", [](const M& m) { return QString(m.medidas ? "Largo" : "AuxCoeficiente"); },
     [](const M& m, const A& a) -> std::optional<long> { return m.medidas ? a.De("XXXXXXX") : 0; }},
    {9, "", [](const M& m) { return QString(m.equivalencia ? "UDEquiv" : ""); },
     [](const M& m, const A& a) -> std::optional<long> { return m.equivalencia ? a.X(7) : 0; }},
    {10, "", [](const M& m) { return QString(m.equivalencia ? "Cant. Equiv" : ""); },
     [](const M& m, const A& a) -> std::optional<long> { return m.equivalencia ? a.X(9) : 0; }},
    {11, "", [](const M& m) { return QString(m.stock ? "" : "% Dto."); },
     [](const M& m, const A& a) -> std::optional<long> { return !m.stock && m.descuentoLinea ? a.X(5) : 0; }},
    {12, "", [](const M& m) { return QString(m.medidas ? "UD" : ""); },
     [](const M& m, const A& a) -> std::optional<long> { return m.medidas ? a.De("XXXX") : 0; }},
    {13, "", [](const M& m) { return QString(m.medidas ? "Importe" : ""); },
     [](const M& m, const A& a) -> std::optional<long> { return m.medidas ? a.De("XXXXXXXXX") : 0; }},
    {14, "Importe", nullptr,
     [](const M& m, const A& a) -> std::optional<long> {
         return m.importesOcultos || m.stock || m.medidas ? 0 : AnchoImporte(m, a);
     }},
    {15, "Total", nullptr, nullptr},
    {16, "AuxEsExento", nullptr, nullptr},
    {17, "AuxPrecioSinIVA", nullptr, nullptr},
    {18, "", [](const M& m) { return QString(m.stock ? "" : "TOTAL"); },
     [](const M& m, const A& a) -> std::optional<long> {
         return !m.stock && !m.importesOcultos ? a.X(10) : 0;
     }},
    {19, "AuxPideSerie", nullptr, nullptr},
    {20, "AuxPidelote", nullptr, nullptr},
    {21, "", [](const M& m) { return QString(m.lotesSeries ? "Nro. Lote" : "AuxNroLote"); },
     [](const M& m, const A& a) -> std::optional<long> { return m.lotesSeries ? a.De("Nro. de Lote") : 0; }},
    {22, "", [](const M& m) { return QString(m.lotesSeries ? "Nro. Serie" : "AuxNroSerie"); },
     [](const M& m, const A& a) -> std::optional<long> { return m.lotesSeries ? a.De("Nro. de Serie") : 0; }},
    {23, "AuxRestoPorAplicar", nullptr, nullptr},
    {24, "AuxTipoArticulo", nullptr, nullptr},
    {25, "AuxRubroArticulo", nullptr, nullptr},
    {26, "AuxListaConIVA", nullptr, nullptr},
    {27, "AuxPrecioConIVA", nullptr, nullptr},
    {28, "AuxCantidadInsumo", nullptr, nullptr},
    {29, "AuxImporteDescuentoArticulo", nullptr, nullptr},
    {30, "AuxTipoCoeficiente", nullptr, nullptr},
    {31, "AuxStockDisponible", nullptr, nullptr},
    {32, "AuxStockMinimo", nullptr, nullptr},
    {33, "IVA", nullptr, [](const M&, const A& a) -> std::optional<long> { return a.X(10); }},
    {34, "AuxCpteOrigen", nullptr, nullptr},
    {35, "AuxIdCpteOrigen", nullptr, nullptr},
    {36, "Lote_Origen", nullptr, nullptr},
    {37, "Lote_Aduana", nullptr, nullptr},
    {38, "", nullptr, nullptr},  // cost
    {39, "", nullptr, nullptr},  // accounting account
    {40, "", [](const M& m) { return QString(m.stock ? "" : "Impuestos"); },
     [](const M& m, const A& a) -> std::optional<long> { return m.stock ? 0 : a.X(10); }},
    {41, "", nullptr, nullptr},  // base unit
    {42, "", nullptr, nullptr},
    {43, "", nullptr, nullptr},
    {44, "", nullptr, nullptr},
    {45, "", nullptr, nullptr},  // second VAT value
    {46, "", nullptr, nullptr},  // perishable: the lot is an expiry date
    {47, "", nullptr, nullptr},
    {48, "", nullptr, nullptr},
    {49, "", nullptr, nullptr},
    {50, "", nullptr, nullptr},
    {51, "", nullptr, nullptr},
    {52, "", nullptr, nullptr},
    {53, "", nullptr, nullptr},
    {54, "", nullptr, nullptr},
    {55, "", nullptr, nullptr},
    {56, "", nullptr, nullptr},
    {57, "", nullptr, nullptr},
    {58, "", nullptr, nullptr},
    {59, "", nullptr, nullptr},  // article type description
    {60, "", nullptr, nullptr},  // presentation
    {61, "", nullptr, nullptr},  // takes sizes
    {62, "", nullptr, nullptr},  // cubic metres
    {63, "Bl/Pq", nullptr, [](const M&, const A& a) -> std::optional<long> { return a.De("XXXXX"); }},
    {64, "", nullptr, nullptr},  // kilograms
    {65, "", nullptr, nullptr},
    {66, "", nullptr, nullptr},
    {67, "", nullptr, nullptr},  // unit of the stored line
    {68, "", nullptr, nullptr},  // components consumed by percentage
    {69, "", nullptr, nullptr},
    {70, "", nullptr, nullptr},
    {71, "", nullptr, nullptr},
    {72, "", nullptr, nullptr},
    {73, "", nullptr, nullptr},
    {74, "", nullptr, nullptr},  // quantity in the base unit
    {75, "", nullptr, nullptr},  // supplier's article code
    {76, "", nullptr, nullptr},  // weighed
    {77, "", nullptr, nullptr},  // bar code
    {78, "", nullptr, nullptr},  // price without VAT as stored
    {79, "", nullptr, nullptr},  // list price
    {80, "", nullptr, nullptr},  // IDINSERT
    {81, "", nullptr, nullptr},  // IDCOMPULSA
    {82, "", nullptr, nullptr},
    {83, "PideMedidas", nullptr, nullptr},
    {84, "LargoAnt", nullptr, nullptr},
    {85, "", nullptr, nullptr},  // offer mark
    {86, "", nullptr, nullptr},  // stock motive of the line
    {87, "", [](const M& m) { return QString(m.medidas ? "ML/M2" : ""); },
     [](const M& m, const A& a) -> std::optional<long> { return m.medidas ? a.X(10) : 0; }},
    {88, "EnComodato", nullptr, nullptr},
    {89, "MKBaseFamilia", nullptr, nullptr},
    {90, "CodError", nullptr, nullptr},
    {91, "Moneda", nullptr, nullptr},
    {92, "Cotizacion", nullptr, nullptr},
    // In STOCK the fuel tax column keeps whatever width it had.
    {93, "", [](const M& m) { return QString(m.stock ? "" : "ITC"); },
     [](const M& m, const A& a) -> std::optional<long> {
         if (m.stock) return std::nullopt;
         return m.combustible ? a.X(10) : 0;
     }},
    {94, "", nullptr, nullptr},  // asks for a unit equivalence
    {95, "AuxSecuenciaOrigen", nullptr, nullptr},
    {96, "AuxRedondeoLinea", nullptr, nullptr},
    {97, "Cod.Proveedor", nullptr,
     [](const M&, const A& a) -> std::optional<long> { return a.De("XXXXXXXXXXX"); }},
    {98, "ColorDefault", nullptr, nullptr},
    {99, "SexoDefault", nullptr, nullptr},
    {100, "AuxCodigoPercepcion", nullptr, nullptr},
};

constexpr long kColumnasGrillaArticulos = static_cast<long>(std::size(kColumnasArticulos));
static_assert(std::size(kColumnasArticulos) == 101);

}  // namespace

long AnchosGrilla::X(int n) const {
    return n <= 0 ? 0 : medidor_.TextWidth(QString(n, QLatin1Char('X')));
}

long AnchosGrilla::De(const QString& muestra) const {
    return medidor_.TextWidth(muestra);
}

ModosGrilla DeterminaModosGrilla(const QString& tc) {
    ModosGrilla m;
    m.tc = tc;
    const QString sistema = SistemaDelComprobante(tc);
    m.stock = Iguales(sistema, "STOCK");
    m.ventas = Iguales(sistema, "VENTAS");
    m.compras = Iguales(sistema, "COMPRAS");
    // The voucher type is compared as passed: a type with blanks around it is none of these.
    m.depositoVisible = CfgEs("PideDepositoEnCptes", "SI") && !Iguales(tc, "OT") && !Iguales(tc, "PR");
    m.importesOcultos = Iguales(tc, "OP") || (Iguales(tc, "OT") && CfgEs("NoMostrarImportesEnOT", "SI"));
    m.listaPorItem = m.ventas && CfgEs("V_ListaPreciosPorItemArticulos", "SI");
    m.descuentoLinea = !m.stock && ((m.ventas && CfgEs("V_DescuentoPorArticulos", "SI")) ||
                                    (m.compras && CfgEs("ComprasDescuentoPorArticulo", "SI", true)));
    m.equivalencia = CfgEs("ConfirmaUDEquiv", "SI");
    m.combustible = CfgEs("TransporteCombustibles", "SI");
    m.lotesSeries = Iguales(tc, "DVPE");
    m.medidas = m.ventas && gMaderera;
    QString aux;
    QString nombre = Cfg("NombreArticulos", aux);
    if (nombre.trimmed().isEmpty()) nombre = QStringLiteral("Código");
    m.cabeceraCodigo = EnMayusculaInicial(nombre);
    return m;
}

void DisponeGrillaArticulos(controles::FlexGrid& grilla, const ModosGrilla& modos,
                            const AnchosGrilla& anchos) {
    grilla.Clear();
    grilla.SetRows(2);
    grilla.SetCols(kColumnasGrillaArticulos);
    for (const ColumnaArticulos& c : kColumnasArticulos) {
        const QString cabecera = c.cabeceraSegun ? c.cabeceraSegun(modos) : QString::fromUtf8(c.cabecera);
        grilla.SetTextArray(c.col, cabecera);
        const std::optional<long> ancho = c.ancho ? c.ancho(modos, anchos) : std::optional<long>(0);
        if (ancho) grilla.SetColWidth(c.col, *ancho);
    }
    grilla.SetColAlignment(0, controles::flexAlignLeftCenter);
    grilla.SetColAlignment(1, controles::flexAlignLeftCenter);
    grilla.Refresh();
}

void ClsCmnCptes::InicializaGrids(controles::FlexGrid* MSFlexGrid1, controles::FlexGrid* MSFlexGrid2,
                                  controles::FlexGrid* MSFlexGrid3, QWidget* txtEdit, QWidget* txtEdit2,
                                  QLineEdit* txtEdit3, const controles::MedidorTexto& obj, const QString& tc,
                                  controles::FlexGrid* MSFlexGrid4) {
    const ModosGrilla modos = DeterminaModosGrilla(tc);
    const AnchosGrilla anchos(obj);
    const auto sinCaja = [] {
        throw plataforma::RuntimeError(plataforma::errnum::ObjectNotSet,
                                       QStringLiteral("Object variable or With block variable not set"),
                                       QStringLiteral("ClsCmnCptes"));
    };
    if (MSFlexGrid1) {
        DisponeGrillaTareas(*MSFlexGrid1, modos, anchos);
        if (!txtEdit) sinCaja();
        txtEdit->setVisible(false);
    }
    if (MSFlexGrid2) {
        DisponeGrillaArticulos(*MSFlexGrid2, modos, anchos);
        if (txtEdit2) txtEdit2->setVisible(false);
    }
    if (MSFlexGrid3) {
        if (!txtEdit3) sinCaja();
        txtEdit3->clear();
        DisponeGrillaOtrosConceptos(*MSFlexGrid3, modos, anchos);
    }
    if (MSFlexGrid4) DisponeGrillaResumen(*MSFlexGrid4, anchos);
}

// The task, other-concepts and summary grids, their edit boxes, and the edit box settings per column.
#include "CptesPrueba.h"
#include "NumeroDeError.h"
#include "outside/controls/TextBox.h"
#include "vouchers/ClsCmnCptes.h"

namespace {

using prueba::CptesPrueba;

// Owns the three non-article grids and two edit boxes, named as the form names them, and lays them
// all out with one call.
class GrillasComprobantes : public CptesPrueba {
  protected:
    // Lays out the task, other-concepts and summary grids (no article grid) for the voucher type.
    void Dispone(const QString& tc) {
        ClsCmnCptes c;
        // Same slot order as the article tests, plus the summary grid as a ninth, trailing
        // argument; the article grid and its box are null.
        c.InicializaGrids(&tareas, nullptr, &otros, &cajaTareas, nullptr, &cajaOtros, medidor, tc, &resumen);
    }

    controles::FlexGrid tareas{"MSFlexGrid1"};
    controles::FlexGrid otros{"MSFlexGrid3"};
    controles::FlexGrid resumen{"MSFlexGrid4"};
    controles::TextBox cajaTareas{"TxtEdit"};
    controles::TextBox cajaOtros{"TxtEdit3"};
};

TEST_F(GrillasComprobantes, LasTresGrillasQuedanConSusCabecerasYFilasVacias) {
    Llena(tareas, 24, {{"T1", "Tarea", "1:00"}});
    Llena(otros, 7, {{"Flete", "10", "12.1"}});
    // Columns 21 and 22 of the task grid and column 6 of the other-concepts grid get no width from
    // the layout, so 555 and 444 must survive it.
    tareas.SetColWidth(21, 555);
    otros.SetColWidth(6, 444);
    // The task box is checked afterwards for being hidden, and the other-concepts box for having
    // its text cleared.
    cajaTareas.setVisible(true);
    cajaOtros.setText("a medio escribir");

    // With no configuration keys set, FC shows every amount column of both grids.
    Dispone("FC");

    EXPECT_EQ(tareas.Cols(), 24);
    EXPECT_EQ(tareas.Rows(), 2);
    EXPECT_EQ(tareas.TextMatrix(1, 0), "");
    // All 24 headers in column order; columns 21 and 22 are expected to stay empty.
    const QStringList cabecerasTareas{"Código",
                                      "Descripción",
                                      "Cantidad",
                                      "Importe",
                                      "Total",
                                      "AuxEsExento",
                                      "ImporteSinIVA",
                                      "AuxObservAdic",
                                      "AuxFechaInicio",
                                      "AuxFechaFin",
                                      "AuxIdTecnico",
                                      "CodigoOriginal",
                                      "AuxFechaREALInicio",
                                      "AuxFechaREALFin",
                                      "AuxCuentaContable",
                                      "Prioridad",
                                      "Usuario",
                                      "AuxFhPresentacion",
                                      "AuxFhEmision",
                                      "AuxNroExp",
                                      "AuxFhEntrega",
                                      "",
                                      "",
                                      "AuxTasaIVA"};
    for (long col = 0; col < 24; ++col) EXPECT_EQ(tareas.TextMatrix(0, col), cabecerasTareas[col]) << col;
    EXPECT_EQ(tareas.ColWidth(0), 700);
    EXPECT_EQ(tareas.ColWidth(1), 3700);
    EXPECT_EQ(tareas.ColWidth(2), 700);
    EXPECT_EQ(tareas.ColWidth(3), 1100);
    EXPECT_EQ(tareas.ColWidth(4), 1100);
    EXPECT_EQ(tareas.ColWidth(5), 0);
    EXPECT_EQ(tareas.ColWidth(23), 0);
    EXPECT_EQ(tareas.ColWidth(21), 555) << "columns 21 and 22 are left alone";
    EXPECT_EQ(tareas.ColAlignment(1), controles::flexAlignLeftCenter);
    EXPECT_TRUE(cajaTareas.isHidden());

    EXPECT_EQ(otros.Cols(), 7);
    EXPECT_EQ(otros.Rows(), 2);
    EXPECT_EQ(otros.TextMatrix(1, 0), "");
    const QStringList cabecerasOtros{"Detalle", "Importe S/Iva", "Importe", "Cuenta", "", "", ""};
    for (long col = 0; col < 7; ++col) EXPECT_EQ(otros.TextMatrix(0, col), cabecerasOtros[col]) << col;
    EXPECT_EQ(otros.ColWidth(0), 4900);
    EXPECT_EQ(otros.ColWidth(1), 1100);
    EXPECT_EQ(otros.ColWidth(2), 1100);
    EXPECT_EQ(otros.ColWidth(3), 0);
    EXPECT_EQ(otros.ColWidth(6), 444);
    EXPECT_EQ(otros.ColAlignment(0), controles::flexAlignLeftCenter);
    EXPECT_EQ(cajaOtros.text(), "");

    // The summary grid gets its header and four blank rows, while the other grids get only one
    // blank row.
    EXPECT_EQ(resumen.Rows(), 5);
    EXPECT_EQ(resumen.Cols(), 3);
    EXPECT_EQ(resumen.TextMatrix(0, 0), "Descripcion");
    EXPECT_EQ(resumen.TextMatrix(0, 1), "Cantidad ITEM'S");
    EXPECT_EQ(resumen.TextMatrix(0, 2), "Cantidad");
    for (long fila = 1; fila < 5; ++fila) EXPECT_EQ(resumen.TextMatrix(fila, 0), "");
    EXPECT_EQ(resumen.ColWidth(0), 5000);
    EXPECT_EQ(resumen.ColWidth(1), 1500);
    EXPECT_EQ(resumen.ColWidth(2), 1000);
    EXPECT_EQ(resumen.ColAlignment(0), controles::flexAlignLeftCenter);
}

// NoMostrarImportesEnOT hides quantity (700) plus amount and total (1100 each) and adds them to
// the description: 3700 + 700 + 2200 = 6600. In the other-concepts grid the detail grows from 4900
// to 7100.
TEST_F(GrillasComprobantes, UnaOrdenSinImportesOcultaTambienElTiempo) {
    PoneCfg("NoMostrarImportesEnOT", "SI");
    Dispone("OT");
    EXPECT_EQ(tareas.ColWidth(1), 3700 + 700 + 2 * 1100);
    EXPECT_EQ(tareas.ColWidth(2), 0);
    EXPECT_EQ(tareas.ColWidth(3), 0);
    EXPECT_EQ(tareas.ColWidth(4), 0);
    EXPECT_EQ(otros.ColWidth(0), 4900 + 2 * 1100);
    EXPECT_EQ(otros.ColWidth(1), 0);
    EXPECT_EQ(otros.ColWidth(2), 0);
}

// OP needs no key: amount and total go to the description, 3700 + 2200 = 5900, while the quantity
// column keeps its 700.
TEST_F(GrillasComprobantes, UnaOrdenDePagoOcultaLosImportesPeroNoElTiempo) {
    Dispone("OP");
    EXPECT_EQ(tareas.ColWidth(1), 3700 + 2 * 1100);
    EXPECT_EQ(tareas.ColWidth(2), 700);
    EXPECT_EQ(tareas.ColWidth(3), 0);
}

// The leading blank keeps ' OT' from matching OT, so the key has no effect and the FC widths stay.
// The article grid, by contrast, trims ' IR '.
TEST_F(GrillasComprobantes, ElTipoConBlancosNoOcultaImportes) {
    PoneCfg("NoMostrarImportesEnOT", "SI");
    Dispone(" OT");
    EXPECT_EQ(tareas.ColWidth(1), 3700);
    EXPECT_EQ(tareas.ColWidth(2), 700);
    EXPECT_EQ(otros.ColWidth(1), 1100);
}

// A grid handed in without its edit box must raise error 91. This is checked once for the task
// grid and once for the other-concepts grid.
TEST_F(GrillasComprobantes, UnaGrillaSinSuCajaDeEdicionEsUnError) {
    ClsCmnCptes c;
    EXPECT_EQ(NumeroDeError([&] {
                  c.InicializaGrids(&tareas, nullptr, nullptr, nullptr, nullptr, nullptr, medidor, "FC");
              }),
              91);
    EXPECT_EQ(NumeroDeError([&] {
                  c.InicializaGrids(nullptr, nullptr, &otros, nullptr, nullptr, nullptr, medidor, "FC");
              }),
              91);
}

// The edit box name and grid column given to TextPropiedades, with the DataField, Tag and
// MaxLength it must leave on the box.
struct CasoCaja {
    const char* nombre;
    // Matched ignoring case and surrounding blanks ('txtedit2', 'TXTAUX1', ' TxtEdit3 '). An
    // unknown name such as TxtCliente clears all three properties.
    QString caja;
    // A column with no setting, such as 5 for tasks or 16 for articles, also clears the three
    // properties.
    int32_t columna;
    QString dataField;
    QString tag;
    long maxLength;
};

void PrintTo(const CasoCaja& caso, std::ostream* os) {
    *os << caso.nombre;
}

class PropiedadesDeCaja : public CptesPrueba, public ::testing::WithParamInterface<CasoCaja> {};

TEST_P(PropiedadesDeCaja, SegunElNombreYLaColumna) {
    const CasoCaja& caso = GetParam();
    controles::TextBox caja(caso.caja);
    // Starting values other than empty, so the "" and 0 expectations show the properties are
    // reset, not kept.
    caja.SetDataField("Anterior");
    caja.SetTag("anterior");
    caja.SetMaxLength(9);
    ClsCmnCptes c;
    c.TextPropiedades(caja, caso.columna);
    EXPECT_EQ(caja.DataField(), caso.dataField);
    EXPECT_EQ(caja.Tag(), caso.tag);
    EXPECT_EQ(caja.MaxLength(), caso.maxLength);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PropiedadesDeCaja,
    ::testing::Values(CasoCaja{"tarea_codigo", "TxtEdit", 0, "IdTarea", "v_ta_tareas", 4},
                      CasoCaja{"tarea_horas", "TxtEdit", 2, "HorasEstimadas", "", 0},
                      CasoCaja{"tarea_columna_sin_ajuste", "TxtEdit", 5, "", "", 0},
                      CasoCaja{"articulo_en_minusculas", "txtedit2", 6, "IdDepositoArt", "V_TA_DEPOSITO", 4},
                      CasoCaja{"articulo_codigo", "TxtEdit2", 0, "IdArticulo", "v_ma_articulos", 35},
                      CasoCaja{"articulo_descripcion", "TXTAUX1", 1, "Descripcion", "", 50},
                      CasoCaja{"articulo_impuesto_combustible", "TXTAUX3", 93, "ITC", "", 0},
                      CasoCaja{"articulo_columna_oculta", "TxtEdit2", 16, "", "", 0},
                      CasoCaja{"otro_concepto_detalle", "TxtEdit3", 0, "OCDescripcion",
                               "MA_CUENTAS/SOLOIMPUTABLES", 200},
                      CasoCaja{"nombre_con_blancos", " TxtEdit3 ", 2, "OCImporte", "", 0},
                      CasoCaja{"caja_desconocida", "TxtCliente", 0, "", "", 0}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace

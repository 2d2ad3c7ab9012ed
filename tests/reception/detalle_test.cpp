// The detail grids on the demo data, without a window: the layouts, the rows of the checked notes
// (header, articles with their flags and sales-unit columns, tasks in hours, observations), the
// consolidated merge and the final sort.
#include "RecepcionPrueba.h"
#include "outside/ado/Recordset.h"
#include "reception/DetalleRecepcion.h"
#include "reception/EstadoIngresorio.h"

namespace {

using prueba::Remito;
using recepcion::col::Columnas;
namespace colores = recepcion::colores;

class DetallePrueba : public prueba::RecepcionPrueba {
  protected:
    void SetUp() override {
        RecepcionPrueba::SetUp();
        AbreBase("PRUEBA");
        detalle.EncolumnarGrillas();
    }
    // Loads the notes as the window does, every step's error a failure.
    void Carga(std::initializer_list<int> notas) {
        PasosConManejo paso([](const plataforma::ErrObj& e) {
            ADD_FAILURE() << e.Description.toStdString();
            return 3;
        });
        for (int n : notas) ASSERT_TRUE(detalle.CargaRemito("  RM", Remito(n), paso));
        ASSERT_TRUE(detalle.CierraCarga(paso));
    }
    // The row of the per-voucher grid whose code is `codigo`, after the header of note `nota`.
    long FilaDe(int nota, const QString& codigo) {
        long r = 1;
        while (r < g1.Rows() && g1.TextMatrix(r, 1) != Remito(nota)) ++r;
        for (++r; r < g1.Rows() && g1.TextMatrix(r, 8) != "CPTE"; ++r)
            if (g1.TextMatrix(r, 2) == codigo) return r;
        return -1;
    }
    long FilaConsolidada(const QString& codigo, const QString& unidad) {
        for (long r = 2; r < g2.Rows(); ++r)
            if (g2.TextMatrix(r, 2) == codigo && g2.TextMatrix(r, 4) == unidad) return r;
        return -1;
    }

    controles::FlexGrid g1;
    controles::FlexGrid g2;
    EstadoIngresorio estado;
    recepcion::DetalleRecepcion detalle{g1, g2, estado};
};

TEST_F(DetallePrueba, LasDisposicionesDeAmbasGrillas) {
    ASSERT_EQ(g1.Cols(), 22);
    ASSERT_EQ(g1.Rows(), 2);
    EXPECT_EQ(FilaGrilla(g1, 0, 21).join("|"),
              "TC|Número|Código|Descripción|UD|Cantidad|Cantidad|Importe|Tipo|PideLote|PideSerie|NroLote|"
              "NroSerie|Perecedero|Proveedor|PideTalle|Aux_InsumosPorPorcentaje|Ud.Vta|AuxTipoCoeficiente|"
              "AuxCoeficiente|Cant.Ud.Vta|Pesable");
    const long anchos[] = {500, 1300, 1000, 3500, 500, 1000, 1000, 1000, 0, 0,    0,
                           0,   0,    0,    0,    0,   0,    500,  0,    0, 1000, 0};
    for (long c = 0; c < Columnas; ++c) EXPECT_EQ(g1.ColWidth(c), anchos[c]) << c;
    ASSERT_EQ(g2.Cols(), 8);
    EXPECT_EQ(FilaGrilla(g2, 0, 7).join("|"), "||Código|Descripción|UD|Cantidad|Cantidad|Tipo");
    EXPECT_EQ(g2.ColWidth(5), 1000);

    // Viewing a stored reception hides the sent quantity and the amount; laying out again
    // empties the grids and rewrites the headers once.
    Carga({101});
    estado.Visualizando = true;
    detalle.EncolumnarGrillas();
    EXPECT_EQ(g1.Rows(), 2);
    EXPECT_EQ(g2.Rows(), 2);
    EXPECT_EQ(g1.TextMatrix(1, 8), "");
    EXPECT_EQ(g1.ColWidth(5), 0);
    EXPECT_EQ(g1.ColWidth(7), 0);
    EXPECT_EQ(g1.ColWidth(6), 1000);
    EXPECT_EQ(g2.ColWidth(5), 0);
    EXPECT_EQ(g1.TextMatrix(0, 5), "Cantidad");
}

TEST_F(DetallePrueba, DosRemitosConSusArticulosTareasYObservaciones) {
    Carga({101, 102});
    const QStringList filas[] = {
        {"  RM", Remito(101), "", "", "", "", "", "", "CPTE"},
        {"", "", "100", "ACEITE DE GIRASOL 1.5 L", "UN", "24", "24", "100", "A"},
        {"", "", "101", "VINO TINTO MALBEC 750 CC", "UN", "12", "12", "480", "A"},
        {"", "", "105", "QUESO CREMOSO HORMA", "UN", "10", "10", "17630", "A"},
        {"", "", "DESCARGA", "DESCARGA Y ESTIBA", "", "1.5", "", "2500", "S"},
        {"", "", "", "MERCADERIA CON PALLET RETORNABLE", "", "", "", "0", "T"},
        {"  RM", Remito(102), "", "", "", "", "", "", "CPTE"},
        {"", "", "1", "YERBA MATE 1 KG", "UN", "40", "40", "34.5", "A"},
        {"", "", "100", "ACEITE DE GIRASOL 1.5 L", "UN", "12", "12", "100", "A"},
        {"", "", "102", "TELEVISOR LED 32 PULGADAS", "UN", "2", "2", "0", "A"},
        {"", "", "106", "FIDEOS SUELTOS", "KG", "10", "10", "0", "A"},
        {"", "", "DESCARGA", "DESCARGA Y ESTIBA", "", "0.75", "", "2500", "S"},
    };
    ASSERT_EQ(g1.Rows(), 1 + static_cast<long>(std::size(filas)));
    for (long r = 1; r < g1.Rows(); ++r) EXPECT_EQ(FilaGrilla(g1, r, 8), filas[r - 1]) << r;

    // Colours of each kind of row.
    for (long c = 0; c < Columnas; ++c) EXPECT_EQ(ColorCelda(g1, 1, c), colores::Articulos) << c;
    g1.SetRow(1);
    g1.SetCol(3);
    EXPECT_EQ(g1.CellForeColor(), colores::Blanco);
    EXPECT_EQ(ColorCelda(g1, 2, 0), colores::Articulos);
    EXPECT_EQ(ColorCelda(g1, 2, 6), colores::Editables);
    EXPECT_EQ(ColorCelda(g1, 2, 3), 0);
    EXPECT_EQ(ColorCelda(g1, 5, 1), colores::Servicios);
    EXPECT_EQ(ColorCelda(g1, 5, 6), colores::SinDatos);
    EXPECT_EQ(ColorCelda(g1, 6, 0), colores::OtrosConceptos);
    EXPECT_EQ(ColorCelda(g1, 6, 6), colores::SinDatos);

    // One consolidated row per article and unit, the task's hours summed; articles, then tasks,
    // then observations, behind the caption row.
    const QStringList consolidado[] = {
        {"RMs", "Consolidado", "", "", "", "", "", ""},
        {"", "", "100", "ACEITE DE GIRASOL 1.5 L", "UN", "36", "0", "A"},
        {"", "", "101", "VINO TINTO MALBEC 750 CC", "UN", "12", "", "A"},
        {"", "", "105", "QUESO CREMOSO HORMA", "UN", "10", "", "A"},
        {"", "", "1", "YERBA MATE 1 KG", "UN", "40", "", "A"},
        {"", "", "102", "TELEVISOR LED 32 PULGADAS", "UN", "2", "", "A"},
        {"", "", "106", "FIDEOS SUELTOS", "KG", "10", "", "A"},
        {"", "", "DESCARGA", "DESCARGA Y ESTIBA", "", "2.25", "", "S"},
        {"", "", "", "MERCADERIA CON PALLET RETORNABLE", "", "", "", "T"},
    };
    ASSERT_EQ(g2.Rows(), 1 + static_cast<long>(std::size(consolidado)));
    for (long r = 1; r < g2.Rows(); ++r) EXPECT_EQ(FilaGrilla(g2, r, 7), consolidado[r - 1]) << r;
    EXPECT_EQ(ColorCelda(g2, 1, 5), colores::Articulos);
    EXPECT_EQ(ColorCelda(g2, 2, 6), colores::AutoActualizables);
    EXPECT_EQ(ColorCelda(g2, 8, 0), colores::Servicios);
    EXPECT_EQ(ColorCelda(g2, 8, 6), colores::SinDatos);
    EXPECT_EQ(ColorCelda(g2, 9, 1), colores::OtrosConceptos);
}

TEST_F(DetallePrueba, AlTerminarLaCeldaActualEsLaCantidadRecibidaDeLaPrimeraLinea) {
    Carga({101});
    EXPECT_EQ(g1.Row(), 2);
    EXPECT_EQ(g1.Col(), 6);
    EXPECT_EQ(g2.Row(), 2);
    EXPECT_EQ(g2.Col(), 6);
}

struct CasoArticulo {
    int nota;
    const char* codigo;
    // Columns 9 to 21 joined with "|".
    const char* columnas;
    bool ventaEditable;
};

TEST_F(DetallePrueba, FilasDeArticuloSegunElMaestroYLasUnidades) {
    const CasoArticulo casos[] = {
        // Plain, in its own sales unit.
        {101, "100", "0|0|||0||0|0|  UN|1|1|24|False", false},
        // With the note line's lot (a list of one lot).
        {101, "101", "1|0||L2411|||0||0|0|  UN|1|1|12|False", false},
        // Serials; lots and serials; perishable.
        {102, "102", "0|1|||0||0|0|  UN|1|1|2|False", false},
        {103, "103", "1|1|||0||0|0|  UN|1|1|1|False", false},
        {103, "104", "0|0|||1||0|0|  UN|1|1|30|False", false},
        // Weighed, sold by the kilogram: one cheese is 4.5 kg ("/"), the sold quantity editable.
        {101, "105", "0|0|||1||0|0|  KG|/|4.5|45|True", true},
        // Weighed, sold by the packet of half a kilogram ("*" the other way round).
        {102, "106", "0|0|||0||0|0|  PQ|*|0.5|20|True", true},
        // A weighed flag never set counts as not weighed; every other Null flag as "0".
        {103, "107", "0|0|||0||0|0|  KG|/|0.35|7|0", false},
        {102, "1", "0|0|||0||0|0|  UN|1|1|40|0", false},
        // Yerba sent by the box, sold by the unit.
        {103, "1", "0|0|||0||0|0|  UN|/|10|50|0", false},
        // The line's sales unit in another letter case is its own unit, whatever it carries.
        {103, "109", "0|0|||1||0|0|  un|1|1|15|False", false},
        // A line that carries its own conversion: no equivalence is looked up.
        {103, "110", "0|0|||0||0|0|  UN||6|24|False", false},
    };
    Carga({101, 102, 103});
    for (const CasoArticulo& c : casos) {
        SCOPED_TRACE(std::string(c.codigo) + " de " + std::to_string(c.nota));
        const long r = FilaDe(c.nota, c.codigo);
        ASSERT_GT(r, 0);
        QStringList l;
        for (long col = 9; col <= 21; ++col) l << g1.TextMatrix(r, col);
        EXPECT_EQ(l.join("|"), QString::fromUtf8(c.columnas));
        EXPECT_EQ(g1.TextMatrix(r, 8), "A");
        EXPECT_EQ(g1.TextMatrix(r, 5), g1.TextMatrix(r, 6));
        EXPECT_EQ(ColorCelda(g1, r, 20) == colores::Editables, c.ventaEditable);
        EXPECT_EQ(ColorCelda(g1, r, 6), colores::Editables);
    }
}

TEST_F(DetallePrueba, UnArticuloQueElMaestroNoConoceSoloMuestraSuCodigo) {
    Carga({103});
    const long r = FilaDe(103, "108");
    ASSERT_GT(r, 0);
    QStringList esperada(Columnas, QString());
    esperada[2] = "108";
    EXPECT_EQ(FilaGrilla(g1, r, Columnas - 1), esperada);
    EXPECT_EQ(ColorCelda(g1, r, 0), colores::Articulos);
    EXPECT_EQ(ColorCelda(g1, r, 6), colores::Editables);
}

TEST_F(DetallePrueba, ElMismoArticuloEnOtraUnidadTieneSuPropiaFilaConsolidada) {
    Carga({102, 103});
    const long unidades = FilaConsolidada("1", "UN");
    const long cajas = FilaConsolidada("1", "CJ");
    ASSERT_GT(unidades, 0);
    ASSERT_GT(cajas, 0);
    EXPECT_EQ(g2.TextMatrix(unidades, 5), "40");
    EXPECT_EQ(g2.TextMatrix(cajas, 5), "5");
}

TEST_F(DetallePrueba, UnRemitoSinLineasConservaSuCabecera) {
    Carga({104, 101});
    EXPECT_EQ(FilaGrilla(g1, 1, 8), (QStringList{"  RM", Remito(104), "", "", "", "", "", "", "CPTE"}));
    EXPECT_EQ(g1.TextMatrix(2, 1), Remito(101));
    EXPECT_EQ(g1.TextMatrix(2, 8), "CPTE");
    EXPECT_TRUE(detalle.HayRemitos());
}

// A line offered to the consolidated grid, as the loaders and the collector import offer it.
class AcumulaPrueba : public DetallePrueba {
  protected:
    bool Ofrece(const QString& sql, const char* clave, const char* cantidad, long color,
                ado::Currency recibida = {}, ado::Currency enviada = {}) {
        ado::Recordset rs;
        QString s = sql;
        gDB->AbrirRecordset(s, rs);
        return detalle.AcumularEnConsolidado(rs, clave, cantidad, QString::number(color), recibida, enviada);
    }
};

TEST_F(AcumulaPrueba, SumaPorTipoClaveYUnidad) {
    // Only the header and the caption row: nothing takes a line.
    EXPECT_FALSE(Ofrece("SELECT * FROM V_MV_CPTEINSUMOS WHERE IDCOMPROBANTE = '" + Remito(101) + "'",
                        "IdArticulo", "Cantidad", colores::Articulos));
    Carga({101});
    const QString aceite = "SELECT * FROM V_MV_CPTEINSUMOS WHERE IDCOMPROBANTE = '" + Remito(102) +
                           "' AND IDARTICULO = '                      100'";
    // The sent quantity of the line, or the one given instead of it; the received one added. The
    // row is found without moving the grid's current cell.
    g2.SetRow(1);
    g2.SetCol(3);
    EXPECT_TRUE(Ofrece(aceite, "IdArticulo", "Cantidad", colores::Articulos));
    EXPECT_EQ(g2.TextMatrix(FilaConsolidada("100", "UN"), 5), "36");
    EXPECT_EQ(g2.Row(), 1);
    EXPECT_EQ(g2.Col(), 3);
    EXPECT_TRUE(Ofrece(aceite, "IdArticulo", "Cantidad", colores::Articulos, ado::Currency::FromEntero(3),
                       ado::Currency::FromEntero(7)));
    EXPECT_EQ(g2.TextMatrix(FilaConsolidada("100", "UN"), 5), "43");
    EXPECT_EQ(g2.TextMatrix(FilaConsolidada("100", "UN"), 6), "3");
    // The colour is part of the key: the same code as a task takes nothing.
    EXPECT_FALSE(Ofrece(aceite, "IdArticulo", "Cantidad", colores::Servicios));

    // A task adds its minutes as hours: 90 minutes on 1.5 hours make 3.
    EXPECT_TRUE(Ofrece("SELECT * FROM V_MV_CPTETAREAS WHERE IDCOMPROBANTE = '" + Remito(101) + "'", "IdTarea",
                       "Horas", colores::Servicios));
    for (long r = 2; r < g2.Rows(); ++r)
        if (g2.TextMatrix(r, 7) == "S") {
            EXPECT_EQ(g2.TextMatrix(r, 5), "3");
        }

    // An observation differing only in letter case and blanks is the same row; nothing written.
    Ejecuta(
        "INSERT INTO V_MV_CPTE_OBSERV (TC, IDCOMPROBANTE, Observacion) VALUES ('  RM', 'X', "
        "'  mercaderia con pallet retornable ')");
    EXPECT_TRUE(Ofrece("SELECT * FROM V_MV_CPTE_OBSERV WHERE IDCOMPROBANTE = 'X'", "Observacion", "",
                       colores::OtrosConceptos));

    // A row another writer added (the collector's import adds its own) takes the next line.
    const long r = recepcion::NuevaFila(g2, colores::Articulos, colores::AutoActualizables);
    g2.SetTextMatrix(r, 2, "2");
    g2.SetTextMatrix(r, 4, "UN");
    g2.SetTextMatrix(r, 5, "1");
    EXPECT_TRUE(
        Ofrece("SELECT * FROM V_MV_CPTEINSUMOS WHERE IDCOMPROBANTE = '000100000090R' AND IDARTICULO = "
               "'                        2'",
               "IdArticulo", "Cantidad", colores::Articulos));
    EXPECT_EQ(g2.TextMatrix(r, 5), "51");
}

TEST_F(AcumulaPrueba, AlVerUnaRecepcionSoloCreceLaCantidadRecibida) {
    Carga({101});
    estado.Visualizando = true;
    EXPECT_TRUE(Ofrece("SELECT * FROM V_MV_CPTEINSUMOS WHERE IDCOMPROBANTE = '" + Remito(102) +
                           "' AND IDARTICULO = '                      100'",
                       "IdArticulo", "Cantidad", colores::Articulos));
    const long r = FilaConsolidada("100", "UN");
    EXPECT_EQ(g2.TextMatrix(r, 5), "24");
    EXPECT_EQ(g2.TextMatrix(r, 6), "12");
}

}  // namespace

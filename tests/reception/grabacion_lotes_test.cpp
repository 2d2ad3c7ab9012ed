// A line whose lots or serials do not make up its received quantity (a list left from an earlier
// quantity when the dialog was cancelled, a quantity raised past the note's) is refused by the
// save before anything is asked or written; lists that make it up are saved, one row per entry.
#include "GrabacionPrueba.h"

#include <vector>

namespace {

using prueba::Remito;
namespace col = recepcion::col;

constexpr int kNota = 120;

// One received quantity typed into the line, and what is done in the lot dialog it opens: the
// cells typed (row, column, text) then Aceptar; Cancelar when `cancela`; no dialog when `sinDialogo`.
struct Tecleo {
    const char* cantidad;
    std::vector<std::tuple<long, long, QString>> celdas;
    bool cancela = false;
    bool sinDialogo = false;
};

struct CasoLotes {
    const char* nombre;
    const char* articulo;  // 101 lots, 102 serials, 103 both
    double enviada;
    std::vector<Tecleo> tecleos;
    const char* lotes;  // the line's lists before the save
    const char* series;
    QStringList filas;  // the saved rows "lot|serial|quantity"; empty: the save is refused
    const char* recibida = "";
    bool diferencias = false;  // the note sent more: the differences dialogs are gone through
};

void PrintTo(const CasoLotes& c, std::ostream* os) {
    *os << c.nombre;
}

class GrabacionLotes : public prueba::GrabacionTecleadaPrueba,
                       public ::testing::WithParamInterface<CasoLotes> {
  protected:
    void Teclea(long fila, const Tecleo& t) {
        if (!t.sinDialogo)
            prueba::EnVentana<FrmCargaLotesySeries>(Operador(), "FrmCargaLotesySeries",
                                                    [&t](FrmCargaLotesySeries& v) {
                                                        for (const auto& [f, c, texto] : t.celdas)
                                                            prueba::TecleaLote(v, f, c, texto);
                                                        if (t.cancela)
                                                            v.CmdCancelar->click();
                                                        else
                                                            v.CmdAceptar->click();
                                                    });
        TecleaRecibida(fila, t.cantidad);
        EXPECT_FALSE(Operador().Pendientes()) << t.cantidad;
    }
};

TEST_P(GrabacionLotes, LosLotesYSeriesDebenSumarLaCantidadRecibida) {
    const CasoLotes& c = GetParam();
    AgregaRemito(kNota, {{c.articulo, "UN", c.enviada, 100}});
    Frm_Mv_Ingresorio& f = PreparaVentana({kNota}, true);
    const long r = FilaDe(kNota, c.articulo);
    ASSERT_GT(r, 0);
    for (const Tecleo& t : c.tecleos) Teclea(r, t);
    const controles::FlexGrid& g = *f.MSFlexGrid1;
    ASSERT_EQ(g.TextMatrix(r, col::NroLote), c.lotes);
    ASSERT_EQ(g.TextMatrix(r, col::NroSerie), c.series);
    const QString numero = Numero();
    const QString ultimo = UltimoNumero();

    if (c.filas.isEmpty()) {
        prueba::GuardaCaptura(f, QStringLiteral("recepcion_lotes_rechazados_") + c.nombre);
        Operador().EsperaMensaje(
            QStringLiteral("Los lotes/series cargados para el artículo %1 - LINEA 1 del remito "
                           "%2 no suman la cantidad recibida (%3).\r\nCorríjalos antes "
                           "de grabar.")
                .arg(c.articulo, Remito(kNota), c.recibida),
            operador::vbOK, "Aviso al operador");
        f.Pendrix1_click("GRABAR");
        EXPECT_FALSE(Operador().Pendientes());
        EXPECT_TRUE(f.Estado.HuboError);
        // Nothing written, the number not taken, the line as it was for the operator to mend.
        EXPECT_TRUE(Movimientos(numero).isEmpty());
        EXPECT_EQ(Marcas(kNota), QStringList{"NULL"});
        EXPECT_EQ(UltimoNumero(), ultimo);
        EXPECT_EQ(FilasAuxErr(), 0);
        EXPECT_EQ(Numero(), numero);
        EXPECT_EQ(g.TextMatrix(r, col::Cantidad), c.recibida);
        EXPECT_EQ(g.TextMatrix(r, col::NroLote), c.lotes);
        return;
    }
    EsperaConfirmacion();
    if (c.diferencias) EsperaDiferencias();
    Operador().EsperaMensaje("¿Desea visualizar un reporte con la información Almacenada?", operador::vbNo,
                             "ATENCIÓN");
    f.Pendrix1_click("GRABAR");
    EXPECT_FALSE(Operador().Pendientes());
    EXPECT_FALSE(f.Estado.HuboError);
    EXPECT_EQ(Movimientos(numero, "NroLote, NroSerie, Cantidad"), c.filas);
}

const Tecleo kL1L1L2{"3", {{1, 1, "L1"}, {3, 1, "L2"}}};

INSTANTIATE_TEST_SUITE_P(
    Casos, GrabacionLotes,
    ::testing::Values(
        // Lots for 3, then 10 received and the dialog cancelled: the three lots stay.
        CasoLotes{
            "lotes_cortos_tras_cancelar", "101", 10, {kL1L1L2, {"10", {}, true}}, "|L1|L1|L2|", "", {}, "10"},
        CasoLotes{"lotes_justos", "101", 3, {kL1L1L2}, "|L1|L1|L2|", "", {"L1||1", "L1||1", "L2||1"}},
        // One lot is the whole quantity, however many rows it was typed in.
        CasoLotes{"un_lote_tras_cancelar",
                  "101",
                  10,
                  {{"3", {{1, 1, "L1"}}}, {"10", {}, true}},
                  "|L1|L1|L1|",
                  "",
                  {"L1||10"}},
        // Serials for 2, then 3 received: more than the note sent asks none.
        CasoLotes{"series_cortas",
                  "102",
                  2,
                  {{"2", {{1, 1, "S1"}, {2, 1, "S2"}}}, {"3", {}, false, true}},
                  "",
                  "|S1|S2|",
                  {},
                  "3"},
        CasoLotes{"series_justas",
                  "102",
                  2,
                  {{"2", {{1, 1, "S1"}, {2, 1, "S2"}}}},
                  "",
                  "|S1|S2|",
                  {"|S1|1", "|S2|1"}},
        CasoLotes{"lotes_y_series_justos",
                  "103",
                  2,
                  {{"2", {{1, 1, "H1"}, {1, 2, "X1"}, {2, 2, "X2"}}}},
                  "|H1|H1|",
                  "|X1|X2|",
                  {"H1|X1|1", "H1|X2|1"}},
        // What went missing takes the lots only when they make it up: nine units short of three
        // lots go without any, three short of the same three repeat them.
        CasoLotes{"diferencia_mayor_que_sus_lotes",
                  "101",
                  12,
                  {kL1L1L2},
                  "|L1|L1|L2|",
                  "",
                  {"L1||1", "L1||1", "L2||1", "||9"},
                  "",
                  true},
        CasoLotes{"diferencia_que_sus_lotes_cubren",
                  "101",
                  6,
                  {kL1L1L2},
                  "|L1|L1|L2|",
                  "",
                  {"L1||1", "L1||1", "L2||1", "L1||1", "L1||1", "L2||1"},
                  "",
                  true},
        CasoLotes{"sin_lotes", "100", 5, {{"5", {}, false, true}}, "", "", {"||5"}}));

}  // namespace

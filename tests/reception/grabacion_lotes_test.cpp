// The rows a line's lots and serials give: one per entry, a serial never for more than one unit,
// the units beyond the lists (a quantity raised past the note's, where no dialog opens) without
// them; a cancelled dialog leaves the line lists only while they make up its quantity. The real
// window and lot dialog, typed in; the rows read back with SQL.
#include "GrabacionPrueba.h"

#include <vector>

namespace {

using prueba::Remito;
namespace col = recepcion::col;

constexpr int kNota = 120;

// One received quantity typed into the line, and what is done in the lot dialog it opens: the
// cells typed (row, column, text) then Aceptar; Cancelar when `cancela`, Escape when `escapa`; no
// dialog when `sinDialogo`. `sobran`: the entries of the line's lists the dialog says it had no
// row for.
struct Tecleo {
    const char* cantidad;
    std::vector<std::tuple<long, long, QString>> celdas;
    bool cancela = false;
    bool sinDialogo = false;
    bool escapa = false;
    const char* sobran = "";
};

struct CasoLotes {
    const char* nombre;
    const char* articulo;  // 101 lots, 102 serials, 103 both
    double enviada;
    std::vector<Tecleo> tecleos;
    const char* lotes;  // the line's lists before the save
    const char* series;
    QStringList filas;         // the saved rows "lot|serial|quantity", the differences' last
    bool diferencias = false;  // the quantities differ: the differences dialogs are gone through
};

void PrintTo(const CasoLotes& c, std::ostream* os) {
    *os << c.nombre;
}

class GrabacionLotes : public prueba::GrabacionTecleadaPrueba,
                       public ::testing::WithParamInterface<CasoLotes> {
  protected:
    void Teclea(long fila, const Tecleo& t) {
        if (*t.sobran)
            Operador().EsperaMensaje(
                QStringLiteral("La línea tenía más números que unidades; no se cargaron: ") + t.sobran,
                operador::vbOK, "Aviso al Operador");
        if (!t.sinDialogo)
            prueba::EnVentana<FrmCargaLotesySeries>(Operador(), "FrmCargaLotesySeries",
                                                    [&t](FrmCargaLotesySeries& v) {
                                                        for (const auto& [f, c, texto] : t.celdas)
                                                            prueba::TecleaLote(v, f, c, texto);
                                                        if (t.cancela)
                                                            v.CmdCancelar->click();
                                                        else if (t.escapa)
                                                            QTest::keyClick(&v, Qt::Key_Escape);
                                                        else
                                                            v.CmdAceptar->click();
                                                    });
        TecleaRecibida(fila, t.cantidad);
        EXPECT_FALSE(Operador().Pendientes()) << t.cantidad;
    }
};

TEST_P(GrabacionLotes, CadaUnidadTomaLoQueSuLineaDice) {
    const CasoLotes& c = GetParam();
    AgregaRemito(kNota, {{c.articulo, "UN", c.enviada, 100}});
    Frm_Mv_Ingresorio& f = PreparaVentana({kNota}, true);
    const long r = FilaDe(kNota, c.articulo);
    ASSERT_GT(r, 0);
    for (const Tecleo& t : c.tecleos) Teclea(r, t);
    const controles::FlexGrid& g = *f.MSFlexGrid1;
    EXPECT_EQ(g.TextMatrix(r, col::NroLote), c.lotes);
    EXPECT_EQ(g.TextMatrix(r, col::NroSerie), c.series);
    const QString numero = Numero();
    EsperaConfirmacion();
    if (c.diferencias) EsperaDiferencias();
    Operador().EsperaMensaje("¿Desea visualizar un reporte con la información Almacenada?", operador::vbNo,
                             "ATENCIÓN");
    f.Pendrix1_click("GRABAR");
    EXPECT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    EXPECT_FALSE(f.Estado.HuboError);
    EXPECT_EQ(Movimientos(numero, "NroLote, NroSerie, Cantidad"), c.filas);
    CadaSerieUnaVezEnUnDeposito();
}

const Tecleo kL1L1L2{"3", {{1, 1, "L1"}, {3, 1, "L2"}}};

INSTANTIATE_TEST_SUITE_P(
    Casos, GrabacionLotes,
    ::testing::Values(
        // Lots for 3, then 10 received and the dialog cancelled: three lots are no lots of ten, and
        // the line goes without them.
        CasoLotes{
            "lotes_de_otra_cantidad_tras_cancelar", "101", 10, {kL1L1L2, {"10", {}, true}}, "", "", {"||10"}},
        CasoLotes{"lotes_justos", "101", 3, {kL1L1L2}, "|L1|L1|L2|", "", {"L1||1", "L1||1", "L2||1"}},
        // One lot is the whole quantity, however many rows it was typed in.
        CasoLotes{"un_lote_tras_cancelar",
                  "101",
                  10,
                  {{"3", {{1, 1, "L1"}}}, {"10", {}, true}},
                  "|L1|L1|L1|",
                  "",
                  {"L1||10"}},
        // Serials for 2, then 3 received: more than the note sent asks none, and the third unit goes
        // without one; the one in excess is the differences deposit's negative row.
        CasoLotes{"series_cortas",
                  "102",
                  2,
                  {{"2", {{1, 1, "S1"}, {2, 1, "S2"}}}, {"3", {}, false, true}},
                  "",
                  "|S1|S2|",
                  {"|S1|1", "|S2|1", "||1", "||-1"},
                  true},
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
        // A serial is one unit: one given, then 5 received of the 3 sent (no dialog), S1 goes with
        // one unit and the other four without, never under S1 again.
        CasoLotes{"una_serie_para_cinco",
                  "102",
                  3,
                  {{"1", {{1, 1, "S1"}}}, {"5", {}, false, true}},
                  "",
                  "|S1|",
                  {"|S1|1", "||4", "||-2"},
                  true},
        // With its lot, which covers every unit.
        CasoLotes{"lote_y_serie_para_cinco",
                  "103",
                  3,
                  {{"1", {{1, 1, "H1"}, {1, 2, "S1"}}}, {"5", {}, false, true}},
                  "|H1|",
                  "|S1|",
                  {"H1|S1|1", "H1||4", "||-2"},
                  true},
        // Three serials given, then 1 received: the dialog shows S1, and Cancelar or Escape leaves
        // the line without lists (three serials are no list of one); nothing posts S1.
        CasoLotes{
            "series_de_mas_tras_cancelar",
            "102",
            3,
            {{"3", {{1, 1, "S1"}, {2, 1, "S2"}, {3, 1, "S3"}}}, {"1", {}, true, false, false, "S2, S3"}},
            "",
            "",
            {"||1", "||2"},
            true},
        CasoLotes{
            "series_de_mas_tras_escape",
            "102",
            3,
            {{"3", {{1, 1, "S1"}, {2, 1, "S2"}, {3, 1, "S3"}}}, {"1", {}, false, false, true, "S2, S3"}},
            "",
            "",
            {"||1", "||2"},
            true},
        // Likewise lots: neither L1 twice nor L3 never.
        CasoLotes{
            "lotes_de_mas_tras_cancelar",
            "101",
            3,
            {{"3", {{1, 1, "L1"}, {2, 1, "L2"}, {3, 1, "L3"}}}, {"1", {}, true, false, false, "L2, L3"}},
            "",
            "",
            {"||1", "||2"},
            true},
        // What went missing takes the lots only when they make it up: nine units short of three
        // lots go without any, three short of the same three repeat them.
        CasoLotes{"diferencia_mayor_que_sus_lotes",
                  "101",
                  12,
                  {kL1L1L2},
                  "|L1|L1|L2|",
                  "",
                  {"L1||1", "L1||1", "L2||1", "||9"},
                  true},
        CasoLotes{"diferencia_que_sus_lotes_cubren",
                  "101",
                  6,
                  {kL1L1L2},
                  "|L1|L1|L2|",
                  "",
                  {"L1||1", "L1||1", "L2||1", "L1||1", "L1||1", "L2||1"},
                  true},
        CasoLotes{"sin_lotes", "100", 5, {{"5", {}, false, true}}, "", "", {"||5"}}));

}  // namespace

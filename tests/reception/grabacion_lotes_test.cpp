// The rows a line's lots and serials give: one per entry, a serial never for more than one unit;
// every unit received has its lot or serial, those beyond what the note sent too, and the units in
// excess go out of the differences deposit with what they came with as far as it tells them apart;
// a cancelled dialog leaves the line what it showed of the lists the line stood on. The real window
// and lot dialog, typed in; the rows read back with SQL.
#include "GrabacionPrueba.h"
#include "vouchers/ClsCmnCptes.h"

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
    QStringList filas;                  // the saved rows "lot|serial|quantity", the differences' last
    bool diferencias = false;           // the quantities differ: the differences dialogs are gone through
    const char* lotesRemito = nullptr;  // what the note's line names
    const char* seriesRemito = nullptr;
    bool pesado = false;  // the article is the loose noodles, weighed by the kilogram, taking lots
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
    if (c.pesado) {
        Ejecuta("UPDATE V_MA_ARTICULOS SET USALOTE = 1 WHERE IDARTICULO = '" +
                QString(c.articulo).rightJustified(25) + "'");
        AgregaRemito(kNota, {{c.articulo, "KG", c.enviada, 100, "KG", 1, c.enviada}});
    } else {
        AgregaRemito(kNota, {{c.articulo, "UN", c.enviada, 100}});
    }
    ListasDelRemito(kNota, c.lotesRemito, c.seriesRemito);
    Frm_Mv_Ingresorio& f = PreparaVentana({kNota}, true);
    const long r = FilaDe(kNota, c.articulo);
    ASSERT_GT(r, 0);
    for (const Tecleo& t : c.tecleos) Teclea(r, t);
    prueba::GuardaCaptura(f, QStringLiteral("recepcion_lotes_") + c.nombre);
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
// Rows 6 to 12 of a dialog of twelve typed "-".
const std::vector<std::tuple<long, long, QString>> kGuiones612 = {
    {6, 1, "-"}, {7, 1, "-"}, {8, 1, "-"}, {9, 1, "-"}, {10, 1, "-"}, {11, 1, "-"}, {12, 1, "-"}};

INSTANTIATE_TEST_SUITE_P(
    Casos, GrabacionLotes,
    ::testing::Values(
        // Lots for 3, then 10 received and the dialog cancelled: each lot covers the unit it was
        // given for, and the seven others go without one.
        CasoLotes{"lotes_de_otra_cantidad_tras_cancelar",
                  "101",
                  10,
                  {kL1L1L2, {"10", {}, true}},
                  "|L1|L1|L2|",
                  "",
                  {"L1||1", "L1||1", "L2||1", "||7"}},
        CasoLotes{"lotes_justos", "101", 3, {kL1L1L2}, "|L1|L1|L2|", "", {"L1||1", "L1||1", "L2||1"}},
        // One lot typed for 3 (the dialog copies it down its rows), then 10 received and the
        // dialog cancelled: the lot covers the three units it was given for, not the seven others.
        CasoLotes{"un_lote_tras_cancelar",
                  "101",
                  10,
                  {{"3", {{1, 1, "L1"}}}, {"10", {}, true}},
                  "|L1|L1|L1|-|-|-|-|-|-|-|",
                  "",
                  {"L1||3", "||7"}},
        // What the operator last accepted stands: the note's one lot accepted as shown for 1 unit
        // covers that one when the line is raised and the dialog cancelled, not the note's three;
        // accepted for all the note sent, those. Never accepted, the line keeps the note's list,
        // whose lot covers what the note sent; the units beyond go without it, and out of the
        // differences deposit without it.
        CasoLotes{"lote_del_remito_dado_para_uno_y_cancelar",
                  "101",
                  3,
                  {{"1", {}}, {"4", {}, true}},
                  "|L1|-|-|-|",
                  "",
                  {"L1||1", "||3", "||-1"},
                  true,
                  "|L1|"},
        CasoLotes{"vino_aceptado_como_vino_y_cancelado_de_mas",
                  "101",
                  12,
                  {{"12", {}}, {"14", {}, true}},
                  "|L2411|L2411|L2411|L2411|L2411|L2411|L2411|L2411|L2411|L2411|L2411|L2411|-|-|",
                  "",
                  {"L2411||12", "||2", "||-2"},
                  true,
                  "|L2411|"},
        CasoLotes{"vino_nunca_aceptado_y_cancelado_de_mas",
                  "101",
                  12,
                  {{"14", {}, true}},
                  "|L2411|L2411|L2411|L2411|L2411|L2411|L2411|L2411|L2411|L2411|L2411|L2411|-|-|",
                  "",
                  {"L2411||12", "||2", "||-2"},
                  true,
                  "|L2411|"},
        // Raised again and cancelled: still the note's units under its lot.
        CasoLotes{"vino_aceptado_cancelado_dos_veces",
                  "101",
                  12,
                  {{"12", {}}, {"13", {}, true}, {"14", {}, true}},
                  "|L2411|L2411|L2411|L2411|L2411|L2411|L2411|L2411|L2411|L2411|L2411|L2411|-|-|",
                  "",
                  {"L2411||12", "||2", "||-2"},
                  true,
                  "|L2411|"},
        // Cancelled below the note: its lot covers them all.
        CasoLotes{"vino_cancelado_de_menos",
                  "101",
                  12,
                  {{"10", {}, true}},
                  "|L2411|L2411|L2411|L2411|L2411|L2411|L2411|L2411|L2411|L2411|",
                  "",
                  {"L2411||10", "L2411||2"},
                  true,
                  "|L2411|"},
        // The same lot given for 3, then 2 received and cancelled: a lot over fewer units than it
        // was given for covers none it did not come with, and stays. The eight missing go without
        // it: the note sent them with none.
        CasoLotes{"un_lote_de_menos_tras_cancelar",
                  "101",
                  10,
                  {{"3", {{1, 1, "L1"}}}, {"2", {}, true, false, false, "L1"}},
                  "|L1|L1|",
                  "",
                  {"L1||2", "||8"},
                  true},
        // Serials for 2, then 3 received: the third unit's serial is asked too; which unit came
        // beyond a note that named no serials is not known, so the differences deposit's negative
        // row goes without one.
        CasoLotes{"tres_series_de_dos_enviadas",
                  "102",
                  2,
                  {{"2", {{1, 1, "S1"}, {2, 1, "S2"}}}, {"3", {{3, 1, "S3"}}}},
                  "",
                  "|S1|S2|S3|",
                  {"|S1|1", "|S2|1", "|S3|1", "||-1"},
                  true},
        // The note named S1 and S2 (its serial list, which the grid does not show): S3 is the unit
        // beyond it, out of the differences deposit.
        CasoLotes{"serie_de_mas_del_remito",
                  "102",
                  2,
                  {{"3", {{1, 1, "S1"}, {2, 1, "S2"}, {3, 1, "S3"}}}},
                  "",
                  "|S1|S2|S3|",
                  {"|S1|1", "|S2|1", "|S3|1", "|S3|-1"},
                  true,
                  nullptr,
                  "|S1|S2|"},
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
        // A serial is one unit: one given, then 5 received of the 3 sent, each with its own.
        CasoLotes{"cinco_series_de_tres_enviadas",
                  "102",
                  3,
                  {{"1", {{1, 1, "S1"}}}, {"5", {{2, 1, "S2"}, {3, 1, "S3"}, {4, 1, "S4"}, {5, 1, "S5"}}}},
                  "",
                  "|S1|S2|S3|S4|S5|",
                  {"|S1|1", "|S2|1", "|S3|1", "|S4|1", "|S5|1", "||-2"},
                  true},
        // With its lot, which covers every unit, and which the two in excess go out with.
        CasoLotes{"lote_y_series_de_mas",
                  "103",
                  3,
                  {{"1", {{1, 1, "H1"}, {1, 2, "S1"}}},
                   {"5", {{2, 2, "S2"}, {3, 2, "S3"}, {4, 2, "S4"}, {5, 2, "S5"}}}},
                  "|H1|H1|H1|H1|H1|",
                  "|S1|S2|S3|S4|S5|",
                  {"H1|S1|1", "H1|S2|1", "H1|S3|1", "H1|S4|1", "H1|S5|1", "H1||-2"},
                  true},
        // Lots beyond the note: its one lot shown, copied to the units in excess, which go out of
        // the differences deposit under it; another lot typed for the third unit is the one out.
        CasoLotes{"lote_del_remito_de_mas",
                  "101",
                  2,
                  {{"3", {}}},
                  "|L1|L1|L1|",
                  "",
                  {"L1||3", "L1||-1"},
                  true,
                  "|L1|"},
        CasoLotes{"otro_lote_de_mas",
                  "101",
                  2,
                  {{"3", {{3, 1, "L2"}}}},
                  "|L1|L1|L2|",
                  "",
                  {"L1||1", "L1||1", "L2||1", "L2||-1"},
                  true,
                  "|L1|"},
        // The dialog of a line raised past the note cancelled: the note's one lot covers the two
        // units the note sent, the third goes without it.
        CasoLotes{"lote_del_remito_de_mas_y_cancelar",
                  "101",
                  2,
                  {{"3", {}, true}},
                  "|L1|L1|-|",
                  "",
                  {"L1||2", "||1", "||-1"},
                  true,
                  "|L1|"},
        // Three serials given, then 1 received: the dialog shows S1, and Cancelar or Escape leave
        // the line what it showed. The two that did not arrive go without serials: the note named
        // none.
        CasoLotes{
            "series_de_mas_tras_cancelar",
            "102",
            3,
            {{"3", {{1, 1, "S1"}, {2, 1, "S2"}, {3, 1, "S3"}}}, {"1", {}, true, false, false, "S2, S3"}},
            "",
            "|S1|",
            {"|S1|1", "||2"},
            true},
        CasoLotes{
            "series_de_mas_tras_escape",
            "102",
            3,
            {{"3", {{1, 1, "S1"}, {2, 1, "S2"}, {3, 1, "S3"}}}, {"1", {}, false, false, true, "S2, S3"}},
            "",
            "|S1|",
            {"|S1|1", "||2"},
            true},
        // A serial given, then the line raised above the note and the dialog cancelled: a serial
        // is one unit, so a list that names no more serials than the units stays, each serial on
        // its unit and the others without one.
        CasoLotes{"serie_dada_y_cancelar_de_mas",
                  "102",
                  3,
                  {{"1", {{1, 1, "S1"}}}, {"5", {}, true}},
                  "",
                  "|S1|",
                  {"|S1|1", "||4", "||-2"},
                  true},
        CasoLotes{"series_del_remito_y_cancelar_de_mas",
                  "102",
                  3,
                  {{"5", {}, true}},
                  "",
                  "|S1|S2|S3|",
                  {"|S1|1", "|S2|1", "|S3|1", "||2", "||-2"},
                  true,
                  nullptr,
                  "|S1|S2|S3|"},
        // The serial keeps its own lot; the units without a serial go without it too. The note
        // sent no unit under H1: its unit is one of the two beyond the note.
        CasoLotes{"serie_y_lote_y_cancelar_de_mas",
                  "103",
                  3,
                  {{"1", {{1, 1, "H1"}, {1, 2, "S1"}}}, {"5", {}, true}},
                  "|H1|",
                  "|S1|",
                  {"H1|S1|1", "||4", "H1||-1", "||-1"},
                  true},
        // Lots and serials given, then fewer received and accepted: the dialog keeps the rows it
        // has room for. The unit that did not arrive goes without a lot or serial: the note sent it
        // with none (S3 was the operator's, and was not received).
        CasoLotes{"lotes_y_series_de_menos",
                  "103",
                  3,
                  {{"3", {{1, 1, "H1"}, {1, 2, "S1"}, {2, 2, "S2"}, {3, 2, "S3"}}},
                   {"2", {}, false, false, false, "H1, S3"}},
                  "|H1|H1|",
                  "|S1|S2|",
                  {"H1|S1|1", "H1|S2|1", "||1"},
                  true},
        // Each serial beside its own lot: the lots fall on no other unit, and stay.
        CasoLotes{"series_con_sus_lotes_y_cancelar_de_mas",
                  "103",
                  2,
                  {{"2", {{1, 1, "H1"}, {1, 2, "S1"}, {2, 1, "H2"}, {2, 2, "S2"}}}, {"3", {}, true}},
                  "|H1|H2|",
                  "|S1|S2|",
                  {"H1|S1|1", "H2|S2|1", "||1", "||-1"},
                  true},
        // Likewise lots: L1 as the dialog showed it; the note sent no lot, so the two that did not
        // arrive go without one.
        CasoLotes{
            "lotes_de_mas_tras_cancelar",
            "101",
            3,
            {{"3", {{1, 1, "L1"}, {2, 1, "L2"}, {3, 1, "L3"}}}, {"1", {}, true, false, false, "L2, L3"}},
            "|L1|",
            "",
            {"L1||1", "||2"},
            true},
        // What went missing takes the lots the note sent it with: a note that named none sends none
        // to the differences, whatever lots the received units came under.
        CasoLotes{"diferencia_mayor_que_sus_lotes",
                  "101",
                  12,
                  {kL1L1L2},
                  "|L1|L1|L2|",
                  "",
                  {"L1||1", "L1||1", "L2||1", "||9"},
                  true},
        CasoLotes{"diferencia_sin_lotes_del_remito",
                  "101",
                  6,
                  {kL1L1L2},
                  "|L1|L1|L2|",
                  "",
                  {"L1||1", "L1||1", "L2||1", "||3"},
                  true},
        CasoLotes{"sin_lotes", "100", 5, {{"5", {}, false, true}}, "", "", {"||5"}},
        // A row left blank, or "-", is a unit that came without a lot, wherever it stands: the
        // lot typed covers only its own rows.
        CasoLotes{"blanco_antes_del_lote", "101", 2, {{"2", {{2, 1, "L2"}}}}, "|-|L2|", "", {"||1", "L2||1"}},
        CasoLotes{"blancos_alrededor_del_lote",
                  "101",
                  3,
                  {{"3", {{2, 1, "L5"}}}},
                  "|-|L5|-|",
                  "",
                  {"||1", "L5||1", "||1"}},
        CasoLotes{
            "blancos_antes_del_lote", "101", 3, {{"3", {{3, 1, "L5"}}}}, "|-|-|L5|", "", {"||2", "L5||1"}},
        CasoLotes{"lote_guion_lote",
                  "101",
                  3,
                  {{"3", {{1, 1, "L5"}, {2, 1, "-"}}}},
                  "|L5|-|L5|",
                  "",
                  {"L5||1", "||1", "L5||1"}},
        // The note's own list with a unit without its lot: left as sent, or accepted as shown.
        CasoLotes{"remito_con_guion_sin_tocar",
                  "101",
                  3,
                  {},
                  "|L1|-|L1|",
                  "",
                  {"L1||1", "||1", "L1||1"},
                  false,
                  "|L1|-|L1|"},
        CasoLotes{"remito_con_guion_aceptado",
                  "101",
                  3,
                  {{"3", {}}},
                  "|L1|-|L1|",
                  "",
                  {"L1||1", "||1", "L1||1"},
                  false,
                  "|L1|-|L1|"},
        // The note's one lot, the last seven rows given as "-": five under it and seven without.
        // Raised to 13 and cancelled, the lot still covers the five; lowered to 10 and cancelled,
        // what the dialog showed (five under it, five without), and the two missing go as the
        // accepted dialog's other rows said, without it: never seven under a lot given to five
        // (the rows beyond ten are no entries the operator loses: nothing is told).
        CasoLotes{"vino_con_guiones_y_cancelado_de_mas",
                  "101",
                  12,
                  {{"12", kGuiones612}, {"13", {}, true}},
                  "|L2411|L2411|L2411|L2411|L2411|-|-|-|-|-|-|-|-|",
                  "",
                  {"L2411||5", "||8", "||-1"},
                  true,
                  "|L2411|"},
        CasoLotes{"vino_con_guiones_y_cancelado_de_menos",
                  "101",
                  12,
                  {{"12", kGuiones612}, {"10", {}, true}},
                  "|L2411|L2411|L2411|L2411|L2411|-|-|-|-|-|",
                  "",
                  {"L2411||5", "||5", "||2"},
                  true,
                  "|L2411|"},
        // The unit that arrived came without a lot: it is the note's unit without one, and the two
        // that did not arrive are the note's two under L5.
        CasoLotes{"llego_la_unidad_sin_lote",
                  "101",
                  3,
                  {{"1", {{1, 1, "-"}}}},
                  "|-|",
                  "",
                  {"||1", "L5||2"},
                  true,
                  "|L5|-|L5|"},
        // What did not arrive is the note's L5 and half of its unit without a lot: each goes as it
        // is, none losing its lot for the half.
        CasoLotes{"falta_media_unidad_sin_lote",
                  "101",
                  3,
                  {{"1.5", {{1, 1, "L5"}, {2, 1, "-"}}}},
                  "|L5|-|",
                  "",
                  {"L5||1", "||0.5", "L5||1", "||0.5"},
                  true,
                  "|L5|-|L5|"},
        // A dialog given for a quantity with a fraction, then another quantity and the dialog
        // cancelled: what it showed, each row's lot covering no more than that row was given for
        // (the last row's, its fraction).
        CasoLotes{"lote_con_fraccion_y_cancelar",
                  "101",
                  3,
                  {{"5.25", {{1, 1, "L5"}, {2, 1, "-"}, {4, 1, "-"}}}, {"5", {}, true, false, false, "L5"}},
                  "|L5|-|L5|-|L5|",
                  "",
                  {"L5||1", "||1", "L5||1", "||1", "L5||1", "||-2"},
                  true},
        CasoLotes{"lotes_con_fraccion_y_cancelar",
                  "101",
                  3,
                  {{"2.75", {{1, 1, "L5"}, {2, 1, "LN"}, {3, 1, "LN"}}}, {"5", {}, true}},
                  "|L5|LN|-|",
                  "",
                  {"L5||1", "LN||1.75", "||2.25", "||-2"},
                  true},
        // Lowered to 3 and cancelled, then raised to 13 and cancelled: what the accepted dialog gave
        // stands, not what the cancel at 3 left.
        CasoLotes{"vino_con_guiones_bajado_y_subido",
                  "101",
                  12,
                  {{"12", kGuiones612}, {"3", {}, true, false, false, "L2411, L2411"}, {"13", {}, true}},
                  "|L2411|L2411|L2411|L2411|L2411|-|-|-|-|-|-|-|-|",
                  "",
                  {"L2411||5", "||8", "||-1"},
                  true,
                  "|L2411|"},
        CasoLotes{"vino_con_guiones",
                  "101",
                  12,
                  {{"12", kGuiones612}},
                  "|L2411|L2411|L2411|L2411|L2411|-|-|-|-|-|-|-|",
                  "",
                  {"L2411||5", "||7"},
                  false,
                  "|L2411|"}));

const char* const kL2411Por12 = "|L2411|L2411|L2411|L2411|L2411|L2411|L2411|L2411|L2411|L2411|L2411|L2411|";
const char* const kJ1Por11 = "|J1|J1|J1|J1|J1|J1|J1|J1|J1|J1|J1|";

// Only Aceptar accepts: the line stands on its note's lists until a dialog of it is accepted, then
// on what that dialog gave, for the quantity it was given for; a cancel or a 0 leaves the line on
// them, and the save stores what the dialog last showed of them; the units the accepted dialog named
// that did not arrive take what its other rows said; a note's list reads as the dialog shows it,
// opened or not; the dialog tells of entries left out only where the operator gave them.
INSTANTIATE_TEST_SUITE_P(
    Cancelados, GrabacionLotes,
    ::testing::Values(
        // A cancel is no accept, however the lists it hands back look: the note's lot for the 12.
        CasoLotes{"uno_y_doce_cancelados",
                  "101",
                  12,
                  {{"1", {}, true}, {"12", {}, true}},
                  kL2411Por12,
                  "",
                  {"L2411||12"},
                  false,
                  "|L2411|"},
        CasoLotes{"jamon_medio_y_entero_cancelados",
                  "106",
                  10.5,
                  {{"0.5", {}, true}, {"10.5", {}, true}},
                  kJ1Por11,
                  "",
                  {"J1||10.5"},
                  false,
                  "|J1|",
                  nullptr,
                  true},
        // J1 given for half a kilogram and accepted, then 0.75 and Cancelar: J1 on the half.
        CasoLotes{"fideos_medio_aceptado_y_mas_cancelado",
                  "106",
                  10,
                  {{"0.5", {{1, 1, "J1"}}}, {"0.75", {}, true}},
                  "|J1|-|",
                  "",
                  {"J1||0.5", "||0.25", "||9.25"},
                  true,
                  nullptr,
                  nullptr,
                  true},
        // 2.25 accepted as J1, J1 and J2 on the last quarter, then 3 and Cancelar: J2 on its quarter.
        CasoLotes{"fideos_dos_y_cuarto_aceptados_y_tres_cancelado",
                  "106",
                  10,
                  {{"2.25", {{1, 1, "J1"}, {3, 1, "J2"}}}, {"3", {}, true}},
                  "|J1|J2|-|",
                  "",
                  {"J1||2", "J2||0.25", "||0.75", "||7"},
                  true,
                  nullptr,
                  nullptr,
                  true},
        // The note's lists are the line's whatever a cancel or a 0 left in its cells.
        CasoLotes{"televisores_uno_y_dos_cancelados",
                  "102",
                  2,
                  {{"1", {}, true}, {"2", {}, true}},
                  "",
                  "|S1|S2|",
                  {"|S1|1", "|S2|1"},
                  false,
                  nullptr,
                  "|S1|S2|"},
        CasoLotes{"tres_lotes_dos_y_tres_cancelados",
                  "101",
                  3,
                  {{"2", {}, true}, {"3", {}, true}},
                  "|L1|L2|L3|",
                  "",
                  {"L1||1", "L2||1", "L3||1"},
                  false,
                  "|L1|L2|L3|"},
        CasoLotes{"lote_guion_lote_dos_y_tres_cancelados",
                  "101",
                  3,
                  {{"2", {}, true}, {"3", {}, true}},
                  "|L1|-|L1|",
                  "",
                  {"L1||1", "||1", "L1||1"},
                  false,
                  "|L1|-|L1|"},
        CasoLotes{"cero_y_doce_cancelado",
                  "101",
                  12,
                  {{"0", {}, false, true}, {"12", {}, true}},
                  kL2411Por12,
                  "",
                  {"L2411||12"},
                  false,
                  "|L2411|"},
        // A lowered quantity's cancel: what the dialog showed ("-", "-", after its warning on the
        // two L9 left out), and the two that did not arrive under L9, as the accepted rows said.
        CasoLotes{"vino_l9_de_menos_cancelado",
                  "101",
                  4,
                  {{"4", {{1, 1, "-"}, {2, 1, "-"}, {3, 1, "L9"}, {4, 1, "L9"}}},
                   {"2", {}, true, false, false, "L9, L9"}},
                  "",
                  "",
                  {"||2", "L9||2"},
                  true,
                  "|L9|"},
        // Accepted for 14 as 10 under L2411 and 4 "-", then 9 (7 under it and 2 "-" shown) and
        // Cancelar: the three that did not arrive are of rows that name L2411 and "-": none under
        // it, never more than the ten.
        CasoLotes{"vino_catorce_aceptado_y_nueve_cancelado",
                  "101",
                  12,
                  {{"14", {{1, 1, "L2411"}, {8, 1, "-"}, {9, 1, "-"}, {13, 1, "-"}, {14, 1, "-"}}},
                   {"9", {}, true, false, false, "L2411, L2411, L2411"}},
                  "|L2411|L2411|L2411|L2411|L2411|L2411|L2411|-|-|",
                  "",
                  {"L2411||7", "||2", "||3"},
                  true,
                  "|L2411|"},
        // The same list, opened or not: read as the dialog shows it (a blank row takes row 1's
        // lot, a "-" stays a unit without it).
        CasoLotes{"lote_y_vacio_sin_tocar", "101", 12, {}, "|L2411||", "", {"L2411||12"}, false, "|L2411||"},
        CasoLotes{"lote_y_vacio_aceptado",
                  "101",
                  12,
                  {{"12", {}}},
                  kL2411Por12,
                  "",
                  {"L2411||12"},
                  false,
                  "|L2411||"},
        CasoLotes{"lote_y_guion_sin_tocar",
                  "101",
                  12,
                  {},
                  "|L2411|-|",
                  "",
                  {"L2411||1", "||1", "L2411||10"},
                  false,
                  "|L2411|-|"},
        CasoLotes{"lote_y_guion_aceptado",
                  "101",
                  12,
                  {{"12", {}}},
                  "|L2411|-|L2411|L2411|L2411|L2411|L2411|L2411|L2411|L2411|L2411|L2411|",
                  "",
                  {"L2411||1", "||1", "L2411||10"},
                  false,
                  "|L2411|-|"},
        // The first quantity of a line tells nothing of its note's own serials it leaves out.
        CasoLotes{"televisores_primera_cantidad",
                  "102",
                  3,
                  {{"2", {}}},
                  "",
                  "|S1|S2|",
                  {"|S1|1", "|S2|1", "|S3|1"},
                  true,
                  nullptr,
                  "|S1|S2|S3|"},
        // Legitimate: the note's weighed lot left as sent, at the note's weight.
        CasoLotes{
            "jamon_sin_tocar", "106", 10.5, {}, "|J1|", "", {"J1||10.5"}, false, "|J1|", nullptr, true}),
    [](const auto& info) { return std::string(info.param.nombre); });

// A dated line asks its expiry date for whatever is received, beyond what the note sent too, and the
// units in excess go out of the differences deposit under it; a sized line (whose sizes the window
// cannot give) keeps the note's sizes for what they cover, and the units beyond go without one.
struct CasoFechaTalle {
    const char* nombre;
    const char* articulo;  // 104 dated, 120 sized
    double enviada;
    const char* lotesRemito;
    const char* seriesRemito;
    const char* recibida;
    const char* fecha;  // typed into the expiry date dialog; nullptr: none asked
    QStringList filas;  // "deposit|lot|serial|quantity", the differences' last
};

void PrintTo(const CasoFechaTalle& c, std::ostream* os) {
    *os << c.nombre;
}

class FechasYTalles : public prueba::GrabacionTecleadaPrueba,
                      public ::testing::WithParamInterface<CasoFechaTalle> {};

TEST_P(FechasYTalles, CadaUnidadLlevaLoQueSuLineaDice) {
    const CasoFechaTalle& c = GetParam();
    AgregaRemito(kNota, {{c.articulo, "UN", c.enviada, 100}});
    ListasDelRemito(kNota, c.lotesRemito, c.seriesRemito);
    Frm_Mv_Ingresorio& f = PreparaVentana({kNota}, true);
    const long r = FilaDe(kNota, c.articulo);
    ASSERT_GT(r, 0);
    if (c.fecha) EsperaVencimiento(c.fecha);
    TecleaRecibida(r, c.recibida);
    EXPECT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    const QString numero = Numero();
    EsperaConfirmacion();
    if (c.recibida != QString::number(c.enviada)) EsperaDiferencias();
    Operador().EsperaMensaje("¿Desea visualizar un reporte con la información Almacenada?", operador::vbNo,
                             "ATENCIÓN");
    f.Pendrix1_click("GRABAR");
    EXPECT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    ASSERT_FALSE(f.Estado.HuboError);
    EXPECT_EQ(Movimientos(numero, "IdDeposito, NroLote, NroSerie, Cantidad"), c.filas);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FechasYTalles,
    ::testing::Values(
        // What did not arrive goes as the note sent it, without a date: the date typed is the
        // received units'.
        CasoFechaTalle{
            "fecha_de_menos", "104", 4, nullptr, nullptr, "3", "31122026", {"1|20261231||3", "2|||1"}},
        CasoFechaTalle{"fecha_justa", "104", 4, nullptr, nullptr, "4", "31122026", {"1|20261231||4"}},
        // A serial list on its note is none of its serials.
        CasoFechaTalle{"fecha_de_menos_con_serie_en_el_remito",
                       "104",
                       4,
                       nullptr,
                       "|S1|",
                       "3",
                       "31122026",
                       {"1|20261231||3", "2|||1"}},
        CasoFechaTalle{"fecha_de_menos_con_la_del_remito",
                       "104",
                       4,
                       "20261130",
                       nullptr,
                       "3",
                       "31122026",
                       {"1|20261231||3", "2|20261130||1"}},
        CasoFechaTalle{
            "fecha_de_mas", "104", 4, nullptr, nullptr, "5", "31122026", {"1|20261231||5", "2|20261231||-1"}},
        CasoFechaTalle{"talles_de_menos",
                       "120",
                       6,
                       "|M-AZUL-U|L-ROJO-H|",
                       "|4|2|",
                       "5",
                       nullptr,
                       {"1|M-AZUL-U||4", "1|L-ROJO-H||1", "2|L-ROJO-H||1"}},
        CasoFechaTalle{"talles_justos",
                       "120",
                       6,
                       "|M-AZUL-U|L-ROJO-H|",
                       "|4|2|",
                       "6",
                       nullptr,
                       {"1|M-AZUL-U||4", "1|L-ROJO-H||2"}},
        CasoFechaTalle{"talles_de_mas",
                       "120",
                       6,
                       "|M-AZUL-U|L-ROJO-H|",
                       "|4|2|",
                       "7",
                       nullptr,
                       {"1|M-AZUL-U||4", "1|L-ROJO-H||2", "1|||1", "2|||-1"}}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Goods received by weight under a lot (the loose noodles, here taking lots): a note sending
// 10.5 kg under J1. A fraction is typed like any weight; the lot dialog gives it a row of its own,
// the last, which shows what it takes. Every kilogram goes under the lot given, none lost: the
// note's own lot, never accepted, covers all it sent, fraction included.
struct CasoPeso {
    const char* nombre;
    const char* recibida;
    std::vector<std::tuple<long, long, QString>> celdas;  // typed in the dialog before Aceptar
    bool cancela;
    const char* lotes;  // the line's lots before the save
    QStringList filas;  // "lot|serial|quantity", the differences' last
};

void PrintTo(const CasoPeso& c, std::ostream* os) {
    *os << c.nombre;
}

class PesoBajoUnLote : public prueba::GrabacionTecleadaPrueba,
                       public ::testing::WithParamInterface<CasoPeso> {};

TEST_P(PesoBajoUnLote, CadaKiloVaConSuLote) {
    const CasoPeso& c = GetParam();
    Ejecuta("UPDATE V_MA_ARTICULOS SET USALOTE = 1 WHERE IDARTICULO = '" + QString("106").rightJustified(25) +
            "'");
    AgregaRemito(kNota, {{"106", "KG", 10.5, 100, "KG", 1, 10.5}});
    ListasDelRemito(kNota, "|J1|", "");
    Frm_Mv_Ingresorio& f = PreparaVentana({kNota}, true);
    const long r = FilaDe(kNota, "106");
    ASSERT_GT(r, 0);
    prueba::EnVentana<FrmCargaLotesySeries>(Operador(), "FrmCargaLotesySeries", [&](FrmCargaLotesySeries& v) {
        // A row a kilogram, the last the fraction, shown beside it.
        const long filas = QString(c.recibida).contains('.') ? 11 : QString(c.recibida).toLong();
        EXPECT_EQ(v.MSFlexGrid1->Rows(), filas + 1);
        if (filas == 11 && QString(c.recibida) == "10.5") {
            EXPECT_EQ(v.MSFlexGrid1->TextMatrix(11, 0), "0.5");
            EXPECT_EQ(v.MSFlexGrid1->TextMatrix(10, 0), "1");
            prueba::GuardaCaptura(v, "recepcion_lote_de_un_peso");
        }
        for (const auto& [fila, columna, texto] : c.celdas) prueba::TecleaLote(v, fila, columna, texto);
        if (c.cancela)
            v.CmdCancelar->click();
        else
            v.CmdAceptar->click();
    });
    TecleaRecibida(r, c.recibida);
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    EXPECT_FALSE(f.Estado.HuboError);
    EXPECT_EQ(f.MSFlexGrid1->TextMatrix(r, col::NroLote), c.lotes);
    const QString numero = Numero();
    EsperaConfirmacion();
    if (QString(c.recibida) != "10.5") EsperaDiferencias();
    Operador().EsperaMensaje("¿Desea visualizar un reporte con la información Almacenada?", operador::vbNo,
                             "ATENCIÓN");
    f.Pendrix1_click("GRABAR");
    EXPECT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    ASSERT_FALSE(f.Estado.HuboError);
    EXPECT_EQ(Movimientos(numero, "NroLote, NroSerie, Cantidad"), c.filas);
}

// Pieces weighed by the kilogram under lots: three pieces of three lots weighing one kilogram. Each
// lot's row takes its share of the weight, and the shares add up to the weight typed, to the
// column's last decimal.
TEST_F(PesoBajoUnLote, ElPesoSeRepartePorLotesSinPerderDecimales) {
    Ejecuta("UPDATE V_MA_ARTICULOS SET USALOTE = 1 WHERE IDARTICULO = '" + QString("106").rightJustified(25) +
            "'");
    AgregaRemito(kNota, {{"106", "UN", 3, 100, "KG", 1.5, 4.5}});
    Frm_Mv_Ingresorio& f = PreparaVentana({kNota}, true);
    const long r = FilaDe(kNota, "106");
    ASSERT_GT(r, 0);
    prueba::EnVentana<FrmCargaLotesySeries>(Operador(), "FrmCargaLotesySeries", [](FrmCargaLotesySeries& v) {
        for (long fila = 1; fila <= 3; ++fila) {
            v.MSFlexGrid1->SetTextMatrix(fila, 1, QString());
            prueba::TecleaLote(v, fila, 1, QStringLiteral("P%1").arg(fila));
        }
        v.CmdAceptar->click();
    });
    TecleaRecibida(r, "3");
    prueba::TecleaCelda(*f.MSFlexGrid1, *f.txtEdit1, r, col::CantidadVenta, "1");
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    const QString numero = Numero();
    EsperaConfirmacion();
    Operador().EsperaMensaje("¿Desea visualizar un reporte con la información Almacenada?", operador::vbNo,
                             "ATENCIÓN");
    f.Pendrix1_click("GRABAR");
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    ASSERT_FALSE(f.Estado.HuboError);
    EXPECT_EQ(Movimientos(numero, "NroLote, Cantidad, CantidadUD"),
              (QStringList{"P1|1|0.3333", "P2|1|0.3334", "P3|1|0.3333"}));
    EXPECT_EQ(Valor("SELECT SUM(CantidadUD) FROM V_MV_STOCK WHERE TC = '  IR' AND IdComprobante = '" +
                    numero + "'"),
              "1");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PesoBajoUnLote,
    ::testing::Values(
        CasoPeso{"de_mas_y_cancelar", "11", {}, true, "|J1|-|", {"J1||10.5", "||0.5", "||-0.5"}},
        CasoPeso{
            "de_menos_y_cancelar", "10", {}, true, "|J1|J1|J1|J1|J1|J1|J1|J1|J1|J1|", {"J1||10", "J1||0.5"}},
        CasoPeso{"la_fraccion_aceptada", "10.5", {}, false, kJ1Por11, {"J1||10.5"}},
        CasoPeso{"la_fraccion_sin_lote",
                 "10.5",
                 {{11, 1, "-"}},
                 false,
                 "|J1|J1|J1|J1|J1|J1|J1|J1|J1|J1|-|",
                 {"J1||10", "||0.5"}},
        CasoPeso{"de_mas_aceptado", "11", {}, false, kJ1Por11, {"J1||11", "J1||-0.5"}}),
    [](const auto& info) { return std::string(info.param.nombre); });

// A "|" or Chr(255) typed inside an entry of the lot dialog, on the demo's notes 101 (wine with its
// lot L2411) and 102 (televisions with serials): refused by the cell's Enter and by Aceptar, each
// message naming the character; the rows as typed stay in the dialog, mended they are saved, and
// nothing else lost or invented: the wine never holds a serial, no stored lot or serial carries a
// separator, every received unit of the televisions keeps its serial.
struct CasoSeparador {
    const char* nombre;
    int nota;
    const char* articulo;
    const char* recibida;
    std::vector<std::tuple<long, long, QString>> malas;   // typed, each refused by Enter; "~" is Chr(255)
    std::vector<std::tuple<long, long, QString>> buenas;  // typed once the last refusal was seen
    const char* lotes;                                    // the line's lists before the save
    const char* series;
    QStringList filas;  // the save's rows of the article: "deposit|lot|serial|quantity"
    bool diferencias = false;
};

void PrintTo(const CasoSeparador& c, std::ostream* os) {
    *os << c.nombre;
}

class SeparadorTecleado : public prueba::GrabacionTecleadaPrueba,
                          public ::testing::WithParamInterface<CasoSeparador> {};

TEST_P(SeparadorTecleado, SeRechazaYNadaSePierdeNiSeInventa) {
    const CasoSeparador& c = GetParam();
    const auto conMarca = [](QString t) { return t.replace('~', QChar(0xFF)); };
    Frm_Mv_Ingresorio& f = PreparaVentana({101, 102}, true);
    const long r = FilaDe(c.nota, c.articulo);
    ASSERT_GT(r, 0);
    prueba::EnVentana<FrmCargaLotesySeries>(Operador(), "FrmCargaLotesySeries", [&](FrmCargaLotesySeries& v) {
        QString ultimo;
        for (const auto& [fila, col, texto] : c.malas) {
            ultimo = conMarca(texto);
            const QString caracter =
                ultimo.contains('|') ? QStringLiteral("\"|\"") : QStringLiteral("\"ÿ\" (código 255)");
            Operador().EsperaMensajeQueContiene(
                QStringLiteral("de la fila %1 (%2) contiene el carácter %3").arg(fila).arg(ultimo, caracter),
                operador::vbOK, "Aviso al Operador");
            prueba::TecleaLote(v, fila, col, ultimo);
            EXPECT_FALSE(Operador().Pendientes()) << ultimo.toStdString();
            EXPECT_EQ(v.txtEdit->text(), ultimo);
        }
        // Aceptar with the last one still in the editor: refused, the dialog open.
        Operador().EsperaMensajeQueContiene("contiene el carácter", operador::vbOK, "Aviso al Operador");
        v.CmdAceptar->click();
        EXPECT_FALSE(Operador().Pendientes());
        ASSERT_TRUE(v.isVisible());
        for (const auto& [fila, col, texto] : c.buenas) prueba::TecleaLote(v, fila, col, texto);
        v.CmdAceptar->click();
        EXPECT_FALSE(v.isVisible());
    });
    TecleaRecibida(r, c.recibida);
    EXPECT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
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
    ASSERT_FALSE(f.Estado.HuboError);
    QStringList filas;
    for (const QString& fila : Movimientos(numero, "IdArticulo, IdDeposito, NroLote, NroSerie, Cantidad"))
        if (fila.section('|', 0, 0) == c.articulo) filas << fila.section('|', 1);
    EXPECT_EQ(filas, c.filas);
    // What the deposits hold: the wine by lot (letter case aside) and never with a serial; no stored
    // lot or serial carries a separator.
    for (const auto& v : LeeFilas("SELECT IdArticulo, NroLote, NroSerie FROM V_MV_STOCK")) {
        const QString lote = v[1].IsNull() ? QString() : v[1].ToText();
        const QString serie = v[2].IsNull() ? QString() : v[2].ToText();
        EXPECT_TRUE(ClsCmnCptes::SeparadorEnEntrada(lote + serie).isNull()) << lote.toStdString();
        if (v[0].ToText().trimmed() == "101") {
            EXPECT_EQ(serie.trimmed(), "") << lote.toStdString();
        }
    }
    CadaSerieUnaVezEnUnDeposito();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, SeparadorTecleado,
    ::testing::Values(
        // A separator typed in the cell: all twelve bottles under the lot typed, none left without one.
        CasoSeparador{"vino_con_barra",
                      101,
                      "101",
                      "12",
                      {{1, 1, "L1|L2"}},
                      {{1, 1, "L1"}},
                      "|L1|L1|L1|L1|L1|L1|L1|L1|L1|L1|L1|L1|",
                      "",
                      {"1|L1||12"}},
        // Two bottles arrive, ten of the note's lot go to the differences deposit.
        CasoSeparador{"vino_con_255",
                      101,
                      "101",
                      "2",
                      {{1, 1, "L7~S9"}, {2, 1, "L7~S8"}},
                      {{1, 1, "L7"}, {2, 1, "l7"}},
                      "|L7|l7|",
                      "",
                      {"1|L7||2", "2|L2411||10"},
                      true},
        CasoSeparador{"televisores_con_barra",
                      102,
                      "102",
                      "2",
                      {{1, 1, "TV-9|TV-8"}},
                      {{2, 1, "TV-7"}, {1, 1, "TV-9"}},
                      "",
                      "|TV-9|TV-7|",
                      {"1||TV-9|1", "1||TV-7|1"}},
        CasoSeparador{"televisores_con_255",
                      102,
                      "102",
                      "2",
                      {{1, 1, "TV-9~X"}},
                      {{1, 1, "TV-9"}, {2, 1, "TV-8"}},
                      "",
                      "|TV-9|TV-8|",
                      {"1||TV-9|1", "1||TV-8|1"}}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace

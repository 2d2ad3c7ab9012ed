// The weights a reception stores: a weight the program filled follows the received quantity, one
// the operator typed stands, and what the note sent and did not arrive carries what is left of the
// note's weight; the coefficient stored is the line's own. Typed into the shown window, saved with
// GRABAR, read back from the stock rows.
#include "GrabacionPrueba.h"
#include "dialogs/FrmPerecedero.h"

#include <vector>

namespace {

using prueba::Remito;
namespace col = recepcion::col;

struct CasoPeso {
    const char* nombre;
    int nota;
    const char* articulo;
    std::vector<std::pair<long, const char*>> tecleos;  // column, text, in order
    // The article's stock rows: "complement|deposit|quantity|sales quantity|sales unit|coefficient".
    QStringList filas;
};

void PrintTo(const CasoPeso& c, std::ostream* os) {
    *os << c.nombre;
}

class GrabacionPesos : public prueba::GrabacionTecleadaPrueba,
                       public ::testing::WithParamInterface<CasoPeso> {};

TEST_P(GrabacionPesos, ElPesoGuardadoEsElDeLaCantidadRecibida) {
    const CasoPeso& c = GetParam();
    Frm_Mv_Ingresorio& f = PreparaVentana({c.nota}, true);
    const long r = FilaDe(c.nota, c.articulo);
    for (const auto& [columna, texto] : c.tecleos) {
        // The cheese perishes: its expiry date is asked with every quantity, and left.
        if (columna == col::Cantidad && c.articulo == QLatin1String("105"))
            prueba::EnVentana<FrmPerecedero>(Operador(), "FrmPerecedero",
                                             [](FrmPerecedero& v) { v.cmdCancelar->click(); });
        prueba::TecleaCelda(*f.MSFlexGrid1, *f.txtEdit1, r, columna, texto);
        ASSERT_FALSE(f.Estado.HuboError);
    }
    EsperaConfirmacion();
    EsperaDiferencias();
    Operador().EsperaMensaje("¿Desea visualizar un reporte con la información Almacenada?", operador::vbNo,
                             "ATENCIÓN");
    f.Pendrix1_click("GRABAR");
    ASSERT_FALSE(f.Estado.HuboError);
    EXPECT_FALSE(Operador().Pendientes());
    QStringList filas;
    for (const auto& v : LeeFilas("SELECT IdComplemento, IdDeposito, Cantidad, CantidadUD, IdUnidadBase, "
                                  "EQUIV_UDBASE FROM V_MV_STOCK WHERE TC = '  IR' AND IdComprobante = "
                                  "'000100000004R' AND IdArticulo = '" +
                                  QString(c.articulo).rightJustified(25) + "' ORDER BY IdComplemento")) {
        QStringList t;
        for (const auto& x : v) t << x.ToText().trimmed();
        filas << t.join('|');
    }
    EXPECT_EQ(filas, c.filas);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, GrabacionPesos,
    ::testing::Values(
        // 10 cheeses of 4.5 kg sent, 9 arrived: 40.5 kg in, 4.5 kg to the differences; 45 in all.
        CasoPeso{
            "QuesoRecibido9", 101, "105", {{col::Cantidad, "9"}}, {"1|1|9|40.5|KG|4.5", "2|2|1|4.5|KG|4.5"}},
        // Weighed at 41 kg: the differences take what is left of the note's 45.
        CasoPeso{"QuesoPesado41",
                 101,
                 "105",
                 {{col::Cantidad, "9"}, {col::CantidadVenta, "41"}},
                 {"1|1|9|41|KG|4.5556", "2|2|1|4|KG|4.5556"}},
        // Weighed, then the quantity changed: the weight follows the new quantity.
        CasoPeso{"QuesoPesadoYCambiado",
                 101,
                 "105",
                 {{col::CantidadVenta, "50"}, {col::Cantidad, "9"}},
                 {"1|1|9|45|KG|5", "2|2|1|0|KG|5"}},
        // 12 kg of noodles for 10 sent, half a kilogram a packet: 24 packets, 2 kg over.
        CasoPeso{
            "FideosDeMas", 102, "106", {{col::Cantidad, "12"}}, {"1|1|12|24|PQ|0.5", "2|2|-2|-4|PQ|0.5"}},
        // Received, then set back to nothing (0 typed, or the cell emptied): nothing arrived, the
        // note's 10 kg go to the differences as 10 kg, none lost to the 24 packets left over.
        CasoPeso{"FideosEnCero", 102, "106", {{col::Cantidad, "12"}, {col::Cantidad, "0"}}, {"2|2|10|10|KG|0.5"}},
        CasoPeso{"FideosVaciados", 102, "106", {{col::Cantidad, "12"}, {col::Cantidad, ""}}, {"2|2|10|10|KG|0.5"}}),
    [](const ::testing::TestParamInfo<CasoPeso>& i) { return std::string(i.param.nombre); });

}  // namespace
